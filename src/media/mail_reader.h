// A fetched message read into what Email.GetMail gives a page: the header
// texts, the body (plain text or HTML), the objects the HTML shows by
// Content-ID and the attached files. The reader takes any bytes: a header,
// boundary or encoding it cannot read is taken as it stands, nesting and
// part counts are bounded, and file names are made safe to save under.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zezo {

// An attached file or an object embedded in the HTML body.
struct MailPart {
  std::u16string fileName;  // safe to save under (safeMailFileName), unique within its list
  std::string contentId;    // without the angle brackets; "" when none
  std::string bytes;        // the decoded content
};

struct FetchedMail {
  // Header texts, encoded words decoded; "" when the header is missing.
  std::u16string messageId, from, to, subject, date;
  size_t size = 0;       // bytes of the whole message
  int bodyFormat = 0;    // 0 plain text, 1 HTML
  std::u16string body;   // the text of the body part, transfer encoding and charset decoded
  std::vector<MailPart> embedded;
  std::vector<MailPart> attachments;
};

// Nesting of multiparts beyond this is kept as one opaque part.
constexpr int kMostMailNesting = 16;
// Parts beyond this many are not read.
constexpr size_t kMostMailParts = 1000;

FetchedMail readMail(std::string_view raw);

// A header value with its encoded words ("=?UTF-8?B?...?=") decoded. Bytes
// outside encoded words are UTF-8 when they read as UTF-8, else Latin-1.
std::u16string decodeHeaderText(std::string_view value);

// Bytes in a named charset as text; an unknown charset reads as UTF-8 when
// the bytes are UTF-8, else as Windows-1252.
std::u16string decodeCharset(std::string_view bytes, std::string_view charset);

// The moment of a Date header value ("Sat, 12 Dec 2026 10:00:00 +0100") as
// a date serial in the local time zone; nothing when it is not a date.
std::optional<double> mailDateSerial(std::string_view text);

// A file name from a message as a name to save under in one folder: the
// last path component (after "/" or "\"), control characters dropped,
// characters the active code page lacks (names on disk are in it) as "_",
// blanks trimmed, a leading "." turned into "_", at most 200 UTF-8 bytes
// (the extension kept), and ".txt" added to the endings that run as pages.
// fallback when nothing usable is left.
std::u16string safeMailFileName(std::u16string_view name, std::u16string_view fallback);

// The HTML with every "cid:" reference to an embedded part replaced by
// baseUrl followed by the part's file name (its code page bytes
// percent-encoded, as the name stands on disk).
std::u16string htmlWithLocalObjects(std::u16string_view html, const std::vector<MailPart>& embedded,
                                    std::u16string_view baseUrl);

}  // namespace zezo
