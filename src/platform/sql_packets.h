// The packets of the MySQL/MariaDB client/server protocol as far as the
// native connection (sql_wire) speaks it: framing, the server's greeting,
// OK/ERR/EOF packets and text result sets. Nothing here touches a socket:
// bytes come from a SqlPacketStream, so the readers can be fed anything.
// Every length read from the server is checked against its packet; a packet
// that does not add up is error 2027.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sql_client.h"

namespace platform {

// Largest packet (after joining its 16 MiB pieces) the client accepts: a
// row or column definition beyond this is refused rather than held.
constexpr size_t kSqlPacketLimit = 64u << 20;

// Capability bits of the handshake.
namespace sqlcap {
constexpr uint32_t kLongPassword = 0x1;
constexpr uint32_t kLongFlag = 0x4;
constexpr uint32_t kConnectWithDb = 0x8;
constexpr uint32_t kProtocol41 = 0x200;
constexpr uint32_t kSsl = 0x800;
constexpr uint32_t kTransactions = 0x2000;
constexpr uint32_t kSecureConnection = 0x8000;
constexpr uint32_t kMultiResults = 0x20000;
constexpr uint32_t kPluginAuth = 0x80000;
}  // namespace sqlcap

// Server status bits the client follows.
constexpr uint16_t kSqlMoreResults = 0x0008;
constexpr uint16_t kSqlNoBackslashEscapes = 0x0200;

// Malformed or unexpected data from the server.
SqlError sqlMalformedPacket();
// A packet beyond kSqlPacketLimit, either way.
SqlError sqlPacketTooLarge();
// The server closed the connection, or did not answer in time.
SqlError sqlLostConnection();

// Packets in order from a byte source. A packet's payload stays valid until
// the next call of next().
class SqlPacketStream {
 public:
  virtual ~SqlPacketStream() = default;
  // The next payload; throws SqlError when the source fails or the packet is
  // out of sequence or too large.
  std::string_view next();
  // The sequence number the next packet written must carry.
  uint8_t nextSequence() const { return sequence_; }
  // A command starts a new sequence.
  void restartSequence() { sequence_ = 0; }
  void countWritten() { ++sequence_; }

 protected:
  // Appends at least one byte to buffer, or throws SqlError.
  virtual void fill(std::string& buffer) = 0;

 private:
  std::string_view nextPiece();
  std::string buffer_;
  size_t consumed_ = 0;
  std::string joined_;
  uint8_t sequence_ = 0;
};

// The greeting a server opens the connection with (protocol 10).
struct SqlGreeting {
  uint32_t capabilities = 0;
  uint16_t status = 0;
  std::string scramble;    // the 20 bytes the password answer is built from
  std::string authMethod;  // the server's default authentication plugin
};
// False when it is not a greeting this client can answer.
bool parseSqlGreeting(std::string_view payload, SqlGreeting& out);

// The answer a mysql_native_password login sends: SHA1(password) XOR
// SHA1(scramble + SHA1(SHA1(password))); empty for an empty password.
std::string nativePasswordAnswer(std::string_view password, std::string_view scramble);
std::string sha1(std::string_view data);

inline bool isSqlErrorPacket(std::string_view p) { return !p.empty() && static_cast<uint8_t>(p[0]) == 0xFF; }
inline bool isSqlOkPacket(std::string_view p) { return !p.empty() && p[0] == 0; }
inline bool isSqlEofPacket(std::string_view p) { return !p.empty() && static_cast<uint8_t>(p[0]) == 0xFE && p.size() < 9; }
// The server's error: its number and message.
SqlError parseSqlError(std::string_view payload);
// The server status an OK or EOF packet carries.
uint16_t parseSqlStatus(std::string_view payload);

// The server's type code of a column as the kind sqlFieldValue reads.
SqlColumnKind sqlColumnKindOf(unsigned typeCode);

// Reading what a COM_QUERY answers. status follows every OK and EOF packet.
class SqlTextResultReader {
 public:
  SqlTextResultReader(SqlPacketStream& stream, uint16_t& status) : stream_(stream), status_(status) {}
  // The first answer to a statement: false for one without rows (OK), true
  // with columns filled for a result set. Throws the server's error.
  bool readHeader(std::vector<SqlColumn>& columns);
  // The next row: its fields (nullptr for NULL) and lengths, pointing into
  // the packet; false at the end. Throws the server's error.
  bool readRow(size_t columnCount, std::vector<const char*>& fields, std::vector<unsigned long>& lengths);
  // Further results the statement left (a procedure's), read and dropped.
  void skipMoreResults();

 private:
  SqlPacketStream& stream_;
  uint16_t& status_;
};

}  // namespace platform
