// MPEG audio analysis and the page member MP3Info that reports it.
#include "media/mp3_info.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "data/file_errors.h"
#include "media/members.h"
#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace zezo {

namespace {

// Thrown inside the analysis for data it cannot make sense of (a record
// that runs past its frame, a count beyond 32 bits); the analysis is then
// false.
struct NotAnalysable {};

constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// Bit rates in kbit/s by bit-rate index 0 to 14 (index 15 is not a rate).
constexpr int16_t kMpeg1Rates[3][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // Layer I
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // Layer II
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // Layer III
};
constexpr int16_t kMpeg2Rates[2][15] = {
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},  // Layer I
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},       // Layers II and III
};
constexpr int32_t kSampleRates[3][3] = {
    {44100, 48000, 32000},  // MPEG 1
    {22050, 24000, 16000},  // MPEG 2
    {11025, 12000, 8000},   // MPEG 2.5
};

constexpr size_t kBlockSize = 2048;
// Bytes looked at before the search gives up, counted from the end of the last tag skipped. With
// no tag (lastTag 0), the blocks at 0, 2048, ..., 12288 are read; the check after the block at
// 12288 finds 12288 > 10240 and stops.
constexpr int64_t kSearchReach = 10240;  // bytes behind the last tag searched before giving up

// "I", "D", "3" in a row; the state after the "3" is the hit.
class Id3Recogniser {
 public:
  // A byte out of sequence returns to state 0. After a hit, the next byte always goes back to 0,
  // so each "ID3" hits once, on its "3".
  bool feed(uint8_t b) {
    if (state_ == 0 && b == 'I') state_ = 1;
    else if (state_ == 1 && b == 'D') state_ = 2;
    else if (state_ == 2 && b == '3') state_ = 3;
    else state_ = 0;
    return state_ == 3;
  }

 private:
  int state_ = 0;
};

// 0xFF followed by a non-zero byte; the state after that byte is the hit.
class SyncRecogniser {
 public:
  bool feed(uint8_t b) {
    // After a hit (state 2), the next byte starts over, so "FF FF FF" hits only on the second FF.
    // A 0x00 after 0xFF drops back to 0.
    if (state_ == 1) state_ = b != 0 ? 2 : 0;
    else state_ = b == 0xFF ? 1 : 0;
    return state_ == 2;
  }

 private:
  int state_ = 0;
};

// ID3v2 sizes are synchsafe (7 bits a byte) unless a byte has its top bit set.
uint64_t tagSize(const uint8_t b[4]) {
  // No top bit set means a synchsafe 28-bit size: 00 00 02 01 gives (2 << 7) | 1 = 257. Otherwise
  // the four bytes are a plain big-endian number: 00 00 02 81 gives 0x281 = 641.
  if (((b[0] | b[1] | b[2] | b[3]) & 0x80) == 0)
    return (uint64_t{b[0]} << 21) | (uint64_t{b[1]} << 14) | (uint64_t{b[2]} << 7) | b[3];
  return (uint64_t{b[0]} << 24) | (uint64_t{b[1]} << 16) | (uint64_t{b[2]} << 8) | b[3];
}

// Reads size bytes at offset, zero-filling what lies past the end.
void readPadded(const ByteSource& source, uint64_t offset, uint8_t* buffer, size_t size) {
  // Zeroing first means bytes the source cannot supply near the end read as 0; the count the
  // source returns is not needed.
  std::memset(buffer, 0, size);
  source(offset, buffer, size);
}

// Whether 4 bytes at offset hold a valid header (false past the end).
bool validHeaderAt(const ByteSource& source, uint64_t offset, Mp3FrameHeader& header) {
  uint8_t bytes[4];
  if (source(offset, bytes, 4) != 4) return false;
  header = Mp3FrameHeader::decode(bytes);
  return header.valid();
}

