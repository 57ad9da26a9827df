// The "Base64" object: Encode and Decode of text, and FileEncode, which turns
// a picture or Flash file into a data URI. The coders are in
// interpreter/base64_codec.h.
#include "interpreter/base64_codec.h"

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

constexpr vbs::MemberArray kBase64Members({
    {"Encode", {{ArgKind::Text}}, [](HostObject&, Args& a) { return Value::string(base64EncodeText(a.text(0))); }},
    {"Decode", {{ArgKind::Text}}, [](HostObject&, Args& a) { return Value::string(base64DecodeText(a.text(0))); }},
    {"FileEncode", {{ArgKind::Text}}, [](HostObject&, Args& a) { return Value::string(fileEncode(a.text(0))); }},
});

ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("Base64", kBase64Members);

}  // namespace

}  // namespace zezo
