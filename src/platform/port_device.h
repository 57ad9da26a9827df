// Hardware I/O ports through a port device: the byte of port n is the byte
// at offset n of the device (the kernel's /dev/port, or a plain file that
// stands in for it).
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Reads the byte of port. Returns 0 or the errno (EIO when the device ends
// before that offset).
int readPortByte(const std::string& device, uint16_t port, uint8_t& value);

// Writes the byte of port. Returns 0 or the errno.
int writePortByte(const std::string& device, uint16_t port, uint8_t value);

// Whether the device opens for reading and writing.
bool portDeviceUsable(const std::string& device);

}  // namespace platform
