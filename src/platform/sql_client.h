// A connection to a MySQL or MariaDB server. The ordinary case (TCP, no TLS,
// native password) is spoken by the client's own code (sql_wire); anything
// else goes through the MariaDB client library (libmariadb.so.3), loaded
// with dlopen only then, so that most programs never load it. Only the
// library's C interface is used. Text crosses as bytes in the connection's
// character set; nothing here knows script values.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A failure reported by the library or the server: its error number and
// message (bytes in the connection's character set).
struct SqlError {
  uint32_t number = 0;
  std::string message;
};

struct SqlServer {
  std::string host;      // "" or "localhost": the library's default socket
  unsigned port = 3306;
  std::string user;
  std::string password;
  std::optional<std::string> database;  // none: no default database
  std::string characterSet;             // e.g. "cp1250"
  unsigned timeoutSeconds = 10;         // connecting, and each wait for an answer
};

// What a column holds, as far as turning its text into a value goes.
enum class SqlColumnKind {
  Integer,   // TINYINT to BIGINT, YEAR
  Decimal,   // DECIMAL
  Float,     // FLOAT
  Double,    // DOUBLE
  Date,      // DATE
  DateTime,  // DATETIME, TIMESTAMP
  Time,      // TIME
  Bits,      // BIT: the bits as raw bytes, most significant first
  Text,      // everything else: character and binary strings, ENUM, SET, JSON...
};

struct SqlColumn {
  std::string name;
  SqlColumnKind kind = SqlColumnKind::Text;
  unsigned decimals = 0;  // digits after the point (DECIMAL)
  bool isUnsigned = false;
};

// The rows of one statement, read one at a time from the server. A result
// stands on its first row (or at its end) as soon as it exists. Results of a
// connection must be released before its next statement.
class SqlResult {
 public:
  virtual ~SqlResult() = default;
  SqlResult(const SqlResult&) = delete;
  SqlResult& operator=(const SqlResult&) = delete;

  size_t columnCount() const { return columns_.size(); }
  const SqlColumn& column(size_t index) const { return columns_[index]; }
  bool atEnd() const { return row_ == nullptr; }
  // The field of the current row; none for NULL. The row must exist.
  std::optional<std::string_view> field(size_t index) const;
  // Moves to the next row; throws SqlError when reading fails.
  virtual void moveNext() = 0;

 protected:
  SqlResult() = default;
  const char* const* row_ = nullptr;
  const unsigned long* lengths_ = nullptr;
  std::vector<SqlColumn> columns_;
};

class SqlWireSession;

class SqlConnection {
 public:
  SqlConnection();
  ~SqlConnection();
  SqlConnection(const SqlConnection&) = delete;
  SqlConnection& operator=(const SqlConnection&) = delete;

  // Connects; false when it failed (lastError() tells why). Throws SqlError
  // when the client library is needed and cannot be loaded.
  bool open(const SqlServer& server);
  bool isOpen() const { return open_; }
  // Throws why the connection is not open, if it is not.
  void requireOpen() const;
  const SqlServer& server() const { return server_; }
  SqlError lastError() const;

  // Runs one statement. The result of a statement that returns rows, null for
  // one that does not; throws SqlError when it fails.
  std::unique_ptr<SqlResult> execute(std::string_view statement);
  // The text as the inside of a quoted SQL string, escaped for the
  // connection's character set; throws SqlError when not open.
  std::string escape(std::string_view text) const;
  // 0 when the server answers, else the error number.
  uint32_t ping();

 private:
  [[noreturn]] void raiseLast() const;
  std::unique_ptr<SqlWireSession> wire_;  // the connection of the client's own code
  void* handle_ = nullptr;                // else the library's
  bool open_ = false;
  SqlServer server_;
};

// The character set name the server uses for a single-byte code page
// (1250 -> "cp1250", 1252 -> "latin1", ...), or "" for none.
std::string sqlCharacterSetOf(int codePage);

}  // namespace platform
