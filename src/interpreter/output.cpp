#include "interpreter/output.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/codepage.h"

namespace zezo {

namespace {

std::vector<void (*)()>& endHooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}

int exitStatus = 0;

// The response waits here until it holds this much, the script waits on
// something, or the request ends: a page of many short lines then costs a
// few writes instead of one per line (each write to the server's pipe can
// wake the server and switch to it).
constexpr size_t kOutputBufferBytes = 16 * 1024;

std::string& pending() {
  static std::string* bytes = [] {
    auto* b = new std::string();  // never destroyed: the process ends by _exit
    b->reserve(kOutputBufferBytes);
    return b;
  }();
  return *bytes;
}

void writeAll(const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(STDOUT_FILENO, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // the server went away: nothing left to tell it
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
}

void flushWhenFull() {
  if (pending().size() >= kOutputBufferBytes) FlushOutput();
}

}  // namespace

void FlushOutput() {
  std::string& bytes = pending();
  if (bytes.empty()) return;
  writeAll(bytes.data(), bytes.size());
  bytes.clear();
}

void SendBytes(std::string_view bytes) {
  if (bytes.size() >= kOutputBufferBytes) {
    FlushOutput();
    writeAll(bytes.data(), bytes.size());
    return;
  }
  pending().append(bytes);
  flushWhenFull();
}

void SendLine(std::u16string_view text) {
  std::string& bytes = pending();
  platform::CodePage::active().encodeAppend(text, bytes);
  bytes += "\r\n";
  flushWhenFull();
}

std::u16string_view SendText(std::u16string_view text) {
  platform::CodePage::active().encodeAppend(text, pending());
  flushWhenFull();
  return text;
}

void atEndRequest(void (*hook)()) { endHooks().push_back(hook); }

void setExitStatus(int status) { exitStatus = status; }

#ifdef ZEZO_PROFILE_TRAINING
// A profile-collecting build writes its counts here: _exit skips the
// at-exit writer.
extern "C" void __gcov_dump(void);
#endif

void EndRequest() {
  // First, so that a hook that blocks (closing a connection) keeps nothing back.
  FlushOutput();
  auto& hooks = endHooks();
  while (!hooks.empty()) {
    auto hook = hooks.back();
    hooks.pop_back();
    hook();
  }
#ifdef ZEZO_PROFILE_TRAINING
  __gcov_dump();
#endif
  _exit(exitStatus);
}

}  // namespace zezo
