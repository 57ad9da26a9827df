// The search members of "File": fSea and fSeaItems walk a folder tree and
// collect every file and folder whose name contains a text (letter case
// ignored; a folder's name carries a final "/"), depth first with a folder's
// own hit before the hits inside it; fInSearch returns the passage of a
// file that starts where a text first occurs. None of them raises.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <utility>
#include <vector>

#include "data/file_errors.h"
#include "data/folder_listing.h"
#include "interpreter/object_registry.h"
#include "interpreter/process.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace zezo {

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

constexpr size_t kMaxSearchText = 100;
constexpr size_t kMaxPassage = 65526;

std::u16string lowerText(std::u16string_view s) {
  std::u16string r(s);
  for (char16_t& c : r) c = vbs::lowerChar(c);
  return r;
}

// The hits of the last tree search, kept until the next one.
std::vector<std::u16string>& resultList() { return moduleState<std::vector<std::u16string>>(); }

class TreeSearch {
 public:
  TreeSearch(std::u16string_view text, std::vector<std::u16string>& hits) : text_(lowerText(text)), hits_(hits) {}

  // folder ends with "/" (script form and native form alike).
  void walk(const std::u16string& folder, const std::string& native) {
    struct stat info;
    if (::stat(native.c_str(), &info) != 0 || !visited_.insert({info.st_dev, info.st_ino}).second) return;
    std::vector<platform::FolderEntry> entries;
    if (platform::listFolder(native, entries) != 0) return;
    struct Record {
      std::u16string name;
      std::u16string key;  // name in lower case
      std::string native;
      bool isFolder;
    };
    std::vector<Record> records;
    records.reserve(entries.size());
    const auto& codePage = platform::CodePage::active();
    for (auto& entry : entries) {
      PumpEvents();
      std::u16string name = codePage.decode(entry.name);
      if (entry.isFolder) name += u'/';
      std::u16string key = lowerText(name);
      records.push_back(Record{std::move(name), std::move(key), std::move(entry.name), entry.isFolder});
    }
    // One order on every file system: by name, letter case ignored.
    std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
      return a.key != b.key ? a.key < b.key : a.name < b.name;
    });
    for (const Record& r : records) {
      if (r.key.find(text_) != std::u16string::npos) hits_.push_back(folder + r.name);
      // A link that leads back to a folder already walked is not followed again.
      if (r.isFolder) walk(folder + r.name, native + r.native + "/");
    }
  }

 private:
  std::u16string text_;
  std::vector<std::u16string>& hits_;
  std::set<std::pair<dev_t, ino_t>> visited_;
};

// "*" in front is dropped (the next 100 characters are the text); "\" in the
// text stands for the folder mark "/" as in paths.
std::u16string searchText(std::u16string_view given) {
  if (!given.empty() && given[0] == u'*') given = given.substr(1, kMaxSearchText);
  return platform::toSlashes(given);
}

void treeSearch(std::u16string_view folder, std::u16string_view text) {
  auto& hits = resultList();
  hits.clear();
  try {
    std::u16string start = platform::toSlashes(folder);
    if (start.empty() || start.back() != u'/') start += u'/';
    TreeSearch(searchText(text), hits).walk(start, nativePath(start));
  } catch (const vbs::ScriptError&) {
  }
  PumpEvents();
}

std::u16string joinHits(std::u16string_view separator) {
  const auto& hits = resultList();
  std::u16string result;
  for (size_t i = 0; i < hits.size(); ++i) {
    if (i > 0) result += separator;
    result += hits[i];
  }
  return result;
}

std::u16string inSearchMember(std::u16string_view path, std::u16string_view text, int16_t length) {
  try {
    const std::string native = nativePath(path);
    int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) raiseFileError(errno, native);
    std::string bytes;
    struct stat info;
    int err = (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) ? EISDIR : platform::readRest(fd, bytes);
    ::close(fd);
    if (err) raiseFileError(err, native);
    const std::u16string content = platform::CodePage::active().decode(bytes);
    if (content.empty()) return u"False";
    const size_t at = text.empty() ? 0 : lowerText(content).find(lowerText(text));
    if (at == std::u16string::npos) return u"False";
    // Only a passage that is taken can have a negative length.
    if (length < 0) vbs::raise(vbs::errInvalidCall);
    return content.substr(at, std::min<size_t>(kMaxPassage, static_cast<size_t>(length)));
  } catch (const vbs::ScriptError& e) {
    return e.description.empty() ? std::u16string(vbs::standardMessage(e.number)) : e.description;
  }
}

constexpr vbs::MemberArray kSearchMembers({
    {"fSea", {{ArgKind::Text}, {ArgKind::Text}},
     [](HostObject&, Args& a) {
       treeSearch(a.text(0), a.text(1));
       return Value::string(vbs::formatInteger(static_cast<int64_t>(resultList().size())));
     }},
    {"fSeaItems", {{ArgKind::Text}, {ArgKind::Text}, {ArgKind::Text}},
     [](HostObject&, Args& a) {
       treeSearch(a.text(0), a.text(1));
       return Value::string(joinHits(a.text(2)));
     }},
    {"fInSearch", {{ArgKind::Text}, {ArgKind::Text}, {ArgKind::Int16}},
     [](HostObject&, Args& a) { return Value::string(inSearchMember(a.text(0), a.text(1), a.i16(2))); }},
});

ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("File", kSearchMembers);

}  // namespace

}  // namespace zezo
