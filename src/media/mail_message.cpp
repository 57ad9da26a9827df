/*
 * Builds the raw MIME text of one outgoing mail from an OutgoingMail. Header values pass through
 * headerText or addressHeaderText, which turn CR and LF into blanks and non-ASCII text into UTF-8
 * Base64 encoded words. The HTML body is always Base64 in 76-character lines. With an attachment,
 * the message becomes multipart/mixed around the caller's boundary. mailDateNow and randomToken
 * supply values for Date, Message-ID and the boundary.
 */
#include "media/mail_message.h"


#include <ctime>
#include <random>

#include "interpreter/base64_codec.h"

namespace zezo {

namespace {

bool isAscii(const std::string& text) {
  for (unsigned char c : text)
    if (c >= 0x80) return false;
  return true;
}

std::string withoutLineBreaks(const std::string& value) {
  std::string clean = value;
  for (char& c : clean)
    if (c == '\r' || c == '\n') c = ' ';
  return clean;
}

// Encoded words of at most 45 bytes of text each (60 Base64 characters, well
// inside the 75 allowed), never splitting a UTF-8 sequence.
std::string encodedWords(const std::string& text) {
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = std::min(text.size(), start + 45);
    while (end < text.size() && end > start + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // CR LF followed by a blank folds the header, so each encoded word continues the same header
    // line.
    if (!out.empty()) out += "\r\n ";
    out += "=?UTF-8?B?" + base64EncodeBytes(std::string_view(text).substr(start, end - start)) + "?=";
    start = end;
  }
  return out;
}

// Base64 in lines of 76 characters, each ending in CR LF.
std::string base64Lines(const std::string& bytes) {
  const std::string encoded = base64EncodeBytes(bytes);
  std::string out;
  // For example, 100 encoded characters give a line of 76 and a line of 24, each with CR LF. Empty
  // bytes give an empty string.
  for (size_t i = 0; i < encoded.size(); i += 76) out += encoded.substr(i, 76) + "\r\n";
  return out;
}

// A file name as a quoted parameter value: quotes and backslashes escaped,
// non-ASCII names as encoded words (what mail readers accept most widely).
std::string fileNameParameter(const std::string& name) {
  const std::string clean = withoutLineBreaks(name);
  // Encoded words hold only Base64 characters and markers, so they need no backslash escaping
  // inside the quotes.
  if (!isAscii(clean)) return "\"" + encodedWords(clean) + "\"";
  std::string quoted = "\"";
  for (char c : clean) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string headerText(const std::string& value) {
  const std::string clean = withoutLineBreaks(value);
  return isAscii(clean) ? clean : encodedWords(clean);
}

std::string addressHeaderText(const std::string& value) {
  const std::string clean = withoutLineBreaks(value);
  if (isAscii(clean)) return clean;
  const size_t open = clean.find('<');
  // Non-ASCII text with no "<" is returned unencoded.
  if (open == std::string::npos) return clean;  // a bare address stays as it is
  std::string name = clean.substr(0, open);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // Surrounding quotes are dropped before encoding. For "Zoë " <z@x> this encodes Zoë and appends
  // " <z@x>" unchanged.
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  return encodedWords(name) + " " + clean.substr(open);
}

std::string composeMessage(const OutgoingMail& mail) {
  std::string m;
  m += "Date: " + mail.date + "\r\n";
  m += "From: " + addressHeaderText(mail.from) + "\r\n";
  m += "To: " + addressHeaderText(mail.to) + "\r\n";
  if (!mail.replyTo.empty()) m += "Reply-To: " + addressHeaderText(mail.replyTo) + "\r\n";
  m += "Subject: " + headerText(mail.subject) + "\r\n";
  m += "Message-ID: <" + mail.messageId + ">\r\n";
  m += "Organization: " + headerText(mail.organization) + "\r\n";
  m += "MIME-Version: 1.0\r\n";
  const std::string bodyPart =
      "Content-Type: text/html; charset=UTF-8\r\n"
      "Content-Transfer-Encoding: base64\r\n"
      "\r\n" +
      base64Lines(mail.htmlBody);
  // Without an attachment, the body part's headers join the top headers directly, making a
  // single-part message.
  if (!mail.hasAttachment) return m + bodyPart;
  m += "Content-Type: multipart/mixed; boundary=\"" + mail.boundary + "\"\r\n";
  m += "\r\n";
  // bodyPart ends in CR LF (from base64Lines, or from its blank line when the body is empty), so
  // the next delimiter starts a line.
  m += "--" + mail.boundary + "\r\n" + bodyPart;
  m += "--" + mail.boundary + "\r\n";
  // The same quoted value serves both the name and the filename parameters.
  const std::string name = fileNameParameter(mail.attachmentName);
  m += "Content-Type: application/octet-stream; name=" + name + "\r\n";
  m += "Content-Transfer-Encoding: base64\r\n";
  m += "Content-Disposition: attachment; filename=" + name + "\r\n";
  m += "\r\n";
  m += base64Lines(mail.attachmentBytes);
  m += "--" + mail.boundary + "--\r\n";
  return m;
}

std::string mailDateNow() {
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is in seconds east of UTC. For example, -19800 becomes -330 minutes, magnitude 330,
  // and the text is "-0530".
  const long offset = local.tm_gmtoff / 60;
  const long magnitude = offset < 0 ? -offset : offset;
  char text[64];
  snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", days[local.tm_wday], local.tm_mday,
           months[local.tm_mon], local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec,
           offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  return text;
}

std::string randomToken() {
  unsigned char bytes[12];
  std::random_device device;
  // Only the low 8 bits of each random_device value are kept.
  for (unsigned char& b : bytes) b = static_cast<unsigned char>(device());
  static const char digits[] = "0123456789abcdef";
  std::string token;
  for (unsigned char b : bytes) {
    // Each byte gives two lowercase hex digits, so the token is 24 characters.
    token += digits[b >> 4];
    token += digits[b & 15];
  }
  return token;
}

}  // namespace zezo
