// The process-wide table of open file channels, numbered 1 to 511. The page
// walk holds channel 1 for the whole page; scripts' channels stay open from
// one region to the next until closed or until the process ends, when every
// buffered write is flushed.
//
// Text channels carry bytes of the active code page, one byte per
// character; a line read ends at CR LF, a lone CR or a lone LF (text_lines.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zezo {

enum class ChannelMode { Input, Output, Append, Binary };

class ChannelTable {
 public:
  static constexpr int kFirst = 1;
  static constexpr int kLast = 511;
  static constexpr int kLastFree = 255;  // the lowest-free query looks no further

  ChannelTable();
  ~ChannelTable();

  // Opens path on channel n in mode (input: the file must exist; output and
  // binary: created or truncated; append: created or extended). Throws the
  // script error: 52 for a number outside 1-511, 55 when n is open, the file
  // layer's error otherwise.
  void open(int n, const std::string& path, ChannelMode mode);
  // Closes channel n, writing what is buffered. Not open: nothing happens.
  // Returns 0 or the errno of the final write.
  int close(int n);
  bool isOpen(int n) const;
  // The lowest free channel in 1 to 255; throws 67 (too many files) when
  // every one is taken.
  int lowestFree() const;

  // Reading an input channel (52 when not open, 54 when not for input).
  bool atEnd(int n);
  // The next line without its line end (62 at the end of the file).
  std::string readLine(int n);

  // Writing an output, append or binary channel (52 / 54 as above, the file
  // layer's error when a write fails).
  void write(int n, std::string_view bytes);
  // Text through the active code page, followed by CR LF.
  void writeLine(int n, std::u16string_view text);

  // Writes every channel's buffer to its file, so that other members that
  // open the same files by name see what scripts wrote.
  void flushAll();

 private:
  struct Channel;
  Channel* channel(int n) const;
  Channel& readable(int n);
  Channel& writable(int n);
  std::unique_ptr<Channel> channels_[kLast + 1];
};

// The process's channel table.
ChannelTable& channels();

// Writes out what scripts printed on their channels, if any channel was ever
// opened, so that a member about to read a file by name sees it whole.
void writeOutChannels();

// Script channel numbers: 1 belongs to the page, so scripts' 1 is channel 127.
inline int scriptChannel(int n) { return n == 1 ? 127 : n; }

}  // namespace zezo
