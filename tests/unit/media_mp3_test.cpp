// MPEG audio analysis: header fields and derived values, the first-frame
// search behind ID3v2 tags, Xing, Info and VBRI records, ID3v1, and the
// report of the page member, all on files the tests build byte by byte.
#include <cstring>

#include "media/mp3_info.h"
#include "media_test_util.h"

namespace {

using media_test::TempFolderTest;
using media_test::u16;
using zezo::MP3Info;
using zezo::Mp3FrameHeader;

// Bit fields of one frame header, one int each. The defaults are MPEG 1 Layer III with bit-rate
// index 9 and sample-rate index 0, which the derived-values table reads as 128 kbit/s and 44100
// Hz, plus joint stereo and protection bit 1 (no CRC). The mode extension has no field and stays
// 0.
struct HeaderFields {
  int version = 3;  // 0 MPEG 2.5, 2 MPEG 2, 3 MPEG 1
  int layer = 1;    // layer id: 1 Layer III, 2 Layer II, 3 Layer I
  int protection = 1;
  int bitrate = 9;  // index
  int samplerate = 0;
  int padding = 0, priv = 0;
  int mode = 1;  // joint stereo; 3 single channel
  int copyright = 0, original = 0, emphasis = 0;
};

std::string header(const HeaderFields& f) {
  uint32_t h = 0x7FFu << 21 | f.version << 19 | f.layer << 17 | f.protection << 16 | f.bitrate << 12 |
               f.samplerate << 10 | f.padding << 9 | f.priv << 8 | f.mode << 6 | f.copyright << 3 |
               f.original << 2 | f.emphasis;
  // Highest byte first, the order a header has in a file.
  return {static_cast<char>(h >> 24), static_cast<char>(h >> 16), static_cast<char>(h >> 8), static_cast<char>(h)};
}

std::string be32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
std::string be16(uint16_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }

Mp3FrameHeader decoded(const std::string& bytes) {
  return Mp3FrameHeader::decode(reinterpret_cast<const uint8_t*>(bytes.data()));
}

// A frame of the given header: the header, then zeros up to its length,
// with record (if any) written at offset inside the frame and cut off at
// its end.
std::string frame(const HeaderFields& f, const std::string& record = "", size_t offset = 0) {
  std::string bytes = header(f);
  // The length comes from decoding the header just built, so the fields must form a valid header.
  const size_t length = static_cast<size_t>(decoded(bytes).frameLength());
  bytes.resize(length, '\0');
  if (!record.empty()) bytes.replace(offset, record.size(), record);
  // replace lengthens the string when the record goes past the frame, and this cuts it back. For
  // example, a 108-byte Xing record with its table at offset 13 of a 72-byte tiny() frame keeps 59
  // bytes.
  bytes.resize(length);
  return bytes;
}

std::string frames(const HeaderFields& f, size_t count) {
  std::string one = frame(f), out;
  for (size_t i = 0; i < count; ++i) out += one;
  return out;
}

bool analyse(MP3Info& info, const std::string& bytes) { return info.analyse(std::string_view(bytes)); }

// An ID3v2 tag header: "ID3", version, revision, flags, four size bytes.
std::string id3v2(uint8_t majorVersion, uint8_t flags, const char (&sizeBytes)[5]) {
  // The size bytes go in as given, so each case picks a synchsafe or a plain encoding itself.
  return std::string("ID3") + static_cast<char>(majorVersion) + '\0' + static_cast<char>(flags) +
         std::string(sizeBytes, 4);
}

std::string id3v1() {
  std::string tag = "TAG";
  // Three marker bytes and 125 spaces make the 128-byte trailer that the analysis takes off the
  // audio.
  tag.resize(128, ' ');
  return tag;
}

// The CBR frame of the report example: MPEG 1 Layer III, 128 kbit/s,
// 44100 Hz, joint stereo, with CRCs.
HeaderFields cbr() {
  HeaderFields f;
  // Protection bit 0 means a CRC follows the header; the report prints it as "CRCs: yes" and
  // "Protected: yes".
  f.protection = 0;
  return f;
}
// The shortest frames: MPEG 2.5 Layer III, 8 kbit/s, 8000 Hz, one channel (72 bytes).
HeaderFields tiny() {
  HeaderFields f;
  // 72 * 8000 / 8000 gives the 72 bytes, and one-channel MPEG 2.5 side info is 9 bytes, so records
  // in these frames sit at offset 13.
  f.version = 0, f.bitrate = 1, f.samplerate = 2, f.mode = 3;
  return f;
}
// f arrives by value, so the base set stays as it was and each case edits a copy.
HeaderFields with(HeaderFields f, const std::function<void(HeaderFields&)>& change) {
  change(f);
  return f;
}

TEST(Mp3Header, DerivedValues) {
  struct Case {
    const char* name;
    HeaderFields fields;
    int32_t layer;
    float version;
    int32_t bitrate, samplerate, samplesPerFrame, sideInfo, frameLength;
  };
  const Case cases[] = {
      {"MPEG 1 Layer III", cbr(), 3, 1, 128000, 44100, 1152, 32, 417},
      {"padding adds a byte", with(cbr(), [](auto& f) { f.padding = 1; }), 3, 1, 128000, 44100, 1152, 32, 418},
      {"one channel", with(cbr(), [](auto& f) { f.mode = 3; }), 3, 1, 128000, 44100, 1152, 17, 417},
      {"MPEG 1 Layer II", with(cbr(), [](auto& f) { f.layer = 2, f.bitrate = 10, f.samplerate = 1, f.mode = 0; }),
       2, 1, 192000, 48000, 1152, 32, 576},
      {"MPEG 1 Layer I, slots of 4 bytes",
       with(cbr(), [](auto& f) { f.layer = 3, f.bitrate = 14, f.padding = 1; }), 1, 1, 448000, 44100, 384, 32, 488},
      {"MPEG 2 Layer III", with(cbr(), [](auto& f) { f.version = 2, f.bitrate = 8; }), 3, 2, 64000, 22050, 576, 17,
       208},
      {"MPEG 2 Layer I", with(cbr(), [](auto& f) { f.version = 2, f.layer = 3, f.bitrate = 14, f.samplerate = 1; }),
       1, 2, 256000, 24000, 384, 17, 512},
      {"MPEG 2 Layer II shares the Layer III rates",
       with(cbr(), [](auto& f) { f.version = 2, f.layer = 2, f.bitrate = 14, f.samplerate = 2; }), 2, 2, 160000,
       16000, 1152, 17, 1440},
      {"MPEG 2.5 Layer III", tiny(), 3, 2.5f, 8000, 8000, 576, 9, 72},
      {"MPEG 2.5 at 12000 Hz", with(tiny(), [](auto& f) { f.samplerate = 1; }), 3, 2.5f, 8000, 12000, 576, 9, 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mp3FrameHeader h = decoded(header(c.fields));
    EXPECT_TRUE(h.valid());
    EXPECT_EQ(h.layer(), c.layer);
    EXPECT_EQ(h.mpegVersion(), c.version);
    EXPECT_EQ(h.bitrate(), c.bitrate);
    EXPECT_EQ(h.samplerate(), c.samplerate);
    EXPECT_EQ(h.samplesPerFrame(), c.samplesPerFrame);
    EXPECT_EQ(h.sideInfoSize(), c.sideInfo);
    EXPECT_EQ(h.frameLength(), c.frameLength);
  }
}

TEST(Mp3Header, Validity) {
  struct Case {
    const char* name;
    std::string bytes;
    bool valid;
  };
  auto layer2 = [](int bitrate, int mode) {
    return header(with(cbr(), [&](auto& f) { f.layer = 2, f.bitrate = bitrate, f.mode = mode; }));
  };
  // The sync needs all of byte 0 and the top three bits of byte 1, so 0xFE and 0xDB fail. Free
  // format (index 0) is refused like the reserved values. MPEG 1 Layer II takes 32, 48, 56 and 80
  // kbit/s only with one channel and refuses 224 to 384 kbit/s with one channel; the MPEG 2 case
  // shows this pairing does not apply there.
  const Case cases[] = {
      {"reserved version", header(with(cbr(), [](auto& f) { f.version = 1; })), false},
      {"reserved layer", header(with(cbr(), [](auto& f) { f.layer = 0; })), false},
      {"free format", header(with(cbr(), [](auto& f) { f.bitrate = 0; })), false},
      {"bit-rate index 15", header(with(cbr(), [](auto& f) { f.bitrate = 15; })), false},
      {"sample-rate index 3", header(with(cbr(), [](auto& f) { f.samplerate = 3; })), false},
      {"first byte", std::string("\xFE\xFB\x90\x40", 4), false},
      {"sync bits of the second byte", std::string("\xFF\xDB\x90\x40", 4), false},
      {"Layer II 32 kbit/s stereo", layer2(1, 0), false},
      {"Layer II 32 kbit/s joint stereo", layer2(1, 1), false},
      {"Layer II 32 kbit/s one channel", layer2(1, 3), true},
      {"Layer II 48 kbit/s dual channel", layer2(2, 2), false},
      {"Layer II 56 kbit/s stereo", layer2(3, 0), false},
      {"Layer II 80 kbit/s stereo", layer2(5, 0), false},
      {"Layer II 80 kbit/s one channel", layer2(5, 3), true},
      {"Layer II 64 kbit/s stereo", layer2(4, 0), true},
      {"Layer II 64 kbit/s one channel", layer2(4, 3), true},
      {"Layer II 224 kbit/s one channel", layer2(11, 3), false},
      {"Layer II 256 kbit/s one channel", layer2(12, 3), false},
      {"Layer II 320 kbit/s one channel", layer2(13, 3), false},
      {"Layer II 384 kbit/s one channel", layer2(14, 3), false},
      {"Layer II 384 kbit/s stereo", layer2(14, 0), true},
      {"MPEG 2 Layer II 32 kbit/s stereo",
       header(with(cbr(), [](auto& f) { f.version = 2, f.layer = 2, f.bitrate = 4, f.mode = 0; })), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decoded(c.bytes).valid(), c.valid);
  }
}

TEST(Mp3Header, FlagsAndBitstream) {
  Mp3FrameHeader h = decoded(header(with(cbr(), [](auto& f) {
    f.protection = 1, f.priv = 1, f.copyright = 1, f.original = 1, f.emphasis = 2;
  })));
  // The raw bit fields are members too; channelMode 1 is cbr()'s joint stereo, left unchanged.
  EXPECT_EQ(h.protectionBit, 1u);
  EXPECT_EQ(h.privateBit, 1u);
  EXPECT_EQ(h.copyright, 1u);
  EXPECT_EQ(h.original, 1u);
  EXPECT_EQ(h.emphasis, 2u);
  EXPECT_EQ(h.channelMode, 1u);

  // Bits are read most significant first across bytes. 0xA5 0x3C is 10100101 00111100, giving 1,
  // then 010 = 2, then a skip of 01, then 01 plus 00 from the second byte = 4, then 111100 = 60.
  zezo::Bitstream bits;
  bits.SetData({0xA5, 0x3C}, 0, 2);
  EXPECT_EQ(bits.ReadBits(1), 1u);
  EXPECT_EQ(bits.ReadBits(3), 2u);
  bits.SkipBits(2);
  EXPECT_EQ(bits.ReadBits(4), 4u);
  EXPECT_EQ(bits.ReadBits(6), 60u);
  EXPECT_EQ(bits.ReadBits(8), 0u);  // past the end
  // Starting at byte 1, the first eight bits read are those of 0x3C.
  bits.SetData({0xA5, 0x3C}, 1, 5);
  EXPECT_EQ(bits.ReadBits(8), 0x3Cu);
  // After a four-bit skip, a 32-bit read spans five bytes: the low nibble of 0x12, all of 0x34
  // 0x56 0x78 and the high nibble of 0x9A.
  bits.SetData({0x12, 0x34, 0x56, 0x78, 0x9A}, 0, 5);
  bits.SkipBits(4);
  EXPECT_EQ(bits.ReadBits(32), 0x23456789u);
}

TEST(Mp3Search, WhereTheFirstFrameIsFound) {
  const std::string audio = frames(cbr(), 40);
  // Two headers one frame apart inside a tag: found only by a search that
  // does not skip the tag.
  const std::string decoy = frame(cbr()) + header(cbr());
  // The body starts with the two decoy headers 417 bytes apart, then zeros up to size.
  auto tagBody = [&](size_t size) {
    std::string body = decoy;
    body.resize(size, '\0');
    return body;
  };
  const std::string tinyDecoy = frame(tiny()) + header(tiny());
  std::string plainSizeBody(384, '\0');
  // The tiny decoy's headers land at 300 and 372 absolute. Read as the plain number 0x0180 = 384,
  // the tag ends at 394, beyond them. Read as synchsafe, 01 80 gives at most 256 and ends the tag
  // by 266, before the decoy.
  plainSizeBody.replace(290, tinyDecoy.size(), tinyDecoy);
  // These Layer II frames are 144 * 32000 / 44100 = 104 bytes, so after two of them the audio
  // starts at 208.
  const std::string layer2Stereo =
      frames(with(cbr(), [](auto& f) { f.layer = 2, f.bitrate = 1, f.mode = 0; }), 2);
  const std::string layer2Mono =
      frames(with(cbr(), [](auto& f) { f.layer = 2, f.bitrate = 1, f.mode = 3; }), 2);
  // A header is taken when another valid one follows one frame length later. A lone header
  // therefore fails, and one followed by 600 zeros is passed over for the audio at 604. Start
  // positions are tried up to 14334 bytes past the tag's end and no further. A tag reaching past
  // the file ends the search with nothing found.
  struct Case {
    const char* name;
    std::string bytes;
    int32_t firstFrame;  // -1: not found
    int32_t layer;
  };
  // Synchsafe 00 00 07 68 is 7 * 128 + 0x68 = 1000, so the audio follows the 10-byte tag header
  // and 1000 body bytes, at 1010. The footer flag of a version 4 tag adds 10 more, for 1020, while
  // version 3 ignores that flag.
  const Case cases[] = {
      {"at the start", audio, 0, 3},
      {"behind a tag of synchsafe size 1000", id3v2(3, 0, "\x00\x00\x07\x68") + tagBody(1000) + audio, 1010, 3},
      {"a version 4 tag with a footer", id3v2(4, 0x10, "\x00\x00\x07\x68") + tagBody(1010) + audio, 1020, 3},
      {"a footer flag of a version 3 tag counts for nothing",
       id3v2(3, 0x10, "\x00\x00\x07\x68") + tagBody(1000) + audio, 1010, 3},
      {"other flags of a version 4 tag", id3v2(4, 0x80, "\x00\x00\x07\x68") + tagBody(1000) + audio, 1010, 3},
      {"a size byte with its top bit set: a plain number",
       id3v2(3, 0, "\x00\x00\x01\x80") + plainSizeBody + audio, 394, 3},
      {"Layer II 32 kbit/s stereo is passed over", layer2Stereo + audio, 208, 3},
      {"Layer II 32 kbit/s with one channel is taken", layer2Mono + audio, 0, 2},
      {"a single valid header", header(cbr()) + std::string(2000, '\0'), -1, 0},
      {"a header whose next one is missing, then frames", header(cbr()) + std::string(600, '\0') + audio, 604, 3},
      {"last place reached without a tag", std::string(14334, '\0') + audio, 14334, 3},
      {"one byte further", std::string(14335, '\0') + audio, -1, 0},
      {"last place reached behind a tag",
       id3v2(3, 0, "\x00\x00\x07\x68") + std::string(1000 + 14334, '\0') + audio, 1010 + 14334, 3},
      {"one byte further behind a tag",
       id3v2(3, 0, "\x00\x00\x07\x68") + std::string(1000 + 14335, '\0') + audio, -1, 0},
      {"a tag larger than the file", id3v2(3, 0, "\x7F\x7F\x7F\x7F") + audio, -1, 0},
      {"an empty file", "", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MP3Info info;
    EXPECT_EQ(analyse(info, c.bytes), c.firstFrame >= 0);
    // A failed search leaves FirstFrame, Layer and FileSize at 0; on success FileSize is the whole
    // input, tag included.
    EXPECT_EQ(info.FirstFrame, c.firstFrame < 0 ? 0 : c.firstFrame);
    EXPECT_EQ(info.Layer, c.layer);
    EXPECT_EQ(info.FileSize, c.firstFrame < 0 ? 0 : static_cast<int32_t>(c.bytes.size()));
  }
}

// A Xing or Info record: tag, flags, then the fields the flags name.
std::string xingRecord(const char* tag, uint32_t flags, uint32_t frameCount, uint32_t byteCount) {
  // Flags are big-endian. Bit 1 adds the frame count, bit 2 the byte count, bit 4 a 100-byte table
  // and bit 8 a quality value, each only when set and in that order.
  std::string r = std::string(tag) + be32(flags);
  if (flags & 1) r += be32(frameCount);
  if (flags & 2) r += be32(byteCount);
  if (flags & 4) r += std::string(100, '\x01');
  if (flags & 8) r += be32(50);
  return r;
}

std::string vbriRecord(uint32_t byteCount, uint32_t frameCount, uint16_t entries, uint16_t entrySize) {
  // A 26-byte fixed part, "VBRI" included, with the byte count before the frame count, then a
  // table of (entries + 1) * entrySize bytes. Two entries of 2 bytes add 6, so at offset 36 the
  // record ends at 68, well inside a 417-byte frame.
  return std::string("VBRI") + be16(1) + be16(576) + be16(75) + be32(byteCount) + be32(frameCount) + be16(entries) +
         be16(1) + be16(entrySize) + be16(400) + std::string((entries + 1u) * entrySize, '\x02');
}

TEST(Mp3Summary, RecordsTagsAndCounts) {
  const std::string rest = frames(cbr(), 99);
  // Offset 36 is 4 header bytes plus 32 bytes of MPEG 1 stereo side info; the CRC bytes of cbr()
  // frames are not added to it. Flags 15 write all four fields.
  const std::string xing = frame(cbr(), xingRecord("Xing", 15, 1000, 400000), 36) + rest;
  // Cases expecting false want every checked field to be 0. They cover a Xing table or VBRI table
  // running past its frame, counts that do not fit a signed 32-bit value (0x80000000 frames,
  // 0xFFFFFFFF bytes), and a Xing frame count of 0. VBRI counts of 0, by contrast, are just not
  // used.
  struct Case {
    const char* name;
    std::string bytes;
    bool valid;
    // The record is read at 4 + side-info size, which is 21 in a one-channel MPEG 1 frame, so a
    // Xing tag at 21 of a stereo frame is ignored. A 24-byte MPEG 2 frame (72 * 8000 / 24000)
    // cannot hold a tag at 21, and the analysis goes on without a record.
    int32_t mpegBytes, frames, bitrate;
    bool vbr;
  };
  // 100 frames of 417 bytes; at 26.12 ms a frame that is 127706 bit/s on
  // average (128 kbit/s frames would need 417.96 bytes).
  const int32_t size = 100 * 417;
  const int32_t average = 127706;
  // With a record, the bit rate is bytes * 8 over frames * 1152 / 44100 seconds. 400000 bytes and
  // 1000 frames give 122500 exactly; VBRI's 300000 and 800 give 114843.75, rounded to 114844. A
  // frame count of 200 alone halves the average, to 63853. Info supplies counts but keeps the
  // header's 128000 and IsVBR false.
  const Case cases[] = {
      {"constant bit rate", frames(cbr(), 100), true, size, 100, 128000, false},
      {"an ID3v1 tag at the end", frames(cbr(), 100) + id3v1(), true, size, 100, 128000, false},
      {"frames rounded from the audio bytes, half to even (10.5)", frames(tiny(), 10) + std::string(36, '\0'), true,
       756, 10, 8000, false},
      {"frames rounded from the audio bytes, half to even (11.5)", frames(tiny(), 11) + std::string(36, '\0'), true,
       828, 12, 8000, false},
      {"Xing: counts, and the average bit rate", xing, true, 400000, 1000, 122500, true},
      {"Info: the counts without VBR",
       frame(cbr(), xingRecord("Info", 15, 1000, 400000), 36) + rest, true, 400000, 1000, 128000, false},
      {"Xing without counts", frame(cbr(), xingRecord("Xing", 0, 0, 0), 36) + rest, true, size, 100, average, true},
      {"Xing with the frame count only", frame(cbr(), xingRecord("Xing", 1, 200, 0), 36) + rest, true, size, 200,
       average / 2, true},
      {"a Xing record of a one-channel frame starts earlier",
       frame(with(cbr(), [](auto& f) { f.mode = 3; }), xingRecord("Xing", 3, 1000, 400000), 21) +
           frames(with(cbr(), [](auto& f) { f.mode = 3; }), 99),
       true, 400000, 1000, 122500, true},
      {"a Xing tag where the stereo record would not be", frame(cbr(), xingRecord("Xing", 3, 1000, 400000), 21) + rest,
       true, size, 100, 128000, false},
      {"VBRI", frame(cbr(), vbriRecord(300000, 800, 2, 2), 36) + rest, true, 300000, 800, 114844, true},
      {"VBRI counts of 0 are not used", frame(cbr(), vbriRecord(0, 0, 2, 2), 36) + rest, true, size, 100, average,
       true},
      {"a frame too short for a record's tag",
       frames(with(cbr(), [](auto& f) { f.version = 2, f.bitrate = 1, f.samplerate = 1; }), 10), true, 240, 10, 8000,
       false},
      {"a Xing record running past its frame", frame(tiny(), xingRecord("Xing", 4, 0, 0), 13) + frames(tiny(), 5),
       false, 0, 0, 0, false},
      {"a VBRI table running past its frame", frame(cbr(), vbriRecord(300000, 800, 200, 4), 36) + rest,
       false, 0, 0, 0, false},
      {"a frame count beyond 32 bits", frame(cbr(), xingRecord("Xing", 1, 0x80000000u, 0), 36) + rest, false, 0, 0, 0,
       false},
      {"a byte count beyond 32 bits", frame(cbr(), xingRecord("Info", 2, 0, 0xFFFFFFFFu), 36) + rest, false, 0, 0, 0,
       false},
      {"a VBR file of no frames has no average", frame(cbr(), xingRecord("Xing", 1, 0, 0), 36) + rest, false, 0, 0, 0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MP3Info info;
    // ASSERT ends the loop at the first case whose result differs, before the counts are compared.
    ASSERT_EQ(analyse(info, c.bytes), c.valid);
    EXPECT_EQ(info.MpegBytes, c.mpegBytes);
    EXPECT_EQ(info.Frames, c.frames);
    EXPECT_EQ(info.Bitrate, c.bitrate);
    EXPECT_EQ(info.IsVBR, c.vbr);
  }
}

// The ID3v1 tag counts in FileSize but comes off MpegBytes, while 128 other bytes at the end stay
// audio.
TEST(Mp3Summary, Id3v1TagTakesItsBytesOffTheAudio) {
  MP3Info without, with;
  ASSERT_TRUE(analyse(without, frames(cbr(), 50) + std::string(128, 'x')));
  ASSERT_TRUE(analyse(with, frames(cbr(), 50) + id3v1()));
  EXPECT_EQ(without.FileSize, with.FileSize);
  EXPECT_EQ(without.MpegBytes - with.MpegBytes, 128);
}

class Mp3Report : public TempFolderTest {
 protected:
  // Every call writes the same a.mp3, replacing what the previous call left, then reports on it by
  // its UTF-16 path.
  std::u16string reportOf(const std::string& bytes) {
    media_test::writeFile(path("a.mp3"), bytes);
    return zezo::mp3Report(u16(path("a.mp3")));
  }
};

TEST_F(Mp3Report, TheExampleFile) {
  // 11991 frames of 417 bytes are 5000247 bytes. Cutting at 5000000 leaves 11990.4 frames' worth,
  // counted as 11990, and 11990 * 1152 / 44100 = 313.2 s shows as 5:13.
  std::string bytes = frames(cbr(), 11991);
  bytes.resize(5000000);
  EXPECT_EQ(reportOf(bytes),
            u"Size: 5000000 bytes\r\n"
            u"Actual Audio Data: 5000000 bytes\r\n"
            u"Header found at: 0 bytes\r\n"
            u"Length: 5:13 min (313 seconds)\r\n"
            u"MPEG 1 layer 3\r\n"
            u"128kbit, 11990 frames\r\n"
            u"44100Hz, 2 channels\r\n"
            u"CRCs: yes\r\n"
            u"Copyrighted: no\r\n"
            u"Original: no\r\n"
            u"Protected: yes\r\n"
            u"Emphasis: no\r\n");
}

// Size counts the ID3v1 tag, and Actual Audio Data takes the record's byte count instead of the
// file. 1000 * 1152 / 44100 = 26.1 s gives 0:26.
TEST_F(Mp3Report, VbrFlagsAndTheLeftOutLength) {
  // Xing at 122.5 kbit/s on average: the line shows 122 (half to even).
  EXPECT_EQ(reportOf(frame(cbr(), xingRecord("Xing", 3, 1000, 400000), 36) + frames(cbr(), 20) + id3v1()),
            u"Size: " + u16(std::to_string(21 * 417 + 128)) +
                u" bytes\r\n"
                u"Actual Audio Data: 400000 bytes\r\n"
                u"Header found at: 0 bytes\r\n"
                u"Length: 0:26 min (26 seconds)\r\n"
                u"MPEG 1 layer 3\r\n"
                u"122kbit (VBR), 1000 frames\r\n"
                u"44100Hz, 2 channels\r\n"
                u"CRCs: yes\r\n"
                u"Copyrighted: no\r\n"
                u"Original: no\r\n"
                u"Protected: yes\r\n"
                u"Emphasis: no\r\n");
  // The length needs the duration as a 32-bit count of milliseconds; past
  // that (72 ms a frame here) the line is left out.
  const HeaderFields flagged = with(tiny(), [](auto& f) { f.copyright = 1, f.original = 1, f.emphasis = 1; });
  // Three 72-byte frames make the 216-byte file. The record gives only a frame count, so the audio
  // is the whole file and the average rounds to 0 kbit. 29826161 frames are 2147483592 ms, within
  // 2147483647, shown as 2147483 s = 35791:23; one frame more is 2147483664 ms and the line goes.
  auto longFile = [&](uint32_t frameCount) {
    return reportOf(frame(flagged, xingRecord("Xing", 1, frameCount, 0), 13) + frames(flagged, 2));
  };
  const std::u16string head =
      u"Size: 216 bytes\r\n"
      u"Actual Audio Data: 216 bytes\r\n"
      u"Header found at: 0 bytes\r\n";
  // Protection bit 1 prints CRCs and Protected as no; emphasis 1 prints yes.
  const std::u16string tail =
      u"8000Hz, 1 channel\r\n"
      u"CRCs: no\r\n"
      u"Copyrighted: yes\r\n"
      u"Original: yes\r\n"
      u"Protected: no\r\n"
      u"Emphasis: yes\r\n";
  EXPECT_EQ(longFile(29826161), head + u"Length: 35791:23 min (2147483 seconds)\r\nMPEG 2.5 layer 3\r\n" +
                                    u"0kbit (VBR), 29826161 frames\r\n" + tail);
  EXPECT_EQ(longFile(29826162), head + u"MPEG 2.5 layer 3\r\n0kbit (VBR), 29826162 frames\r\n" + tail);
  EXPECT_EQ(longFile(0x7FFFFFFF), head + u"MPEG 2.5 layer 3\r\n0kbit (VBR), 2147483647 frames\r\n" + tail);
}

TEST_F(Mp3Report, FilesThatCannotBeAnalysed) {
  // An empty path yields an empty report. The other cases here all give the same message: a
  // missing file, a folder, an empty file, a lone header and a path holding a NUL.
  EXPECT_EQ(zezo::mp3Report(u""), u"");
  const std::u16string notValid = u"Not a valid MP3 file!";
  EXPECT_EQ(zezo::mp3Report(u16(path("missing.mp3"))), notValid);
  EXPECT_EQ(zezo::mp3Report(u16(dir)), notValid);
  EXPECT_EQ(reportOf(""), notValid);
  EXPECT_EQ(reportOf(header(cbr()) + std::string(1000, '\0')), notValid);
  EXPECT_EQ(zezo::mp3Report(std::u16string(u"a\0b", 3)), notValid);
}

}  // namespace
