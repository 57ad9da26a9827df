#include "platform/sql_client.h"

#include <dlfcn.h>
#include <mariadb/mysql.h>

#include <string>

#include "platform/sql_packets.h"
#include "platform/sql_wire.h"

namespace platform {

namespace {

constexpr const char* kLibraryName = "libmariadb.so.3";
// Not a server error number: the library is missing (shown with its reason).
constexpr uint32_t kLibraryMissing = 2059;

// The library's functions, resolved once. The types come from its header;
// nothing links against it.
struct ClientLibrary {
  decltype(&mysql_init) init;
  decltype(&mysql_options) options;
  decltype(&mysql_real_connect) realConnect;
  decltype(&mysql_close) close;
  decltype(&mysql_errno) errorNumber;
  decltype(&mysql_error) errorMessage;
  decltype(&mysql_real_query) realQuery;
  decltype(&mysql_use_result) useResult;
  decltype(&mysql_field_count) fieldCount;
  decltype(&mysql_fetch_row) fetchRow;
  decltype(&mysql_fetch_lengths) fetchLengths;
  decltype(&mysql_num_fields) numFields;
  decltype(&mysql_fetch_field_direct) fetchFieldDirect;
  decltype(&mysql_free_result) freeResult;
  decltype(&mysql_real_escape_string) realEscapeString;
  decltype(&mysql_ping) ping;
};

template <class F>
bool resolve(void* library, const char* name, F& target) {
  target = reinterpret_cast<F>(::dlsym(library, name));
  return target != nullptr;
}

// The client library starts OpenSSL with its default options, which fill a
// table of some 4,700 error texts (about 1 ms, a tenth of a database page).
// Starting it first without them avoids that; everything else, the system's
// OpenSSL configuration included, is still set up when the library asks.
// The texts only spell out why a TLS handshake failed: these connections
// never ask for TLS, and a later TLS failure of libcurl in the same request
// (same OpenSSL) names its reason by number. A library built without
// OpenSSL has no such function: nothing to do then.
void startOpenSslWithoutErrorTexts(void* library) {
  using InitSsl = int (*)(uint64_t options, const void* settings);
  constexpr uint64_t kNoCryptoErrorTexts = 0x00000001;  // OPENSSL_INIT_NO_LOAD_CRYPTO_STRINGS
  constexpr uint64_t kNoSslErrorTexts = 0x00100000;     // OPENSSL_INIT_NO_LOAD_SSL_STRINGS
  InitSsl initSsl = nullptr;
  if (resolve(library, "OPENSSL_init_ssl", initSsl)) initSsl(kNoCryptoErrorTexts | kNoSslErrorTexts, nullptr);
}

// Loads the library on the first call; throws SqlError when it cannot be had.
const ClientLibrary& client() {
  static ClientLibrary functions;
  static std::string failure;
  static bool loaded = false;
  if (loaded) return functions;
  if (failure.empty()) {
    void* library = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    const char* reason = library ? nullptr : ::dlerror();
    if (library) {
      ClientLibrary& f = functions;
      const bool all = resolve(library, "mysql_init", f.init) && resolve(library, "mysql_options", f.options) &&
                       resolve(library, "mysql_real_connect", f.realConnect) &&
                       resolve(library, "mysql_close", f.close) && resolve(library, "mysql_errno", f.errorNumber) &&
                       resolve(library, "mysql_error", f.errorMessage) &&
                       resolve(library, "mysql_real_query", f.realQuery) &&
                       resolve(library, "mysql_use_result", f.useResult) &&
                       resolve(library, "mysql_field_count", f.fieldCount) &&
                       resolve(library, "mysql_fetch_row", f.fetchRow) &&
                       resolve(library, "mysql_fetch_lengths", f.fetchLengths) &&
                       resolve(library, "mysql_num_fields", f.numFields) &&
                       resolve(library, "mysql_fetch_field_direct", f.fetchFieldDirect) &&
                       resolve(library, "mysql_free_result", f.freeResult) &&
                       resolve(library, "mysql_real_escape_string", f.realEscapeString) &&
                       resolve(library, "mysql_ping", f.ping);
      if (all) {
        startOpenSslWithoutErrorTexts(library);
        loaded = true;
        return functions;
      }
      reason = "a function is missing from it";
    }
    failure = std::string("The MariaDB client library ") + kLibraryName + " cannot be loaded: " +
              (reason ? reason : "unknown reason");
  }
  throw SqlError{kLibraryMissing, failure};
}

MYSQL* db(void* handle) { return static_cast<MYSQL*>(handle); }

// A result read as the server sends it (mysql_use_result).
class LibraryResult : public SqlResult {
 public:
  LibraryResult(MYSQL* connection, MYSQL_RES* result);
  ~LibraryResult() override;
  void moveNext() override;

