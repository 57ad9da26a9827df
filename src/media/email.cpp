// The "Email" object: settings stored by setter members, one message sent per
// Sending through an SMTP server (platform/mail_transfer.h), the message
// written by mail_message.h, a mailbox read over POP3 with one message
// fetched, read by mail_reader.h and its files saved into the folder of
// TempPath, and the result and error texts scripts compare against.
// Everything an instance holds lasts one script region.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "data/file_errors.h"
#include "interpreter/process.h"
#include "media/device_settings.h"
#include "media/mail_message.h"
#include "media/mail_reader.h"
#include "media/members.h"
#include "platform/codepage.h"
#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace zezo {

const char16_t* const kOrganization = u"VAZadara Vuruvidozud 2.0 (https://zezo.example.org/)";

MailEndpoint smtpEndpoint(int16_t ssl) {
  using platform::MailSecurity;
  if (ssl == 0) return {25, MailSecurity::None};
  if (ssl == 1) return {587, MailSecurity::StartTls};
  return {465, MailSecurity::ImplicitTls};
}

MailEndpoint pop3Endpoint(int16_t ssl) {
  using platform::MailSecurity;
  if (ssl == 0) return {110, MailSecurity::None};
  if (ssl == 4) return {110, MailSecurity::StartTls};
  return {995, MailSecurity::ImplicitTls};
}

std::u16string mailErrorText(MailProtocol protocol, int32_t code, std::u16string_view description,
                             std::u16string_view serverResponse) {
  const char16_t* fixed = nullptr;
  switch (code) {
    case 3: fixed = u"No machine under this name"; break;
    case 4:
      fixed = protocol == MailProtocol::Smtp ? u"No such IP or SMTP service is not available"
                                             : u"No such IP or POP3 service is not available";
      break;
    case 5: fixed = u"Timeout occurred"; break;
    case 6: fixed = u"Connection aborted by the server"; break;
    case 8: fixed = u"Unknown connection error"; break;
    default: break;
  }
  if (!fixed && protocol == MailProtocol::Smtp) {
    switch (code) {
      case 111: fixed = u"Authentication is not supported"; break;
      case 112: fixed = u"Unsupported authentication method"; break;
      case 113: fixed = u"Unknown authentication error"; break;
      case 114: fixed = u"Wrong password or username"; break;
      case 115: fixed = u"Local machine name not resolved"; break;
      case 116: fixed = u"Unknown SMTP error"; break;
      case 121: fixed = u"At least one sender and recipient must be specified"; break;
      case 122: fixed = u"The sender specified is not allowed by this mail server"; break;
      case 123: fixed = u"One or more recipients were rejected by the mail server"; break;
      default: break;
    }
  }
  if (!fixed && protocol == MailProtocol::Pop3 && code == 213) fixed = u"Wrong password or username";
  std::u16string text = fixed ? std::u16string(fixed) : std::u16string(description);
  text += u", Error #" + vbs::widen(std::to_string(code));
  if (!serverResponse.empty()) {
    text += u"\r\nServer responded: ";
    text += serverResponse;
  }
  return text;
}

std::u16string withTrailing(std::u16string_view text, char16_t separator) {
  std::u16string result(text);
  if (result.back() != separator) result += separator;
  return result;
}

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

// The mail component object of the last Sending (or POP3 member): where it
// connects and how its last operation failed.
struct Mailer {
  MailProtocol protocol = MailProtocol::Smtp;
  platform::MailServer server;
  platform::MailError error;
};

struct EmailFields {
  std::u16string from, mailTo, subject, reply, body, server, userName, password, attachment;
  int16_t ssl = 0;
  bool smtpAuth = false;
  std::optional<Mailer> mailer;
  std::optional<Mailer> mailbox;  // the POP3 object of the last mailbox member
  std::u16string message;
  // The last fetched message.
  std::u16string txtFrom, txtTo, txtSubj, txtDate, txtBody, txtSize, txtCount, txtAttachs, txtMessageUID;
  std::u16string tempPath, tempURL;
};

EmailFields& fields(HostObject& self) { return static_cast<ScriptObject&>(self).local<EmailFields>(); }

Mailer& currentMailer(EmailFields& f) {
  if (!f.mailer) vbs::raise(vbs::errObjectVarNotSet);
  return *f.mailer;
}

