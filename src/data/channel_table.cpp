#include "data/channel_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "data/file_errors.h"
#include "interpreter/output.h"
#include "interpreter/page_processor.h"
#include "interpreter/process.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "vbscript/errors.h"

namespace zezo {

namespace {

constexpr size_t kBufferSize = 1 << 16;

}  // namespace

struct ChannelTable::Channel {
  int fd = -1;
  ChannelMode mode = ChannelMode::Input;
  std::string path;
  // Input: bytes read ahead, consumed from pos. Output: bytes not yet written.
  std::string buffer;
  size_t pos = 0;
  bool ended = false;  // input: the file has no more bytes

  bool forInput() const { return mode == ChannelMode::Input; }

  int flush() {
    if (forInput() || buffer.empty()) return 0;
    int err = platform::writeAll(fd, buffer);
    buffer.clear();
    return err;
  }

  // Makes at least one unread byte available; false at the end of the file.
  bool fill() {
    if (pos < buffer.size()) return true;
    if (ended) return false;
    buffer.resize(kBufferSize);
    pos = 0;
    ssize_t n = platform::readSome(fd, buffer.data(), buffer.size());
    if (n < 0) {
      int err = errno;
      buffer.clear();
      raiseFileError(err, path);
    }
    buffer.resize(static_cast<size_t>(n));
    if (n == 0) ended = true;
    return n > 0;
  }
};

ChannelTable::ChannelTable() = default;
ChannelTable::~ChannelTable() = default;

namespace {

ChannelTable* existingTable = nullptr;

}  // namespace

ChannelTable& channels() {
  static ChannelTable* table = [] {
    auto* t = new ChannelTable();  // lives until the process ends
    atEndRequest([] { channels().flushAll(); });
    beforeFileRead(&writeOutChannels);
    existingTable = t;
    return t;
  }();
  return *table;
}

void writeOutChannels() {
  if (existingTable) existingTable->flushAll();
}

ChannelTable::Channel* ChannelTable::channel(int n) const {
  if (n < kFirst || n > kLast) return nullptr;
  return channels_[n].get();
}

bool ChannelTable::isOpen(int n) const {
  if (n == 1 && process().pageFileOpen) return true;
  return channel(n) != nullptr;
}

int ChannelTable::lowestFree() const {
  for (int n = kFirst; n <= kLastFree; ++n)
    if (!isOpen(n)) return n;
  vbs::raise(67);  // Too many files
}

void ChannelTable::open(int n, const std::string& path, ChannelMode mode) {
  if (n < kFirst || n > kLast) vbs::raise(52);  // Bad file name or number
  if (isOpen(n)) vbs::raise(55);                // File already open
  flushAll();
  int flags = O_CLOEXEC;
  switch (mode) {
    case ChannelMode::Input: flags |= O_RDONLY; break;
    case ChannelMode::Output:
    case ChannelMode::Binary: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    case ChannelMode::Append: flags |= O_WRONLY | O_CREAT | O_APPEND; break;
  }
  int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) raiseFileError(errno, path);
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {  // reading a folder as text
    ::close(fd);
    raiseFileError(EISDIR, path);
  }
  auto entry = std::make_unique<Channel>();
  entry->fd = fd;
  entry->mode = mode;
  entry->path = path;
  channels_[n] = std::move(entry);
}

int ChannelTable::close(int n) {
  Channel* c = channel(n);
  if (!c) return 0;
  int err = c->flush();
  if (::close(c->fd) != 0 && err == 0 && errno != EINTR) err = errno;
  channels_[n].reset();
  return err;
}

ChannelTable::Channel& ChannelTable::readable(int n) {
  Channel* c = channel(n);
  if (!c) vbs::raise(52);
  if (!c->forInput()) vbs::raise(54);  // Bad file mode
  return *c;
}

ChannelTable::Channel& ChannelTable::writable(int n) {
  Channel* c = channel(n);
  if (!c) vbs::raise(52);
  if (c->forInput()) vbs::raise(54);
  return *c;
}

bool ChannelTable::atEnd(int n) { return !readable(n).fill(); }

std::string ChannelTable::readLine(int n) {
  Channel& c = readable(n);
  if (!c.fill()) vbs::raise(62);  // Input past end of file
  std::string line;
  for (;;) {
    const std::string_view avail = std::string_view(c.buffer).substr(c.pos);
    const size_t len = avail.find_first_of("\r\n");
    if (len == std::string_view::npos) {
      line += avail;
      c.pos = c.buffer.size();
      if (!c.fill()) return line;  // last line without a line end
      continue;
    }
    line += avail.substr(0, len);
    const bool cr = avail[len] == '\r';
    c.pos += len + 1;
    // CR LF is one line end, also when the LF starts the next read.
    if (cr && c.fill() && c.buffer[c.pos] == '\n') ++c.pos;
    return line;
  }
}

void ChannelTable::write(int n, std::string_view bytes) {
  Channel& c = writable(n);
  if (c.buffer.size() + bytes.size() < kBufferSize) {
    c.buffer.append(bytes);
    return;
  }
  // Large writes go straight to the file rather than through the buffer.
  int err = c.flush();
  if (!err) err = platform::writeAll(c.fd, bytes);
  if (err) raiseFileError(err, c.path);
}

void ChannelTable::writeLine(int n, std::u16string_view text) {
  std::string bytes = platform::CodePage::active().encode(text);
  bytes += "\r\n";
  write(n, bytes);
}

void ChannelTable::flushAll() {
  for (auto& c : channels_)
    if (c) c->flush();
}

}  // namespace zezo
