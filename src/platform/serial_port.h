// A serial port on a termios device: line settings from a "9600,N,8,1" text,
// raw mode, non-blocking reads of whatever has arrived, writes and a drain
// that wait through a caller-given pass (so the caller bounds every wait),
// and an advisory lock that tells a port in use by another program.
//
// Failures come back as texts in the port's own words; the caller decides
// whether they become script errors or member results.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct LineSettings {
  int baud = 9600;
  char parity = 'N';  // N, E or O
  int dataBits = 8;   // 5 to 8
  int stopBits = 1;   // 1 or 2
};

// Parses "baud,parity,data bits,stop bits" (spaces allowed, parity letter
// in either case). Returns "" or the reason the text is refused.
std::string parseLineSettings(std::string_view text, LineSettings& settings);

// Called between attempts while a write or a drain waits on the device; it
// may throw to abandon the wait (the port stays as it is).
using WaitPass = std::function<void()>;

class SerialPort {
 public:
  SerialPort() = default;
  ~SerialPort();
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  bool isOpen() const { return fd_ >= 0; }

  // Opens device in raw mode with the given settings and discards anything
  // already received. Returns "" or the reason it failed ("" also leaves
  // the port open).
  std::string open(const std::string& device, const LineSettings& settings);
  // Waits (through pass) until the output has left, then closes; without a
  // pass, drops what has not left. Nothing happens when the port is closed.
  void close(const WaitPass& pass);

  // Sends every byte; while the device takes no more, calls pass and waits
  // for it (at most maxPauseMillis each time). Returns "" or the failure.
  std::string write(std::string_view bytes, const WaitPass& pass, int maxPauseMillis);
  // Appends what has arrived so far to out (nothing when nothing came).
  // Returns "" or the failure.
  std::string readAvailable(std::string& out);
  // Sleeps until input arrives or pauseMillis pass.
  void waitForInput(int pauseMillis);
  // Drops everything received and not yet read.
  void discardInput();

 private:
  int fd_ = -1;
};

}  // namespace platform
