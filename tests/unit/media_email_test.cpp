// The Email object: its settings and getters, the security table, the error
// texts, and Sending against the test SMTP server (scripts/smtpfixture.py,
// started by scripts/services), checking what arrived there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "interpreter/configuration.h"
#include "media/mail_message.h"
#include "platform/curl_library.h"
#include "media/members.h"
#include "media_test_util.h"
#include "vbscript/text.h"

namespace {

using components_test::errorOf;
using components_test::get;
using media_test::n;
using media_test::newObject;
using media_test::s;
using platform::MailSecurity;
using vbs::Value;

// Exercises the scripting Email object through get() calls: setters and getters on a fresh object,
// the free functions behind it (SSL-to-port table, server text parsing, envelope addresses, error
// texts, curl-code mapping, header encoding), and real SMTP sends and POP3 fetches against local
// test services. textOf turns any result into UTF-8 text or a marker, so every check compares
// strings. The network fixtures read each service's NAME=value settings file and fail in SetUp
// when the service is not running. For SMTP they find their own messages in the server's spool by
// a random per-test domain. The fetch fixture saves and restores the global configuration around
// each test, because the TLS test adds a trusted authority to it.
std::string textOf(const Value& v) { return v.isString() ? vbs::toUtf8(v.str()) : "<not a string>"; }

// ---- settings and getters ----------------------------------------------

TEST(EmailFields, GettersStartEmptyAndSettersReturnNothing) {
  // On a fresh object every getter reads back an empty string; textOf would give "<not a string>"
  // for any other kind of value, so these checks also prove each getter returns a string.
  Value mail = newObject("Email");
  for (const char16_t* getter : {u"GetFrom", u"GetTo", u"GetSubject", u"GetDate", u"GetBody", u"GetSize", u"GetCount",
                                 u"GetAttachs", u"GetMessageID"})
    EXPECT_EQ(textOf(get(mail, getter)), "") << vbs::toUtf8(getter);
  // Each setter takes one argument and returns Empty; stored values are not read back here, only
  // the return.
  for (const char16_t* setter : {u"From", u"MailTo", u"Subject", u"Reply", u"Body", u"Server", u"UserName",
                                 u"Password", u"Attachment"})
    EXPECT_TRUE(get(mail, setter, {s("x")}).isEmpty()) << vbs::toUtf8(setter);
  // SSL takes a number and SMTPAuth a boolean; both likewise return Empty.
  EXPECT_TRUE(get(mail, u"SSL", {n(1)}).isEmpty());
  EXPECT_TRUE(get(mail, u"SMTPAuth", {Value::boolean(true)}).isEmpty());
  // 40000 lies above 32767, the top of a 16-bit signed integer, and the SSL setter raises the
  // overflow error instead of storing a wrapped number.
  EXPECT_EQ(errorOf([&] { get(mail, u"SSL", {Value::long_(40000)}); }), vbs::errOverflow);
}

TEST(EmailFields, TempPathAndTempUrlStoreWithTheirSeparatorAndReadBackWhenEmpty) {
  struct Case {
    const char16_t* member;
    const char* given;
    const char* stored;
  };
  // TempPath gains a trailing backslash and TempURL a trailing slash, only when the text does not
  // already end in one, so "/srv/mail" becomes "/srv/mail\\" even though it uses forward slashes.
  const Case cases[] = {
      {u"TempPath", "C:\\mail", "C:\\mail\\"},  {u"TempPath", "C:\\mail\\", "C:\\mail\\"},
      {u"TempPath", "/srv/mail", "/srv/mail\\"}, {u"TempURL", "http://h/m", "http://h/m/"},
      {u"TempURL", "http://h/m/", "http://h/m/"}, {u"TempURL", "x", "x/"},
  };
  // Each case gets a new object so no stored value carries over from the case before.
  for (const Case& c : cases) {
    Value mail = newObject("Email");
    // An empty argument on a fresh object reads back "", so calling with "" is the getter form of
    // these members.
    EXPECT_EQ(textOf(get(mail, c.member, {s("")})), "") << c.given;
    // Setting a non-empty value returns "" instead of the stored text.
    EXPECT_EQ(textOf(get(mail, c.member, {s(c.given)})), "") << c.given;
    EXPECT_EQ(textOf(get(mail, c.member, {s("")})), c.stored) << c.given;
    // A second read with "" returns the stored value again, showing that the empty argument reads
    // and never clears.
    EXPECT_EQ(textOf(get(mail, c.member, {s("")})), c.stored) << "an empty argument changes nothing";
  }
  // The two settings are separate.
  Value mail = newObject("Email");
  get(mail, u"TempPath", {s("C:\\mail")});
  // Setting TempPath leaves TempURL empty.
  EXPECT_EQ(textOf(get(mail, u"TempURL", {s("")})), "");
}

TEST(EmailFields, StepMembersNeedAMailer) {
  Value mail = newObject("Email");
  // Without a Sending or GetMail no mailer exists yet, so both step members raise "object variable
  // not set"; after a Sending they return Empty, as RefusalsAndUnreachableServers shows.
  EXPECT_EQ(errorOf([&] { get(mail, u"DisplayError"); }), vbs::errObjectVarNotSet);
  EXPECT_EQ(errorOf([&] { get(mail, u"PrepareMailerForSSL"); }), vbs::errObjectVarNotSet);
}

// ---- security table, server text, addresses, error texts -------------

TEST(EmailSecurity, PortsAndTlsOfEachMode) {
  struct Case {
    int16_t ssl;
    uint16_t smtpPort;
    MailSecurity smtp;
    uint16_t pop3Port;
    MailSecurity pop3;
  };
  // Only 0, 1 and 4 have their own rows: 0 is plain on both protocols, 1 is STARTTLS on 587 for
  // SMTP but TLS from the start on 995 for POP3, and 4 is the reverse pairing. 2, 3 and -1 all
  // take TLS from the start on both, as 7 does in SecurityStepAfterGetMailUsesThePop3Table.
  const Case cases[] = {
      {0, 25, MailSecurity::None, 110, MailSecurity::None},
      {1, 587, MailSecurity::StartTls, 995, MailSecurity::ImplicitTls},
      {4, 465, MailSecurity::ImplicitTls, 110, MailSecurity::StartTls},
      {2, 465, MailSecurity::ImplicitTls, 995, MailSecurity::ImplicitTls},
      {-1, 465, MailSecurity::ImplicitTls, 995, MailSecurity::ImplicitTls},
      {3, 465, MailSecurity::ImplicitTls, 995, MailSecurity::ImplicitTls},
  };
  // Each endpoint function takes only the SSL number and returns a port together with its security
  // mode.
  for (const Case& c : cases) {
    EXPECT_EQ(zezo::smtpEndpoint(c.ssl).port, c.smtpPort) << c.ssl;
    EXPECT_EQ(zezo::smtpEndpoint(c.ssl).security, c.smtp) << c.ssl;
    EXPECT_EQ(zezo::pop3Endpoint(c.ssl).port, c.pop3Port) << c.ssl;
    EXPECT_EQ(zezo::pop3Endpoint(c.ssl).security, c.pop3) << c.ssl;
  }
}

TEST(EmailSecurity, ServerTextMayNameItsPort) {
  struct Case {
    const char* text;
    const char* host;
    uint16_t port;
  };
  // Surrounding spaces are trimmed. A ":port" suffix is split off only when it is all digits in
  // 1..65535; otherwise the whole text stays the host and the default 25 is kept. Brackets around
  // an IPv6 address are dropped, and a bare "::1" is not split at its last colon.
  const Case cases[] = {
      {"mail.example.com", "mail.example.com", 25},
      {" mail.example.com ", "mail.example.com", 25},
      {"mail.example.com:2525", "mail.example.com", 2525},
      {"127.0.0.1:1", "127.0.0.1", 1},
      {"127.0.0.1:65535", "127.0.0.1", 65535},
      {"127.0.0.1:65536", "127.0.0.1:65536", 25},  // not a port: the lookup fails on the whole text
      {"127.0.0.1:0", "127.0.0.1:0", 25},
      {"host:x25", "host:x25", 25},
      {"host:", "host:", 25},
      {"[::1]:2525", "[::1]", 2525},
      {"::1", "::1", 25},
  };
  for (const Case& c : cases) {
    // 25 and None are the defaults passed in; a port named in the text replaces 25.
    const platform::MailServer server = platform::parseServer(c.text, 25, MailSecurity::None);
    EXPECT_EQ(server.host, c.host) << c.text;
    EXPECT_EQ(server.port, c.port) << c.text;
  }
}

TEST(EmailAddresses, EnvelopeAddressesOfHeaderTexts) {
  struct Case {
    const char* text;
    std::vector<std::string> addresses;
  };
  // Commas and semicolons both separate addresses, but not inside a quoted display name or inside
  // angle brackets. A name with brackets yields only the bracketed address, and empty pieces are
  // dropped, so " , ;" and "" give no address at all.
  const Case cases[] = {
      {"a@example.com", {"a@example.com"}},
      {" Ann <ann@example.com> ", {"ann@example.com"}},
      {"a@x.org, b@y.org; c@z.org", {"a@x.org", "b@y.org", "c@z.org"}},
      {"\"Smith, John\" <js@x.org>, b@y.org", {"js@x.org", "b@y.org"}},
      {"<odd,name@x.org>", {"odd,name@x.org"}},
      {" , ;", {}},
      {"", {}},
  };
  // The addresses come back as a vector in text order; comparing whole vectors also checks their
  // count.
  for (const Case& c : cases) EXPECT_EQ(platform::envelopeRecipients(c.text), c.addresses) << c.text;
}

TEST(EmailErrors, TextsOfTheCodes) {
  using zezo::MailProtocol;
  struct Case {
    MailProtocol protocol;
    int32_t code;
    const char* text;
  };
  // A code in the protocol's own table gets its fixed text; codes 4 and 213 show that the tables
  // are kept per protocol, with 4 naming SMTP or POP3.
  const Case cases[] = {
      {MailProtocol::Smtp, 3, "No machine under this name"},
      {MailProtocol::Smtp, 4, "No such IP or SMTP service is not available"},
      {MailProtocol::Pop3, 4, "No such IP or POP3 service is not available"},
      {MailProtocol::Smtp, 5, "Timeout occurred"},
      {MailProtocol::Pop3, 6, "Connection aborted by the server"},
      {MailProtocol::Smtp, 8, "Unknown connection error"},
      {MailProtocol::Smtp, 111, "Authentication is not supported"},
      {MailProtocol::Smtp, 112, "Unsupported authentication method"},
      {MailProtocol::Smtp, 113, "Unknown authentication error"},
      {MailProtocol::Smtp, 114, "Wrong password or username"},
      {MailProtocol::Smtp, 115, "Local machine name not resolved"},
      {MailProtocol::Smtp, 116, "Unknown SMTP error"},
      {MailProtocol::Smtp, 121, "At least one sender and recipient must be specified"},
      {MailProtocol::Smtp, 122, "The sender specified is not allowed by this mail server"},
      {MailProtocol::Smtp, 123, "One or more recipients were rejected by the mail server"},
      {MailProtocol::Pop3, 213, "Wrong password or username"},
      // Codes of the other protocol's table take the component's description.
      {MailProtocol::Pop3, 114, "component text"},
      {MailProtocol::Smtp, 213, "component text"},
      {MailProtocol::Smtp, 1060, "component text"},
  };
  // Each case is checked twice: once with no server reply, and once with reply "535 No", which
  // adds a CRLF and "Server responded: " after the ", Error #" part.
  for (const Case& c : cases) {
    const std::string code = std::to_string(c.code);
    EXPECT_EQ(vbs::toUtf8(zezo::mailErrorText(c.protocol, c.code, u"component text", u"")),
              std::string(c.text) + ", Error #" + code);
    EXPECT_EQ(vbs::toUtf8(zezo::mailErrorText(c.protocol, c.code, u"component text", u"535 No")),
              std::string(c.text) + ", Error #" + code + "\r\nServer responded: 535 No");
  }
}

TEST(EmailErrors, TransferFailuresMapOntoMailCodes) {
  struct Case {
    int curlCode;
    const char* lastCommand;
    int32_t code;
  };
  // For SMTP the same curl failure maps by the last command sent: a send error after MAIL is a
  // refused sender (122), after RCPT a refused recipient (123). A receive error or an empty reply
  // is an abort (6) and an odd reply is 116; certificate and TLS failures pass through as 1060 and
  // 1064.
  const Case cases[] = {
      {CURLE_COULDNT_RESOLVE_HOST, "", 3},  {CURLE_COULDNT_CONNECT, "", 4},
      {CURLE_OPERATION_TIMEDOUT, "EHLO", 5}, {CURLE_LOGIN_DENIED, "AUTH", 114},
      {CURLE_SEND_ERROR, "MAIL", 122},       {CURLE_SEND_ERROR, "RCPT", 123},
      {CURLE_RECV_ERROR, "EHLO", 6},         {CURLE_GOT_NOTHING, "", 6},
      {CURLE_WEIRD_SERVER_REPLY, "DATA", 116}, {CURLE_PEER_FAILED_VERIFICATION, "", 1060},
      {CURLE_USE_SSL_FAILED, "EHLO", 1064},
  };
  // lastCommand is given as the bare command word, as in the cases above.
  for (const Case& c : cases) EXPECT_EQ(platform::smtpErrorCode(c.curlCode, c.lastCommand), c.code) << c.curlCode;

  // The POP3 mapping takes no command: a send error counts as an abort like a receive error (6),
  // and a denied login is 213 instead of SMTP's 114.
  const std::pair<int, int32_t> pop3Cases[] = {
      {CURLE_COULDNT_RESOLVE_HOST, 3}, {CURLE_COULDNT_CONNECT, 4}, {CURLE_OPERATION_TIMEDOUT, 5},
      {CURLE_RECV_ERROR, 6},           {CURLE_SEND_ERROR, 6},      {CURLE_LOGIN_DENIED, 213},
      {CURLE_PEER_FAILED_VERIFICATION, 1060},
  };
  for (const auto& [curlCode, code] : pop3Cases) EXPECT_EQ(platform::pop3ErrorCode(curlCode), code) << curlCode;
}

TEST(EmailMessage, HeaderValuesCannotStartHeadersOfTheirOwn) {
  // CR and LF are each replaced by a space, so the CRLF becomes two spaces and the Bcc text stays
  // inside the value instead of starting a header of its own.
  EXPECT_EQ(zezo::headerText("Hi\r\nBcc: x@y.org"), "Hi  Bcc: x@y.org");
  // The address form does the same: the single LF becomes one space.
  EXPECT_EQ(zezo::addressHeaderText("a@x.org\nBcc: v@y.org"), "a@x.org Bcc: v@y.org");
  EXPECT_EQ(zezo::headerText("plain"), "plain");
  // Non-ASCII: encoded words of whole characters.
  EXPECT_EQ(zezo::headerText("\xC3\xA1rv\xC3\xADz"), "=?UTF-8?B?w6FydsOteg==?=");
  // In an address header only the display name is encoded; its quotes are dropped and the
  // bracketed address stays plain.
  EXPECT_EQ(zezo::addressHeaderText("\"\xC3\x81rp\xC3\xA1\xC3\xA1\" <arpad@x.org>"), "=?UTF-8?B?w4FycMOhw6E=?= <arpad@x.org>");
  const std::string longText(30, 'a');
  std::string accented;
  // 30 two-byte characters make 60 bytes of UTF-8.
  for (int i = 0; i < 30; ++i) accented += "\xC5\x91";  // 60 bytes: two words, no character split
  // The fold "\r\n " comes right after the first encoded word: 10 characters of "=?UTF-8?B?", 60
  // of base64 and 2 of "?=". Sixty base64 characters hold at most 45 bytes, and whole two-byte
  // characters fill 44 of them, so the first word carries 22 characters and the second word the
  // remaining 8.
  EXPECT_EQ(zezo::headerText(accented).find("\r\n "), 10 + 60 + 2u);
}

// ---- sending through the test SMTP server ------------------------------

// The settings a service wrote into its file (NAME=value lines).
std::map<std::string, std::string> serviceSettings(const std::string& fileName) {
  // An unset or empty ZEZO_SERVICES_DIR falls back to /tmp/zezo-services.
  const char* state = std::getenv("ZEZO_SERVICES_DIR");
  // A missing file leaves the stream failed, so the loop reads nothing and an empty map comes
  // back; callers detect this through an empty value.
  std::ifstream file(std::string(state && *state ? state : "/tmp/zezo-services") + "/" + fileName);
  std::map<std::string, std::string> settings;
  // Lines are split at the first '=', so a value may itself hold '='. Lines without one are
  // skipped, and a repeated name keeps its last value.
  for (std::string line; std::getline(file, line);)
    if (const size_t eq = line.find('='); eq != std::string::npos) settings[line.substr(0, eq)] = line.substr(eq + 1);
  return settings;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file as bytes; a missing file yields "".
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Decodes standard base64 without checking its form. Every character outside the alphabet is
// skipped, including '=' padding and the CRLF of wrapped lines, and leftover bits under 8 are
// dropped.
std::string base64Decode(const std::string& text) {
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    const size_t v = alphabet.find(c);
    if (v == std::string::npos) continue;
    // Each character adds 6 bits at the bottom; bits shifted out of the 32-bit word are older than
    // any byte still to be emitted, so losing them changes nothing.
    bits = bits << 6 | static_cast<uint32_t>(v);
    // count holds the bits not yet emitted. One character gives 6 and the next makes 12, so one
    // byte is taken from the top 8 of those 12 and 4 stay pending; four characters thus yield
    // three bytes.
    if ((count += 6) >= 8) {
      count -= 8;
      out += static_cast<char>(bits >> count & 0xFF);
    }
  }
  return out;
}

// One stored message: its header lines (unfolded) and its body text.
struct Received {
  // raw is the whole stored message; envelope is the server's JSON record of it and is filled only
  // by storedHere.
  std::string raw, envelope;
  std::vector<std::string> headers;
  std::string body;
  // Returns the value of the first header whose line begins with the exact, case-sensitive "Name:
  // ", or "<absent>" when none does. A folded header's value keeps its CRLF and leading space.
  std::string header(const std::string& name) const {
    for (const std::string& h : headers)
      if (h.compare(0, name.size() + 2, name + ": ") == 0) return h.substr(name.size() + 2);
    return "<absent>";
  }
};

// Splits at the first blank line into headers before it and body after it. It is also used on the
// parts of a multipart body, which have the same form.
Received parseReceived(const std::string& raw) {
  Received r;
  r.raw = raw;
  const size_t end = raw.find("\r\n\r\n");
  // With no blank line, end is npos, so the whole text is taken as headers and the body below
  // stays empty.
  std::string head = raw.substr(0, end);
  size_t start = 0;
  while (start < head.size()) {
    size_t eol = head.find("\r\n", start);
    if (eol == std::string::npos) eol = head.size();
    std::string line = head.substr(start, eol - start);
    // A line starting with a space or tab continues the header before it and is appended with its
    // CRLF, so header values compare equal to folded text such as headerText's output.
    if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && !r.headers.empty())
      r.headers.back() += "\r\n" + line;
    else
      r.headers.push_back(line);
    // Skips the CRLF; a last line without one ends the loop because start then passes the end.
    start = eol + 2;
  }
  r.body = end == std::string::npos ? "" : raw.substr(end + 4);
  return r;
}

