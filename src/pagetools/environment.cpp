/*
 * Reads CGI variables from the process environment and decodes them through the active code page.
 * The name overload encodes the name first and gives "" when it is empty or holds a NUL byte.
 */
#include "pagetools/environment.h"

#include <cstdlib>

#include "platform/codepage.h"

namespace zezo {

std::u16string environmentText(const char* name) {
  const char* value = std::getenv(name);
  return value ? platform::CodePage::active().decode(value) : std::u16string();
}

std::u16string environmentText(std::u16string_view name) {
  std::string bytes = platform::CodePage::active().encode(name);
  if (bytes.empty() || bytes.find('\0') != std::string::npos) return {};
  return environmentText(bytes.c_str());
}

}  // namespace zezo
