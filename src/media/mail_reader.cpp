#include "media/mail_reader.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <unordered_map>
#include <unordered_set>

#include "interpreter/page_lines.h"
#include "platform/codepage.h"
#include "vbscript/convert.h"
#include "vbscript/text.h"

namespace zezo {

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lowerAscii(c);
  return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

std::string_view trimmed(std::string_view text) {
  const char* blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%XX" as the byte XX; a "%" without two hexadecimal digits stays.
std::string percentDecoded(std::string_view text) {
  std::string out;
  for (size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '%' && k + 2 < text.size() && hexValue(text[k + 1]) >= 0 && hexValue(text[k + 2]) >= 0) {
      out += static_cast<char>(hexValue(text[k + 1]) * 16 + hexValue(text[k + 2]));
      k += 2;
    } else {
      out += text[k];
    }
  }
  return out;
}

bool isUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    size_t len = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (len == 0 || i + len > bytes.size()) return false;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    i += len;
  }
  return true;
}

// ---- transfer encodings -----------------------------------------------

// Base64, characters outside the alphabet skipped, ending at "=".
std::string decodeBase64(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    int v;
    if (c >= 'A' && c <= 'Z') v = c - 'A';
    else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
    else if (c >= '0' && c <= '9') v = c - '0' + 52;
    else if (c == '+') v = 62;
    else if (c == '/') v = 63;
    else if (c == '=') break;
    else continue;
    bits = bits << 6 | static_cast<uint32_t>(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>(bits >> count & 0xFF);
    }
  }
  return out;
}

// Quoted-printable: "=XX" is a byte, "=" at a line end joins the lines;
// an "=" followed by anything else stays as it is. inHeader: "_" is a blank
// (the Q encoding of encoded words).
std::string decodeQuotedPrintable(std::string_view text, bool inHeader) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '_' && inHeader) {
      out += ' ';
    } else if (c != '=') {
      out += c;
    } else if (i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      // A soft line break: blanks may stand between "=" and the line end.
      size_t k = i + 1;
      while (k < text.size() && (text[k] == ' ' || text[k] == '\t')) ++k;
      if (k < text.size() && text[k] == '\r') ++k;
      if (k < text.size() && text[k] == '\n') {
        i = k;
      } else if (k == text.size()) {
        i = k - 1;
      } else {
        out += c;
      }
    }
  }
  return out;
}

// ---- headers --------------------------------------------------------

struct Header {
  std::string name;   // lower case
  std::string value;  // unfolded
};