// Each test sends through the local SMTP fixture and reads what it stored in its spool folder,
// where each message has a .json envelope and an .eml file with the same stem.
class EmailSending : public media_test::TempFolderTest {
 protected:
  // The base SetUp runs first so its temporary folder exists before the test body.
  void SetUp() override {
    TempFolderTest::SetUp();
    settings_ = serviceSettings("smtpfixture.env");
    // Reading a missing key through operator[] stores and returns "", so a missing file or key
    // ends up here; a fatal failure in SetUp keeps the test body from running.
    if (settings_["SMTP_PORT"].empty())
      GTEST_FAIL() << "the test SMTP server is not running (scripts/services start smtpfixture)";
    spool_ = settings_["SMTP_SPOOL"];
  }
  // Messages of this test: other tests send to the same server at the same
  // time, so every address of a test is in a domain of its own.
  std::vector<Received> storedHere() const {
    std::vector<Received> found;
    // The whole spool is scanned on every call, and directory order is unspecified, so callers
    // count results or match them by Message-ID, never by position.
    for (const auto& entry : std::filesystem::directory_iterator(spool_)) {
      if (entry.path().extension() != ".json") continue;
      const std::string envelope = fileText(entry.path().string());
      // Envelopes of other tests lack "@" plus this fixture's random domain and are skipped.
      if (envelope.find("@" + domain_) == std::string::npos) continue;
      std::filesystem::path eml = entry.path();
      // The message text sits next to its envelope under the same stem with the .eml extension.
      eml.replace_extension(".eml");
      Received r = parseReceived(fileText(eml.string()));
      r.envelope = envelope;
      found.push_back(r);
    }
    return found;
  }
  // Every address a test sends to or from goes through this, which keeps its messages findable by
  // storedHere.
  std::string address(const std::string& user) const { return user + "@" + domain_; }
  // An Email object set up for the server: the port offering a login or the other.
  Value mailer(bool authPort = true) {
    // Defaults are plain SMTP (SSL 0), a From with a display name, one recipient, a subject and an
    // HTML body; tests then override single fields.
    Value mail = newObject("Email");
    get(mail, u"Server", {s("127.0.0.1:" + settings_[authPort ? "SMTP_PORT" : "SMTP_NOAUTH_PORT"])});
    get(mail, u"SSL", {n(0)});
    get(mail, u"From", {s("Web Form <" + address("form") + ">")});
    get(mail, u"MailTo", {s(address("desk"))});
    get(mail, u"Subject", {s("Contact")});
    get(mail, u"Body", {s("<p>Hello</p>")});
    return mail;
  }
  // Sends and returns the result with the message stored for it (none on failure).
  std::string send(const Value& mail, std::optional<Received>* arrived = nullptr) {
    // Counting before and after ties the result text to the spool: exactly one new message on
    // "Success!", none otherwise.
    const size_t before = storedHere().size();
    const std::string result = textOf(get(mail, u"Sending"));
    std::vector<Received> after = storedHere();
    EXPECT_EQ(after.size(), before + (result == "Success!" ? 1 : 0)) << result;
    if (arrived) {
      // Cleared first so a failed send leaves it empty.
      arrived->reset();
      // The new one is the one whose Message-ID was not there before.
      if (after.size() > before) {
        // If more than one message were new, the last in directory order would win. Only IDs
        // recorded below count as seen, so only messages taken through arrived are remembered.
        for (const Received& r : after)
          if (std::find(seen_.begin(), seen_.end(), r.header("Message-ID")) == seen_.end()) *arrived = r;
      }
      // Recording the ID lets a later send on the same object pick out its own message among the
      // earlier ones.
      if (*arrived) seen_.push_back((*arrived)->header("Message-ID"));
    }
    return result;
  }

