/*
 * Frames and decodes the packets of the protocol without touching a socket. FieldReader is the
 * bounds-checked cursor every parser here uses. SqlPacketStream cuts the bytes its subclass's
 * fill() supplies into packets, checks their sequence numbers and joins 16 MiB pieces into one
 * payload. The greeting parser and the native password answer serve the login. SqlTextResultReader
 * reads a COM_QUERY answer in order (header, column definitions, EOF, then rows up to EOF) and
 * writes each OK or EOF status into a value it shares with its owner; skipMoreResults relies on
 * that value.
 */
#include "platform/sql_packets.h"

#include <cstring>

namespace platform {

namespace {

// A piece of exactly this length means the payload goes on in the next packet: a payload of
// 0xFFFFFF bytes arrives as a full piece followed by an empty one.
constexpr size_t kPieceLimit = 0xFFFFFF;  // a payload this long continues in the next packet

// Reads fields of a payload front to back; any read past its end makes it
// bad and yields zeros or empty text.
class FieldReader {
 public:
  explicit FieldReader(std::string_view payload) : data_(payload) {}
  bool ok() const { return ok_; }
  bool atEnd() const { return at_ == data_.size(); }
  size_t left() const { return data_.size() - at_; }
  // Little-endian: bytes 34 12 read with fixed(2) give 0x1234. take() has already moved at_, so
  // the bytes are indexed back from it.
  uint64_t fixed(size_t bytes) {
    if (!take(bytes)) return 0;
    uint64_t n = 0;
    for (size_t i = 0; i < bytes; ++i) n |= static_cast<uint64_t>(static_cast<uint8_t>(data_[at_ - bytes + i])) << (8 * i);
    return n;
  }
  // A first byte below 0xFB is the value itself; 0xFC, 0xFD and 0xFE are followed by a 2-, 3- or
  // 8-byte little-endian value, so FC 00 01 gives 256.
  uint64_t lengthEncoded() {
    const uint8_t first = static_cast<uint8_t>(fixed(1));
    if (first < 0xFB) return first;
    if (first == 0xFC) return fixed(2);
    if (first == 0xFD) return fixed(3);
    if (first == 0xFE) return fixed(8);
    ok_ = false;  // 0xFB (NULL) and 0xFF are no lengths
    return 0;
  }
  // n is compared with left() before it is narrowed to size_t. The view points into the payload,
  // so it lives only as long as that packet does.
  std::string_view bytes(uint64_t n) {
    if (n > left() || !take(static_cast<size_t>(n))) return {};
    return data_.substr(at_ - static_cast<size_t>(n), static_cast<size_t>(n));
  }
  std::string_view lengthEncodedText() { return bytes(lengthEncoded()); }
  // The text excludes the NUL, and the cursor moves past it; a payload with no NUL left makes the
  // reader bad.
  std::string_view nulTerminated() {
    const size_t end = data_.find('\0', at_);
    if (end == std::string_view::npos) {
      ok_ = false;
      return {};
    }
    std::string_view text = data_.substr(at_, end - at_);
    at_ = end + 1;
    return text;
  }
  // Takes every remaining byte, as an error message that runs to the end of its packet needs.
  std::string_view rest() {
    std::string_view text = data_.substr(at_);
    at_ = data_.size();
    return text;
  }
  // Does not move the cursor. It gives 0 at the end, so a 0 here does not prove the payload has
  // such a byte.
  uint8_t peek() const { return at_ < data_.size() ? static_cast<uint8_t>(data_[at_]) : 0; }