 private:
  MYSQL* connection_;
  MYSQL_RES* result_;
};

}  // namespace

std::string sqlCharacterSetOf(int codePage) {
  switch (codePage) {
    case 1250: return "cp1250";
    case 1251: return "cp1251";
    case 1252: return "latin1";  // the server's latin1 is Windows-1252
    case 1257: return "cp1257";
    default: return "";
  }
}

// ---- result ----

LibraryResult::LibraryResult(MYSQL* connection, MYSQL_RES* result) : connection_(connection), result_(result) {
  const ClientLibrary& f = client();
  const unsigned count = f.numFields(result_);
  columns_.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    const MYSQL_FIELD* field = f.fetchFieldDirect(result_, i);
    SqlColumn column;
    column.name.assign(field->name, field->name_length);
    column.kind = sqlColumnKindOf(field->type);
    column.decimals = field->decimals;
    column.isUnsigned = (field->flags & UNSIGNED_FLAG) != 0;
    columns_.push_back(std::move(column));
  }
  try {
    moveNext();
  } catch (...) {
    f.freeResult(result_);
    throw;
  }
}

LibraryResult::~LibraryResult() {
  // Frees the rows the server has still to send as well.
  client().freeResult(result_);
}

std::optional<std::string_view> SqlResult::field(size_t index) const {
  if (row_[index] == nullptr) return std::nullopt;
  return std::string_view(row_[index], lengths_[index]);
}

void LibraryResult::moveNext() {
  const ClientLibrary& f = client();
  MYSQL_ROW row = f.fetchRow(result_);
  row_ = row;
  if (row != nullptr) {
    lengths_ = f.fetchLengths(result_);
    return;
  }
  lengths_ = nullptr;
  // The end of the rows, or a connection that failed while sending them.
  if (f.errorNumber(connection_) != 0) throw SqlError{f.errorNumber(connection_), f.errorMessage(connection_)};
}

// ---- connection ----

SqlConnection::SqlConnection() = default;

SqlConnection::~SqlConnection() {
  if (handle_ != nullptr) client().close(db(handle_));
}

bool SqlConnection::open(const SqlServer& server) {
  server_ = server;
  wire_ = SqlWireSession::open(server);
  if (wire_) return open_ = true;
  // Anything out of the ordinary: the library connects, and says why not.
  const ClientLibrary& f = client();
  if (handle_ == nullptr) handle_ = f.init(nullptr);
  if (handle_ == nullptr) throw SqlError{2008, "Out of memory for a connection"};
  MYSQL* m = db(handle_);
  const unsigned timeout = server.timeoutSeconds;
  f.options(m, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
  f.options(m, MYSQL_OPT_READ_TIMEOUT, &timeout);
  f.options(m, MYSQL_OPT_WRITE_TIMEOUT, &timeout);
  // A statement must never make the client send a file of this machine.
  const unsigned noLocalFiles = 0;
  f.options(m, MYSQL_OPT_LOCAL_INFILE, &noLocalFiles);
  if (!server.characterSet.empty()) f.options(m, MYSQL_SET_CHARSET_NAME, server.characterSet.c_str());
  const char* host = server.host.empty() ? nullptr : server.host.c_str();
  const char* database = server.database ? server.database->c_str() : nullptr;
  open_ = f.realConnect(m, host, server.user.c_str(), server.password.c_str(), database, server.port, nullptr, 0) !=
          nullptr;
  return open_;
}

SqlError SqlConnection::lastError() const {
  if (handle_ == nullptr) return SqlError{};
  const ClientLibrary& f = client();
  return SqlError{f.errorNumber(db(handle_)), f.errorMessage(db(handle_))};
}

void SqlConnection::raiseLast() const { throw lastError(); }

void SqlConnection::requireOpen() const {
  if (open_) return;
  SqlError error = lastError();  // why the connection could not be made
  if (error.number == 0) error = SqlError{2006, "The connection is not open"};
  throw error;
}

std::unique_ptr<SqlResult> SqlConnection::execute(std::string_view statement) {
  requireOpen();
  if (wire_) return wire_->execute(statement);
  const ClientLibrary& f = client();
  MYSQL* m = db(handle_);
  if (f.realQuery(m, statement.data(), statement.size()) != 0) raiseLast();
  MYSQL_RES* result = f.useResult(m);
  if (result == nullptr) {
    if (f.fieldCount(m) != 0) raiseLast();  // rows were due but could not be read
    return nullptr;
  }
  return std::make_unique<LibraryResult>(m, result);
}

std::string SqlConnection::escape(std::string_view text) const {
  requireOpen();
  if (wire_) return wire_->escape(text);
  std::string out(text.size() * 2 + 1, '\0');
  const unsigned long n = client().realEscapeString(db(handle_), out.data(), text.data(), text.size());
  out.resize(n);
  return out;
}

uint32_t SqlConnection::ping() {
  try {
    requireOpen();
  } catch (const SqlError& e) {
    return e.number;
  }
  if (wire_) return wire_->ping();
  return client().ping(db(handle_)) == 0 ? 0 : client().errorNumber(db(handle_));
}

}  // namespace platform