  // A new fixture object is built for every test, so each test gets its own random domain.
  std::string domain_ = "t" + zezo::randomToken() + ".example";
  std::vector<std::string> seen_;
  std::map<std::string, std::string> settings_;
  std::string spool_;
};

TEST_F(EmailSending, PlainMessageArrivesWithItsHeadersAndBody) {
  // The test then uses two recipients, one with a display name, a Reply address outside the test
  // domain, and a body with non-ASCII text and a line holding a single dot.
  Value mail = mailer();
  get(mail, u"MailTo", {s(address("desk") + ", Boss <" + address("boss") + ">")});
  get(mail, u"Reply", {s("answers@example.com")});
  get(mail, u"Body", {Value::string(u"<p>\u00c1rv\u00edzt\u0171r\u0151 t\u00fck\u00f6rf\u00far\u00f3g\u00e9p</p>\r\n.\r\nend")});
  std::optional<Received> r;
  EXPECT_EQ(send(mail, &r), "Success!");
  ASSERT_TRUE(r);
  // The MAIL FROM in the server's JSON envelope is the bare address from the From header, without
  // its display name.
  EXPECT_NE(r->envelope.find("\"mail_from\": \"" + address("form") + "\""), std::string::npos) << r->envelope;
  // Both recipients appear as bare addresses, in the order given in MailTo.
  EXPECT_NE(r->envelope.find("\"rcpt_tos\": [\"" + address("desk") + "\", \"" + address("boss") + "\"]"),
            std::string::npos)
      << r->envelope;
  // "login": null means the session did no authentication, since SMTPAuth was never set.
  EXPECT_NE(r->envelope.find("\"login\": null"), std::string::npos) << r->envelope;
  EXPECT_EQ(r->header("From"), "Web Form <" + address("form") + ">");
  EXPECT_EQ(r->header("To"), address("desk") + ", Boss <" + address("boss") + ">");
  EXPECT_EQ(r->header("Reply-To"), "answers@example.com");
  EXPECT_EQ(r->header("Subject"), "Contact");
  EXPECT_EQ(r->header("Organization"), "VAZadara Vuruvidozud 2.0 (https://zezo.example.org/)");
  EXPECT_EQ(r->header("MIME-Version"), "1.0");
  EXPECT_EQ(r->header("Content-Type"), "text/html; charset=UTF-8");
  EXPECT_EQ(r->header("Content-Transfer-Encoding"), "base64");
  EXPECT_NE(r->header("Date"), "<absent>");
  EXPECT_EQ(r->header("Message-ID").back(), '>');
  // The body travels as base64, so the single-dot line cannot end the DATA transfer early;
  // decoding gives back the text with its CRLFs and the dot line intact.
  EXPECT_EQ(base64Decode(r->body),
            "<p>\xC3\x81rv\xC3\xADzt\xC5\xB1r\xC5\x91 t\xC3\xBCk\xC3\xB6rf\xC3\xBAr\xC3\xB3g\xC3\xA9p</p>\r\n.\r\nend");
}

