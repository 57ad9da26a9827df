#include "platform/port_device.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// Opens the device; nothing follows a link to a terminal or waits on a FIFO.
int openDevice(const std::string& device, int flags) {
  return ::open(device.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

}  // namespace

int readPortByte(const std::string& device, uint16_t port, uint8_t& value) {
  int fd = openDevice(device, O_RDONLY);
  if (fd < 0) return errno;
  ssize_t n;
  do n = ::pread(fd, &value, 1, port);
  while (n < 0 && errno == EINTR);
  int err = n == 1 ? 0 : n == 0 ? EIO : errno;
  ::close(fd);
  return err;
}

int writePortByte(const std::string& device, uint16_t port, uint8_t value) {
  int fd = openDevice(device, O_WRONLY);
  if (fd < 0) return errno;
  ssize_t n;
  do n = ::pwrite(fd, &value, 1, port);
  while (n < 0 && errno == EINTR);
  int err = n == 1 ? 0 : n == 0 ? EIO : errno;
  ::close(fd);
  return err;
}

bool portDeviceUsable(const std::string& device) {
  int fd = openDevice(device, O_RDWR);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace platform
