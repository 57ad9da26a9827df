/*
 * Turns kvt.ini path settings into absolute paths, falling back to fixed Linux device names when a
 * setting is absent.
 */
#include "media/device_settings.h"

#include "interpreter/configuration.h"
#include "platform/paths.h"

namespace zezo {

std::string configuredPath(const std::string& key, std::string fallback) {
  std::string path = configuration().setting(key);
  if (path.empty()) return fallback;
  path = platform::toSlashes(path);
  return path[0] == '/' ? path : platform::executableFolder() + "/" + path;
}

std::string serialDevicePath(int16_t portNumber) {
  if (portNumber < 1) return "";
  // Port 1 maps to /dev/ttyS0, and port 3 to /dev/ttyS2 unless com3 is set.
  return configuredPath("com" + std::to_string(portNumber), "/dev/ttyS" + std::to_string(portNumber - 1));
}

std::string portDevicePath() { return configuredPath("portdevice", "/dev/port"); }

}  // namespace zezo
