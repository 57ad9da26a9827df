/*
 * Lists either the plain files of one folder, filtered by name patterns, or its subfolders, and
 * also turns a folder path into an absolute one. listFiles and listSubfolders both go through
 * listWhere, which reads the folder with platform::listFolder, skips dot names, decodes each name
 * with the active code page and ends with sortNames. absoluteFolder works on the text alone apart
 * from asking for the current folder, so symbolic links are not followed.
 */
#include "data/folder_listing.h"

#include <unistd.h>

#include <algorithm>

#include "data/name_pattern.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "vbscript/text.h"

namespace zezo {

namespace {

std::u16string foldCase(std::u16string_view s) {
  std::u16string r(s);
  for (char16_t& c : r) c = vbs::lowerChar(c);
  return r;
}

int listWhere(const std::string& folder, std::vector<std::u16string>& names, bool folders,
              std::u16string_view patterns) {
  std::vector<platform::FolderEntry> entries;
  // An empty folder means the current one; a read error is returned as is and nothing is added to
  // names.
  if (int err = platform::listFolder(folder.empty() ? "." : folder, entries)) return err;
  const auto& codePage = platform::CodePage::active();
  for (const auto& entry : entries) {
    // This also drops "." and ".." themselves.
    if (entry.name[0] == '.') continue;  // hidden
    if (folders ? !entry.isFolder : !entry.isFile) continue;
    std::u16string name = codePage.decode(entry.name);
    // Patterns filter files only; subfolders are listed unfiltered.
    if (!folders && !matchesAnyPattern(name, patterns)) continue;
    names.push_back(std::move(name));
  }
  // The whole vector is sorted, so names it held before the call are merged into the order.
  sortNames(names);
  return 0;
}

}  // namespace

void sortNames(std::vector<std::u16string>& names) {
  std::vector<std::pair<std::u16string, std::u16string>> keyed;
  keyed.reserve(names.size());
  // Pairs compare by the lower-case key first, then by the name itself, so "B" (66) comes before
  // "b" (98) and the order never depends on the input order.
  for (auto& n : names) keyed.emplace_back(foldCase(n), std::move(n));
  std::sort(keyed.begin(), keyed.end());
  for (size_t i = 0; i < keyed.size(); ++i) names[i] = std::move(keyed[i].second);
}

int listFiles(const std::string& folder, std::u16string_view patterns, std::vector<std::u16string>& names) {
  return listWhere(folder, names, false, patterns);
}

int listSubfolders(const std::string& folder, std::vector<std::u16string>& names) {
  return listWhere(folder, names, true, {});
}

std::string absoluteFolder(const std::string& path) {
  std::string full = path;
  if (full.empty() || full[0] != '/') {
    char cwd[4096];
    // Example: "a/../b" in /home/u becomes "/home/u/a/../b", which resolves to "/home/u/b".
    full = std::string(::getcwd(cwd, sizeof cwd) ? cwd : ".") + "/" + full;
  }
  std::vector<std::string> parts;
  size_t start = 0;
  // The "<=" also takes the piece after the last slash; a trailing or doubled slash gives an empty
  // piece, which is skipped.
  while (start <= full.size()) {
    size_t slash = full.find('/', start);
    if (slash == std::string::npos) slash = full.size();
    std::string part = full.substr(start, slash - start);
    if (part == "..") {
      // A ".." at the root stays there: "/.." gives "/".
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(std::move(part));
    }
    start = slash + 1;
  }
  if (parts.empty()) return "/";
  std::string result;
  for (const auto& part : parts) result += "/" + part;
  return result;
}

}  // namespace zezo