// The security step: the port and TLS use of the security mode, unless the
// server text names a port of its own.
void prepareForSecurity(EmailFields& f, Mailer& mailer) {
  const MailEndpoint endpoint = mailer.protocol == MailProtocol::Smtp ? smtpEndpoint(f.ssl) : pop3Endpoint(f.ssl);
  mailer.server = platform::parseServer(vbs::toUtf8(f.server), endpoint.port, endpoint.security);
  // Certificate authorities trusted besides the system's.
  mailer.server.caFile = configuredPath("mailcafile");
}

// Every network wait lets the timer tick and ends a run past its time limit.
void mailWait() { WaitingPass(); }

void displayError(EmailFields& f, const Mailer& mailer) {
  f.message = mailErrorText(mailer.protocol, mailer.error.code, vbs::fromUtf8(mailer.error.description),
                            vbs::fromUtf8(mailer.error.serverResponse));
}

// The attached file: its bytes and its own name. A file that cannot be read
// fails the member with the file error scripts know.
void readAttachment(const std::u16string& scriptPath, OutgoingMail& mail) {
  const std::string path = nativePath(scriptPath);
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) raiseFileError(errno, path);
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) mail.attachmentBytes.append(buffer, n);
  const bool failed = std::ferror(file);
  const int err = errno;
  std::fclose(file);
  if (failed) raiseFileError(err, path);
  mail.hasAttachment = true;
  mail.attachmentName = vbs::toUtf8(scriptPath.substr(scriptPath.find_last_of(u"\\/") + 1));
}

// A new POP3 object for the mailbox members, with the settings and the
// security step.
Mailer& newMailbox(EmailFields& f) {
  f.mailbox = Mailer{MailProtocol::Pop3, {}, {}};
  prepareForSecurity(f, *f.mailbox);
  return *f.mailbox;
}

// Check: log in and out; "ok" or "error".
std::u16string checkMailbox(EmailFields& f) {
  Mailer& pop3 = newMailbox(f);
  pop3.error = platform::pop3LogIn(pop3.server, vbs::toUtf8(f.userName), vbs::toUtf8(f.password), mailWait);
  return pop3.error.code == 0 ? u"ok" : u"error";
}

// GetMails: log in, count the messages and fetch the last one; the count
// stands only when that message could be read.
std::u16string countMails(EmailFields& f) {
  Mailer& pop3 = newMailbox(f);
  int32_t count = -1;
  std::string last;
  pop3.error = platform::pop3Retrieve(pop3.server, vbs::toUtf8(f.userName), vbs::toUtf8(f.password),
                                      platform::kLastMessage, count, last, mailWait);
  if (pop3.error.code != 0) {
    displayError(f, pop3);
  } else if (count <= 0) {
    f.message = u"Mailbox is empty";
  } else {
    f.message = vbs::widen(std::to_string(count));
    f.txtCount = f.message;
  }
  return f.message;
}

// ---- saving the files of a fetched message ---------------------------

class Folder {
 public:
  explicit Folder(int fd) : fd_(fd) {}
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

// The folder name inside parent, made when missing; never reached through
// a symbolic link.
int openSubfolder(int parent, const char* name) {
  ::mkdirat(parent, name, 0755);  // one that exists already is no error
  return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool writeAll(int fd, const std::string& bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes the part under its name in the folder: first into a new file of a
// name of our own (O_EXCL, never through a link), then renamed over the
// name, so a file or link already there is replaced, never written through.
void savePart(int folder, const MailPart& part) {
  const std::string name = platform::CodePage::active().encode(part.fileName);
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 4 && fd < 0; ++attempt) {
    temporary = ".zezo-part-" + randomToken();
    fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  }
  if (fd < 0) return;
  const bool written = writeAll(fd, part.bytes);
  if (::close(fd) != 0 || !written || ::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0)
    ::unlinkat(folder, temporary.c_str(), 0);
}

// The embedded objects beside the HTML in the TempPath folder, the
// attachments in its subfolder "attachment". Nothing is saved while TempPath
// is "" (it would name the root), and each step that fails is passed over.
void saveFetchedParts(const EmailFields& f, const FetchedMail& mail, bool withEmbedded) {
  if (f.tempPath.empty()) return;
  std::string path = nativePath(f.tempPath);
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  ::mkdir(path.c_str(), 0755);  // one that exists already is no error
  const Folder folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.fd() < 0) return;
  if (withEmbedded)
    for (const MailPart& part : mail.embedded) savePart(folder.fd(), part);
  const Folder attachments(openSubfolder(folder.fd(), "attachment"));
  if (attachments.fd() < 0) return;
  for (const MailPart& part : mail.attachments) savePart(attachments.fd(), part);
}

// The plain-text body as page text: "<" and ">" escaped, line breaks as <br>.
std::u16string plainBodyAsHtml(std::u16string_view text) {
  std::u16string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'<') out += u"&lt;";
    else if (c == u'>') out += u"&gt;";
    else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      out += u"<br>";
      ++i;
    } else if (c == u'\n') out += u"<br>";
    else out += c;
  }
  return out;
}

