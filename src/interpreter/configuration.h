// The configuration file kvt.ini beside the executable. Its second line (the
// first when it has only one) holds the script timeout as key = value; the
// key is not compared. Other lines may hold settings of the form key = value
// (codepage = 1252, com3 = /dev/ttyUSB0, portdevice = PATH, ...).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zezo {

struct Configuration {
  // The configured timeout in seconds as written (fraction kept), 10 when
  // the file is missing or the value is not usable.
  double timeoutValue = 10;
  // Whole seconds for the tick timeout (fits 16 bits: larger values are capped).
  int16_t timeoutSeconds = 10;
  // Engine time limit in milliseconds (1000 times timeoutValue); 0 = none.
  int64_t timeLimitMillis = 10000;
  // The other key = value lines, keys in lower case, both sides trimmed.
  std::vector<std::pair<std::string, std::string>> settings;

  // The value of a setting, "" when absent.
  std::string setting(std::string_view key) const;
};

// Reads the file's bytes (lines end at CR LF, a lone CR or a lone LF).
Configuration parseConfiguration(std::string_view fileBytes);
// Reads kvt.ini in the executable's folder; defaults when it is missing.
Configuration readConfiguration();

// The configuration read at start-up.
const Configuration& configuration();
void setConfiguration(Configuration config);

}  // namespace zezo