// The lines of the header block up to the empty line; returns where the
// body starts. Lines may end in CR LF or a lone LF.
size_t readHeaders(std::string_view entity, std::vector<Header>& headers) {
  size_t pos = 0;
  while (pos < entity.size()) {
    size_t eol = entity.find('\n', pos);
    const size_t next = eol == std::string_view::npos ? entity.size() : eol + 1;
    std::string_view line = entity.substr(pos, (eol == std::string_view::npos ? entity.size() : eol) - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = next;
    if (line.empty()) return pos;
    if ((line[0] == ' ' || line[0] == '\t') && !headers.empty()) {
      headers.back().value += line;
      continue;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;  // not a header line: passed over
    headers.push_back({lowered(trimmed(line.substr(0, colon))), std::string(trimmed(line.substr(colon + 1)))});
  }
  return pos;
}

const std::string* headerValue(const std::vector<Header>& headers, std::string_view name) {
  for (const Header& h : headers)
    if (h.name == name) return &h.value;
  return nullptr;
}

// A structured value such as a Content-Type: "main; a=1; b="x y"". The
// parameters keep their names in lower case; RFC 2231 forms (name*,
// name*0, name*0*) are joined and decoded into UTF-8.
struct StructuredValue {
  std::string main;  // lower case
  std::unordered_map<std::string, std::string> parameters;
  std::string parameter(const std::string& name) const {
    const auto it = parameters.find(name);
    return it == parameters.end() ? std::string() : it->second;
  }
};

StructuredValue readStructured(std::string_view value) {
  StructuredValue result;
  size_t pos = value.find(';');
  result.main = lowered(trimmed(value.substr(0, pos)));
  struct Piece {
    int index;
    bool encoded;
    std::string text;
  };
  std::unordered_map<std::string, std::vector<Piece>> extended;
  while (pos != std::string_view::npos && pos < value.size()) {
    ++pos;  // past ";"
    const size_t eq = value.find('=', pos);
    if (eq == std::string_view::npos) break;
    std::string name = lowered(trimmed(value.substr(pos, eq - pos)));
    size_t k = eq + 1;
    while (k < value.size() && (value[k] == ' ' || value[k] == '\t')) ++k;
    std::string text;
    if (k < value.size() && value[k] == '"') {
      for (++k; k < value.size() && value[k] != '"'; ++k) {
        if (value[k] == '\\' && k + 1 < value.size()) ++k;
        text += value[k];
      }
      pos = value.find(';', k);
    } else {
      pos = value.find(';', k);
      text = std::string(trimmed(value.substr(k, pos == std::string_view::npos ? std::string_view::npos : pos - k)));
    }
    const size_t star = name.find('*');
    if (star == std::string::npos) {
      result.parameters.emplace(name, text);
      continue;
    }
    std::string_view rest = std::string_view(name).substr(star + 1);
    const bool encoded = !rest.empty() && rest.back() == '*';
    if (encoded) rest.remove_suffix(1);
    int index = 0;
    if (!rest.empty()) {
      if (rest.size() > 3 || rest.find_first_not_of("0123456789") != std::string_view::npos) continue;
      index = std::stoi(std::string(rest));
    } else {
      // "name*=" alone: one encoded piece.
    }
    extended[name.substr(0, star)].push_back({index, encoded || rest.empty(), std::move(text)});
  }
  for (auto& [name, pieces] : extended) {
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.index < b.index; });
    std::string charset;
    std::string bytes;
    for (size_t i = 0; i < pieces.size(); ++i) {
      std::string_view text = pieces[i].text;
      if (pieces[i].encoded) {
        if (i == 0) {
          // charset'language'value
          const size_t first = text.find('\'');
          const size_t second = first == std::string_view::npos ? first : text.find('\'', first + 1);
          if (second != std::string_view::npos) {
            charset = std::string(text.substr(0, first));
            text = text.substr(second + 1);
          }
        }
        bytes += percentDecoded(text);
      } else {
        bytes += text;
      }
    }
    result.parameters[name] = vbs::toUtf8(decodeCharset(bytes, charset));
  }
  return result;
}

// ---- the part tree --------------------------------------------------

struct Entity {
  std::vector<Header> headers;
  StructuredValue type;         // "text/plain" when there is no Content-Type
  StructuredValue disposition;  // main "" when there is none
  std::string_view body;        // as it stands in the message
  std::vector<Entity> children;
  bool multipart = false;
};

struct Reading {
  size_t parts = 0;
};