// Big-endian numbers of the first frame's bytes; reading past them is an error.
class FrameReader {
 public:
  // Only a reference to the frame is kept, so the vector must outlive the reader. Reads start at
  // position and move forward.
  FrameReader(const std::vector<uint8_t>& bytes, size_t position) : bytes_(bytes), position_(position) {}
  uint32_t number(size_t width) {
    need(width);
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value = (value << 8) | bytes_[position_++];
    return value;
  }
  // A count kept in a 32-bit property.
  int32_t count() {
    uint32_t value = number(4);
    // A count above 2^31 - 1 cannot be kept in the 32-bit fields and makes the whole analysis
    // false.
    if (value > static_cast<uint32_t>(kInt32Max)) throw NotAnalysable{};
    return static_cast<int32_t>(value);
  }
  void skip(uint64_t n) {
    need(n);
    position_ += n;
  }

 private:
  void need(uint64_t n) const {
    // The position is tested first, so the subtraction cannot wrap. n is 64-bit, so a huge skip is
    // refused rather than truncated.
    if (position_ > bytes_.size() || n > bytes_.size() - position_) throw NotAnalysable{};
  }
  const std::vector<uint8_t>& bytes_;
  size_t position_;
};

bool tagAt(const std::vector<uint8_t>& frame, size_t offset, const char* tag) {
  // A frame too short to hold the 4 tag bytes at offset has no record.
  return offset + 4 <= frame.size() && std::memcmp(frame.data() + offset, tag, 4) == 0;
}

int32_t roundToInt32(double value) {
  double rounded = vbs::roundHalfEven(value);
  // Written as !(in range) so that NaN, not just overflow, also throws. roundHalfEven takes 2.5 to
  // 2.
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) throw NotAnalysable{};
  return static_cast<int32_t>(rounded);
}

}  // namespace

// ---- Bitstream ----

void Bitstream::SetData(const std::vector<uint8_t>& data, size_t offset, size_t len) {
  bytes_.clear();
  // len is clamped to the bytes available, and an offset at or past the end leaves the copy empty;
  // reads past it then yield 0 bits.
  if (offset < data.size()) bytes_.assign(data.begin() + offset, data.begin() + offset + std::min(len, data.size() - offset));
  position_ = 0;
  bitsLeft_ = 8;
}

void Bitstream::SkipBits(uint32_t bits) {
  // Bits are counted from the start of the current byte. Skipping 11 from a fresh byte gives total
  // 11: one byte forward, then 8 - 3 = 5 bits left.
  const uint64_t total = uint64_t{8 - bitsLeft_} + bits;
  position_ += total / 8;
  bitsLeft_ = 8 - static_cast<uint32_t>(total % 8);
}

uint32_t Bitstream::ReadBits(uint32_t bits) {
  uint32_t value = 0;
  for (uint32_t i = 0; i < bits && i < 32; ++i) {
    // Bit bitsLeft_ - 1 is the next unread one, counting down from bit 7.
    uint32_t bit = position_ < bytes_.size() ? (bytes_[position_] >> (bitsLeft_ - 1)) & 1u : 0u;
    value = (value << 1) | bit;
    if (--bitsLeft_ == 0) {
      ++position_;
      bitsLeft_ = 8;
    }
  }
  return value;
}

// ---- frame header ----

Mp3FrameHeader Mp3FrameHeader::decode(const uint8_t bytes[4]) {
  Mp3FrameHeader h;
  std::memcpy(h.raw, bytes, 4);
  Bitstream bits;
  // FF FB 90 64 decodes as versionId 3, layerId 1 (Layer III), protectionBit 1, bitrateIndex 9 and
  // samplerateIndex 0. It has padding 0, channelMode 1 and original 1.
  bits.SetData(std::vector<uint8_t>(bytes, bytes + 4), 0, 4);
  bits.SkipBits(11);
  h.versionId = bits.ReadBits(2);
  h.layerId = bits.ReadBits(2);
  h.protectionBit = bits.ReadBits(1);
  h.bitrateIndex = bits.ReadBits(4);
  h.samplerateIndex = bits.ReadBits(2);
  h.padding = bits.ReadBits(1);
  h.privateBit = bits.ReadBits(1);
  h.channelMode = bits.ReadBits(2);
  h.modeExtension = bits.ReadBits(2);
  h.copyright = bits.ReadBits(1);
  h.original = bits.ReadBits(1);
  h.emphasis = bits.ReadBits(2);
  return h;
}

