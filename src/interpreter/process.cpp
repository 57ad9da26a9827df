/*
 * Keeps the process-wide state object, never freed, and the numbered text slots that scripts share
 * by index.
 */
#include "interpreter/process.h"

#include "vbscript/errors.h"

namespace zezo {

Process& process() {
  static Process* instance = new Process();  // lives until _exit
  return *instance;
}

const std::u16string& ScriptSlots::get(int32_t index) const {
  // Only 0 to kLast is valid; an unset slot in range reads as empty.
  if (index < 0 || index > kLast) vbs::raise(vbs::errSubscript);
  static const std::u16string empty;
  auto it = slots_.find(index);
  return it == slots_.end() ? empty : it->second;
}

void ScriptSlots::set(int32_t index, std::u16string value) {
  if (index < 0 || index > kLast) vbs::raise(vbs::errSubscript);
  slots_[index] = std::move(value);
}

}  // namespace zezo