// The parts of a multipart body between its boundary lines. Text before the
// first boundary line and after the closing one is not a part; a missing
// closing line ends the last part at the end of the body. At most `most`
// parts are taken.
std::vector<std::string_view> splitParts(std::string_view body, const std::string& boundary, size_t most) {
  std::vector<std::string_view> parts;
  const std::string marker = "--" + boundary;
  // A boundary line starts the body or a line, and holds the marker alone
  // (blanks may follow it) or the marker and "--".
  auto next = [&](size_t from) -> size_t {
    for (size_t at = body.find(marker, from); at != std::string_view::npos; at = body.find(marker, at + 1)) {
      if (at != 0 && body[at - 1] != '\n') continue;
      const size_t after = at + marker.size();
      if (after == body.size() || body.compare(after, 2, "--") == 0 || std::strchr(" \t\r\n", body[after])) return at;
    }
    return std::string_view::npos;
  };
  size_t at = next(0);
  while (at != std::string_view::npos && parts.size() < most) {
    size_t after = at + marker.size();
    const bool closing = body.compare(after, 2, "--") == 0;
    if (closing) break;
    const size_t eol = body.find('\n', after);
    if (eol == std::string_view::npos) break;
    const size_t start = eol + 1;
    const size_t end = next(start);
    size_t stop = end == std::string_view::npos ? body.size() : end;
    // The line break before a boundary line belongs to the boundary.
    if (end != std::string_view::npos && stop > start && body[stop - 1] == '\n') --stop;
    if (end != std::string_view::npos && stop > start && body[stop - 1] == '\r') --stop;
    parts.push_back(body.substr(start, stop - start));
    at = end;
  }
  return parts;
}

Entity readEntity(std::string_view text, int depth, Reading& reading) {
  Entity e;
  ++reading.parts;
  const size_t bodyStart = readHeaders(text, e.headers);
  e.body = text.substr(std::min(bodyStart, text.size()));
  const std::string* type = headerValue(e.headers, "content-type");
  e.type = readStructured(type ? *type : "text/plain");
  if (e.type.main.find('/') == std::string::npos) e.type = readStructured("text/plain");
  if (const std::string* d = headerValue(e.headers, "content-disposition")) e.disposition = readStructured(*d);
  const std::string boundary = e.type.parameter("boundary");
  const bool multipart = e.type.main.compare(0, 10, "multipart/") == 0;
  // Without a boundary the parts cannot be told apart: the text is read as it stands.
  if (multipart && (boundary.empty() || boundary.size() > 200)) e.type = readStructured("text/plain");
  if (multipart && !boundary.empty() && boundary.size() <= 200 && depth < kMostMailNesting) {
    e.multipart = true;
    for (std::string_view part : splitParts(e.body, boundary, kMostMailParts)) {
      if (reading.parts >= kMostMailParts) break;
      e.children.push_back(readEntity(part, depth + 1, reading));
    }
  }
  return e;
}

std::string decodedContent(const Entity& e) {
  const std::string* encoding = headerValue(e.headers, "content-transfer-encoding");
  const std::string name = encoding ? lowered(trimmed(*encoding)) : "";
  if (name == "base64") return decodeBase64(e.body);
  if (name == "quoted-printable") return decodeQuotedPrintable(e.body, false);
  return std::string(e.body);
}

std::string contentIdOf(const Entity& e) {
  const std::string* id = headerValue(e.headers, "content-id");
  if (!id) return "";
  std::string_view text = trimmed(*id);
  if (text.size() >= 2 && text.front() == '<' && text.back() == '>') text = text.substr(1, text.size() - 2);
  return std::string(trimmed(text));
}

// The file name a part gives itself: filename of its disposition, else the
// name of its type; encoded words allowed in either.
std::u16string ownFileName(const Entity& e) {
  std::string name = e.disposition.parameter("filename");
  if (name.empty()) name = e.type.parameter("name");
  return decodeHeaderText(name);
}

// The ending of a part without a name of its own.
const char16_t* endingOfType(const std::string& type) {
  if (type == "text/plain") return u".txt";
  if (type == "text/html") return u".html";
  if (type == "message/rfc822") return u".eml";
  if (type == "image/png") return u".png";
  if (type == "image/jpeg") return u".jpg";
  if (type == "image/gif") return u".gif";
  return u".bin";
}

bool isBodyText(const Entity& e) {
  return !e.multipart && (e.type.main == "text/plain" || e.type.main == "text/html") &&
         e.disposition.main != "attachment" && ownFileName(e).empty();
}

class Collector {
 public:
  explicit Collector(FetchedMail& mail) : mail_(mail) {}

