/*
 * Parses kvt.ini into a Configuration. One line yields the timeout, which is converted into whole
 * seconds and milliseconds. Every other line with an '=' becomes a lower-cased key with a trimmed
 * value. readConfiguration reads the file beside the executable and hands its bytes to
 * parseConfiguration. setConfiguration stores the result in one process-wide instance, which
 * configuration() returns.
 */
#include "interpreter/configuration.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/paths.h"
#include "platform/text_lines.h"
#include "vbscript/convert.h"
#include "vbscript/text.h"

namespace zezo {

namespace {

std::string trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return std::string(s.substr(b, e - b));
}

// Keys are compared with ASCII letters folded (what the C library's tolower
// does in the C locale, without a call into it on every request).
char lowerByte(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Function-local static: a single instance, created on first use and shared by configuration() and
// setConfiguration.
Configuration& current() {
  static Configuration config;
  return config;
}

}  // namespace

// Stored keys are already lower case, so only the asked key is folded. Example: "CodePage" finds
// "codepage".
std::string Configuration::setting(std::string_view key) const {
  for (const auto& [k, v] : settings)
    if (k.size() == key.size() && std::equal(k.begin(), k.end(), key.begin(), [](char stored, char asked) {
          return stored == lowerByte(asked);
        }))
      return v;
  return {};
}

Configuration parseConfiguration(std::string_view fileBytes) {
  Configuration config;
  std::vector<std::string_view> lines = platform::splitLines(fileBytes);
  if (lines.empty()) return config;
  const size_t timeoutLine = lines.size() >= 2 ? 1 : 0;

  // The part between the first "=" and the next one, every space removed.
  std::string_view line = lines[timeoutLine];
  // Without an '=' the timeout stays 10. Example: "Timeout = 2.5" gives 2.5.
  size_t eq = line.find('=');
  if (eq != std::string_view::npos) {
    std::string_view rest = line.substr(eq + 1);
    rest = rest.substr(0, rest.find('='));
    std::u16string value;
    for (char c : rest)
      if (c != ' ') value.push_back(static_cast<unsigned char>(c));
    std::optional<double> number = vbs::parseNumber(value, vbs::englishUS());
    double v = number ? *number : 10;
    // A value whose whole part is zero counts as unusable, so "0.5" becomes 10.
    if (std::trunc(v) == 0 || !std::isfinite(v)) v = 10;
    config.timeoutValue = v;
  }
  double whole = std::trunc(config.timeoutValue);
  config.timeoutSeconds = static_cast<int16_t>(std::clamp(whole, -32768.0, 32767.0));
  double millis = std::trunc(config.timeoutValue * 1000);
  // Example: 2.5 gives 2 seconds and 2500 milliseconds. A negative value keeps its negative
  // seconds but gives 0 milliseconds, meaning no limit.
  config.timeLimitMillis = millis <= 0 ? 0 : millis >= 9.2e18 ? 0 : static_cast<int64_t>(millis);

  for (size_t i = 0; i < lines.size(); ++i) {
    // The timeout line never becomes a setting. Lines without '=' and lines with an empty key are
    // skipped.
    if (i == timeoutLine) continue;
    size_t at = lines[i].find('=');
    if (at == std::string_view::npos) continue;
    std::string key = trim(lines[i].substr(0, at));
    for (char& c : key) c = lowerByte(c);
    if (!key.empty()) config.settings.emplace_back(std::move(key), trim(lines[i].substr(at + 1)));
  }
  return config;
}

Configuration readConfiguration() {
  std::string path = platform::executableFolder() + "/kvt.ini";
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // A missing or unreadable file gives the defaults: 10 seconds and no settings.
  if (fd < 0) return Configuration{};
  std::string bytes;
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;
    bytes.append(buf, static_cast<size_t>(n));
    // Reading stops once more than 1 MiB has been read, so at most one 4096-byte buffer beyond
    // that is kept. End of file or a read error also ends the loop.
    if (bytes.size() > (1 << 20)) break;  // a configuration file is small
  }
  ::close(fd);
  return parseConfiguration(bytes);
}

const Configuration& configuration() { return current(); }
void setConfiguration(Configuration config) { current() = std::move(config); }

}  // namespace zezo
