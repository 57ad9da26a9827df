// Analysis of MPEG audio files: the first valid frame behind an optional
// ID3v2 tag, its header, a Xing, Info or VBRI record in that frame, an ID3v1
// tag at the end, and the plain-text report of the page member MP3Info.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zezo {

// Single bits of a private copy of bytes, most significant bit first.
class Bitstream {
 public:
  // Copies len bytes of data from offset and starts at their first bit.
  // Bytes beyond data are left out.
  void SetData(const std::vector<uint8_t>& data, size_t offset, size_t len);
  void SkipBits(uint32_t bits);
  // The next bits (at most 32), the first of them most significant; bits
  // past the end read as 0.
  uint32_t ReadBits(uint32_t bits);

 private:
  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
  uint32_t bitsLeft_ = 8;  // unread bits of bytes_[position_]
};

// The 4-byte header of an MPEG audio frame.
struct Mp3FrameHeader {
  uint8_t raw[4] = {};
  uint32_t versionId = 0, layerId = 0, protectionBit = 0, bitrateIndex = 0, samplerateIndex = 0,
           padding = 0, privateBit = 0, channelMode = 0, modeExtension = 0, copyright = 0,
           original = 0, emphasis = 0;

  static Mp3FrameHeader decode(const uint8_t bytes[4]);

  int32_t layer() const;         // 1, 2, 3, or 0 for the reserved id
  float mpegVersion() const;     // 1, 2, 2.5, or 0 for the reserved id
  int32_t bitrate() const;       // bits per second; 0 for free format, index 15 or reserved ids
  int32_t samplerate() const;    // Hz; 0 for index 3 or the reserved version
  int32_t samplesPerFrame() const;
  int32_t sideInfoSize() const;  // where a Xing or Info record starts behind the header
  int32_t frameLength() const;   // bytes; 0 when bit rate or sample rate is 0
  int32_t channels() const { return channelMode == 3 ? 1 : 2; }
  bool valid() const;
};

// Positioned reads of the data being analysed. Returns the bytes read
// (fewer at the end of the data).
using ByteSource = std::function<size_t(uint64_t offset, uint8_t* buffer, size_t size)>;

class MP3Info {
 public:
  // Analyses a file (opened for reading only); false when it cannot be
  // opened or holds no two valid headers in a row where they are searched.
  bool ReadMP3Info(const std::string& path);
  // The same over any bytes of the given size.
  bool analyse(const ByteSource& source, uint64_t size);
  // The same over bytes in memory.
  bool analyse(std::string_view bytes);

  int32_t FileSize = 0;
  int32_t FirstFrame = 0;
  int32_t MpegBytes = 0;
  int32_t Frames = 0;
  int32_t Bitrate = 0;
  int32_t Samplerate = 0;
  int32_t Channels = 0;
  int32_t Layer = 0;
  float MpegVersion = 0;
  double Duration = 0;
  bool CopyrightBit = false, OriginalBit = false, PrivateBit = false;
  bool Protected = false;
  bool Emphasis = false;
  bool IsVBR = false;
  int32_t frameLength = 0;  // of the first frame

 private:
  void reset();
  // Offset and length of the first frame, if the search finds one.
  std::optional<std::pair<uint64_t, int32_t>> findFirstFrame(const ByteSource& source, uint64_t size);
  void summarise(const ByteSource& source, uint64_t size, uint64_t offset, int32_t length);
};

// The report of the page member MP3Info: "" for an empty name, "Not a valid
// MP3 file!" when the analysis fails, otherwise its lines, each ended by CR LF.
std::u16string mp3Report(std::u16string_view fileName);
// The lines for an analysis that succeeded.
std::u16string mp3ReportLines(const MP3Info& info);

}  // namespace zezo