  void walk(const Entity& e) {
    if (!e.multipart) return leaf(e);
    const std::string& kind = e.type.main;
    if (kind == "multipart/alternative") {
      // The richest form this reader shows: HTML, else plain text, else the last.
      const Entity* chosen = nullptr;
      for (const char* wanted : {"text/html", "text/plain"}) {
        for (const Entity& child : e.children)
          if (!chosen && (child.type.main == wanted || (child.multipart && holdsType(child, wanted)))) chosen = &child;
      }
      if (!chosen && !e.children.empty()) chosen = &e.children.back();
      if (chosen) walk(*chosen);
      return;
    }
    if (kind == "multipart/related") {
      const std::string start = e.type.parameter("start");
      const Entity* root = nullptr;
      for (const Entity& child : e.children)
        if (!root && !start.empty() && "<" + contentIdOf(child) + ">" == start) root = &child;
      if (!root && !e.children.empty()) root = &e.children.front();
      if (root) walk(*root);
      for (const Entity& child : e.children) {
        if (&child == root) continue;
        if (!child.multipart && !contentIdOf(child).empty() && child.disposition.main != "attachment")
          add(mail_.embedded, embeddedNames_, child, u"embedded");
        else
          walk(child);
      }
      return;
    }
    for (const Entity& child : e.children) walk(child);
  }

 private:
  // The names a list holds, and the next number to try for a repeated one.
  struct Names {
    std::unordered_set<std::u16string> used;
    std::unordered_map<std::u16string, int> nextNumber;
  };

  static bool holdsType(const Entity& e, const std::string& type) {
    if (!e.multipart) return e.type.main == type;
    for (const Entity& child : e.children)
      if (holdsType(child, type)) return true;
    return false;
  }

  void leaf(const Entity& e) {
    if (!bodyTaken_ && isBodyText(e)) {
      bodyTaken_ = true;
      mail_.bodyFormat = e.type.main == "text/html" ? 1 : 0;
      mail_.body = decodeCharset(decodedContent(e), e.type.parameter("charset"));
      return;
    }
    add(mail_.attachments, attachmentNames_, e, u"attachment");
  }

  // A part of the list, under a name not yet taken in that list.
  void add(std::vector<MailPart>& list, Names& taken, const Entity& e, const std::u16string& stem) {
    MailPart part;
    part.contentId = contentIdOf(e);
    part.bytes = decodedContent(e);
    const std::u16string fallback = stem + vbs::widen(std::to_string(list.size() + 1)) + endingOfType(e.type.main);
    const std::u16string name = safeMailFileName(ownFileName(e), fallback);
    part.fileName = name;
    if (taken.used.count(name)) {
      // The numbers tried for a name go on where they stopped: many parts of
      // one name cost no more than many names.
      int& n = taken.nextNumber.try_emplace(name, 2).first->second;
      const size_t dot = name.rfind(u'.');
      do {
        const std::u16string suffix = u" (" + vbs::widen(std::to_string(n++)) + u")";
        part.fileName = dot == std::u16string::npos ? name + suffix : name.substr(0, dot) + suffix + name.substr(dot);
      } while (taken.used.count(part.fileName));
    }
    taken.used.insert(part.fileName);
    list.push_back(std::move(part));
  }

  FetchedMail& mail_;
  Names embeddedNames_, attachmentNames_;
  bool bodyTaken_ = false;
};

// ---- dates ------------------------------------------------------------

// Days from 1970-01-01 to the date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Minutes east of UTC of a zone text, or nothing.
std::optional<int> zoneMinutes(std::string_view zone) {
  if (zone.size() == 5 && (zone[0] == '+' || zone[0] == '-') &&
      zone.substr(1).find_first_not_of("0123456789") == std::string_view::npos) {
    const int hours = (zone[1] - '0') * 10 + (zone[2] - '0');
    const int minutes = (zone[3] - '0') * 10 + (zone[4] - '0');
    if (minutes > 59) return std::nullopt;
    return (zone[0] == '-' ? -1 : 1) * (hours * 60 + minutes);
  }
  static const std::pair<const char*, int> names[] = {{"ut", 0},       {"utc", 0},      {"gmt", 0},      {"z", 0},
                                                      {"est", -300},  {"edt", -240},  {"cst", -360},  {"cdt", -300},
                                                      {"mst", -420},  {"mdt", -360},  {"pst", -480},  {"pdt", -420}};
  for (const auto& [name, minutes] : names)
    if (equalsIgnoringCase(zone, name)) return minutes;
  return std::nullopt;
}

