#include "platform/mail_transfer.h"

#include <algorithm>
#include <cstring>

#include "platform/curl_library.h"

namespace platform {

namespace {

std::string trimmed(const std::string& text) {
  const char* blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool parsePort(const std::string& digits, uint16_t& port) {
  if (digits.empty() || digits.size() > 5) return false;
  uint32_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  if (value < 1 || value > 65535) return false;
  port = static_cast<uint16_t>(value);
  return true;
}

// What one transfer keeps while libcurl runs it. The handles are freed
// however the transfer ends, also when the wait step throws.
struct Transfer {
  Transfer(const CurlLibrary& c, const std::string& m, const std::function<void()>& w)
      : curl(c), message(m), onWait(w) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (added) curl.multi_remove_handle(multi, easy);
    if (multi) curl.multi_cleanup(multi);  // closes the connection (QUIT)
    if (easy) curl.easy_cleanup(easy);
    if (recipients) curl.slist_free_all(recipients);
  }
  const CurlLibrary& curl;
  CURL* easy = nullptr;
  CURLM* multi = nullptr;
  bool added = false;
  curl_slist* recipients = nullptr;
  const std::string& message;  // what an upload sends
  const std::function<void()>& onWait;
  std::string received;        // what a download got
  size_t sent = 0;
  bool loginRequested = false;
  bool loggedIn = false;        // an AUTH command went out
  bool loginSkipped = false;    // the server offered no login, the message was held back
  std::string lastCommand;      // the verb only: AUTH arguments carry the password
  std::string lastResponse;
  bool quitting = false;        // QUIT went out: what follows is not the failure
};

int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  if (t.quitting) return 0;
  if (type == CURLINFO_HEADER_OUT) {
    const std::string line(data, size);
    std::string verb = line.substr(0, line.find_first_of(" \r\n"));
    std::transform(verb.begin(), verb.end(), verb.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (verb == "QUIT") {
      t.quitting = true;
      return 0;
    }
    t.lastCommand = verb;
    if (verb == "AUTH") t.loggedIn = true;
  } else if (type == CURLINFO_HEADER_IN) {
    std::string block(data, size);
    while (!block.empty() && (block.back() == '\n' || block.back() == '\r')) block.pop_back();
    const size_t lastBreak = block.find_last_of('\n');
    const std::string line = trimmed(lastBreak == std::string::npos ? block : block.substr(lastBreak + 1));
    if (!line.empty()) t.lastResponse = line;
  }
  return 0;
}

size_t onRead(char* buffer, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  // libcurl goes on without AUTH when the server offers none; the message
  // must not leave unauthenticated when a login was asked for.
  if (t.loginRequested && !t.loggedIn) {
    t.loginSkipped = true;
    return CURL_READFUNC_ABORT;
  }
  const size_t n = std::min(size * count, t.message.size() - t.sent);
  std::memcpy(buffer, t.message.data() + t.sent, n);
  t.sent += n;
  return n;
}

}  // namespace

MailServer parseServer(const std::string& text, uint16_t defaultPort, MailSecurity security) {
  MailServer server{trimmed(text), defaultPort, security, ""};
  const size_t colon = server.host.rfind(':');
  if (colon == std::string::npos) return server;
  const std::string name = server.host.substr(0, colon);
  // A bare IPv6 address has colons of its own and no port.
  const bool bracketed = !name.empty() && name.front() == '[' && name.back() == ']';
  if (!bracketed && name.find(':') != std::string::npos) return server;
  uint16_t port = 0;
  if (!parsePort(server.host.substr(colon + 1), port)) return server;
  server.host = name;
  server.port = port;
  return server;
}

std::string envelopeAddress(const std::string& text) {
  const size_t open = text.rfind('<');
  if (open != std::string::npos) {
    const size_t close = text.find('>', open);
    if (close != std::string::npos) return trimmed(text.substr(open + 1, close - open - 1));
  }
  return trimmed(text);
}

std::vector<std::string> envelopeRecipients(const std::string& text) {
  std::vector<std::string> recipients;
  std::string current;
  bool quoted = false;
  bool angled = false;
  auto flush = [&] {
    std::string address = envelopeAddress(current);
    if (!address.empty()) recipients.push_back(address);
    current.clear();
  };
  for (char c : text) {
    if (c == '"' && !angled) quoted = !quoted;
    if (!quoted && c == '<') angled = true;
    if (!quoted && c == '>') angled = false;
    if (!quoted && !angled && (c == ',' || c == ';')) {
      flush();
      continue;
    }
    current += c;
  }
  flush();
  return recipients;
}

namespace {

// The numbers both protocols share: 3 no such host, 4 nothing answers,
// 5 timeout; 0 for the other results.
int32_t connectionErrorCode(int result) {
  switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return 3;
    case CURLE_COULDNT_CONNECT:
      return 4;
    case CURLE_OPERATION_TIMEDOUT:
      return 5;
    default:
      return 0;
  }
}

}  // namespace