TEST_F(EmailSending, NoReplyToHeaderWithoutReplyAndEncodedSubject) {
  Value mail = mailer();
  get(mail, u"Subject", {Value::string(u"\u00dczenet\r\nBcc: spy@example.com")});
  std::optional<Received> r;
  EXPECT_EQ(send(mail, &r), "Success!");
  ASSERT_TRUE(r);
  // Without a Reply value no Reply-To header is written at all.
  EXPECT_EQ(r->header("Reply-To"), "<absent>");
  EXPECT_EQ(r->header("Bcc"), "<absent>");
  // "Üzenet  Bcc: spy@example.com" as one encoded header value.
  EXPECT_EQ(r->header("Subject"), zezo::headerText("\xC3\x9Czenet  Bcc: spy@example.com"));
  // The injected Bcc text became neither a header nor an envelope recipient.
  EXPECT_EQ(r->envelope.find("spy@"), std::string::npos);
}

TEST_F(EmailSending, LoginWithTheRightAndTheWrongPassword) {
  Value mail = mailer();
  get(mail, u"SMTPAuth", {Value::boolean(true)});
  get(mail, u"UserName", {s(settings_["SMTP_USER"])});
  get(mail, u"Password", {s(settings_["SMTP_PASSWORD"])});
  std::optional<Received> r;
  // After a successful login the envelope names the account that was used.
  EXPECT_EQ(send(mail, &r), "Success!");
  ASSERT_TRUE(r);
  EXPECT_NE(r->envelope.find("\"login\": \"mailer\""), std::string::npos) << r->envelope;

  get(mail, u"Password", {s("wrong")});
  // A rejected login gives code 114 with the server's 535 reply appended, and send checks that
  // nothing was stored.
  EXPECT_EQ(send(mail),
            "Wrong password or username, Error #114\r\nServer responded: 535 5.7.8 Authentication credentials invalid");

  // A login that is not asked for is not sent, even with a user name set.
  get(mail, u"SMTPAuth", {Value::boolean(false)});
  // The same object still holds the user name and the wrong password, but with SMTPAuth off the
  // send succeeds without AUTH.
  EXPECT_EQ(send(mail, &r), "Success!");
  ASSERT_TRUE(r);
  EXPECT_NE(r->envelope.find("\"login\": null"), std::string::npos) << r->envelope;
}

TEST_F(EmailSending, LoginAskedOfAServerOfferingNoneSendsNothing) {
  Value mail = mailer(/*authPort=*/false);
  get(mail, u"SMTPAuth", {Value::boolean(true)});
  get(mail, u"UserName", {s("mailer")});
  get(mail, u"Password", {s("any")});
  const std::string result = send(mail);
  // Only the start is checked, since a server reply may follow the error text.
  EXPECT_EQ(result.rfind("Authentication is not supported, Error #111", 0), 0u) << result;
}