int32_t Mp3FrameHeader::layer() const {
  switch (layerId) {
    case 1: return 3;
    case 2: return 2;
    case 3: return 1;
    default: return 0;
  }
}

float Mp3FrameHeader::mpegVersion() const {
  switch (versionId) {
    case 0: return 2.5f;
    case 2: return 2;
    case 3: return 1;
    default: return 0;
  }
}

int32_t Mp3FrameHeader::bitrate() const {
  const int32_t l = layer();
  if (l == 0 || versionId == 1 || bitrateIndex == 0 || bitrateIndex >= 15) return 0;
  const int16_t kbit = versionId == 3 ? kMpeg1Rates[l - 1][bitrateIndex] : kMpeg2Rates[l == 1 ? 0 : 1][bitrateIndex];
  return kbit * 1000;
}

int32_t Mp3FrameHeader::samplerate() const {
  if (versionId == 1 || samplerateIndex > 2) return 0;
  // versionId 3 is MPEG 1, 2 is MPEG 2 and 0 is MPEG 2.5; 1 was refused above.
  const int row = versionId == 3 ? 0 : versionId == 2 ? 1 : 2;
  return kSampleRates[row][samplerateIndex];
}

int32_t Mp3FrameHeader::samplesPerFrame() const {
  switch (layer()) {
    case 1: return 384;
    case 2: return 1152;
    case 3: return versionId == 3 ? 1152 : 576;
    default: return 0;
  }
}

int32_t Mp3FrameHeader::sideInfoSize() const {
  const bool single = channelMode == 3;
  if (versionId == 3) return single ? 17 : 32;
  // Mono MPEG 1 gives 17 and other MPEG 1 modes 32; mono MPEG 2 and 2.5 give 9 and other modes 17.
  // A record then sits 4 bytes further on, e.g. at 36 for stereo MPEG 1.
  return single ? 9 : 17;
}

int32_t Mp3FrameHeader::frameLength() const {
  const double b = bitrate(), s = samplerate(), p = padding;
  if (b == 0 || s == 0) return 0;
  switch (layer()) {
    case 1: return static_cast<int32_t>(std::trunc(12 * b / s + p)) * 4;
    case 2: return static_cast<int32_t>(std::trunc(144 * b / s + p));
    case 3: return static_cast<int32_t>(std::trunc((versionId == 3 ? 144 : 72) * b / s + p));
    default: return 0;
  }
}

bool Mp3FrameHeader::valid() const {
  // raw[1] >= 0xE0 puts the remaining 3 of the 11 sync bits in place.
  if (raw[0] != 0xFF || raw[1] < 0xE0) return false;
  // Refusing these indices guarantees non-zero bit and sample rates. frameLength is therefore
  // positive for every header accepted here, at least 24 bytes.
  if (versionId == 1 || layerId == 0 || bitrateIndex == 0 || bitrateIndex == 15 || samplerateIndex == 3)
    return false;
  if (versionId == 3 && layer() == 2) {
    const int32_t kbit = bitrate() / 1000;
    const bool single = channelMode == 3;
    // MPEG 1 Layer II allows these low rates only in mono, and the high ones only in the other
    // modes.
    if ((kbit == 32 || kbit == 48 || kbit == 56 || kbit == 80) && !single) return false;
    if ((kbit == 224 || kbit == 256 || kbit == 320 || kbit == 384) && single) return false;
  }
  return true;
}

// ---- analysis ----

void MP3Info::reset() { *this = MP3Info(); }

bool MP3Info::ReadMP3Info(const std::string& path) {
  // Fields are cleared up front, so a file that cannot be opened still leaves every field zero.
  reset();
  // O_NONBLOCK keeps the open from waiting on a FIFO or device. Only a regular file passes the
  // check below.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st;
  bool ok = false;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    ok = analyse(
        [fd](uint64_t offset, uint8_t* buffer, size_t size) -> size_t {
          size_t done = 0;
          // pread is retried when interrupted and otherwise stops at end of file or error,
          // returning the bytes read so far.
          while (done < size) {
            ssize_t n = ::pread(fd, buffer + done, size - done, static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
          }
          return done;
        },
        static_cast<uint64_t>(st.st_size));
  }
  ::close(fd);
  return ok;
}

