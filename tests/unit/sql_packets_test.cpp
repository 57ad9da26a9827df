// The native database connection's packet readers, fed a result set
// captured from a real server, cut and spoilt versions of it, and the
// password answer checked the way the server checks it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/sql_packets.h"
#include "platform/sql_wire.h"

using namespace platform;

namespace {

// Writes two lowercase hex digits per byte, high nibble first, so digests can be compared as
// readable text.
std::string hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) out += digits[c >> 4], out += digits[c & 15];
  return out;
}

// Reads a captured byte file whole, in binary mode, from the source tree's seed folder for the
// packet fuzzer.
std::string seed(const char* name) {
  std::ifstream in(std::string(ZEZO_SOURCE_DIR) + "/tests/fuzz/seeds/fuzz_sql_packets/" + name, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// Frames a payload: a 3-byte little-endian length, then the sequence byte, then the payload. A
// length of 0x123456 is written as 56 34 12. Only the low 24 bits are kept, so 0xFFFFFF is the
// largest length one frame can state.
std::string packet(uint8_t sequence, std::string_view payload) {
  std::string p;
  p += static_cast<char>(payload.size() & 0xFF);
  p += static_cast<char>((payload.size() >> 8) & 0xFF);
  p += static_cast<char>((payload.size() >> 16) & 0xFF);
  p += static_cast<char>(sequence);
  return p.append(payload);
}

// The bytes a server sent after a command, then a closed connection.
class BytesStream : public SqlPacketStream {
 public:
  explicit BytesStream(std::string bytes) : bytes_(std::move(bytes)) { countWritten(); }

 protected:
  // The first call hands over every captured byte, and any later call throws the lost-connection
  // error. A reader that needs more bytes than were captured therefore sees a closed connection
  // rather than reading past the data.
  void fill(std::string& buffer) override {
    if (given_) throw sqlLostConnection();
    given_ = true;
    buffer += bytes_;
  }

 private:
  std::string bytes_;
  bool given_ = false;
};

// The status word is filled through the reference the reader is constructed with. When hasRows is
// false, columns and rows stay empty.
struct ReadAll {
  std::vector<SqlColumn> columns;
  std::vector<std::vector<std::optional<std::string>>> rows;
  uint16_t status = 0;
  bool hasRows = false;
};

ReadAll readAll(const std::string& bytes) {
  BytesStream stream(bytes);
  ReadAll out;
  SqlTextResultReader reader(stream, out.status);
  out.hasRows = reader.readHeader(out.columns);
  if (!out.hasRows) return out;
  std::vector<const char*> fields;
  std::vector<unsigned long> lengths;
  // A null field pointer is SQL NULL and becomes nullopt. Explicit lengths are used because a
  // field may hold NUL bytes, as the bit column's single 0x05 byte does.
  while (reader.readRow(out.columns.size(), fields, lengths)) {
    auto& row = out.rows.emplace_back();
    for (size_t i = 0; i < fields.size(); ++i)
      row.push_back(fields[i] ? std::optional<std::string>(std::string(fields[i], lengths[i])) : std::nullopt);
  }
  return out;
}

// Returns the number of the SqlError thrown while reading, or 0 when the whole answer was
// accepted.
uint32_t errorOf(const std::string& bytes) {
  try {
    readAll(bytes);
  } catch (const SqlError& e) {
    return e.number;
  }
  return 0;
}

TEST(SqlPackets, Sha1OfKnownTexts) {
  EXPECT_EQ(hex(sha1("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(hex(sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // 56 bytes: the length no longer fits the first block.
  EXPECT_EQ(hex(sha1("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
  // A million bytes run the digest over many blocks.
  EXPECT_EQ(hex(sha1(std::string(1000000, 'a'))), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST(SqlPackets, PasswordAnswerPassesTheServersCheck) {
  const std::string scramble = "0123456789abcdefghij";
  for (std::string password : {"secret", "pw-\xe9\x01", "a much longer password than twenty bytes"}) {
    SCOPED_TRACE(password);
    const std::string answer = nativePasswordAnswer(password, scramble);
    ASSERT_EQ(answer.size(), 20u);
    // The server keeps SHA1(SHA1(password)) and recovers SHA1(password).
    const std::string stored = sha1(sha1(password));
    std::string mask = sha1(scramble + stored);
    // XORing the answer with the mask must give back SHA1(password), whose own digest is the
    // stored value.
    for (size_t i = 0; i < 20; ++i) mask[i] = static_cast<char>(mask[i] ^ answer[i]);
    EXPECT_EQ(sha1(mask), stored);
    // Changing only the scramble's last byte must change the answer.
    EXPECT_NE(nativePasswordAnswer(password, "0123456789abcdefghiX"), answer);
  }
  // An empty password gives an empty answer, not 20 bytes.
  EXPECT_EQ(nativePasswordAnswer("", scramble), "");
}

TEST(SqlPackets, GreetingOfARealServer) {
  SqlGreeting greeting;
  ASSERT_TRUE(parseSqlGreeting(seed("2-greeting.bin"), greeting));
  EXPECT_EQ(greeting.scramble.size(), 20u);
  EXPECT_EQ(greeting.authMethod, "mysql_native_password");
  EXPECT_TRUE(greeting.capabilities & sqlcap::kProtocol41);
  const std::string whole = seed("2-greeting.bin");
  // Every proper prefix, from empty up to one byte short, must be refused.
  for (size_t cut = 0; cut < whole.size(); ++cut) EXPECT_FALSE(parseSqlGreeting(whole.substr(0, cut), greeting)) << cut;
}

TEST(SqlPackets, CapturedResultSetReadsAsTheServerSentIt) {
  const ReadAll r = readAll(seed("1-result-set.bin"));
  ASSERT_TRUE(r.hasRows);
  const char* names[] = {"n", "t", "i", "u", "d", "f", "dt", "ts", "tm", "bits", "e"};
  const SqlColumnKind kinds[] = {SqlColumnKind::Text,   SqlColumnKind::Text,     SqlColumnKind::Integer,
                                 SqlColumnKind::Integer, SqlColumnKind::Decimal, SqlColumnKind::Double,
                                 SqlColumnKind::Date,   SqlColumnKind::DateTime, SqlColumnKind::Time,
                                 SqlColumnKind::Text,   SqlColumnKind::Text};
  ASSERT_EQ(r.columns.size(), 11u);
  for (size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(r.columns[i].name, names[i]);
    EXPECT_EQ(r.columns[i].kind, kinds[i]) << i;
    EXPECT_EQ(r.columns[i].isUnsigned, i == 3 || i == 9) << i;  // b'101' comes unsigned
  }
  EXPECT_EQ(r.columns[4].decimals, 4u);
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[0][0], std::nullopt);
  EXPECT_EQ(r.rows[0][1], "text");
  EXPECT_EQ(r.rows[0][4], "12.5000");
  EXPECT_EQ(r.rows[0][7], "2024-02-29 13:14:15");
  // A time beyond 24 hours is passed on exactly as the server sent it.
  EXPECT_EQ(r.rows[0][8], "25:00:01");
  EXPECT_EQ(r.rows[0][9], std::string("\x05", 1));
  EXPECT_EQ(r.rows[0][10], "");  // empty, not NULL
  EXPECT_EQ(r.rows[1][1], std::string(300, 'y'));
  // The largest unsigned 64-bit value stays as its text.
  EXPECT_EQ(r.rows[1][3], "18446744073709551615");
  EXPECT_EQ(r.rows[1][10], std::nullopt);
  EXPECT_EQ(r.status, 2);
}

TEST(SqlPackets, EveryCutOfTheResultSetIsALostConnection) {
  const std::string whole = seed("1-result-set.bin");
  // Each prefix, including the empty one, ends in the stream's second fill throwing. So each must
  // surface as 2013 and never be judged malformed (2027): a reader has to ask for more bytes
  // instead of misreading partial data.
  for (size_t cut = 0; cut < whole.size(); ++cut) EXPECT_EQ(errorOf(whole.substr(0, cut)), 2013u) << cut;
}

TEST(SqlPackets, SpoiltAnswersAreRefused) {
  // One column definition and one EOF packet, reused to frame a minimal one-column result set
  // around any row payload.
  const std::string column = std::string("\x03" "def\0\0\0\x01" "a\0\x0c\x08\0\x0b\0\0\0\x03\0\0\0\0\0", 23);
  const std::string eof = std::string("\xfe\0\0\x02\0", 5);
  // The sequence numbers rise by one from 1: count, column, EOF, row, EOF.
  auto resultWith = [&](std::string_view row) {
    return packet(1, "\x01") + packet(2, column) + packet(3, eof) + packet(4, row) + packet(5, eof);
  };
  // Baseline: a row with one 2-byte length-prefixed field is accepted. Each spoilt case below
  // therefore differs from a valid answer only in what it names.
  ASSERT_EQ(errorOf(resultWith("\x02" "12")), 0u);
  struct Case {
    const char* what;
    std::string bytes;
    uint32_t number;
  } cases[] = {
      {"a field longer than its row", resultWith("\x05" "12"), 2027},
      {"bytes after the last field", resultWith("\x02" "123"), 2027},
      {"a length of 0xFF", resultWith("\xff"), 2027},
      {"an 8-byte length beyond the packet", resultWith(std::string("\xfe\xff\xff\xff\xff\xff\xff\xff\x7f" "12", 11)), 2027},
      {"a packet out of sequence", packet(1, "\x01") + packet(3, column), 2027},
      {"a column count of zero", packet(1, std::string("\xfc\x00\x00", 3)), 2027},
      {"a column count larger than the limit allows", packet(1, "\xfd\xff\xff\xff"), 2027},
      {"a request for a local file", packet(1, "\xfbpasswd"), 2027},
      {"an empty answer", packet(1, ""), 2027},
      {"a column definition cut short", packet(1, "\x01") + packet(2, column.substr(0, 20)), 2027},
      {"no EOF after the columns", packet(1, "\x01") + packet(2, column) + packet(3, "\x02" "12"), 2027},
      {"the server's error mid-rows",
       packet(1, "\x01") + packet(2, column) + packet(3, eof) + packet(4, "\xff\x25\x05#70100Query execution was interrupted"),
       1317},
  };
  // Malformed answers all give 2027, while the server's own error packet gives its own number.
  for (const Case& c : cases) EXPECT_EQ(errorOf(c.bytes), c.number) << c.what;
}

// A frame of exactly 0xFFFFFF bytes means the payload continues in the next one. Four full frames
// plus 4 bytes make 4 × 16777215 + 4 = 67108864, the limit.
TEST(SqlPackets, SplitPacketsAreJoinedUpToTheLimit) {
  const std::string full(0xFFFFFF, 'p');
  auto pieces = [&](size_t lastLength) {
    std::string bytes;
    for (uint8_t s = 1; s <= 4; ++s) bytes += packet(s, full);
    return bytes + packet(5, std::string(lastLength, 'q'));
  };
  {
    BytesStream stream(pieces(4));  // 64 MiB exactly
    const std::string_view payload = stream.next();
    EXPECT_EQ(payload.size(), kSqlPacketLimit);
    // The tail shows the pieces joined in order: the fourth frame's last "p", then the four "q"
    // bytes.
    EXPECT_EQ(payload.substr(payload.size() - 5), "pqqqq");
  }
  // With 5 trailing bytes the joined payload is one byte over the limit, so next() must throw
  // 2020.
  BytesStream stream(pieces(5));
  try {
    stream.next();
    ADD_FAILURE() << "a packet beyond the limit was accepted";
  } catch (const SqlError& e) {
    EXPECT_EQ(e.number, 2020u);
  }
}

TEST(SqlPackets, ServerErrorsWithAndWithoutState) {
  // The error number is two little-endian bytes after 0xFF: 0x7A, 0x04 gives 0x047A = 1146. A "#"
  // and the five characters after it are skipped before the message.
  SqlError e = parseSqlError("\xff\x7a\x04#42S02Table 'db.nope' doesn't exist");
  EXPECT_EQ(e.number, 1146u);
  EXPECT_EQ(e.message, "Table 'db.nope' doesn't exist");
  // Without "#", the message follows the number directly: 0x0410 = 1040.
  e = parseSqlError("\xff\x10\x04Too many connections");
  EXPECT_EQ(e.number, 1040u);
  EXPECT_EQ(e.message, "Too many connections");
  // A packet holding only one byte of the number is malformed (2027).
  EXPECT_EQ(parseSqlError("\xff\x10").number, 2027u);
  EXPECT_EQ(errorOf(seed("3-error.bin")), 1146u);
  // An OK answer has no rows, but it still reports the status word.
  const ReadAll ok = readAll(seed("4-ok.bin"));
  EXPECT_FALSE(ok.hasRows);
  EXPECT_EQ(ok.status, kSqlNoBackslashEscapes | 2);
}

TEST(SqlPackets, EscapingByServerMode) {
  // The embedded NUL requires the explicit length of 15.
  const std::string text("a'b\"c\\d\ne\rf\x1ag\0h", 15);
  // In backslash mode, quotes, backslash, LF, CR, 0x1A and NUL are escaped; 0x1A becomes \Z and
  // NUL becomes \0.
  EXPECT_EQ(sqlEscapeSingleByte(text, false), std::string("a\\'b\\\"c\\\\d\\ne\\rf\\Zg\\0h"));
  // In no-backslash mode only the single quote is doubled, so 15 bytes become 16 and everything
  // else stays verbatim.
  EXPECT_EQ(sqlEscapeSingleByte(text, true), std::string("a''b\"c\\d\ne\rf\x1ag\0h", 16));
  EXPECT_EQ(sqlCollationOf("cp1250"), 26u);
  // A character set name it does not map gives 0.
  EXPECT_EQ(sqlCollationOf("utf8mb4"), 0u);
}

}  // namespace
