/*
 * Speaks the protocol itself over a non-blocking TCP socket. SqlWireSession::open resolves the
 * host and connects, reads the greeting and logs in with a native password, and returns null
 * whenever it cannot go on (local socket, a character set without a collation here, another login
 * method, any failure). WireSession owns the SocketStream, the server status and a broken flag.
 * execute sends COM_QUERY and reads the header; it either drains further results or returns a
 * WireResult that reads rows on demand. While that result lives, resultOpen refuses new commands;
 * its destructor drains the rows that are left.
 */
#include "platform/sql_wire.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/sql_packets.h"

namespace platform {

namespace {

constexpr uint8_t kComQuit = 0x01;
constexpr uint8_t kComQuery = 0x03;
constexpr uint8_t kComPing = 0x0E;
// Each recv takes up to 64 KiB.
constexpr size_t kReadChunk = 64 * 1024;
constexpr size_t kMaxPiece = 0xFFFFFF;
// What the client asks for: no multi-statements, no local files, no TLS.
constexpr uint32_t kClientCapabilities = sqlcap::kLongPassword | sqlcap::kLongFlag | sqlcap::kProtocol41 |
                                         sqlcap::kTransactions | sqlcap::kSecureConnection |
                                         sqlcap::kMultiResults | sqlcap::kPluginAuth;

// 2006 is above 2000, so guarded() marks the session broken when it throws this.
SqlError serverGoneAway() { return SqlError{2006, "Server has gone away"}; }

// Waits until fd can be read (or written); false on timeout or failure.
bool waitFor(int fd, short events, int timeoutMillis) {
  // The poll is restarted on EINTR with the full timeout, so each wait, not the whole operation,
  // is bounded.
  pollfd p{fd, events, 0};
  for (;;) {
    const int n = ::poll(&p, 1, timeoutMillis);
    if (n > 0) return true;
    if (n == 0 || errno != EINTR) return false;
  }
}

// A connected, non-blocking TCP socket to host:port within the timeout;
// -1 when none could be made.
int connectTcp(const SqlServer& server, int timeoutMillis) {
  // The port is passed as digits, hence AI_NUMERICSERV. Each address is tried in turn, each with
  // the full timeout, until one connects.
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (::getaddrinfo(server.host.c_str(), std::to_string(server.port).c_str(), &hints, &found) != 0) return -1;
  int fd = -1;
  for (addrinfo* a = found; a != nullptr && fd < 0; a = a->ai_next) {
    // Non-blocking from the start, so connect gives EINPROGRESS and poll enforces the timeout;
    // SO_ERROR then tells how the connect ended.
    fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    bool connected = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
    if (!connected && errno == EINPROGRESS && waitFor(fd, POLLOUT, timeoutMillis)) {
      int error = 0;
      socklen_t size = sizeof error;
      connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    if (!connected) {
      ::close(fd);
      fd = -1;
    }
  }
  ::freeaddrinfo(found);
  // -1 when resolving failed or no address connected.
  return fd;
}

// Owns the socket and closes it in its destructor.
class SocketStream : public SqlPacketStream {
 public:
  SocketStream(int fd, int timeoutMillis) : fd_(fd), timeoutMillis_(timeoutMillis) {}
  ~SocketStream() override { ::close(fd_); }

  // Sends a payload as packets of the current sequence (pieces of 16 MiB
  // and a shorter last one); throws 2006 when it cannot.
  void send(std::string_view payload) {
    if (payload.size() > kSqlPacketLimit) throw sqlPacketTooLarge();
    std::string packets;
    // One 4-byte header per piece: a 20 MiB payload needs two.
    packets.reserve(payload.size() + 4 * (payload.size() / kMaxPiece + 1));
    // The loop stops at the first piece shorter than kMaxPiece. An empty payload, or one that is
    // an exact multiple, therefore ends with a 0-length packet, which next() on the other side
    // expects.
    for (size_t at = 0;; at += kMaxPiece) {
      const size_t length = std::min(payload.size() - at, kMaxPiece);
      packets += static_cast<char>(length & 0xFF);
      packets += static_cast<char>((length >> 8) & 0xFF);
      packets += static_cast<char>((length >> 16) & 0xFF);
      // countWritten() advances the sequence, so the answer is expected to carry the number after
      // the last piece sent.
      packets += static_cast<char>(nextSequence());
      packets.append(payload.substr(at, length));
      countWritten();
      if (length < kMaxPiece) break;
    }
    size_t sent = 0;
    while (sent < packets.size()) {
      // MSG_NOSIGNAL makes a closed peer give an error instead of SIGPIPE.
      const ssize_t n = ::send(fd_, packets.data() + sent, packets.size() - sent, MSG_NOSIGNAL);
      if (n > 0) {
        sent += static_cast<size_t>(n);
      } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
        if (!waitFor(fd_, POLLOUT, timeoutMillis_)) throw serverGoneAway();
      } else {
        throw serverGoneAway();
      }
    }
  }

 protected:
  // Returns after the first recv that gives bytes. A return of 0 means the peer closed the
  // connection and ends in 2013.
  void fill(std::string& buffer) override {
    for (;;) {
      const ssize_t n = ::recv(fd_, chunk_.get(), kReadChunk, 0);
      if (n > 0) {
        buffer.append(chunk_.get(), static_cast<size_t>(n));
        return;
      }
      if (n < 0 && errno == EINTR) continue;
      // EAGAIN is the normal case on this non-blocking socket: wait for data up to the timeout,
      // then read again.
      if (n < 0 && errno == EAGAIN && waitFor(fd_, POLLIN, timeoutMillis_)) continue;
      throw sqlLostConnection();  // closed, failed, or no answer within the timeout
    }
  }

 private:
  int fd_;
  int timeoutMillis_;
  // Left uninitialised: a string grown by a chunk would clear it each time.
  std::unique_ptr<char[]> chunk_{new char[kReadChunk]};
};

class WireSession;

// fields_ and fieldLengths_ point into the stream's current packet, so the row the base class
// shows is valid only until the next moveNext.
class WireResult : public SqlResult {
 public:
  WireResult(WireSession& session, std::vector<SqlColumn> columns);
  ~WireResult() override;
  void moveNext() override;