 private:
  // Once the reader is bad, every later take fails, so a single ok() check after several reads
  // covers them all.
  bool take(size_t n) {
    if (!ok_ || n > left()) {
      ok_ = false;
      return false;
    }
    at_ += n;
    return true;
  }
  std::string_view data_;
  size_t at_ = 0;
  bool ok_ = true;
};

// n is 1, 5 or 30 at every call here; an n of 0 would shift by 32.
uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

}  // namespace

// These numbers are 2000 or above, which sql_wire's guarded() treats as a failure of the
// connection rather than an error the server reported.
SqlError sqlMalformedPacket() { return SqlError{2027, "Malformed packet"}; }
SqlError sqlPacketTooLarge() { return SqlError{2020, "Got packet bigger than the client accepts"}; }
SqlError sqlLostConnection() { return SqlError{2013, "Lost connection to server during query"}; }

// ---- framing ----

std::string_view SqlPacketStream::nextPiece() {
  // Each header is a 3-byte little-endian length and a sequence byte: 05 00 00 02 is a 5-byte
  // payload with sequence 2. A piece is returned only when it is fully buffered; otherwise fill()
  // adds bytes and the loop tries again.
  for (;;) {
    const size_t have = buffer_.size() - consumed_;
    if (have >= 4) {
      const uint8_t* h = reinterpret_cast<const uint8_t*>(buffer_.data() + consumed_);
      const size_t length = h[0] | (h[1] << 8) | (h[2] << 16);
      if (have >= 4 + length) {
        if (h[3] != sequence_) throw sqlMalformedPacket();
        // sequence_ is a uint8_t, so it wraps from 255 to 0.
        ++sequence_;
        std::string_view piece(buffer_.data() + consumed_ + 4, length);
        consumed_ += 4 + length;
        return piece;
      }
    }
    // Bytes before the packet are done with: keep the buffer from growing.
    if (consumed_ > 0) {
      buffer_.erase(0, consumed_);
      consumed_ = 0;
    }
    fill(buffer_);
  }
}

// A piece shorter than the limit is the whole payload and is returned as a view into buffer_.
// Longer payloads are copied into joined_ until a shorter piece arrives: 20 MiB comes as 16777215
// bytes plus the rest.
std::string_view SqlPacketStream::next() {
  std::string_view piece = nextPiece();
  if (piece.size() < kPieceLimit) return piece;
  joined_.assign(piece);
  while (piece.size() == kPieceLimit) {
    piece = nextPiece();
    // The size is checked before appending, so joined_ never grows beyond kSqlPacketLimit.
    if (joined_.size() + piece.size() > kSqlPacketLimit) throw sqlPacketTooLarge();
    joined_.append(piece);
  }
  return joined_;
}

// ---- handshake ----

bool parseSqlGreeting(std::string_view payload, SqlGreeting& out) {
  // Protocol version 10 only. out.status is written before some of the checks, so it may change
  // even when the function returns false.
  FieldReader r(payload);
  if (r.fixed(1) != 10) return false;
  r.nulTerminated();  // server version
  r.fixed(4);         // connection id
  // The first 8 bytes of the scramble; the byte after them is filler.
  std::string scramble(r.bytes(8));
  r.fixed(1);
  uint32_t capabilities = static_cast<uint32_t>(r.fixed(2));
  r.fixed(1);  // character set
  out.status = static_cast<uint16_t>(r.fixed(2));
  capabilities |= static_cast<uint32_t>(r.fixed(2)) << 16;
  // The full scramble length, counting its trailing NUL: 8 + 12 + 1 = 21 is the only length
  // accepted.
  const size_t scrambleLength = static_cast<size_t>(r.fixed(1));
  r.bytes(10);  // filler, and the extended capabilities of one server family
  if (!r.ok() || !(capabilities & sqlcap::kSecureConnection) || !(capabilities & sqlcap::kPluginAuth)) return false;
  // The second part: 12 more bytes of scramble and a NUL.
  if (scrambleLength != 21) return false;
  scramble.append(r.bytes(12));
  r.fixed(1);
  out.authMethod = std::string(r.nulTerminated());
  if (!r.ok()) return false;
  out.capabilities = capabilities;
  out.scramble = std::move(scramble);
  // 8 + 12 gives the 20 bytes expected; bytes() returns nothing for a truncated part, so a short
  // scramble fails here.
  return out.scramble.size() == 20;
}

// Pads the message with 0x80, then zeros up to 56 mod 64, then its bit length as 8 big-endian
// bytes. A 3-byte input therefore fills one 64-byte block. The 20-byte digest is the five words,
// each written big-endian.
std::string sha1(std::string_view data) {
  uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  std::string message(data);
  const uint64_t bits = static_cast<uint64_t>(data.size()) * 8;
  message += '\x80';
  while (message.size() % 64 != 56) message += '\0';
  for (int i = 7; i >= 0; --i) message += static_cast<char>(bits >> (8 * i));
  for (size_t block = 0; block < message.size(); block += 64) {
    uint32_t w[80];
    for (int i = 0; i < 16; ++i) {
      const auto* b = reinterpret_cast<const uint8_t*>(message.data() + block + 4 * i);
      w[i] = (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
    }
    for (int i = 16; i < 80; ++i) w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    for (int i = 0; i < 80; ++i) {
      uint32_t f, k;
      if (i < 20) f = (b & c) | (~b & d), k = 0x5A827999;
      else if (i < 40) f = b ^ c ^ d, k = 0x6ED9EBA1;
      else if (i < 60) f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDC;
      else f = b ^ c ^ d, k = 0xCA62C1D6;
      const uint32_t t = rotl(a, 5) + f + e + k + w[i];
      e = d, d = c, c = rotl(b, 30), b = a, a = t;
    }
    h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e;
  }
  std::string digest;
  for (uint32_t word : h)
    for (int i = 3; i >= 0; --i) digest += static_cast<char>(word >> (8 * i));
  return digest;
}

// The result is 20 bytes, each the XOR of SHA1(password) with SHA1(scramble +
// SHA1(SHA1(password))). logIn sends an empty result as a zero length.
std::string nativePasswordAnswer(std::string_view password, std::string_view scramble) {
  if (password.empty()) return {};
  const std::string once = sha1(password);
  std::string salted(scramble);
  salted += sha1(once);
  std::string answer = sha1(salted);
  for (size_t i = 0; i < answer.size(); ++i) answer[i] = static_cast<char>(answer[i] ^ once[i]);
  return answer;
}

// ---- answers ----

SqlError parseSqlError(std::string_view payload) {
  // Skips 0xFF, reads a 2-byte number and the optional '#' with its 5-character state, and takes
  // the rest as the message. A payload too short for the number gives 2027, which is returned
  // rather than thrown so that callers throw it like any error.
  FieldReader r(payload);
  r.fixed(1);
  SqlError error;
  error.number = static_cast<uint32_t>(r.fixed(2));
  if (r.peek() == '#') r.bytes(6);  // '#' and the SQL state
  error.message = std::string(r.rest());
  if (!r.ok()) return sqlMalformedPacket();
  return error;
}

// An EOF packet holds FE, 2 bytes of warnings and the status. An OK packet holds 00, the affected
// rows and insert id as length-encoded values, then the status.
uint16_t parseSqlStatus(std::string_view payload) {
  FieldReader r(payload);
  if (isSqlEofPacket(payload)) {
    r.fixed(1);
    r.fixed(2);  // warnings
    const uint16_t status = static_cast<uint16_t>(r.fixed(2));
    if (!r.ok()) throw sqlMalformedPacket();
    return status;
  }
  r.fixed(1);
  r.lengthEncoded();  // affected rows
  r.lengthEncoded();  // insert id
  const uint16_t status = static_cast<uint16_t>(r.fixed(2));
  if (!r.ok()) throw sqlMalformedPacket();
  return status;
}

// Any code not listed, known or not, becomes Text.
SqlColumnKind sqlColumnKindOf(unsigned typeCode) {
  switch (typeCode) {
    case 1: case 2: case 3: case 8: case 9: case 13:  // TINY, SHORT, LONG, LONGLONG, INT24, YEAR
      return SqlColumnKind::Integer;
    case 0: case 246: return SqlColumnKind::Decimal;  // DECIMAL, NEWDECIMAL
    case 4: return SqlColumnKind::Float;
    case 5: return SqlColumnKind::Double;
    case 10: case 14: return SqlColumnKind::Date;  // DATE, NEWDATE
    case 7: case 12: return SqlColumnKind::DateTime;  // TIMESTAMP, DATETIME
    case 11: return SqlColumnKind::Time;
    case 16: return SqlColumnKind::Bits;
    default: return SqlColumnKind::Text;
  }
}

namespace {

constexpr unsigned kUnsignedFlag = 32;

// Six length-encoded strings come first, and the name taken is the fifth (the name the query gave
// the column). The filler after decimals is not read.
SqlColumn parseColumn(std::string_view payload) {
  FieldReader r(payload);
  for (int i = 0; i < 4; ++i) r.lengthEncodedText();  // catalog, schema, table, original table
  SqlColumn column;
  column.name = std::string(r.lengthEncodedText());
  r.lengthEncodedText();  // original name
  const uint64_t fixedLength = r.lengthEncoded();
  // 12 = character set 2 + display length 4 + type 1 + flags 2 + decimals 1 + filler 2.
  if (fixedLength < 12) throw sqlMalformedPacket();
  r.fixed(2);  // character set
  r.fixed(4);  // display length
  const unsigned type = static_cast<unsigned>(r.fixed(1));
  const unsigned flags = static_cast<unsigned>(r.fixed(2));
  column.decimals = static_cast<unsigned>(r.fixed(1));
  if (!r.ok()) throw sqlMalformedPacket();
  column.kind = sqlColumnKindOf(type);
  column.isUnsigned = (flags & kUnsignedFlag) != 0;
  return column;
}

}  // namespace

// An OK answer means no rows, and only its status is kept. Otherwise come a packet holding the
// column count, that many definitions, then an EOF whose status is kept.
bool SqlTextResultReader::readHeader(std::vector<SqlColumn>& columns) {
  std::string_view p = stream_.next();
  if (isSqlErrorPacket(p)) throw parseSqlError(p);
  if (isSqlOkPacket(p)) {
    status_ = parseSqlStatus(p);
    return false;
  }
  // 0xFB asks for a file of this machine (LOAD DATA LOCAL): never sent.
  if (p.empty() || static_cast<uint8_t>(p[0]) == 0xFB) throw sqlMalformedPacket();
  FieldReader r(p);
  const uint64_t count = r.lengthEncoded();
  // Each column takes a packet of at least 13 bytes: no more than the limit holds.
  if (!r.ok() || !r.atEnd() || count == 0 || count > kSqlPacketLimit / 13) throw sqlMalformedPacket();
  // Cleared because skipMoreResults reuses one vector for each result.
  columns.clear();
  columns.reserve(static_cast<size_t>(count));
  for (uint64_t i = 0; i < count; ++i) {
    std::string_view c = stream_.next();
    if (isSqlErrorPacket(c)) throw parseSqlError(c);
    columns.push_back(parseColumn(c));
  }
  std::string_view end = stream_.next();
  if (!isSqlEofPacket(end)) throw sqlMalformedPacket();
  status_ = parseSqlStatus(end);
  return true;
}

// EOF is tested before error. Because of the size limit of 9 bytes, a row whose first field starts
// with FE and an 8-byte length is read as a row. The pointers point into the packet and stay valid
// only until the next stream_.next().
bool SqlTextResultReader::readRow(size_t columnCount, std::vector<const char*>& fields,
                                  std::vector<unsigned long>& lengths) {
  std::string_view p = stream_.next();
  if (isSqlEofPacket(p)) {
    status_ = parseSqlStatus(p);
    return false;
  }
  if (isSqlErrorPacket(p)) throw parseSqlError(p);
  fields.resize(columnCount);
  lengths.resize(columnCount);
  FieldReader r(p);
  for (size_t i = 0; i < columnCount; ++i) {
    // 0xFB in place of a length marks a NULL field.
    if (r.peek() == 0xFB) {
      r.fixed(1);
      fields[i] = nullptr;
      lengths[i] = 0;
      continue;
    }
    std::string_view field = r.lengthEncodedText();
    if (!r.ok()) throw sqlMalformedPacket();
    fields[i] = field.data();
    lengths[i] = static_cast<unsigned long>(field.size());
  }
  // Every byte of the row must belong to a field.
  if (!r.ok() || !r.atEnd()) throw sqlMalformedPacket();
  return true;
}

void SqlTextResultReader::skipMoreResults() {
  std::vector<SqlColumn> columns;
  std::vector<const char*> fields;
  std::vector<unsigned long> lengths;
  // readHeader and readRow write status_ through the shared reference, so the loop ends when the
  // last OK or EOF packet clears the more-results bit.
  while (status_ & kSqlMoreResults) {
    if (readHeader(columns))
      while (readRow(columns.size(), fields, lengths)) {
      }
  }
}

}  // namespace platform