bool readNumber(std::string_view text, int& value, size_t most) {
  if (text.empty() || text.size() > most || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return true;
}

}  // namespace

// ---- public -----------------------------------------------------------

std::u16string decodeCharset(std::string_view bytes, std::string_view charset) {
  const std::string name = lowered(trimmed(charset));
  if (name == "utf-8" || name == "utf8" || name == "us-ascii" || name.empty()) {
    if (name.empty() && !isUtf8(bytes)) return decodeCharset(bytes, "windows-1252");
    return vbs::fromUtf8(bytes);
  }
  if (name == "iso-8859-1" || name == "latin1") return vbs::widen(bytes);
  if (name.size() > 40) return decodeCharset(bytes, "");
  iconv_t cd = iconv_open("UTF-16LE", name.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return decodeCharset(bytes, "");
  std::u16string out;
  std::string input(bytes);
  char* in = input.data();
  size_t inLeft = input.size();
  char buffer[4096];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    const int err = errno;
    for (char* p = buffer; p + 1 < outPtr; p += 2)
      out += static_cast<char16_t>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
    if (done != static_cast<size_t>(-1)) break;
    if (err == E2BIG) continue;
    // A byte the charset does not have (or a cut sequence at the end).
    out += u'\uFFFD';
    ++in;
    --inLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  return out;
}

std::u16string decodeHeaderText(std::string_view value) {
  std::u16string out;
  std::string pendingCharset, pendingBytes;  // adjacent encoded words of one charset join before decoding
  auto flush = [&] {
    if (!pendingBytes.empty()) out += decodeCharset(pendingBytes, pendingCharset);
    pendingBytes.clear();
  };
  size_t pos = 0;
  size_t lastWordEnd = std::string_view::npos;
  while (pos < value.size()) {
    const size_t start = value.find("=?", pos);
    if (start == std::string_view::npos) break;
    // =?charset?E?text?= where neither charset nor text holds a "?": each
    // search stops at the next "?", so a failed word costs no more than the
    // bytes it spans.
    const size_t q1 = value.find('?', start + 2);
    const size_t q2 = q1 == std::string_view::npos ? q1 : value.find('?', q1 + 1);
    const size_t end = q2 == std::string_view::npos ? q2 : value.find('?', q2 + 1);
    if (end == std::string_view::npos || q2 != q1 + 2 || end + 1 >= value.size() || value[end + 1] != '=') {
      flush();
      out += decodeCharset(value.substr(pos, start + 2 - pos), "");
      pos = start + 2;
      lastWordEnd = std::string_view::npos;
      continue;
    }
    std::string charset(value.substr(start + 2, q1 - start - 2));
    if (const size_t star = charset.find('*'); star != std::string::npos) charset.resize(star);  // a language
    const char encoding = lowerAscii(value[q1 + 1]);
    const std::string_view text = value.substr(q2 + 1, end - q2 - 1);
    if ((encoding != 'b' && encoding != 'q') || text.find_first_of(" \t\r\n") != std::string_view::npos) {
      flush();
      out += decodeCharset(value.substr(pos, start + 2 - pos), "");
      pos = start + 2;
      lastWordEnd = std::string_view::npos;
      continue;
    }
    // Blanks between two encoded words are not part of the text.
    const std::string_view between = value.substr(pos, start - pos);
    const bool onlyBlanks = between.find_first_not_of(" \t\r\n") == std::string_view::npos;
    if (!(lastWordEnd == pos && onlyBlanks)) {
      flush();
      out += decodeCharset(between, "");
    }
    if (!equalsIgnoringCase(charset, pendingCharset)) flush();
    pendingCharset = charset;
    pendingBytes += encoding == 'b' ? decodeBase64(text) : decodeQuotedPrintable(text, true);
    pos = end + 2;
    lastWordEnd = pos;
  }
  flush();
  out += decodeCharset(value.substr(std::min(pos, value.size())), "");
  return out;
}

std::optional<double> mailDateSerial(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t pos = 0; pos < text.size() && words.size() < 8;) {
    const size_t start = text.find_first_not_of(" \t\r\n,", pos);
    if (start == std::string_view::npos) break;
    const size_t end = std::min(text.find_first_of(" \t\r\n,", start), text.size());
    std::string_view word = text.substr(start, end - start);
    if (word.front() == '(') break;  // a comment: the rest is not the date
    words.push_back(word);
    pos = end;
  }
  size_t i = 0;
  if (i < words.size() && !words[i].empty() && (words[i][0] < '0' || words[i][0] > '9')) ++i;  // the day of the week
  if (words.size() < i + 4) return std::nullopt;
  static const char* const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                       "jul", "aug", "sep", "oct", "nov", "dec"};
  int day = 0, month = 0, year = 0;
  if (!readNumber(words[i], day, 2)) return std::nullopt;
  for (int m = 0; m < 12; ++m)
    if (words[i + 1].size() >= 3 && equalsIgnoringCase(words[i + 1].substr(0, 3), months[m])) month = m + 1;
  if (month == 0 || !readNumber(words[i + 2], year, 4)) return std::nullopt;
  if (words[i + 2].size() == 2) year += year < 50 ? 2000 : 1900;
  else if (words[i + 2].size() == 3) year += 1900;
  // hh:mm[:ss]
  const std::string_view time = words[i + 3];
  int hour = 0, minute = 0, second = 0;
  const size_t c1 = time.find(':');
  const size_t c2 = c1 == std::string_view::npos ? c1 : time.find(':', c1 + 1);
  if (c1 == std::string_view::npos || !readNumber(time.substr(0, c1), hour, 2) ||
      !readNumber(time.substr(c1 + 1, c2 == std::string_view::npos ? std::string_view::npos : c2 - c1 - 1), minute, 2) ||
      (c2 != std::string_view::npos && !readNumber(time.substr(c2 + 1), second, 2)))
    return std::nullopt;
  if (day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  int zone = 0;
  if (words.size() > i + 4) {
    const std::optional<int> minutes = zoneMinutes(words[i + 4]);
    if (minutes) zone = *minutes;  // an unknown zone counts as UTC
  }
  const int64_t utc = daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + std::min(second, 59) -
                      static_cast<int64_t>(zone) * 60;
  const time_t moment = static_cast<time_t>(utc);
  tm local{};
  if (!localtime_r(&moment, &local)) return std::nullopt;
  return vbs::makeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

std::u16string safeMailFileName(std::u16string_view name, std::u16string_view fallback) {
  const size_t slash = name.find_last_of(u"/\\");
  if (slash != std::u16string_view::npos) name = name.substr(slash + 1);
  std::u16string clean;
  // Names on disk are in the code page: a character it lacks becomes "_".
  const platform::CodePage& codePage = platform::CodePage::active();
  for (char16_t c : name)
    if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0)) clean += codePage.toByte(c) < 0 ? u'_' : c;
  const size_t first = clean.find_first_not_of(u" \t");
  if (first == std::u16string::npos) return std::u16string(fallback);
  clean = clean.substr(first, clean.find_last_not_of(u" \t") - first + 1);
  if (clean.find_first_not_of(u'.') == std::u16string::npos) return std::u16string(fallback);
  if (clean[0] == u'.') clean[0] = u'_';  // no hidden files (.htaccess) in a published folder
  // At most 200 UTF-8 bytes, whole characters, the extension kept. Every
  // character left is one of the code page's, so none is half of a pair.
  constexpr size_t kMostBytes = 200;
  auto utf8Bytes = [](char16_t c) -> size_t { return c < 0x80 ? 1 : c < 0x800 ? 2 : 3; };
  size_t bytes = 0;
  for (char16_t c : clean) bytes += utf8Bytes(c);
  if (bytes > kMostBytes) {
    const size_t dot = clean.rfind(u'.');
    const std::u16string extension = dot != std::u16string::npos && clean.size() - dot <= 16 ? clean.substr(dot) : u"";
    size_t kept = 0;
    for (char16_t c : extension) kept += utf8Bytes(c);
    size_t stemLength = 0;
    while (stemLength < clean.size() - extension.size() && kept + utf8Bytes(clean[stemLength]) <= kMostBytes)
      kept += utf8Bytes(clean[stemLength++]);
    clean = clean.substr(0, stemLength) + extension;
  }
  // A saved page would run when the folder is fetched through the web server.
  if (AcceptedPageName(clean)) clean += u".txt";
  return clean;
}