 private:
  WireSession& session_;
  std::vector<const char*> fields_;
  std::vector<unsigned long> fieldLengths_;
  bool ended_ = false;
};

class WireSession : public SqlWireSession {
 public:
  // open passes 0 for the status; logIn sets the real one from the server's OK.
  WireSession(int fd, int timeoutMillis, uint16_t status) : stream_(fd, timeoutMillis), status_(status) {}
  // Sends COM_QUIT unless the connection is broken, and ignores any failure; stream_ closes the
  // socket afterwards.
  ~WireSession() override {
    if (broken_) return;
    try {
      stream_.restartSequence();
      stream_.send(std::string_view(reinterpret_cast<const char*>(&kComQuit), 1));
    } catch (const SqlError&) {
    }
  }

  // Runs a step of reading an answer: a failure of the connection (not an
  // error the server reported) leaves it broken.
  template <class Step>
  auto guarded(Step&& step) {
    // Numbers at or above 2000 mark the session broken, so later commands fail with 2006; lower
    // numbers leave it usable.
    try {
      return step();
    } catch (const SqlError& e) {
      if (e.number >= 2000) broken_ = true;
      throw;
    }
  }

  // Asks for the client's capabilities that the server also offers, keeping kLongPassword in any
  // case, and needs protocol 4.1. The response is capabilities, the packet limit, a collation
  // byte, 23 zero bytes, the user ending in a NUL, the proof with a 1-byte length, the optional
  // database and the login method.
  bool logIn(const SqlServer& server, const SqlGreeting& greeting, unsigned collation) {
    std::string answer;
    uint32_t capabilities = kClientCapabilities | (server.database ? sqlcap::kConnectWithDb : 0);
    capabilities &= greeting.capabilities | sqlcap::kLongPassword;
    if ((capabilities & sqlcap::kProtocol41) == 0) return false;
    auto put32 = [&](uint32_t n) {
      for (int i = 0; i < 4; ++i) answer += static_cast<char>(n >> (8 * i));
    };
    put32(capabilities);
    put32(static_cast<uint32_t>(kSqlPacketLimit));
    answer += static_cast<char>(collation);
    answer.append(23, '\0');
    answer.append(server.user).append(1, '\0');
    const std::string proof = nativePasswordAnswer(server.password, greeting.scramble);
    // The proof is 0 or 20 bytes, so one byte holds its length.
    answer += static_cast<char>(proof.size());
    answer += proof;
    if (server.database) answer.append(*server.database).append(1, '\0');
    answer.append("mysql_native_password").append(1, '\0');
    stream_.send(answer);
    // Anything but OK (an error, a switch to another method, more rounds)
    // is left to the library.
    std::string_view reply = stream_.next();
    if (!isSqlOkPacket(reply)) return false;
    status_ = parseSqlStatus(reply);
    return true;
  }

  SocketStream& stream() { return stream_; }

  // The command is the COM_QUERY byte followed by the statement's bytes. Without rows, any further
  // results are drained at once and null is returned.
  std::unique_ptr<SqlResult> execute(std::string_view statement) override {
    std::string command(1, static_cast<char>(kComQuery));
    command.append(statement);
    startCommand(command);
    std::vector<SqlColumn> columns;
    const bool hasRows = guarded([&] { return reader().readHeader(columns); });
    if (!hasRows) {
      finishStatement();
      return nullptr;
    }
    return std::make_unique<WireResult>(*this, std::move(columns));
  }

  // Uses backslash escapes unless the latest status from the server has NO_BACKSLASH_ESCAPES set.
  std::string escape(std::string_view text) const override {
    return sqlEscapeSingleByte(text, (status_ & kSqlNoBackslashEscapes) != 0);
  }