// GetMail: fetch message number, read it into the fields, save its files.
// Nothing here raises: a step that fails leaves its field as it was.
std::u16string getMail(EmailFields& f, int16_t number) {
  f.mailer = Mailer{MailProtocol::Pop3, {}, {}};
  Mailer& pop3 = *f.mailer;
  prepareForSecurity(f, pop3);
  int32_t count = -1;
  std::string raw;
  pop3.error = platform::pop3Retrieve(pop3.server, vbs::toUtf8(f.userName), vbs::toUtf8(f.password), number, count,
                                      raw, mailWait);
  f.mailbox = *f.mailer;
  if (pop3.error.code != 0) {
    displayError(f, pop3);
    return f.message;
  }
  if (count <= 0) {
    f.message = u"Mailbox is empty";
    return f.message;
  }
  const FetchedMail mail = readMail(raw);
  f.txtMessageUID = mail.messageId;
  f.txtFrom = mail.from;
  f.txtTo = mail.to;
  f.txtSubj = mail.subject;
  if (const std::optional<double> date = mailDateSerial(vbs::toUtf8(mail.date))) f.txtDate = vbs::formatDate(*date);
  f.txtCount = vbs::widen(std::to_string(count));
  f.txtSize = vbs::widen(std::to_string(mail.size));
  if (mail.bodyFormat == 0) {
    f.txtBody = plainBodyAsHtml(mail.body);
  } else {
    const bool published = !f.tempURL.empty() && !f.tempPath.empty();
    f.txtBody = published ? htmlWithLocalObjects(mail.body, mail.embedded, f.tempURL) : u"";
    try {
      saveFetchedParts(f, mail, published);
    } catch (const vbs::ScriptError&) {
      // A TempPath the file members refuse (a NUL in it): nothing is saved.
    }
  }
  std::u16string names;
  for (const MailPart& part : mail.attachments) {
    if (!names.empty()) names += u',';
    names += part.fileName;
  }
  f.txtAttachs = names;
  return u"Success!";
}

Value sending(EmailFields& f) {
  f.mailer = Mailer{};
  Mailer& mailer = *f.mailer;
  PumpEvents();
  OutgoingMail mail;
  mail.from = vbs::toUtf8(f.from);
  mail.to = vbs::toUtf8(f.mailTo);
  mail.subject = vbs::toUtf8(f.subject);
  mail.htmlBody = vbs::toUtf8(f.body);
  mail.organization = vbs::toUtf8(kOrganization);
  mail.replyTo = vbs::toUtf8(f.reply);
  if (!f.attachment.empty()) readAttachment(f.attachment, mail);
  prepareForSecurity(f, mailer);

  mail.date = mailDateNow();
  mail.messageId = randomToken() + "@zezo";
  mail.boundary = "=_" + randomToken();
  platform::SmtpLogin login;
  if (f.smtpAuth) login = {true, vbs::toUtf8(f.userName), vbs::toUtf8(f.password)};
  mailer.error = platform::sendMail(mailer.server, login, platform::envelopeAddress(mail.from),
                                    platform::envelopeRecipients(mail.to), composeMessage(mail), mailWait);
  if (mailer.error.code == 0)
    f.message = u"Success!";
  else
    displayError(f, mailer);

  Value result = Value::string(f.message);
  f.message.clear();
  f.attachment.clear();
  return result;
}

