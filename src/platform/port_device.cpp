#include "platform/port_device.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// Opens the device (never as a controlling terminal, never waiting on a
// FIFO) and moves one byte at offset port with io (pread or pwrite).
template <class Io>
int transferByte(const std::string& device, int flags, uint16_t port, Io io) {
  int fd = ::open(device.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return errno;
  ssize_t n;
  do n = io(fd, port);
  while (n < 0 && errno == EINTR);
  const int err = n == 1 ? 0 : n == 0 ? EIO : errno;
  ::close(fd);
  return err;
}

}  // namespace

int readPortByte(const std::string& device, uint16_t port, uint8_t& value) {
  return transferByte(device, O_RDONLY, port, [&value](int fd, off_t at) { return ::pread(fd, &value, 1, at); });
}

int writePortByte(const std::string& device, uint16_t port, uint8_t value) {
  return transferByte(device, O_WRONLY, port, [value](int fd, off_t at) { return ::pwrite(fd, &value, 1, at); });
}

bool portDeviceUsable(const std::string& device) {
  int fd = ::open(device.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace platform
