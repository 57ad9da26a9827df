/*
 * Drives a termios serial device: parseLineSettings turns a settings text into LineSettings, open
 * sets up raw mode from them, and the other members work on the single descriptor fd_. The
 * descriptor is non-blocking, so write loops on EAGAIN through the caller's pass and poll,
 * readAvailable drains until nothing is left, and close either waits for the output queue through
 * pass or drops it. fd_ is -1 whenever the port is closed, and failures come back as texts built
 * with strerror.
 */
#include "platform/serial_port.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>

namespace platform {

namespace {

struct Speed {
  int baud;
  speed_t code;
};
// Both parseLineSettings and open look rates up here, so a rate missing from this table is
// refused.
constexpr Speed kSpeeds[] = {
    {110, B110},       {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},
    {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
    {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
};

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool parseWhole(std::string_view s, int& value) {
  s = trim(s);
  // At most 7 digits keeps the value below 10,000,000, so the int cannot overflow; signs are
  // refused.
  if (s.empty() || s.size() > 7) return false;
  value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

std::string systemFailure(const char* what, int err) { return std::string(what) + ": " + std::strerror(err); }

}  // namespace

std::string parseLineSettings(std::string_view text, LineSettings& settings) {
  std::string_view parts[4];
  size_t count = 0;
  // For "9600,N,8,1" the fourth part ends at npos and breaks; "9600,N,8" stops at three parts;
  // "9600,N,8,1," still has text after the fourth part and is refused.
  while (count < 4) {
    size_t comma = text.find(',');
    parts[count++] = text.substr(0, comma);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    if (count == 4) return "Invalid port settings";  // a fifth part
  }
  if (count != 4) return "Invalid port settings";
  LineSettings parsed;
  bool known = false;
  if (parseWhole(parts[0], parsed.baud))
    for (const Speed& s : kSpeeds) known = known || s.baud == parsed.baud;
  if (!known) return "Invalid port settings: unsupported baud rate";
  std::string_view parity = trim(parts[1]);
  if (parity.size() != 1) return "Invalid port settings: parity";
  // Clearing bit 0x20 upper-cases an ASCII letter, so "e" becomes 'E'.
  parsed.parity = static_cast<char>(parity[0] & ~0x20);
  if (parsed.parity != 'N' && parsed.parity != 'E' && parsed.parity != 'O') return "Invalid port settings: parity";
  if (!parseWhole(parts[2], parsed.dataBits) || parsed.dataBits < 5 || parsed.dataBits > 8)
    return "Invalid port settings: data bits";
  if (!parseWhole(parts[3], parsed.stopBits) || (parsed.stopBits != 1 && parsed.stopBits != 2))
    return "Invalid port settings: stop bits";
  // settings is only written once every part is accepted.
  settings = parsed;
  return "";
}

SerialPort::~SerialPort() {
  if (fd_ >= 0) ::close(fd_);
}

std::string SerialPort::open(const std::string& device, const LineSettings& settings) {
  if (fd_ >= 0) return "Port already open";
  int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    int err = errno;
    if (err == ENOENT || err == ENXIO || err == ENODEV) return "Device not found: " + device;
    return systemFailure(("Cannot open " + device).c_str(), err);
  }
  // Programs that share serial ports agree through this lock; the holder
  // keeps it until it closes the port.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // errno is saved first because close may overwrite it.
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return "Port in use by another program: " + device;
    return systemFailure(("Cannot lock " + device).c_str(), err);
  }
  termios tio;
  // tcgetattr fails on a device that is not a terminal, which is how a wrong device is caught.
  if (::tcgetattr(fd, &tio) != 0) {
    int err = errno;
    ::close(fd);
    return systemFailure((device + " is not a serial port").c_str(), err);
  }
  ::cfmakeraw(&tio);
  // Size, parity and stop-bit fields are cleared so only the settings' values below take effect;
  // hardware flow control is turned off.
  tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  tio.c_cflag |= CLOCAL | CREAD;
  static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
  // The index is dataBits - 5, so dataBits must be 5 to 8, as parseLineSettings ensures: 8 selects
  // CS8.
  tio.c_cflag |= kSizes[settings.dataBits - 5];
  if (settings.parity != 'N') tio.c_cflag |= PARENB | (settings.parity == 'O' ? PARODD : 0);
  if (settings.stopBits == 2) tio.c_cflag |= CSTOPB;
  tio.c_iflag &= ~(IXON | IXOFF | IXANY);
  // VMIN and VTIME 0 make a read return at once with whatever has arrived.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  speed_t speed = B9600;
  for (const Speed& s : kSpeeds)
    if (s.baud == settings.baud) speed = s.code;
  ::cfsetispeed(&tio, speed);
  ::cfsetospeed(&tio, speed);
  if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
    int err = errno;
    ::close(fd);
    return systemFailure(("Cannot set up " + device).c_str(), err);
  }
  ::tcflush(fd, TCIFLUSH);
  // fd_ is only set here, so any earlier failure leaves the port closed.
  fd_ = fd;
  return "";
}

void SerialPort::close(const WaitPass& pass) {
  if (fd_ < 0) return;
  if (!pass) ::tcflush(fd_, TCOFLUSH);
  // A serial driver would hold close() until the output has left; waiting
  // here instead keeps that wait under the caller's bounds.
  for (;;) {
    int queued = 0;
    // TIOCOUTQ gives the bytes still queued for sending; an ioctl failure ends the wait. If pass
    // throws, the port stays open.
    if (!pass || ::ioctl(fd_, TIOCOUTQ, &queued) != 0 || queued <= 0) break;
    pass();
    ::usleep(10000);
  }
  ::close(fd_);
  fd_ = -1;
}

std::string SerialPort::write(std::string_view bytes, const WaitPass& pass, int maxPauseMillis) {
  if (fd_ < 0) return "Port not open";
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    // An interrupted write is retried; EAGAIN falls through to pass and a poll for room.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return systemFailure("Write to the port failed", errno);
    pass();
    pollfd p{fd_, POLLOUT, 0};
    ::poll(&p, 1, maxPauseMillis);
  }
  return "";
}

std::string SerialPort::readAvailable(std::string& out) {
  if (fd_ < 0) return "Port not open";
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) {
      out.append(buffer, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // EAGAIN: nothing more for now. EIO: the other end of a pseudo-terminal
    // is closed, which for a modem reads as silence.
    if (n == 0 || errno == EAGAIN || errno == EIO) return "";
    return systemFailure("Read from the port failed", errno);
  }
}

// A zero or negative pause returns at once without polling.
void SerialPort::waitForInput(int pauseMillis) {
  if (fd_ < 0 || pauseMillis <= 0) return;
  pollfd p{fd_, POLLIN, 0};
  if (::poll(&p, 1, pauseMillis) > 0 && (p.revents & (POLLHUP | POLLERR)) && !(p.revents & POLLIN))
    ::usleep(static_cast<useconds_t>(pauseMillis) * 1000);  // a hung-up line wakes poll at once
}

void SerialPort::discardInput() {
  if (fd_ >= 0) ::tcflush(fd_, TCIFLUSH);
}

}  // namespace platform
