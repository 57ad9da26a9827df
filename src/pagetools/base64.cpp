// The "Base64" object: Encode and Decode of text, and FileEncode, which turns
// a picture or Flash file into a data URI. Also the coders themselves (see
// base64.h), which App.Enc and the session id share.
#include "pagetools/base64.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include "interpreter/object_registry.h"
#include "interpreter/page_processor.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace zezo {
namespace {

constexpr char kAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The byte a character stands for; characters the code page lacks are '?'.
unsigned byteOf(const platform::CodePage& cp, char16_t c) {
  int b = cp.toByte(c);
  return b < 0 ? unsigned('?') : unsigned(b);
}

// Alphabet index of a character; everything else counts as 63.
unsigned indexOf(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c - u'A';
  if (c >= u'a' && c <= u'z') return c - u'a' + 26;
  if (c >= u'0' && c <= u'9') return c - u'0' + 52;
  if (c == u'+') return 62;
  return 63;
}

constexpr std::u16string_view kNoFile = u"Please select a valid file name";
constexpr std::u16string_view kUnknownType = u"Unable to determine file type!";

struct Prefix {
  std::u16string_view extension;
  std::u16string_view prefix;
};
constexpr Prefix kPrefixes[] = {
    {u"swf", u"data:application/x-shockwave-flash;base64,"},
    {u"gif", u"data:image/gif;base64,"},
    {u"jpg", u"data:image/jpeg;base64,"},
    {u"jpeg", u"data:image/jpeg;base64,"},
    {u"jpe", u"data:image/jpeg;base64,"},
    {u"bmp", u"data:image/bmp;base64,"},
    {u"png", u"data:image/png;base64,"},
    {u"tiff", u"data:image/tiff;base64,"},
    {u"tif", u"data:image/tiff;base64,"},
};

std::u16string_view trimSpaces(std::u16string_view s) {
  while (!s.empty() && s.front() == u' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == u' ') s.remove_suffix(1);
  return s;
}

// An ordinary file, not hidden (a name beginning with "."): a folder does not count.
bool ordinaryFile(const std::string& folder, const std::string& name) {
  if (name.empty() || name[0] == '.') return false;
  struct stat st;
  return ::stat((folder + name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The existence test of FileEncode: a directory look-up in which the last
// path component may hold the wildcards * and ?.
bool anyOrdinaryFileMatches(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string pattern = slash == std::string::npos ? path : path.substr(slash + 1);
  if (pattern.find_first_of("*?") == std::string::npos) return ordinaryFile(folder, pattern);
  if (pattern == "*.*") pattern = "*";  // every name, with a dot or without
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return false;
  bool found = false;
  while (const dirent* entry = ::readdir(dir)) {
    if (::fnmatch(pattern.c_str(), entry->d_name, FNM_NOESCAPE) == 0 && ordinaryFile(folder, entry->d_name)) {
      found = true;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

std::u16string fileEncode(std::u16string_view given) {
  const auto& codePage = platform::CodePage::active();
  std::u16string_view trimmed = trimSpaces(given);
  if (trimmed.size() < 5) return std::u16string(kNoFile);
  if (!anyOrdinaryFileMatches(codePage.encode(platform::toSlashes(trimmed)))) return std::u16string(kNoFile);
  size_t dot = trimmed.rfind(u'.');
  std::u16string extension(trimSpaces(dot == std::u16string_view::npos ? trimmed : trimmed.substr(dot + 1)));
  for (char16_t& c : extension) c = vbs::lowerChar(c);
  const Prefix* prefix = nullptr;
  for (const Prefix& p : kPrefixes)
    if (p.extension == extension) prefix = &p;
  if (!prefix) return std::u16string(kUnknownType);
  // Read under the name as given: a wildcard or leading blanks fail here.
  std::string bytes;
  if (!zezo::ReadFileBytes(codePage.encode(platform::toSlashes(given)), bytes)) vbs::raise(53);  // File not found
  if (bytes.empty()) vbs::raise(vbs::errSubscript);  // no byte array of length 0
  const std::string encoded = base64EncodeBytes(bytes);
  std::u16string result;
  result.reserve(prefix->prefix.size() + encoded.size());
  result += prefix->prefix;
  for (char c : encoded) result.push_back(static_cast<char16_t>(c));
  return result;
}

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

MemberList base64Members() {
  return {
      {"Encode", {{ArgKind::Text}}, [](HostObject&, Args& a) { return Value::string(base64EncodeText(a.text(0))); }},
      {"Decode", {{ArgKind::Text}}, [](HostObject&, Args& a) { return Value::string(base64DecodeText(a.text(0))); }},
      {"FileEncode", {{ArgKind::Text}}, [](HostObject&, Args& a) { return Value::string(fileEncode(a.text(0))); }},
  };
}

const bool registered = contributeMembers("Base64", &base64Members);

}  // namespace

std::u16string base64EncodeText(std::u16string_view text) {
  const auto& cp = platform::CodePage::active();
  std::u16string out;
  out.reserve((text.size() + 2) / 3 * 4);
  for (size_t i = 0; i < text.size(); i += 3) {
    unsigned b1 = byteOf(cp, text[i]);
    unsigned b2 = i + 1 < text.size() ? byteOf(cp, text[i + 1]) : unsigned(' ');
    unsigned b3 = i + 2 < text.size() ? byteOf(cp, text[i + 2]) : unsigned(' ');
    out.push_back(kAlphabet[b1 >> 2]);
    out.push_back(kAlphabet[((b1 & 3) << 4) | (b2 >> 4)]);
    out.push_back(kAlphabet[((b2 & 15) << 2) | (b3 >> 6)]);
    out.push_back(kAlphabet[b3 & 63]);
  }
  return out;
}

std::u16string base64DecodeText(std::u16string_view text) {
  const auto& cp = platform::CodePage::active();
  std::u16string out;
  out.reserve((text.size() + 3) / 4 * 3);
  auto at = [&](size_t i) { return i < text.size() ? indexOf(text[i]) : 63u; };
  for (size_t i = 0; i < text.size(); i += 4) {
    unsigned d1 = at(i), d2 = at(i + 1), d3 = at(i + 2), d4 = at(i + 3);
    out.push_back(cp.toChar(uint8_t(((d1 << 2) | (d2 >> 4)) & 255)));
    out.push_back(cp.toChar(uint8_t(((d2 << 4) | (d3 >> 2)) & 255)));
    out.push_back(cp.toChar(uint8_t(((d3 << 6) | d4) & 255)));
  }
  return out;
}

std::string base64EncodeBytes(std::string_view bytes) {
  std::string out((bytes.size() + 2) / 3 * 4, '=');
  char* o = out.data();
  size_t i = 0;
  auto byte = [&](size_t k) { return unsigned(static_cast<unsigned char>(bytes[k])); };
  for (; i + 3 <= bytes.size(); i += 3) {
    unsigned v = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = kAlphabet[(v >> 6) & 63];
    *o++ = kAlphabet[v & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest == 1) {
    *o++ = kAlphabet[byte(i) >> 2];
    *o++ = kAlphabet[(byte(i) & 3) << 4];
  } else if (rest == 2) {
    *o++ = kAlphabet[byte(i) >> 2];
    *o++ = kAlphabet[((byte(i) & 3) << 4) | (byte(i + 1) >> 4)];
    *o++ = kAlphabet[(byte(i + 1) & 15) << 2];
  }
  return out;
}

}  // namespace zezo