using TextField = std::u16string EmailFields::*;

template <TextField field>
constexpr vbs::MemberDef textSetter(const char* name) {
  return {name, {{ArgKind::Text}}, [](HostObject& self, Args& a) {
            fields(self).*field = a.text(0);
            return Value();
          }};
}

template <TextField field>
constexpr vbs::MemberDef textGetter(const char* name) {
  return {name, {}, [](HostObject& self, Args&) { return Value::string(fields(self).*field); }};
}

// TempPath and TempURL: a non-empty argument is stored with its separator
// at the end; an empty one reads the stored text back.
template <TextField field, char16_t separator>
constexpr vbs::MemberDef folderSetting(const char* name) {
  return {name, {{ArgKind::Text}}, [](HostObject& self, Args& a) {
            EmailFields& f = fields(self);
            if (a.textView(0).empty()) return Value::string(f.*field);
            f.*field = withTrailing(a.textView(0), separator);
            return Value::string(u"");
          }};
}

}  // namespace

const platform::MailServer* emailMailerServer(HostObject& email) {
  const EmailFields& f = fields(email);
  return f.mailer ? &f.mailer->server : nullptr;
}

constexpr vbs::MemberArray kEmailMembers({
    textSetter<&EmailFields::from>("From"),
    textSetter<&EmailFields::mailTo>("MailTo"),
    textSetter<&EmailFields::subject>("Subject"),
    textSetter<&EmailFields::reply>("Reply"),
    textSetter<&EmailFields::body>("Body"),
    textSetter<&EmailFields::server>("Server"),
    textSetter<&EmailFields::userName>("UserName"),
    textSetter<&EmailFields::password>("Password"),
    textSetter<&EmailFields::attachment>("Attachment"),
    {"SSL", {{ArgKind::Int16}},
     [](HostObject& self, Args& a) {
       fields(self).ssl = a.i16(0);
       return Value();
     }},
    {"SMTPAuth", {{ArgKind::Bool}},
     [](HostObject& self, Args& a) {
       fields(self).smtpAuth = a.boolean(0);
       return Value();
     }},
    textGetter<&EmailFields::txtFrom>("GetFrom"),
    textGetter<&EmailFields::txtTo>("GetTo"),
    textGetter<&EmailFields::txtSubj>("GetSubject"),
    textGetter<&EmailFields::txtDate>("GetDate"),
    textGetter<&EmailFields::txtBody>("GetBody"),
    textGetter<&EmailFields::txtSize>("GetSize"),
    textGetter<&EmailFields::txtCount>("GetCount"),
    textGetter<&EmailFields::txtAttachs>("GetAttachs"),
    textGetter<&EmailFields::txtMessageUID>("GetMessageID"),
    folderSetting<&EmailFields::tempPath, u'\\'>("TempPath"),
    folderSetting<&EmailFields::tempURL, u'/'>("TempURL"),
    {"Sending", {}, [](HostObject& self, Args&) { return sending(fields(self)); }},
    {"Check", {}, [](HostObject& self, Args&) { return Value::string(checkMailbox(fields(self))); }},
    {"GetMails", {}, [](HostObject& self, Args&) { return Value::string(countMails(fields(self))); }},
    {"GetMail", {{ArgKind::Int16}},
     [](HostObject& self, Args& a) { return Value::string(getMail(fields(self), a.i16(0))); }},
    // Scripts hold no mail component objects, so the argument cannot pick
    // one: the member acts on the POP3 object of the last mailbox member.
    {"DisplayErrorPop3", {{ArgKind::Any}},
     [](HostObject& self, Args&) {
       EmailFields& f = fields(self);
       if (!f.mailbox) vbs::raise(vbs::errObjectVarNotSet);
       displayError(f, *f.mailbox);
       return Value();
     }},
    {"PrepareMailerForSSL", {},
     [](HostObject& self, Args&) {
       EmailFields& f = fields(self);
       Mailer& mailer = currentMailer(f);
       prepareForSecurity(f, mailer);
       return Value();
     }},
    {"DisplayError", {},
     [](HostObject& self, Args&) {
       EmailFields& f = fields(self);
       displayError(f, currentMailer(f));
       return Value();
     }},
});

namespace {

ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("Email", kEmailMembers);

}  // namespace

}  // namespace zezo