bool MP3Info::analyse(const ByteSource& source, uint64_t size) {
  reset();
  try {
    // FileSize, FirstFrame and MpegBytes are 32-bit, so a larger input is not analysed.
    if (size > static_cast<uint64_t>(kInt32Max)) throw NotAnalysable{};
    FileSize = static_cast<int32_t>(size);
    // Reads never reach past the size given.
    ByteSource bounded = [&](uint64_t offset, uint8_t* buffer, size_t want) -> size_t {
      if (offset >= size) return 0;
      return source(offset, buffer, static_cast<size_t>(std::min<uint64_t>(want, size - offset)));
    };
    auto first = findFirstFrame(bounded, size);
    if (!first) {
      reset();
      return false;
    }
    // The offset is below size, which fits in 32 bits, so the cast keeps it.
    FirstFrame = static_cast<int32_t>(first->first);
    summarise(bounded, size, first->first, first->second);
    return true;
  } catch (const NotAnalysable&) {
    // A throw from summarise clears the fields partly filled, so a false result never leaves
    // values behind.
    reset();
    return false;
  }
}

bool MP3Info::analyse(std::string_view bytes) {
  return analyse(
      [bytes](uint64_t offset, uint8_t* buffer, size_t size) -> size_t {
        if (offset >= bytes.size()) return 0;
        const size_t n = std::min<size_t>(size, bytes.size() - static_cast<size_t>(offset));
        std::memcpy(buffer, bytes.data() + offset, n);
        return n;
      },
      bytes.size());
}

std::optional<std::pair<uint64_t, int32_t>> MP3Info::findFirstFrame(const ByteSource& source, uint64_t size) {
  Id3Recogniser id3;
  SyncRecogniser sync;
  uint8_t block[kBlockSize];
  uint64_t base = 0;
  uint64_t lastTag = 0;  // size of the last ID3v2 tag found, header included
  for (;;) {
    // A base past the end (after a long tag skip, say) ends the search with nothing.
    const size_t got = base < size ? source(base, block, kBlockSize) : 0;
    if (got == 0) return std::nullopt;
    bool skippedTag = false;
    for (size_t i = 0; i < got; ++i) {
      // Both recognisers see every byte and keep their state between blocks, so a marker split
      // across blocks is still found.
      const bool tagHit = id3.feed(block[i]);
      const bool syncHit = sync.feed(block[i]);
      if (tagHit) {
        uint8_t header[10];
        // The tag header starts at the "I", two bytes before the hit; re-reading it from the
        // source works even when it began in the previous block.
        readPadded(source, base + i - 2, header, sizeof header);
        const uint8_t majorVersion = header[3], flags = header[5];
        // Tag at offset 0 with size bytes 00 00 02 01: 257 + 10 = 267, so scanning resumes at byte
        // 267 with a fresh block.
        lastTag = tagSize(header + 6) + 10;
        if (majorVersion > 3 && (flags & 0x10)) lastTag += 10;  // footer
        base += lastTag;
        skippedTag = true;
        break;
      }
      if (syncHit) {
        // The 0xFF sits one byte before the hit, possibly as the last byte of the previous block.
        const uint64_t offset = base + i - 1;
        Mp3FrameHeader firstHeader, nextHeader;
        if (!validHeaderAt(source, offset, firstHeader)) continue;
        const int32_t length = firstHeader.frameLength();
        // The frame is accepted only if a second valid header lies exactly one frame length on,
        // which screens out stray FF bytes in the data.
        if (validHeaderAt(source, offset + static_cast<uint64_t>(length), nextHeader))
          return std::make_pair(offset, length);
      }
    }
    // Jumping past a tag skips the reach test and reads anew from the new base.
    if (skippedTag) continue;
    if (static_cast<int64_t>(base) - static_cast<int64_t>(lastTag) > kSearchReach) return std::nullopt;
    base += kBlockSize;
  }
}

