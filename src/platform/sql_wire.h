// The client's own connection to a MySQL or MariaDB server: TCP, no TLS,
// mysql_native_password, text results. It only takes the ordinary case;
// open() gives up (nullptr) on anything else, and SqlConnection then
// connects through the client library instead, so that unusual servers and
// the texts of failed connections stay the library's.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/sql_client.h"

namespace platform {

class SqlWireSession {
 public:
  // Connects and logs in; nullptr when that did not work out this way.
  static std::unique_ptr<SqlWireSession> open(const SqlServer& server);
  virtual ~SqlWireSession() = default;

  // As SqlConnection's members of the same names.
  virtual std::unique_ptr<SqlResult> execute(std::string_view statement) = 0;
  virtual std::string escape(std::string_view text) const = 0;
  virtual uint32_t ping() = 0;
};

// The collation number of a character set in the handshake (the set's
// default collation), or 0 for one this client does not name.
unsigned sqlCollationOf(std::string_view characterSet);

// Escapes text for a quoted SQL string in a single-byte character set: with
// backslashes, or by doubling apostrophes when the server's mode has no
// backslash escapes.
std::string sqlEscapeSingleByte(std::string_view text, bool noBackslashEscapes);

}  // namespace platform