int32_t smtpErrorCode(int result, const std::string& lastCommand) {
  if (const int32_t code = connectionErrorCode(result)) return code;
  switch (result) {
    case CURLE_LOGIN_DENIED:
      return 114;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
      // A refusal of a command comes back as a send error of the command.
      if (lastCommand == "MAIL") return 122;
      if (lastCommand == "RCPT") return 123;
      if (lastCommand == "AUTH") return 114;
      return result == CURLE_WEIRD_SERVER_REPLY ? 116 : 6;
    default:
      return 1000 + result;
  }
}

namespace {

// scheme://host:port/path, the scheme with "s" for TLS from the start.
std::string transferUrl(const MailServer& server, const std::string& scheme, const std::string& path) {
  return scheme + (server.security == MailSecurity::ImplicitTls ? "s" : "") + "://" + server.host + ":" +
         std::to_string(server.port) + "/" + path;
}

// The options every mail transfer shares. Returns false with error set
// when libcurl cannot start a transfer.
bool startTransfer(Transfer& t, const MailServer& server, const char* scheme, MailError& error) {
  const CurlLibrary& curl = t.curl;
  t.easy = curl.easy_init();
  t.multi = curl.multi_init();
  if (!t.easy || !t.multi) {
    error.code = 1000 + CURLE_FAILED_INIT;
    error.description = "libcurl could not start a transfer";
    return false;
  }
  CURL* handle = t.easy;
  curl.easy_setopt(handle, CURLOPT_URL, transferUrl(server, scheme, "").c_str());
  curl.easy_setopt(handle, CURLOPT_PROTOCOLS_STR, (std::string(scheme) + "," + scheme + "s").c_str());
  curl.easy_setopt(handle, CURLOPT_VERBOSE, 1L);
  curl.easy_setopt(handle, CURLOPT_DEBUGFUNCTION, &onDebug);
  curl.easy_setopt(handle, CURLOPT_DEBUGDATA, &t);
  curl.easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 30L);
  curl.easy_setopt(handle, CURLOPT_TIMEOUT, 300L);
  curl.easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl.easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // The file joins the system's authorities: libcurl keeps its folder of them.
  if (!server.caFile.empty()) curl.easy_setopt(handle, CURLOPT_CAINFO, server.caFile.c_str());
  if (server.security == MailSecurity::StartTls)
    curl.easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  return true;
}

// Runs the transfer set up on t.easy to its end, letting onWait run between
// polls of at most 50 ms. Connections stay with t.multi, so a second
// transfer of the same handle goes on over the same connection.
CURLcode perform(Transfer& t) {
  const CurlLibrary& curl = t.curl;
  if (curl.multi_add_handle(t.multi, t.easy) != CURLM_OK) return CURLE_FAILED_INIT;
  t.added = true;
  CURLcode outcome = CURLE_OK;
  for (bool done = false; !done;) {
    int running = 0;
    if (curl.multi_perform(t.multi, &running) != CURLM_OK) {
      outcome = CURLE_FAILED_INIT;
      break;
    }
    int queued = 0;
    while (CURLMsg* m = curl.multi_info_read(t.multi, &queued)) {
      if (m->msg == CURLMSG_DONE) {
        outcome = m->data.result;
        done = true;
      }
    }
    if (done || running == 0) break;
    if (t.onWait) t.onWait();
    curl.multi_poll(t.multi, nullptr, 0, 50, nullptr);
  }
  curl.multi_remove_handle(t.multi, t.easy);
  t.added = false;
  return outcome;
}

const CurlLibrary* loadCurl(MailError& error) {
  std::string loadError;
  const CurlLibrary* library = curlLibrary(&loadError);
  if (!library) {
    error.code = 1000 + CURLE_FAILED_INIT;
    error.description = loadError;
  }
  return library;
}

size_t onWrite(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  // A listing or a message past this size is not one a page can show.
  constexpr size_t kMostBytes = 64u << 20;
  if (t.received.size() + size * count > kMostBytes) return 0;
  t.received.append(data, size * count);
  return size * count;
}

}  // namespace