std::u16string htmlWithLocalObjects(std::u16string_view html, const std::vector<MailPart>& embedded,
                                    std::u16string_view baseUrl) {
  std::unordered_map<std::string, const MailPart*> byId;
  for (const MailPart& p : embedded)
    if (!p.contentId.empty()) byId.emplace(p.contentId, &p);
  std::u16string out;
  out.reserve(html.size());
  size_t pos = 0;
  for (;;) {
    size_t at = std::u16string_view::npos;
    for (size_t k = pos; k + 4 <= html.size(); ++k) {
      if ((html[k] == u'c' || html[k] == u'C') && (html[k + 1] == u'i' || html[k + 1] == u'I') &&
          (html[k + 2] == u'd' || html[k + 2] == u'D') && html[k + 3] == u':') {
        at = k;
        break;
      }
    }
    if (at == std::u16string_view::npos) break;
    size_t end = at + 4;
    while (end < html.size() && html[end] != u'"' && html[end] != u'\'' && html[end] != u')' && html[end] != u'>' &&
           html[end] != u' ' && html[end] != u'\t' && html[end] != u'\r' && html[end] != u'\n')
      ++end;
    // A cid URL is the Content-ID percent-encoded.
    const std::string id = percentDecoded(vbs::toUtf8(html.substr(at + 4, end - at - 4)));
    const auto found = byId.find(id);
    const MailPart* part = found == byId.end() ? nullptr : found->second;
    out += html.substr(pos, at - pos);
    if (part) {
      out += baseUrl;
      static const char digits[] = "0123456789ABCDEF";
      // The bytes of the name on disk, as the web server maps the URL to it.
      for (unsigned char c : platform::CodePage::active().encode(part->fileName)) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
          out += static_cast<char16_t>(c);
        } else {
          out += u'%';
          out += static_cast<char16_t>(digits[c >> 4]);
          out += static_cast<char16_t>(digits[c & 15]);
        }
      }
    } else {
      out += html.substr(at, end - at);
    }
    pos = end;
  }
  out += html.substr(pos);
  return out;
}

FetchedMail readMail(std::string_view raw) {
  FetchedMail mail;
  mail.size = raw.size();
  Reading reading;
  const Entity top = readEntity(raw, 0, reading);
  auto text = [&](const char* name) {
    const std::string* value = headerValue(top.headers, name);
    return value ? decodeHeaderText(*value) : std::u16string();
  };
  mail.messageId = text("message-id");
  mail.from = text("from");
  mail.to = text("to");
  mail.subject = text("subject");
  mail.date = text("date");
  Collector(mail).walk(top);
  return mail;
}

}  // namespace zezo