TEST_F(EmailSending, AttachmentGoesWithOneSendingOnly) {
  std::string bytes;
  // 1000 bytes of i*7 mod 256. Because 7 and 256 share no factor, every byte value 0..255 appears,
  // including CR, LF and NUL.
  for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i * 7 % 256);
  // The name holds a space, which must survive into the quoted filename parameters.
  std::ofstream(path("report 1.bin"), std::ios::binary) << bytes;
  Value mail = mailer();
  get(mail, u"Attachment", {s(path("report 1.bin"))});
  std::optional<Received> r;
  EXPECT_EQ(send(mail, &r), "Success!");
  ASSERT_TRUE(r);
  const std::string type = r->header("Content-Type");
  // The message must be multipart, with its boundary in quotes directly after the 27-character
  // prefix.
  ASSERT_EQ(type.rfind("multipart/mixed; boundary=\"", 0), 0u) << type;
  // Drops the 27-character prefix and the closing quote: the length minus 28 leaves just the
  // boundary.
  const std::string boundary = type.substr(27, type.size() - 28);
  const std::string marker = "--" + boundary + "\r\n";
  const size_t first = r->body.find(marker);
  // Searching from first + 1 finds the second part's marker; the closing marker is followed by
  // "--", not CRLF, so it never matches the part marker.
  const size_t second = r->body.find(marker, first + 1);
  const size_t last = r->body.find("--" + boundary + "--\r\n");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  ASSERT_NE(last, std::string::npos);
  // Each part lies between its marker and the next and has its own headers and blank line, so
  // parseReceived splits it like a message.
  const Received html = parseReceived(r->body.substr(first + marker.size(), second - first - marker.size()));
  const Received file = parseReceived(r->body.substr(second + marker.size(), last - second - marker.size()));
  EXPECT_EQ(html.header("Content-Type"), "text/html; charset=UTF-8");
  EXPECT_EQ(base64Decode(html.body), "<p>Hello</p>");
  EXPECT_EQ(file.header("Content-Disposition"), "attachment; filename=\"report 1.bin\"");
  EXPECT_EQ(file.header("Content-Type"), "application/octet-stream; name=\"report 1.bin\"");
  // The attachment's base64 decodes to exactly the 1000 bytes that were written.
  EXPECT_EQ(base64Decode(file.body), bytes);

  // The next Sending of the same object carries no attachment.
  EXPECT_EQ(send(mail, &r), "Success!");
  ASSERT_TRUE(r);
  // The first Sending cleared the attachment, so the second message is single-part HTML again.
  EXPECT_EQ(r->header("Content-Type"), "text/html; charset=UTF-8");
}

TEST_F(EmailSending, MissingAttachmentFailsTheMember) {
  Value mail = mailer();
  get(mail, u"Attachment", {s(path("absent.txt"))});
  // A missing attachment file makes Sending raise runtime error 53 instead of returning an error
  // text.
  EXPECT_EQ(errorOf([&] { get(mail, u"Sending"); }), 53);
  // Nothing reached the server, since the failure came before any message was stored.
  EXPECT_TRUE(storedHere().empty());
}

TEST_F(EmailSending, RefusalsAndUnreachableServers) {
  struct Case {
    const char* member;
    std::string value;
    std::string result;
  };
  // Each case changes one field of a working mailer. The fixture refuses the given sender and
  // recipient with the replies shown, and an empty MailTo or a blank From gives 121 with no server
  // reply. A host under .invalid never resolves, with or without a port, and nothing listens on
  // local port 1.
  const Case cases[] = {
      {"From", "refused@example.com",
       "The sender specified is not allowed by this mail server, Error #122\r\n"
       "Server responded: 553 5.7.1 Sender address not allowed"},
      {"MailTo", "nobody@example.com",
       "One or more recipients were rejected by the mail server, Error #123\r\n"
       "Server responded: 550 5.1.1 No such mailbox"},
      {"MailTo", "", "At least one sender and recipient must be specified, Error #121"},
      {"From", " ", "At least one sender and recipient must be specified, Error #121"},
      {"Server", "no-such-host.invalid", "No machine under this name, Error #3"},
      {"Server", "no-such-host.invalid:25", "No machine under this name, Error #3"},
      {"Server", "127.0.0.1:1", "No such IP or SMTP service is not available, Error #4"},
  };
  for (const Case& c : cases) {
    Value mail = mailer();
    get(mail, vbs::widen(c.member), {s(c.value)});
    // send also checks that no message was stored for any of these failures.
    EXPECT_EQ(send(mail), c.result) << c.member << " " << c.value;
    // The step members act on the mailer of that Sending.
    EXPECT_TRUE(get(mail, u"DisplayError").isEmpty());
    EXPECT_TRUE(get(mail, u"PrepareMailerForSSL").isEmpty());
  }
}

}  // namespace

// ---- reading a mailbox on the test POP3 server --------------------------

class EmailMailbox : public ::testing::Test {
 protected:
  // There is no base SetUp to call: this fixture derives directly from the gtest Test class and
  // writes no files.
  void SetUp() override {
    settings_ = serviceSettings("dovecot.env");
    // A failure inside SetUp skips the test body; operator[] yields "" for a missing key.
    if (settings_["POP3_PORT"].empty()) GTEST_FAIL() << "the test POP3 server is not running (scripts/services start dovecot)";
  }
  // portKey picks which port from the settings file the object connects to, and ssl picks the
  // security mode.
  Value mailbox(const std::string& user, const std::string& portKey = "POP3_PORT", int16_t ssl = 0) {
    Value mail = newObject("Email");
    get(mail, u"Server", {s("127.0.0.1:" + settings_[portKey])});
    get(mail, u"SSL", {n(ssl)});
    get(mail, u"UserName", {s(user)});
    get(mail, u"Password", {s(settings_["POP3_PASSWORD"])});
    return mail;
  }
  std::map<std::string, std::string> settings_;
};

TEST_F(EmailMailbox, CountsTheMessages) {
  Value three = mailbox("three");
  // GetMails returns the message count as text and fills GetCount with the same number; Check
  // reports whether the last mailbox call worked.
  EXPECT_EQ(textOf(get(three, u"GetMails")), "3");
  EXPECT_EQ(textOf(get(three, u"GetCount")), "3");
  EXPECT_EQ(textOf(get(three, u"Check")), "ok");

  Value empty = mailbox("empty");
  // An empty mailbox is not an error: GetMails answers with a text, GetCount stays empty and Check
  // still says "ok".
  EXPECT_EQ(textOf(get(empty, u"GetMails")), "Mailbox is empty");
  EXPECT_EQ(textOf(get(empty, u"GetCount")), "");
  EXPECT_EQ(textOf(get(empty, u"Check")), "ok");
}

TEST_F(EmailMailbox, FailuresOfTheLoginTheServerAndTheCertificate) {
  // Before any GetMails the object has no mailer, so DisplayErrorPop3 raises.
  EXPECT_EQ(errorOf([&] { get(mailbox("three"), u"DisplayErrorPop3", {Value()}); }), vbs::errObjectVarNotSet);
  struct Case {
    const char* user;
    const char* password;  // nullptr: the right one
    std::string server;
    int16_t ssl;
    std::string result;
  };
  // A wrong password and an unknown user get the same 213 text with the server's reply. Both TLS
  // cases fail on the certificate, and only the STARTTLS one carries a server reply, because the
  // server answered the plain-text STLS command before the handshake.
  const Case cases[] = {
      {"three", "wrong", "", 0,
       "Wrong password or username, Error #213\r\nServer responded: -ERR [AUTH] Authentication failed."},
      {"nobody", nullptr, "", 0,
       "Wrong password or username, Error #213\r\nServer responded: -ERR [AUTH] Authentication failed."},
      {"three", nullptr, "no-such-host.invalid", 0, "No machine under this name, Error #3"},
      {"three", nullptr, "127.0.0.1:1", 0, "No such IP or POP3 service is not available, Error #4"},
      // The test server's certificate comes from the test authority, which
      // no system store trusts: TLS from the start and STARTTLS both refuse it.
      {"three", nullptr, "127.0.0.1:" + settings_["POP3S_PORT"], 2,
       "SSL peer certificate or SSH remote key was not OK, Error #1060"},
      {"three", nullptr, "127.0.0.1:" + settings_["POP3_PORT"], 4,
       "SSL peer certificate or SSH remote key was not OK, Error #1060\r\n"
       "Server responded: +OK Begin TLS negotiation now."},
  };
  for (const Case& c : cases) {
    // Every case is built for POP3_PORT; the server is replaced only where the case names one.
    Value mail = mailbox(c.user, "POP3_PORT", c.ssl);
    // Only a case naming a password replaces the right one set by mailbox().
    if (c.password) get(mail, u"Password", {s(c.password)});
    if (!c.server.empty()) get(mail, u"Server", {s(c.server)});
    // On failure GetMails returns the error text in place of a count, GetCount stays empty and
    // Check turns to "error".
    EXPECT_EQ(textOf(get(mail, u"GetMails")), c.result) << c.user << " " << c.server;
    EXPECT_EQ(textOf(get(mail, u"GetCount")), "");
    EXPECT_EQ(textOf(get(mail, u"Check")), "error") << c.user << " " << c.server;
    // After GetMails, even a failed one, a POP3 mailer exists, so DisplayErrorPop3 returns Empty.
    EXPECT_TRUE(get(mail, u"DisplayErrorPop3", {Value()}).isEmpty());
  }
}

