// Mail transfer over libcurl (loaded on first use): sending one message to an
// SMTP server, logging in to a POP3 mailbox, listing it and fetching one
// message. Texts are UTF-8 bytes; failures come back as the mail error
// numbers the Email object reports (see MailError). Every wait on the
// network runs onWait between short polls; onWait may throw (the script's
// time limit), which ends the transfer and frees what it held.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class MailSecurity {
  None,         // plain connection
  StartTls,     // plain connection upgraded with STARTTLS; refused when the server cannot
  ImplicitTls,  // TLS from the first byte
};

struct MailServer {
  std::string host;  // a name, an IPv4 address or a bracketed IPv6 address
  uint16_t port = 0;
  MailSecurity security = MailSecurity::None;
  // A file of trusted certificate authorities (PEM) added to the system's
  // own; "" for the system's alone.
  std::string caFile;
};

// "host" or "host:port". A port in the text wins over defaultPort; a text
// whose port is not a number from 1 to 65535 keeps the whole text as host,
// so the lookup fails and reports it.
MailServer parseServer(const std::string& text, uint16_t defaultPort, MailSecurity security);

// The outcome of a transfer. code 0 is success; otherwise code is one of the
// mail error numbers (3 no such host, 4 no service, 5 timeout, 6 aborted by
// the server, 111 no login offered, 114 login refused, 116 unknown protocol
// error, 121 no sender or recipient, 122 sender refused, 123 recipient
// refused; 1000 + the libcurl code for the rest), description is libcurl's
// text for codes outside that list, and serverResponse is the last line the
// server sent ("" when it sent none).
struct MailError {
  int32_t code = 0;
  std::string description;
  std::string serverResponse;
};

struct SmtpLogin {
  bool enabled = false;
  std::string userName;
  std::string password;
};

// The address inside "Name <address>", or the trimmed text.
std::string envelopeAddress(const std::string& text);
// The addresses of a list separated by "," or ";" (outside quotes and
// angle brackets), empty entries dropped.
std::vector<std::string> envelopeRecipients(const std::string& text);

// Sends message (complete, with CR LF line ends) from sender to the
// recipients. onWait runs while the transfer waits on the network.
MailError sendMail(const MailServer& server, const SmtpLogin& login, const std::string& sender,
                   const std::vector<std::string>& recipients, const std::string& message,
                   const std::function<void()>& onWait);

// The mail error number of a failed SMTP transfer: result is the libcurl
// code, lastCommand the verb of the last command sent ("MAIL", "RCPT", ...).
int32_t smtpErrorCode(int result, const std::string& lastCommand);

// POP3: log in and out again; the error says why the login failed.
MailError pop3LogIn(const MailServer& server, const std::string& userName, const std::string& password,
                    const std::function<void()>& onWait);

// The number of messages in a POP3 listing (its lines that start with a digit).
int32_t pop3ListingCount(const std::string& listing);

// POP3 over one connection: log in, list the mailbox (count gets the number
// of messages, -1 when the login or the listing failed) and, when it holds
// any, fetch message number (1 = the first, kLastMessage = the last) into
// message. The error is the failure of whichever step failed.
constexpr int32_t kLastMessage = INT32_MIN;
MailError pop3Retrieve(const MailServer& server, const std::string& userName, const std::string& password,
                       int32_t number, int32_t& count, std::string& message, const std::function<void()>& onWait);

// The mail error number of a failed POP3 transfer (213 for a refused login).
int32_t pop3ErrorCode(int result);

}  // namespace platform
