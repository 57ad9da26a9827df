// The reader of fetched messages: header words and charsets, dates, the
// part tree (bodies, embedded objects, attachments), hostile structure and
// names, and the HTML pointed at the saved objects.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "media/mail_reader.h"
#include "media_test_util.h"
#include "vbscript/convert.h"
#include "vbscript/text.h"

namespace {

using zezo::FetchedMail;
using zezo::readMail;

// Test results are compared as UTF-8 so that gtest can print them.
std::string utf8(const std::u16string& text) { return vbs::toUtf8(text); }

// Names are kept in part order, so the comparisons below also check the order and numbering of
// parts.
std::vector<std::string> namesOf(const std::vector<zezo::MailPart>& parts) {
  std::vector<std::string> names;
  for (const zezo::MailPart& p : parts) names.push_back(utf8(p.fileName));
  return names;
}

// The cases show how decodeHeaderText handles encoded words. Blanks between two encoded words are
// dropped, and their bytes are joined before decoding, so a character split over two words comes
// out whole; blanks next to plain text stay. A language tag after '*' is ignored. An unknown
// charset still decodes E9 as U+00E9. A bad escape is kept as written, and a malformed word stays
// literal. Raw bytes that are not UTF-8 are read one byte per character.
TEST(MailReader, HeaderWordsAndCharsets) {
  struct Case {
    const char* value;
    const char* text;  // UTF-8
  };
  const Case cases[] = {
      {"plain text", "plain text"},
      {"=?UTF-8?B?w4FybWlu?= <a@x.org>", "\xC3\x81rmin <a@x.org>"},
      {"=?utf-8?q?caf=C3=A9_au_lait?=", "caf\xC3\xA9 au lait"},
      // Blanks between adjacent words go; a character split over two words joins.
      {"=?UTF-8?B?w4E=?= =?UTF-8?B?w4E=?=", "\xC3\x81\xC3\x81"},
      {"=?UTF-8?Q?=C3?=\r\n =?UTF-8?Q?=81?=", "\xC3\x81"},
      {"a =?UTF-8?Q?b?= c", "a b c"},
      {"=?ISO-8859-2?Q?=D5r=F6k?=", "\xC5\x90r\xC3\xB6k"},
      {"=?windows-1250?Q?=9Ekolsk=FD?=", "\xC5\xBEkolsk\xC3\xBD"},
      {"=?ISO-8859-1*en?Q?=E9t=E9?=", "\xC3\xA9t\xC3\xA9"},
      // Unknown charsets, broken words and raw bytes never fail.
      {"=?X-UNKNOWN?Q?caf=E9?=", "caf\xC3\xA9"},
      {"=?UTF-8?Q?bad=ZZ?=", "bad=ZZ"},
      {"=?UTF-8?B?broken", "=?UTF-8?B?broken"},
      {"=?UTF-8?X?abc?=", "=?UTF-8?X?abc?="},
      {"=?UTF-8?Q?a?b?=", "=?UTF-8?Q?a?b?="},   // no "?" inside the text
      {"=?UTF-8?Q?a\tb?=", "=?UTF-8?Q?a\tb?="},  // nor blanks
      {"=?" "?=", "=?" "?="},
      {"raw \xC3\xA9 utf-8", "raw \xC3\xA9 utf-8"},
      {"raw \xE9 latin", "raw \xC3\xA9 latin"},
      {"=?UTF-8?B?/w==?=", "\xEF\xBF\xBD"},  // a lone 0xFF
  };
  for (const Case& c : cases) EXPECT_EQ(utf8(zezo::decodeHeaderText(c.value)), c.text) << c.value;
  // decodeCharset decodes bytes through the named code page. An invalid UTF-8 byte becomes U+FFFD.
  EXPECT_EQ(utf8(zezo::decodeCharset("\x8A\xE8", "windows-1250")), "\xC5\xA0\xC4\x8D");
  EXPECT_EQ(utf8(zezo::decodeCharset("\x80", "utf-8")), "\xEF\xBF\xBD");
  // A byte the charset lacks becomes U+FFFD and the rest goes on.
  EXPECT_EQ(utf8(zezo::decodeCharset("a\xFFz", "shift_jis")), "a\xEF\xBF\xBDz");
}

TEST(MailReader, DatesAsMomentsInTheLocalZone) {
  // The zone is set to UTC for this test's scope, so makeDate's local moment and the UTC-converted
  // mail date can be compared directly.
  const media_test::TimeZoneForTest utc("UTC");
  struct Case {
    const char* text;
    int year, month, day, hour, minute, second;
  };
  // Each date is converted to UTC: 10:30 +0200 gives 08:30, and 10:30 -0130 gives 12:00. EST adds
  // five hours, which carries 2029-12-31 23:59:59 into the next year. Two-digit years 99 and 04
  // become 1999 and 2004. A missing blank after the comma, a full month name and a trailing
  // "(UTC)" are accepted.
  const Case cases[] = {
      {"Sat, 12 Dec 2026 10:30:15 +0200", 2026, 12, 12, 8, 30, 15},
      {"12 Dec 2026 10:30 -0130", 2026, 12, 12, 12, 0, 0},
      {"Thu, 1 Jan 1970 00:00:00 GMT", 1970, 1, 1, 0, 0, 0},
      {"Mon, 31 Dec 2029 23:59:59 EST", 2030, 1, 1, 4, 59, 59},
      {"Fri, 5 Mar 99 01:02:03 +0000 (UTC)", 1999, 3, 5, 1, 2, 3},
      {"Fri, 5 Mar 04 01:02:03 +0000", 2004, 3, 5, 1, 2, 3},
      {"Fri,5 march 2004 01:02:03 +0000", 2004, 3, 5, 1, 2, 3},
      {"Fri, 5 Mar 2004 01:02:03 XYZ", 2004, 3, 5, 1, 2, 3},  // an unknown zone counts as UTC
  };
  for (const Case& c : cases) {
    const std::optional<double> serial = zezo::mailDateSerial(c.text);
    ASSERT_TRUE(serial) << c.text;
    EXPECT_EQ(*serial, *vbs::makeDate(c.year, c.month, c.day, c.hour, c.minute, c.second)) << c.text;
  }
  // Each of these returns no value: an out-of-range day, month, hour or minute, a missing minute,
  // a five-digit year, or a date wrapped in parentheses.
  for (const char* bad : {"", "not a date", "Sat, 12 Dec", "32 Dec 2026 10:00:00 +0000", "12 Foo 2026 10:00 +0000",
                          "12 Dec 2026 25:00 +0000", "12 Dec 2026 10:61 +0000", "12 Dec 2026 10 +0000",
                          "12 Dec 20266 10:00 +0000", "(12 Dec 2026 10:00 +0000)"})
    EXPECT_FALSE(zezo::mailDateSerial(bad)) << bad;
}

// safeMailFileName keeps only the last component after '/' or '\'. Empty, blank or dots-only names
// give the fallback, and a leading dot becomes '_'. It trims blanks and drops control characters,
// including NUL and U+0085. It appends ".txt" to the two script extensions whatever their case.
// Characters outside the code page become '_', one per UTF-16 unit, so a surrogate pair gives
// "__".
TEST(MailReader, FileNamesAreMadeSafeToSaveUnder) {
  struct Case {
    std::u16string name;
    const char* safe;
  };
  const Case cases[] = {
      {u"report.pdf", "report.pdf"},
      {u"../../etc/passwd", "passwd"},
      {u"..\\..\\x.bat", "x.bat"},
      {u"/tmp/a.txt", "a.txt"},
      {u"C:\\Users\\x\\b.doc", "b.doc"},
      {u"dir/", "fallback.bin"},
      {u"", "fallback.bin"},
      {u"   ", "fallback.bin"},
      {u".", "fallback.bin"},
      {u"..", "fallback.bin"},
      {u"...", "fallback.bin"},
      {u".htaccess", "_htaccess"},
      {u"  spaced name.txt  ", "spaced name.txt"},
      {std::u16string(u"a\u0001b\0c\u007f\u0085d.txt", 12), "abcd.txt"},
      {u"line\r\nbreak.txt", "linebreak.txt"},
      {u"page.qjs", "page.qjs.txt"},
      {u"PAGE.KvtScript", "PAGE.KvtScript.txt"},
      {u"\u00e1rv\u00edz.txt", "\xC3\xA1rv\xC3\xADz.txt"},
      {u"\u4e2d\u6587.txt", "__.txt"},          // characters the code page lacks
      {u"\U0001F600.png", "__.png"},             // a pair of halves, both replaced
  };
  for (const Case& c : cases) EXPECT_EQ(utf8(zezo::safeMailFileName(c.name, u"fallback.bin")), c.safe) << utf8(c.name);

  // Long names keep their extension within 200 bytes of UTF-8.
  const std::u16string longName = std::u16string(300, u'x') + u".pdf";
  // The name is cut to 196 'x' so that the name plus ".pdf" is exactly 200 bytes.
  EXPECT_EQ(utf8(zezo::safeMailFileName(longName, u"f")), std::string(196, 'x') + ".pdf");
  // 150 two-byte characters make 300 bytes. The cut must keep ".txt", stay within 200 bytes, and
  // end on a whole character, which the UTF-8 round trip checks.
  const std::u16string accented = std::u16string(150, u'\u00e9') + u".txt";  // 2 bytes each
  const std::string cut = utf8(zezo::safeMailFileName(accented, u"f"));
  EXPECT_LE(cut.size(), 200u);
  EXPECT_EQ(cut.substr(cut.size() - 4), ".txt");
  EXPECT_EQ(vbs::toUtf8(vbs::fromUtf8(cut)), cut);  // no character cut in half
}

// A CR is put before every LF without checking for one already there, so inputs must use bare LFs.
std::string crlf(std::string text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

TEST(MailReader, BodiesOfTheCommonShapes) {
  struct Case {
    const char* name;
    std::string message;
    int format;
    const char* body;
    std::vector<std::string> attachments;
  };
  // bodyFormat is 1 for an HTML body and 0 otherwise. A quoted-printable soft break joins lines,
  // and the final "=" drops the last line end. Base64 skips non-alphabet noise such as "!!". A
  // body part loses the line end before its boundary. Unnamed attachments are numbered by their
  // place among attachments, with an extension from their type, so the second text part in the
  // mixed case becomes attachment2.txt.
  const Case cases[] = {
      {"no MIME headers", "Subject: x\n\nline 1\nline 2\n", 0, "line 1\nline 2\n", {}},
      {"LF line ends", "Subject: x\nContent-Type: text/plain\n\nhello\n", 0, "hello\n", {}},
      {"quoted-printable", "Content-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: quoted-printable\n\n"
                           "caf=C3=A9 soft=\nbreak =3D end=\n",
       0, "caf\xC3\xA9 softbreak = end", {}},
      {"base64 with noise", "Content-Type: text/html\nContent-Transfer-Encoding: BASE64\n\nPGI+eDwv!!Yj4=\n", 1,
       "<b>x</b>", {}},
      {"alternative prefers HTML",
       "Content-Type: multipart/alternative; boundary=b\n\n--b\nContent-Type: text/plain\n\nplain\n--b\n"
       "Content-Type: text/html\n\n<p>html</p>\n--b--\n",
       1, "<p>html</p>", {}},
      {"alternative without HTML",
       "Content-Type: multipart/alternative; boundary=b\n\n--b\nContent-Type: text/plain\n\nplain\n--b\n"
       "Content-Type: text/enriched\n\nrich\n--b--\n",
       0, "plain", {}},
      {"mixed: first text is the body",
       "Content-Type: multipart/mixed; boundary=\"b b\"\n\npreamble\n--b b\n\nbody text\n--b b\n"
       "Content-Type: application/pdf; name=a.pdf\n\n%PDF\n--b b\nContent-Type: text/plain\n\nsecond text\n--b b--\nepilogue\n",
       0, "body text", {"a.pdf", "attachment2.txt"}},
      {"text attachment is not the body",
       "Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: text/plain\nContent-Disposition: attachment\n\n"
       "notes\n--b\nContent-Type: text/html\n\n<i>body</i>\n--b--\n",
       1, "<i>body</i>", {"attachment1.txt"}},
      {"missing closing boundary",
       "Content-Type: multipart/mixed; boundary=b\n\n--b\n\nbody\n--b\nContent-Type: image/gif\n\nGIF89a",
       0, "body", {"attachment1.gif"}},
      {"boundary inside a line is text",
       "Content-Type: multipart/mixed; boundary=b\n\n--b\n\nsee --b here\n--b--\n", 0, "see --b here", {}},
      {"multipart without its boundary parameter", "Content-Type: multipart/mixed\n\n--x\n\ntext\n", 0, "--x\n\ntext\n", {}},
      {"no parts at all", "Content-Type: multipart/mixed; boundary=never\n\nnothing\n", 0, "", {}},
      {"bad type is plain text", "Content-Type: garbage\n\ntext", 0, "text", {}},
      {"only an attachment", "Content-Type: application/zip; name=\"a.zip\"\n\nPK", 0, "", {"a.zip"}},
      {"forwarded message", "Content-Type: multipart/mixed; boundary=b\n\n--b\n\nsee below\n--b\nContent-Type: message/rfc822\n\n"
                            "Subject: old\n\nold body\n--b--\n",
       0, "see below", {"attachment1.eml"}},
      {"rfc2231 name in pieces",
       "Content-Type: multipart/mixed; boundary=b\n\n--b\n\nx\n--b\nContent-Disposition: attachment;\n"
       " filename*0*=UTF-8''%C3%A1r; filename*1=\"v.txt\"\n\ndata\n--b--\n",
       0, "x", {"\xC3\xA1rv.txt"}},
      {"same name twice",
       "Content-Type: multipart/mixed; boundary=b\n\n--b\n\nx\n--b\nContent-Type: a/b; name=r.txt\n\n1\n--b\n"
       "Content-Type: a/b; name=r.txt\n\n2\n--b\nContent-Type: a/b; name=r\n\n3\n--b\nContent-Type: a/b; name=r\n\n4\n--b--\n",
       0, "x", {"r.txt", "r (2).txt", "r", "r (2)"}},
  };
  for (const Case& c : cases) {
    // The same message with LF and with CR LF line ends; the body keeps the
    // message's own.
    for (bool withCr : {false, true}) {
      // The size is the raw length in both forms, and the body keeps CR LF when the message has
      // it.
      const std::string message = withCr ? crlf(c.message) : c.message;
      const FetchedMail mail = readMail(message);
      EXPECT_EQ(mail.size, message.size()) << c.name;
      EXPECT_EQ(mail.bodyFormat, c.format) << c.name;
      EXPECT_EQ(utf8(mail.body), withCr ? crlf(c.body) : c.body) << c.name << (withCr ? " (CR LF)" : "");
      EXPECT_EQ(namesOf(mail.attachments), c.attachments) << c.name;
    }
  }
}

TEST(MailReader, AttachmentBytesAndEmbeddedObjects) {
  // Inside multipart/related, the HTML root becomes the body. Parts with a Content-ID are
  // embedded, named after their own name or "embeddedN" with a type extension. The GIF without an
  // ID goes to the attachments instead. Content IDs are stored without angle brackets, and base64
  // parts are stored decoded.
  const std::string message =
      "From: a@x.org\nMessage-ID: <id-1@x.org>\nContent-Type: multipart/mixed; boundary=outer\n\n"
      "--outer\nContent-Type: multipart/related; boundary=rel; start=\"<root@x>\"\n\n"
      "--rel\nContent-Type: image/png\nContent-ID: <pic@x>\nContent-Transfer-Encoding: base64\n\nAAEC/w==\n"
      "--rel\nContent-Type: text/html\nContent-ID: <root@x>\n\n<img src=\"cid:pic@x\"><img src='CID:pic%40x'>\n"
      "--rel\nContent-Type: image/gif; name=\"b.gif\"\nContent-ID: <b@x>\n\nGIF\n"
      "--rel\nContent-Type: image/gif\n\nno id\n--rel--\n"
      "--outer\nContent-Type: application/octet-stream; name=\"data.bin\"\nContent-Transfer-Encoding: base64\n\n"
      "AP8ACg0=\n--outer--\n";
  const FetchedMail mail = readMail(message);
  EXPECT_EQ(utf8(mail.messageId), "<id-1@x.org>");
  EXPECT_EQ(mail.bodyFormat, 1);
  ASSERT_EQ(namesOf(mail.embedded), (std::vector<std::string>{"embedded1.png", "b.gif"}));
  EXPECT_EQ(mail.embedded[0].contentId, "pic@x");
  EXPECT_EQ(mail.embedded[0].bytes, std::string("\x00\x01\x02\xFF", 4));
  EXPECT_EQ(mail.embedded[1].bytes, "GIF");
  ASSERT_EQ(namesOf(mail.attachments), (std::vector<std::string>{"attachment1.gif", "data.bin"}));
  EXPECT_EQ(mail.attachments[1].bytes, std::string("\x00\xFF\x00\n\r", 5));
  // The "cid:" prefix matches in any case, and the id is percent-decoded, so "pic%40x" finds
  // "pic@x". Both quote styles are rewritten.
  EXPECT_EQ(utf8(zezo::htmlWithLocalObjects(mail.body, mail.embedded, u"/mail/")),
            "<img src=\"/mail/embedded1.png\"><img src='/mail/embedded1.png'>");
}

TEST(MailReader, HtmlPointsAtTheSavedObjects) {
  std::vector<zezo::MailPart> parts(2);
  parts[0].fileName = u"my logo (1).png";
  parts[0].contentId = "logo@x";
  parts[1].fileName = u"\u00e1.gif";
  parts[1].contentId = "a";
  // The file name is percent-encoded, spaces and parentheses included. 'á' comes out as the single
  // byte %E1, not as UTF-8. An id ends at ')', and an unknown id or an empty "cid:" is left alone.
  EXPECT_EQ(utf8(zezo::htmlWithLocalObjects(u"<img src=\"cid:logo@x\"> cid:a) cid:unknown \"cid:\" cid:a", parts,
                                            u"http://h/m/")),
            "<img src=\"http://h/m/my%20logo%20%281%29.png\"> http://h/m/%E1.gif) cid:unknown \"cid:\" http://h/m/%E1.gif");
}

TEST(MailReader, HostileStructureIsBounded) {
  // Multiparts nested far deeper than the limit: read to the limit, no crash.
  std::string deep;
  // 5000 nested levels, each opening the next inside its first part.
  for (int i = 0; i < 5000; ++i) deep += "Content-Type: multipart/mixed; boundary=b" + std::to_string(i) + "\n\n--b" +
                                         std::to_string(i) + "\n";
  deep += "Content-Type: text/plain\n\ninnermost\n";
  const FetchedMail nested = readMail(deep);
  // No text body is found before the limit. The level past it becomes one attachment holding the
  // rest of the message, "innermost" included.
  EXPECT_EQ(utf8(nested.body), "");
  ASSERT_EQ(nested.attachments.size(), 1u);  // the level past the limit, kept whole
  EXPECT_NE(nested.attachments[0].bytes.find("innermost"), std::string::npos);

  // Many parts: only the first ones are read.
  std::string many = "Content-Type: multipart/mixed; boundary=b\n\n";
  for (int i = 0; i < 5000; ++i) many += "--b\nContent-Type: a/b\n\nx\n";
  // Reading stops at the part limit, so 5000 parts yield kMostMailParts - 1 attachments.
  EXPECT_EQ(readMail(many).attachments.size(), zezo::kMostMailParts - 1);

  // Many parts of one name get numbers in turn, past a name that holds a number already.
  std::string sameName = "Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: a/b; name=\"a (3).txt\"\n\nx\n";
  // The first part holds "a (3).txt", so the numbered copies go 2, 4, 5, and on. 900 further
  // copies end at "a (901).txt", because number 3 is skipped.
  for (int i = 0; i < 900; ++i) sameName += "--b\nContent-Type: a/b; name=a.txt\n\nx\n";
  const std::vector<std::string> numbered = namesOf(readMail(sameName).attachments);
  ASSERT_EQ(numbered.size(), 901u);
  EXPECT_EQ(numbered[0], "a (3).txt");
  EXPECT_EQ(numbered[1], "a.txt");
  EXPECT_EQ(numbered[2], "a (2).txt");
  EXPECT_EQ(numbered[3], "a (4).txt");
  EXPECT_EQ(numbered[900], "a (901).txt");

  // Long hostile texts cost time in proportion to their length.
  std::string words;
  // 300000 encoded words that never close come back unchanged.
  for (int i = 0; i < 300000; ++i) words += "=?a?q?x";  // never closed by "?="
  EXPECT_EQ(utf8(zezo::decodeHeaderText(words)), words);
  // A 2,000,000-character name is cut to the same 196 + 4 bytes as a short long name.
  std::u16string longName(2000000, u'n');
  EXPECT_EQ(utf8(zezo::safeMailFileName(longName + u".txt", u"f")), std::string(196, 'n') + ".txt");

  // Headers and parameters that go nowhere.
  const std::string odd[] = {
      "",
      "\n",
      ":\n:\n\n",
      "Content-Type: multipart/mixed; boundary=\"unterminated\n\n--unterminated\n",
      "Content-Type: multipart/mixed; boundary=b\n\n--b",
      "Content-Type: multipart/mixed; boundary=b\n\n--b\n",
      "Content-Type: text/plain; charset=\"\n\nx",
      "Content-Type: text/plain; name*99999999999*=x; name*=''; name*0*=%; name*1*=%4\n\nx",
      "Content-Type: a/b; name*0*=utf-8'en; name*5=z\n\nx",
      "Content-Type: text/plain\nContent-Transfer-Encoding: quoted-printable\n\n=",
      "Content-Type: text/plain\nContent-Transfer-Encoding: quoted-printable\n\n=4",
      "Content-Type: text/plain\nContent-Transfer-Encoding: base64\n\n=====",
      "Subject: =?=?=" "?\n\n",
      "Date: 99 Dec 99999999999999 99:99:99 +9999\n\n",
      std::string("From: a\0b\n\n\0", 13),
  };
  for (const std::string& message : odd) {
    const FetchedMail mail = readMail(message);
    EXPECT_EQ(mail.size, message.size());
    for (const zezo::MailPart& p : mail.attachments) EXPECT_FALSE(p.fileName.empty());
  }
}

}  // namespace