// ---- fetching one message: GetMail on the "fetch" mailbox ----------------
// (tests/mail/fetch, written by tests/mail/write_fetch_mailbox.py)

namespace {

// Byte i is (i * step + start) % 256, as the mailbox writer makes them.
std::string byteRun(int count, int step, int start) {
  std::string bytes;
  // For example byteRun(300, 13, 5) starts 5, 18, 31 and wraps modulo 256.
  for (int i = 0; i < count; ++i) bytes += static_cast<char>((i * step + start) % 256);
  return bytes;
}

// Every file and folder below root, relative to it ("a/", "a/b.txt"); links as "name -> target".
std::vector<std::string> treeOf(const std::string& root) {
  std::vector<std::string> found;
  // The iterator's default options do not follow directory links, so a link is listed once with
  // its target and never entered.
  for (auto it = std::filesystem::recursive_directory_iterator(root); it != std::filesystem::recursive_directory_iterator();
       ++it) {
    const std::string relative = std::filesystem::relative(it->path(), root).string();
    // is_symlink is tested before is_directory so a link to a folder shows as a link, not as
    // "name/".
    if (it->is_symlink())
      found.push_back(relative + " -> " + std::filesystem::read_symlink(it->path()).string());
    else
      found.push_back(relative + (it->is_directory() ? "/" : ""));
  }
  // Sorting makes the result independent of the order in which the file system lists entries.
  std::sort(found.begin(), found.end());
  return found;
}

// ZEZO_SOURCE_DIR comes from the build; GetSize is compared with the byte sizes of the message
// files in this folder.
const std::string kMailboxDir = std::string(ZEZO_SOURCE_DIR) + "/tests/mail/fetch/";

}  // namespace

class EmailFetch : public media_test::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    settings_ = serviceSettings("dovecot.env");
    if (settings_["POP3_PORT"].empty()) GTEST_FAIL() << "the test POP3 server is not running (scripts/services start dovecot)";
    // The configuration is global, so saving it here and restoring it in TearDown keeps
    // trustTestAuthority and setConfiguration from leaking into other tests.
    savedConfiguration_ = zezo::configuration();
  }
  void TearDown() override {
    // Restored before the base TearDown, the reverse of the order in SetUp.
    zezo::setConfiguration(savedConfiguration_);
    TempFolderTest::TearDown();
  }
  // An Email object on a mailbox, files going to dir/pub published at /mail.
  Value mailbox(const std::string& user = "fetch", int16_t ssl = 0, const std::string& portKey = "POP3_PORT") {
    Value mail = newObject("Email");
    get(mail, u"Server", {s("127.0.0.1:" + settings_[portKey])});
    get(mail, u"SSL", {n(ssl)});
    get(mail, u"UserName", {s(user)});
    get(mail, u"Password", {s(settings_["POP3_PASSWORD"])});
    get(mail, u"TempPath", {s(path("pub"))});
    get(mail, u"TempURL", {s("/mail")});
    return mail;
  }
  // Adds the test authority's certificate file under the "mailcafile" setting on a copy of the
  // saved configuration, so TearDown can still restore the original.
  void trustTestAuthority() {
    zezo::Configuration config = savedConfiguration_;
    config.settings.emplace_back("mailcafile", settings_["MAIL_CA_FILE"]);
    zezo::setConfiguration(config);
  }
  // Reads every field getter in one fixed order, one per line, so a whole fetch compares as one
  // string: Message-ID, From, To, Subject, Date, Size, Count, attachments, body.
  std::string fetched(const Value& mail) {
    std::string all;
    for (const char16_t* getter : {u"GetMessageID", u"GetFrom", u"GetTo", u"GetSubject", u"GetDate", u"GetSize",
                                   u"GetCount", u"GetAttachs", u"GetBody"})
      all += textOf(get(mail, getter)) + "\n";
    return all;
  }

  std::map<std::string, std::string> settings_;
  zezo::Configuration savedConfiguration_;
  media_test::TimeZoneForTest utc_{"UTC"};
};

TEST_F(EmailFetch, PlainMessageFieldsAndBody) {
  Value mail = mailbox();
  // GetMail takes a message number and returns "Success!" after filling the fields.
  EXPECT_EQ(textOf(get(mail, u"GetMail", {n(1)})), "Success!");
  // In order: ID, From, To, Subject decoded to UTF-8, a month/day/year date with a 12-hour clock,
  // a size equal to the message file's byte size, a Count of 4 for the whole mailbox, no
  // attachments, and the plain-text body turned into HTML with < and > escaped and <br> at line
  // ends.
  EXPECT_EQ(fetched(mail),
            "<plain-1@example.com>\n"
            "\xC3\x81rmin Kov\xC3\xA1" "cs <armin@example.com>\n"
            "desk@example.com, \xC5\x90r\xC3\xB6k <orok@example.com>\n"
            "\xC3\x81rv\xC3\xADzt\xC5\xB1r\xC5\x91 t\xC3\xBCk\xC3\xB6r\n"
            "12/12/2026 8:30:15 AM\n" +
                std::to_string(std::filesystem::file_size(kMailboxDir + "1-plain.eml")) +
                "\n"
                "4\n"
                "\n"
                "a&lt;b&gt; & \"c\"<br>line two with a soft break \xC5\x91<br>\n");
  // A plain-text message saves nothing.
  EXPECT_FALSE(std::filesystem::exists(path("pub")));
}

TEST_F(EmailFetch, HtmlMessageSavesItsObjectsAndAttachments) {
  Value mail = mailbox();
  EXPECT_EQ(textOf(get(mail, u"GetMail", {n(2)})), "Success!");
  // The image whose content ID was found is saved and its src rewritten under the TempURL; the
  // reference with no matching part is left as it stands.
  EXPECT_EQ(textOf(get(mail, u"GetBody")), "<p>Logo: <img src=\"/mail/logo.png\"> <img src=\"cid:missing@x\"></p>");
  // Attachment names are joined by commas, with no space, in message order.
  EXPECT_EQ(textOf(get(mail, u"GetAttachs")), "report 1.bin,\xC3\xA1rv\xC3\xADz.txt");
  EXPECT_EQ(textOf(get(mail, u"GetDate")), "12/12/2026 11:00:00 AM");
  // Names on disk are in the code page (Windows-1250: a-acute E1, i-acute ED).
  const std::string accented = "\xE1rv\xEDz.txt";
  // Embedded objects go straight into the TempPath folder, and attachments into its attachment
  // subfolder.
  EXPECT_EQ(treeOf(path("pub")), (std::vector<std::string>{"attachment/", "attachment/report 1.bin",
                                                           "attachment/" + accented, "logo.png"}));
  // Each file's contents match the byte run used for that part.
  EXPECT_EQ(fileText(path("pub/logo.png")), byteRun(300, 13, 5));
  EXPECT_EQ(fileText(path("pub/attachment/report 1.bin")), byteRun(1000, 7, 0));
  EXPECT_EQ(fileText(path("pub/attachment/" + accented)), "\xC3\xA1rv\xC3\xADz");

  // Fetched again: the same files are replaced, none added.
  std::ofstream(path("pub/attachment/report 1.bin"), std::ios::binary) << "stale";
  // Fetching again overwrites the stale file with the message's bytes and creates no second copy,
  // so the tree still has 4 entries.
  EXPECT_EQ(textOf(get(mail, u"GetMail", {n(2)})), "Success!");
  EXPECT_EQ(treeOf(path("pub")).size(), 4u);
  EXPECT_EQ(fileText(path("pub/attachment/report 1.bin")), byteRun(1000, 7, 0));
}

