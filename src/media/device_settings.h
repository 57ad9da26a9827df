// Device paths named in kvt.ini: "com3 = /dev/ttyUSB0" for serial port 3,
// "portdevice = PATH" for the I/O port device. A relative path is taken
// from the executable's folder, where kvt.ini lives.
#pragma once

#include <cstdint>
#include <string>

namespace zezo {

// The device of serial port n: the "comN" setting, else /dev/ttyS{n-1}.
// "" for a port number below 1.
std::string serialDevicePath(int16_t portNumber);

// The "portdevice" setting, else /dev/port.
std::string portDevicePath();

}  // namespace zezo