void MP3Info::summarise(const ByteSource& source, uint64_t size, uint64_t offset, int32_t length) {
  uint8_t headerBytes[4];
  readPadded(source, offset, headerBytes, 4);
  const Mp3FrameHeader header = Mp3FrameHeader::decode(headerBytes);
  Bitrate = header.bitrate();
  Channels = header.channels();
  Layer = header.layer();
  MpegVersion = header.mpegVersion();
  Samplerate = header.samplerate();
  CopyrightBit = header.copyright != 0;
  OriginalBit = header.original != 0;
  PrivateBit = header.privateBit != 0;
  // A protection bit of 0 means a CRC follows the header.
  Protected = header.protectionBit == 0;
  Emphasis = header.emphasis != 0;
  frameLength = length;

  // Counted from the first frame to the end, less a 128-byte ID3v1 tag when the bytes at size -
  // 128 start with "TAG".
  int64_t audioBytes = static_cast<int64_t>(size - offset);
  if (size >= 128) {
    uint8_t tag[3];
    readPadded(source, size - 128, tag, 3);
    if (std::memcmp(tag, "TAG", 3) == 0) audioBytes -= 128;  // ID3v1
  }
  MpegBytes = static_cast<int32_t>(audioBytes);

  std::vector<uint8_t> frame(static_cast<size_t>(length));
  // Shrunk to what was read, so a first frame cut off by the end of the data is only searched as
  // far as it goes.
  frame.resize(source(offset, frame.data(), frame.size()));
  const size_t recordTag = static_cast<size_t>(header.sideInfoSize()) + 4;
  enum class Record { None, Xing, Info, Vbri } record = Record::None;
  if (tagAt(frame, recordTag, "Xing")) record = Record::Xing;
  else if (tagAt(frame, recordTag, "Info")) record = Record::Info;
  else if (tagAt(frame, 36, "VBRI")) record = Record::Vbri;

  std::optional<int32_t> recordFrames, recordBytes;
  if (record == Record::Xing || record == Record::Info) {
    // The fields follow the 4-byte tag in flag order: frame count, byte count, 100-byte table and
    // quality. A frame too short for the flagged fields throws.
    FrameReader r(frame, recordTag + 4);
    const uint32_t flags = r.number(4);
    if (flags & 1) recordFrames = r.count();
    if (flags & 2) recordBytes = r.count();
    if (flags & 4) r.skip(100);  // table of contents
    if (flags & 8) r.number(4);  // quality
    // Info has the Xing layout but marks a constant rate, so only Xing counts as VBR.
    IsVBR = record == Record::Xing;
  } else if (record == Record::Vbri) {
    FrameReader r(frame, 40);
    r.number(2);  // version
    r.number(2);  // delay
    r.number(2);  // quality
    const int32_t bytes = r.count();
    const int32_t frames = r.count();
    const uint32_t entries = r.number(2);
    r.number(2);  // scale of the table values
    const uint32_t entrySize = r.number(2);
    r.number(2);  // frames per entry
    // Computed in 64 bits: up to 65536 entries of up to 65535 bytes each. The skip only checks
    // that the table fits inside the frame.
    r.skip(uint64_t{entries + 1} * entrySize);
    if (bytes > 0) recordBytes = bytes;
    if (frames > 0) recordFrames = frames;
    IsVBR = true;
  }

  if (recordBytes) MpegBytes = *recordBytes;
  // Without a record count, frames come from bytes over the first frame's length: 4,180,000 / 418
  // = 10,000 frames.
  Frames = roundToInt32(static_cast<double>(MpegBytes) / length);
  if (recordFrames) Frames = *recordFrames;
  // In milliseconds; Samplerate is non-zero for a valid header. 10,000 frames of 1152 samples at
  // 44100 Hz give about 261,224.5 ms.
  Duration = static_cast<double>(Frames) * header.samplesPerFrame() / Samplerate * 1000;
  if (IsVBR) {
    if (Duration == 0) throw NotAnalysable{};
    // The mean rate over the whole stream replaces the first frame's rate. With 4,180,000 bytes
    // over 261,224.5 ms this gives about 128,012 bit/s. Zero frames would divide by zero, hence
    // the throw.
    Bitrate = roundToInt32(static_cast<double>(MpegBytes) * 8 / Duration * 1000);
  }
}