TEST_F(EmailFetch, HtmlMessageWithoutAPublishedFolder) {
  // No TempURL: no body and no embedded objects, the attachments still saved and listed.
  Value fresh = newObject("Email");
  get(fresh, u"Server", {s("127.0.0.1:" + settings_["POP3_PORT"])});
  get(fresh, u"UserName", {s("fetch")});
  get(fresh, u"Password", {s(settings_["POP3_PASSWORD"])});
  get(fresh, u"TempPath", {s(path("files"))});
  EXPECT_EQ(textOf(get(fresh, u"GetMail", {n(2)})), "Success!");
  // Without TempURL nothing can be published, so the HTML body comes back empty and the logo is
  // not saved.
  EXPECT_EQ(textOf(get(fresh, u"GetBody")), "");
  EXPECT_EQ(textOf(get(fresh, u"GetAttachs")), "report 1.bin,\xC3\xA1rv\xC3\xADz.txt");
  // Only the attachments are in the folder; there is no logo.png.
  EXPECT_EQ(treeOf(path("files")),
            (std::vector<std::string>{"attachment/", "attachment/report 1.bin", "attachment/\xE1rv\xEDz.txt"}));

  // No TempPath either: nothing is saved anywhere (never below the root).
  Value nowhere = newObject("Email");
  get(nowhere, u"Server", {s("127.0.0.1:" + settings_["POP3_PORT"])});
  get(nowhere, u"UserName", {s("fetch")});
  get(nowhere, u"Password", {s(settings_["POP3_PASSWORD"])});
  get(nowhere, u"TempURL", {s("/mail")});
  EXPECT_EQ(textOf(get(nowhere, u"GetMail", {n(2)})), "Success!");
  EXPECT_EQ(textOf(get(nowhere, u"GetBody")), "");
  EXPECT_EQ(textOf(get(nowhere, u"GetAttachs")), "report 1.bin,\xC3\xA1rv\xC3\xADz.txt");
  // Checked both at the file system root and under the working directory.
  EXPECT_FALSE(std::filesystem::exists("/attachment"));
  EXPECT_FALSE(std::filesystem::exists("attachment"));
}

TEST_F(EmailFetch, HostileNamesStayInsideTheFolder) {
  // A link planted where an attachment will be saved, pointing out of the folder.
  std::filesystem::create_directories(path("pub/attachment"));
  std::ofstream(path("outside.txt")) << "outside";
  // The link stands at the exact name the first attachment of message 3 is saved under.
  std::filesystem::create_symlink(path("outside.txt"), path("pub/attachment/passwd"));

  Value mail = mailbox();
  EXPECT_EQ(textOf(get(mail, u"GetMail", {n(3)})), "Success!");
  // 196 x's plus ".pdf", 200 characters in all.
  const std::string longName = std::string(196, 'x') + ".pdf";
  // The expected names in message order. "attachment7.bin" and "attachment8.bin" carry the
  // positions 7 and 8 that their contents "content 7" and "content 8" also show. The second
  // "passwd" is saved as "passwd (2)".
  const std::vector<std::string> names = {"passwd",          "x.bat",           "y.bat",    "_htaccess",
                                          "run.qjs.txt",     "abc.txt",         "attachment7.bin",
                                          "attachment8.bin", longName,          "passwd (2)"};
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ",") + name;
  EXPECT_EQ(textOf(get(mail, u"GetAttachs")), joined);

  std::vector<std::string> expected = {"outside.txt", "pub/", "pub/attachment/"};
  for (const std::string& name : names) expected.push_back("pub/attachment/" + name);
  std::sort(expected.begin(), expected.end());
  // This covers the whole temporary folder: "passwd" is listed as a plain file, not as a link, and
  // nothing new appears outside pub/attachment.
  EXPECT_EQ(treeOf(dir), expected);
  // The i-th name holds "content i+1", proving each part went to its own name and none overwrote
  // another.
  for (size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(fileText(path("pub/attachment/" + names[i])), "content " + std::to_string(i + 1)) << names[i];
  // The link's target is unchanged, so the save replaced the link instead of writing through it.
  EXPECT_EQ(fileText(path("outside.txt")), "outside");

  // The attachment folder itself a link out of the folder: nothing is written through it.
  std::filesystem::create_directories(path("elsewhere"));
  std::filesystem::create_directories(path("pub2"));
  // This time the attachment folder itself is a link into "elsewhere".
  std::filesystem::create_directory_symlink(path("elsewhere"), path("pub2/attachment"));
  get(mail, u"TempPath", {s(path("pub2"))});
  EXPECT_EQ(textOf(get(mail, u"GetMail", {n(3)})), "Success!");
  EXPECT_EQ(textOf(get(mail, u"GetAttachs")), joined);
  // The fetch still succeeds and lists every name, but no file was written through the linked
  // folder.
  EXPECT_TRUE(std::filesystem::is_empty(path("elsewhere")));
}

TEST_F(EmailFetch, MalformedMessageAndFailures) {
  Value mail = mailbox();
  // Message 1 is fetched first so its fields are the baseline that the failures below must leave
  // unchanged.
  EXPECT_EQ(textOf(get(mail, u"GetMail", {n(1)})), "Success!");
  const std::string first = fetched(mail);

  // What cannot be read is taken as it stands; an unreadable date keeps the last one.
  EXPECT_EQ(textOf(get(mail, u"GetMail", {n(4)})), "Success!");
  // Message 4 has no Message-ID, a broken encoded word in From kept as it stands, and no To. Its
  // Subject is decoded where it can be, the Date is still message 1's, the size is its own, and
  // there are no attachments or body.
  EXPECT_EQ(fetched(mail), "\n=?UTF-8?B?broken\n\ncaf\xC3\xA9 and bad=ZZ\n12/12/2026 8:30:15 AM\n" +
                               std::to_string(std::filesystem::file_size(kMailboxDir + "4-malformed.eml")) + "\n4\n\n\n");
  // Refetched so the fields hold message 1 again, matching first.
  EXPECT_EQ(textOf(get(mail, u"GetMail", {n(1)})), "Success!");

  // Failures answer with the error text and leave the fields as they were.
  struct Case {
    const char* user;
    const char* password;  // nullptr: the right one
    int16_t number;
    std::string result;
  };
  // Numbers 9 and 0 reach the server, whose -ERR maps to 1008 with the reply appended. The wrong
  // password gives 213. The empty mailbox answers with its text, and the fields still match the
  // baseline.
  const Case cases[] = {
      {"fetch", nullptr, 9, "Weird server reply, Error #1008\r\nServer responded: -ERR There's no message 9."},
      {"fetch", nullptr, 0, "Weird server reply, Error #1008\r\nServer responded: -ERR There's no message 0."},
      {"fetch", "wrong", 1, "Wrong password or username, Error #213\r\nServer responded: -ERR [AUTH] Authentication failed."},
      {"empty", nullptr, 1, "Mailbox is empty"},
  };
  // Both UserName and Password are set in every case, so no earlier case's login carries over.
  for (const Case& c : cases) {
    get(mail, u"UserName", {s(c.user)});
    get(mail, u"Password", {s(c.password ? c.password : settings_["POP3_PASSWORD"])});
    EXPECT_EQ(textOf(get(mail, u"GetMail", {n(c.number)})), c.result) << c.user << " " << c.number;
    // Every failure leaves all fields as message 1 left them.
    EXPECT_EQ(fetched(mail), first) << c.user << " " << c.number;
    EXPECT_TRUE(get(mail, u"DisplayErrorPop3", {Value()}).isEmpty());
  }
  get(mail, u"Server", {s("127.0.0.1:1")});
  EXPECT_EQ(textOf(get(mail, u"GetMail", {n(1)})), "No such IP or POP3 service is not available, Error #4");
  // As with SSL, 40000 does not fit the message number and raises overflow instead of returning a
  // text.
  EXPECT_EQ(errorOf([&] { get(mail, u"GetMail", {Value::long_(40000)}); }), vbs::errOverflow);
}