  // Returns the error number instead of throwing, including 2006 or 2014 from startCommand.
  uint32_t ping() override {
    try {
      startCommand(std::string(1, static_cast<char>(kComPing)));
      return guarded([&] {
        std::string_view reply = stream_.next();
        if (isSqlErrorPacket(reply)) throw parseSqlError(reply);
        if (!isSqlOkPacket(reply)) throw sqlMalformedPacket();
        status_ = parseSqlStatus(reply);
        return 0u;
      });
    } catch (const SqlError& e) {
      return e.number;
    }
  }

  // A reader made for each use, bound to stream_ and status_, so every OK or EOF it reads updates
  // the session's status.
  SqlTextResultReader reader() { return SqlTextResultReader(stream_, status_); }

  // After the last row: any further results of the statement are dropped.
  void finishStatement() {
    guarded([&] {
      reader().skipMoreResults();
      return 0;
    });
  }

  // Set and cleared by WireResult; while set, startCommand refuses with 2014.
  bool resultOpen = false;

 private:
  // The checks come before anything is sent, so a refused command leaves the stream untouched; the
  // sequence restarts at 0 for each command.
  void startCommand(std::string_view command) {
    if (broken_) throw serverGoneAway();
    if (resultOpen) throw SqlError{2014, "Commands out of sync; you can't run this command now"};
    if (command.size() > kSqlPacketLimit) throw sqlPacketTooLarge();
    stream_.restartSequence();
    guarded([&] {
      stream_.send(command);
      return 0;
    });
  }

  SocketStream stream_;
  uint16_t status_;
  bool broken_ = false;
};

// Reads the first row at once, so a new result stands on its first row or at its end. If that
// throws, the destructor does not run, hence resultOpen is cleared here.
WireResult::WireResult(WireSession& session, std::vector<SqlColumn> columns) : session_(session) {
  columns_ = std::move(columns);
  session_.resultOpen = true;
  try {
    moveNext();
  } catch (...) {
    session_.resultOpen = false;
    throw;
  }
}

// Errors are dropped because a destructor must not throw; guarded() has already marked the session
// broken for a failed connection.
WireResult::~WireResult() {
  // The rows still to come are read and dropped, so the next statement
  // finds the connection ready.
  try {
    while (!ended_) moveNext();
  } catch (const SqlError&) {
  }
  session_.resultOpen = false;
}

// row_ is cleared first, so atEnd() is true after the end or an error. At the end, finishStatement
// drains any further results.
void WireResult::moveNext() {
  if (ended_) return;
  row_ = nullptr;
  lengths_ = nullptr;
  try {
    if (session_.guarded([&] { return session_.reader().readRow(columns_.size(), fields_, fieldLengths_); })) {
      row_ = fields_.data();
      lengths_ = fieldLengths_.data();
      return;
    }
    ended_ = true;
    session_.finishStatement();
  } catch (const SqlError&) {
    ended_ = true;  // the server ended the statement with an error, or the connection failed
    throw;
  }
}

}  // namespace

// 0 for any other name, which makes open decline.
unsigned sqlCollationOf(std::string_view characterSet) {
  if (characterSet == "latin1") return 8;   // latin1_swedish_ci
  if (characterSet == "cp1250") return 26;  // cp1250_general_ci
  if (characterSet == "cp1251") return 51;  // cp1251_general_ci
  if (characterSet == "cp1257") return 59;  // cp1257_general_ci
  return 0;
}

// Works byte by byte, treating each byte as a character. With NO_BACKSLASH_ESCAPES, "it's" becomes
// "it''s"; otherwise it becomes "it\'s".
std::string sqlEscapeSingleByte(std::string_view text, bool noBackslashEscapes) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    if (noBackslashEscapes) {
      if (c == '\'') out += '\'';
      out += c;
      continue;
    }
    switch (c) {
      case '\0': out += "\\0"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\\': out += "\\\\"; break;
      case '\'': out += "\\'"; break;
      case '"': out += "\\\""; break;
      case '\x1a': out += "\\Z"; break;
      default: out += c;
    }
  }
  return out;
}

std::unique_ptr<SqlWireSession> SqlWireSession::open(const SqlServer& server) {
  // "localhost" and no host mean the server's local socket: the library's way.
  if (server.host.empty() || server.host == "localhost") return nullptr;
  const unsigned collation = sqlCollationOf(server.characterSet);
  if (collation == 0) return nullptr;
  // Used as milliseconds for both the connect and each later wait.
  const int timeoutMillis = static_cast<int>(server.timeoutSeconds) * 1000;
  const int fd = connectTcp(server, timeoutMillis);
  if (fd < 0) return nullptr;
  try {
    SqlGreeting greeting;
    auto session = std::make_unique<WireSession>(fd, timeoutMillis, 0);
    // Only a greeting naming mysql_native_password is answered here.
    if (!parseSqlGreeting(session->stream().next(), greeting) || greeting.authMethod != "mysql_native_password")
      return nullptr;
    if (!session->logIn(server, greeting, collation)) return nullptr;
    return session;
  } catch (const SqlError&) {
    // Any SqlError during the handshake gives null; the session is destroyed and its socket
    // closed.
    return nullptr;
  }
}

}  // namespace platform
