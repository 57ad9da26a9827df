#include "interpreter/output.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/codepage.h"

namespace zezo {

namespace {

std::vector<void (*)()>& endHooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}

int exitStatus = 0;

void writeAll(const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(STDOUT_FILENO, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // the server went away: nothing left to tell it
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
}

}  // namespace

void SendBytes(std::string_view bytes) { writeAll(bytes.data(), bytes.size()); }

void SendLine(std::u16string_view text) {
  std::string bytes = platform::CodePage::active().encode(text);
  bytes += "\r\n";
  writeAll(bytes.data(), bytes.size());
}

std::u16string_view SendText(std::u16string_view text) {
  if (!text.empty()) {
    std::string bytes = platform::CodePage::active().encode(text);
    writeAll(bytes.data(), bytes.size());
  }
  return text;
}

void atEndRequest(void (*hook)()) { endHooks().push_back(hook); }

void setExitStatus(int status) { exitStatus = status; }

#ifdef ZEZO_PROFILE_TRAINING
// A profile-collecting build writes its counts here: _exit skips the
// at-exit writer.
extern "C" void __gcov_dump(void);
#endif

void EndRequest() {
  auto& hooks = endHooks();
  while (!hooks.empty()) {
    auto hook = hooks.back();
    hooks.pop_back();
    hook();
  }
#ifdef ZEZO_PROFILE_TRAINING
  __gcov_dump();
#endif
  _exit(exitStatus);
}

}  // namespace zezo