TEST_F(EmailFetch, SecurityStepAfterGetMailUsesThePop3Table) {
  // The GetMail makes the object's mailer a POP3 one, which PrepareMailerForSSL then configures.
  Value mail = mailbox();
  EXPECT_EQ(textOf(get(mail, u"GetMail", {n(1)})), "Success!");
  get(mail, u"Server", {s("mail.example.com")});
  struct Case {
    int16_t ssl;
    uint16_t port;
    MailSecurity security;
  };
  // The server text has no port, so each SSL value shows the POP3 table's port: 1 and 7 give TLS
  // from the start on 995, 4 gives STARTTLS on 110, and 0 gives plain 110.
  for (const Case& c : {Case{1, 995, MailSecurity::ImplicitTls}, Case{4, 110, MailSecurity::StartTls},
                        Case{0, 110, MailSecurity::None}, Case{7, 995, MailSecurity::ImplicitTls}}) {
    get(mail, u"SSL", {n(c.ssl)});
    EXPECT_TRUE(get(mail, u"PrepareMailerForSSL").isEmpty());
    // emailMailerServer reads the server that the step member set on the object's current mailer;
    // the Value must hold a host object for the cast.
    const platform::MailServer* server = zezo::emailMailerServer(*static_cast<vbs::HostObject*>(mail.obj()));
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->host, "mail.example.com");
    EXPECT_EQ(server->port, c.port) << c.ssl;
    EXPECT_EQ(server->security, c.security) << c.ssl;
  }
  // After a Sending the same step takes the SMTP table.
  get(mail, u"Server", {s("127.0.0.1:1")});
  get(mail, u"From", {s("a@example.com")});
  get(mail, u"MailTo", {s("b@example.com")});
  get(mail, u"Sending");
  get(mail, u"Server", {s("mail.example.com")});
  get(mail, u"SSL", {n(1)});
  get(mail, u"PrepareMailerForSSL");
  // The Sending to port 1 fails, but it leaves an SMTP mailer, so SSL 1 now gives STARTTLS on 587.
  const platform::MailServer* server = zezo::emailMailerServer(*static_cast<vbs::HostObject*>(mail.obj()));
  ASSERT_NE(server, nullptr);
  EXPECT_EQ(server->port, 587);
  EXPECT_EQ(server->security, MailSecurity::StartTls);
}

TEST_F(EmailFetch, TlsSessionsWithTheConfiguredAuthority) {
  // The test authority is trusted only from here until setConfiguration restores the saved
  // configuration below.
  trustTestAuthority();
  // POP3 with TLS from the start and with STARTTLS.
  Value implicit = mailbox("fetch", 2, "POP3S_PORT");
  // TLS from the start on the POP3S port; the fetch mailbox holds 4 messages.
  EXPECT_EQ(textOf(get(implicit, u"GetMails")), "4");
  EXPECT_EQ(textOf(get(implicit, u"GetMail", {n(1)})), "Success!");
  EXPECT_EQ(textOf(get(implicit, u"GetMessageID")), "<plain-1@example.com>");
  Value startTls = mailbox("fetch", 4, "POP3_PORT");
  EXPECT_EQ(textOf(get(startTls, u"Check")), "ok");
  EXPECT_EQ(textOf(get(startTls, u"GetMail", {n(2)})), "Success!");
  // The STARTTLS session also saved message 2's attachment under the fixture's pub folder.
  EXPECT_EQ(fileText(path("pub/attachment/report 1.bin")), byteRun(1000, 7, 0));

  // SMTP with STARTTLS.
  const std::map<std::string, std::string> smtp = serviceSettings("smtpfixture.env");
  // at() throws when the key is missing, which ends the test with an error instead of sending to
  // an empty port.
  ASSERT_FALSE(smtp.at("SMTP_TLS_PORT").empty());
  Value sender = newObject("Email");
  get(sender, u"Server", {s("127.0.0.1:" + smtp.at("SMTP_TLS_PORT"))});
  get(sender, u"SSL", {n(1)});
  get(sender, u"From", {s("form@tls.example")});
  get(sender, u"MailTo", {s("desk@tls.example")});
  get(sender, u"Body", {s("<p>over TLS</p>")});
  // SSL 1 on SMTP is STARTTLS, which this port offers.
  EXPECT_EQ(textOf(get(sender, u"Sending")), "Success!");

  // Certificates are still verified: a self-signed one is refused.
  const std::string tlsUrl = fileText(std::string(getenv("ZEZO_SERVICES_DIR") ? getenv("ZEZO_SERVICES_DIR")
                                                                               : "/tmp/zezo-services") +
                                      "/httpfixture-tls.url");
  // A missing URL file reads as "" and fails this check.
  ASSERT_EQ(tlsUrl.rfind("https://127.0.0.1:", 0), 0u) << "the test HTTP server is not running";
  Value selfSigned = mailbox("fetch", 2);
  get(selfSigned, u"Server", {s(tlsUrl.substr(8, tlsUrl.find_last_not_of("\r\n") - 7))});
  // The configured authority does not cover this self-signed certificate, so both calls fail at
  // the handshake with no server reply.
  EXPECT_EQ(textOf(get(selfSigned, u"GetMails")), "SSL peer certificate or SSH remote key was not OK, Error #1060");
  EXPECT_EQ(textOf(get(selfSigned, u"GetMail", {n(1)})),
            "SSL peer certificate or SSH remote key was not OK, Error #1060");

  // Without the setting the test authority is not trusted.
  zezo::setConfiguration(savedConfiguration_);
  // A new mailbox object is made after the restore, so the result reflects the default trust.
  EXPECT_EQ(textOf(get(mailbox("fetch", 2, "POP3S_PORT"), u"GetMails")),
            "SSL peer certificate or SSH remote key was not OK, Error #1060");
  get(sender, u"Server", {s("127.0.0.1:" + smtp.at("SMTP_TLS_PORT"))});
  // Only the start is compared, since a server reply may follow; the Server is set again before
  // this Sending.
  EXPECT_EQ(textOf(get(sender, u"Sending")).rfind("SSL peer certificate or SSH remote key was not OK, Error #1060", 0),
            0u);
}
