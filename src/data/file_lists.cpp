// The listing members of "File": Files, FileList (the file list) and Dirs,
// DirList (the folder list). None of them raises: a folder that cannot be
// read gives "0" or "".
#include <vector>

#include "data/file_errors.h"
#include "data/folder_listing.h"
#include "interpreter/object_registry.h"
#include "interpreter/process.h"
#include "platform/codepage.h"
#include "vbscript/convert.h"
#include "vbscript/errors.h"

namespace zezo {

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

// The most characters DirList keeps of each entry after cutting its front.
constexpr size_t kMaxDirListEntry = 1000;

// An empty pattern matches every name, as "*.*".
std::u16string_view patternOrAll(std::u16string_view pattern) { return pattern.empty() ? u"*.*" : pattern; }

std::u16string filesMember(std::u16string_view folder, std::u16string_view pattern) {
  PumpEvents();
  std::vector<std::u16string> names;
  try {
    // A nonzero result from listFiles and a script error from nativePath (52 for a NUL in the
    // path) both give "0". Otherwise the count is the number of names listFiles collected.
    if (listFiles(nativePath(folder), patternOrAll(pattern), names)) return u"0";
  } catch (const vbs::ScriptError&) {
    return u"0";
  }
  return vbs::formatInteger(static_cast<int64_t>(names.size()));
}

std::u16string fileListMember(std::u16string_view folder, std::u16string_view pattern, std::u16string_view separator) {
  std::vector<std::u16string> names;
  try {
    if (listFiles(nativePath(folder), patternOrAll(pattern), names)) return u"";
  } catch (const vbs::ScriptError&) {
    return u"";
  }
  std::u16string result;
  // The separator follows every name, the last one too: "a.txt" and "b.txt" with ";" give
  // "a.txt;b.txt;".
  for (const auto& name : names) {
    result += name;
    result += separator;
  }
  return result;
}

std::u16string dirsMember(std::u16string_view folder) {
  std::vector<std::u16string> names;
  try {
    if (listSubfolders(nativePath(folder), names)) return u"0";
  } catch (const vbs::ScriptError&) {
    return u"0";
  }
  return vbs::formatInteger(static_cast<int64_t>(names.size()));
}

// Each entry is the subfolder's absolute path with as many characters cut
// from its front as the script's folder text has: "/data" gives "/x",
// "/data/" gives "x".
std::u16string dirListMember(std::u16string_view folder, std::u16string_view separator) {
  std::vector<std::u16string> names;
  std::string native;
  try {
    native = nativePath(folder);
    if (listSubfolders(native, names)) return u"";
  } catch (const vbs::ScriptError&) {
    return u"";
  }
  // The root stays "/" so its subfolders read "/x", not "//x". Every other folder gets one "/"
  // appended before the names.
  std::u16string base = platform::CodePage::active().decode(absoluteFolder(native));
  if (base != u"/") base += u'/';
  std::u16string result;
  for (const auto& name : names) {
    const std::u16string full = base + name;
    // Trace: folder "/data" and name "x" give full "/data/x"; cutting 5 characters leaves "/x".
    // When the folder text is as long as full or longer, the entry is empty, but its separator is
    // still added.
    if (folder.size() < full.size()) result += full.substr(folder.size(), kMaxDirListEntry);
    result += separator;
  }
  return result;
}

constexpr vbs::MemberArray kListMembers({
    {"Files", {{ArgKind::Text}, {ArgKind::Text}},
     [](HostObject&, Args& a) { return Value::string(filesMember(a.text(0), a.text(1))); }},
    {"FileList", {{ArgKind::Text}, {ArgKind::Text}, {ArgKind::Text}},
     [](HostObject&, Args& a) { return Value::string(fileListMember(a.text(0), a.text(1), a.text(2))); }},
    {"Dirs", {{ArgKind::Text}}, [](HostObject&, Args& a) { return Value::string(dirsMember(a.text(0))); }},
    {"DirList", {{ArgKind::Text}, {ArgKind::Text}},
     [](HostObject&, Args& a) { return Value::string(dirListMember(a.text(0), a.text(1))); }},
});

ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("File", kListMembers);

}  // namespace

}  // namespace zezo