// ---- report ----

namespace {

std::u16string number(int64_t n) { return vbs::formatInteger(n); }
std::u16string_view yesNo(bool b) { return b ? u"yes" : u"no"; }

// "m:ss" as whole minutes and two-digit seconds ("-05" below zero).
std::u16string minutesAndSeconds(int32_t seconds) {
  // The % and / here truncate toward zero: 125 gives "2:05", while -65 gives "-1:-05".
  const int32_t rest = seconds % 60;
  std::u16string text = number(seconds / 60) + u":";
  if (rest < 0) text += u"-";
  const int32_t digits = rest < 0 ? -rest : rest;
  if (digits < 10) text += u"0";
  return text + number(digits);
}

}  // namespace

std::u16string mp3ReportLines(const MP3Info& info) {
  std::vector<std::u16string> lines;
  lines.push_back(u"Size: " + number(info.FileSize) + u" bytes");
  lines.push_back(u"Actual Audio Data: " + number(info.MpegBytes) + u" bytes");
  lines.push_back(u"Header found at: " + number(info.FirstFrame) + u" bytes");
  // The length is worked out from the duration as a 32-bit count of
  // milliseconds; a longer one (some 24 days) cannot be, and the line is left out.
  const double millis = std::trunc(info.Duration);
  if (millis >= -2147483648.0 && millis <= 2147483647.0) {
    // Both truncations go toward zero: 261,224.5 ms becomes 261 seconds, shown as "4:21 min (261
    // seconds)".
    const int32_t s = static_cast<int32_t>(millis) / 1000;
    lines.push_back(u"Length: " + minutesAndSeconds(s) + u" min (" + number(s) + u" seconds)");
  }
  lines.push_back(u"MPEG " + vbs::toString(vbs::Value::single(info.MpegVersion)) + u" layer " + number(info.Layer));
  // 128,000 gives "128". Half-even rounding makes 128,500 give "128" too.
  lines.push_back(number(static_cast<int64_t>(vbs::roundHalfEven(info.Bitrate / 1000.0))) + u"kbit" +
                  (info.IsVBR ? u" (VBR)" : u"") + u", " + number(info.Frames) + u" frames");
  lines.push_back(number(info.Samplerate) + u"Hz, " + (info.Channels == 1 ? u"1 channel" : u"2 channels"));
  lines.push_back(u"CRCs: " + std::u16string(yesNo(info.Protected)));
  lines.push_back(u"Copyrighted: " + std::u16string(yesNo(info.CopyrightBit)));
  lines.push_back(u"Original: " + std::u16string(yesNo(info.OriginalBit)));
  lines.push_back(u"Protected: " + std::u16string(yesNo(info.Protected)));
  lines.push_back(u"Emphasis: " + std::u16string(yesNo(info.Emphasis)));
  std::u16string text;
  // Every line, the last included, ends in CR LF.
  for (const std::u16string& line : lines) text += line + u"\r\n";
  return text;
}

std::u16string mp3Report(std::u16string_view fileName) {
  constexpr std::u16string_view kNotValid = u"Not a valid MP3 file!";
  if (fileName.empty()) return u"";
  MP3Info info;
  try {
    // nativePath may throw for a name it cannot convert; that is reported like a failed analysis.
    if (!info.ReadMP3Info(nativePath(fileName))) return std::u16string(kNotValid);
  } catch (const vbs::ScriptError&) {  // a name the system cannot take
    return std::u16string(kNotValid);
  }
  return mp3ReportLines(info);
}

// One member, MP3Info, taking a single text argument and returning the report as a string.
constexpr vbs::MemberArray kMp3InfoMembers({
    {"MP3Info", {{vbs::ArgKind::Text}},
     [](vbs::HostObject&, vbs::Args& a) { return vbs::Value::string(mp3Report(a.textView(0))); }},
});

namespace {
ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("Me", kMp3InfoMembers);
}  // namespace

}  // namespace zezo
