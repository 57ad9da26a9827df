// The outgoing message of Email.Sending as MIME text: an HTML body, and one
// attached file when there is one. Every text is UTF-8; lines end in CR LF.
#pragma once

#include <string>

namespace zezo {

struct OutgoingMail {
  std::string from, to, replyTo, subject, htmlBody;
  std::string organization;
  std::string date;       // the Date header value
  std::string messageId;  // without the angle brackets
  std::string boundary;   // used only with an attachment
  bool hasAttachment = false;
  std::string attachmentName;  // the file's own name, without folders
  std::string attachmentBytes;
};

std::string composeMessage(const OutgoingMail& mail);

// A header value as it may stand in a header: CR and LF (which would start
// a header of the sender's choosing) become blanks; non-ASCII text becomes
// encoded words ("=?UTF-8?B?...?="). For address headers only the
// display name before "<" is encoded.
std::string headerText(const std::string& value);
std::string addressHeaderText(const std::string& value);

// The current time as a Date header value ("Sun, 13 Dec 2026 09:30:13 +0000").
std::string mailDateNow();

// A unique id for Message-ID and a boundary, from random bytes.
std::string randomToken();

}  // namespace zezo