MailError sendMail(const MailServer& server, const SmtpLogin& login, const std::string& sender,
                   const std::vector<std::string>& recipients, const std::string& message,
                   const std::function<void()>& onWait) {
  MailError error;
  if (sender.empty() || recipients.empty()) {
    error.code = 121;
    return error;
  }
  const CurlLibrary* library = loadCurl(error);
  if (!library) return error;
  const CurlLibrary& curl = *library;
  Transfer t{curl, message, onWait};
  t.loginRequested = login.enabled;
  if (!startTransfer(t, server, "smtp", error)) return error;
  CURL* handle = t.easy;

  const std::string from = "<" + sender + ">";
  for (const std::string& r : recipients) t.recipients = curl.slist_append(t.recipients, ("<" + r + ">").c_str());
  curl.easy_setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
  curl.easy_setopt(handle, CURLOPT_MAIL_RCPT, t.recipients);
  curl.easy_setopt(handle, CURLOPT_UPLOAD, 1L);
  curl.easy_setopt(handle, CURLOPT_READFUNCTION, &onRead);
  curl.easy_setopt(handle, CURLOPT_READDATA, &t);
  curl.easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));
  if (login.enabled) {
    curl.easy_setopt(handle, CURLOPT_USERNAME, login.userName.c_str());
    curl.easy_setopt(handle, CURLOPT_PASSWORD, login.password.c_str());
  }

  const CURLcode result = perform(t);
  if (result == CURLE_OK && !t.loginSkipped) return error;
  error.serverResponse = t.lastResponse;
  if (t.loginSkipped) {
    error.code = 111;
  } else {
    error.code = smtpErrorCode(result, t.lastCommand);
    if (error.code >= 1000) error.description = curl.easy_strerror(result);
  }
  return error;
}

int32_t pop3ErrorCode(int result) {
  if (const int32_t code = connectionErrorCode(result)) return code;
  switch (result) {
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
      return 6;
    case CURLE_LOGIN_DENIED:
      return 213;
    default:
      return 1000 + result;
  }
}

namespace {

// A POP3 transfer logged in with the user's name and password, its
// answers collected in t.received.
bool startPop3(Transfer& t, const MailServer& server, const std::string& userName, const std::string& password,
               MailError& error) {
  if (!startTransfer(t, server, "pop3", error)) return false;
  t.curl.easy_setopt(t.easy, CURLOPT_USERNAME, userName.c_str());
  t.curl.easy_setopt(t.easy, CURLOPT_PASSWORD, password.c_str());
  t.curl.easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &onWrite);
  t.curl.easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
  return true;
}

MailError pop3Failure(const Transfer& t, CURLcode result) {
  MailError error;
  error.serverResponse = t.lastResponse;
  error.code = pop3ErrorCode(result);
  if (error.code >= 1000) error.description = t.curl.easy_strerror(result);
  return error;
}

}  // namespace

MailError pop3LogIn(const MailServer& server, const std::string& userName, const std::string& password,
                    const std::function<void()>& onWait) {
  MailError error;
  const CurlLibrary* library = loadCurl(error);
  if (!library) return error;
  const std::string none;
  Transfer t{*library, none, onWait};
  if (!startPop3(t, server, userName, password, error)) return error;
  // NOOP after the login: the login is all that is asked.
  library->easy_setopt(t.easy, CURLOPT_CUSTOMREQUEST, "NOOP");
  library->easy_setopt(t.easy, CURLOPT_NOBODY, 1L);
  const CURLcode result = perform(t);
  return result == CURLE_OK ? error : pop3Failure(t, result);
}

int32_t pop3ListingCount(const std::string& listing) {
  int32_t count = 0;
  for (size_t start = 0; start < listing.size();) {
    size_t end = listing.find('\n', start);
    if (end == std::string::npos) end = listing.size();
    if (listing[start] >= '0' && listing[start] <= '9') ++count;
    start = end + 1;
  }
  return count;
}

MailError pop3Retrieve(const MailServer& server, const std::string& userName, const std::string& password,
                       int32_t number, int32_t& count, std::string& message, const std::function<void()>& onWait) {
  MailError error;
  count = -1;
  const CurlLibrary* library = loadCurl(error);
  if (!library) return error;
  const std::string none;
  Transfer t{*library, none, onWait};
  if (!startPop3(t, server, userName, password, error)) return error;
  CURLcode result = perform(t);
  if (result != CURLE_OK) return pop3Failure(t, result);
  count = pop3ListingCount(t.received);
  if (count <= 0) return error;
  // RETR of the message over the connection that listed the mailbox.
  t.received.clear();
  const int32_t wanted = number == kLastMessage ? count : number;
  library->easy_setopt(t.easy, CURLOPT_URL, transferUrl(server, "pop3", std::to_string(wanted)).c_str());
  result = perform(t);
  if (result != CURLE_OK) return pop3Failure(t, result);
  message = std::move(t.received);
  return error;
}

}  // namespace platform
