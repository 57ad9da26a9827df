// Device and file paths named in kvt.ini: "com3 = /dev/ttyUSB0" for serial
// port 3, "portdevice = PATH" for the I/O port device, "mailcafile = PATH"
// for the mail servers' authorities. A relative path is taken from the
// executable's folder, where kvt.ini lives.
#pragma once

#include <cstdint>
#include <string>

namespace zezo {

// The device of serial port n: the "comN" setting, else /dev/ttyS{n-1}.
// "" for a port number below 1.
std::string serialDevicePath(int16_t portNumber);

// The "portdevice" setting, else /dev/port.
std::string portDevicePath();

// The path a kvt.ini setting names ("\" read as "/", a relative path taken
// from the executable's folder), or fallback when the setting is absent.
std::string configuredPath(const std::string& key, std::string fallback = "");

}  // namespace zezo
