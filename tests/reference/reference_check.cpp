// Checks docs/reference against the member tables the registered objects
// really have, so the reference cannot fall behind the code.
//
// Each object's members are documented in docs/reference/<object>.md (the
// object name in lower case) and may be spread over <object>-*.md; the page
// object "Me" uses page.md and page-*.md. Every member needs a level-3
// heading that begins with its name in backticks:
//
//   ### `fOpen(filepath, inout, fileN)`
//
// and every such heading in an object's pages must name one of its members.
//
//   reference_check DOCS_FOLDER     exit 0 when both hold, else 1 (one line a problem)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "interpreter/object_registry.h"
#include "vbscript/text.h"

namespace {

namespace fs = std::filesystem;

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool nameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

struct Heading {
  std::string name;  // as written
  std::string file;
  int line;
};

// The member names that begin the headings "### `Name..." of one page.
std::vector<Heading> memberHeadings(const fs::path& page) {
  std::vector<Heading> headings;
  std::ifstream in(page);
  std::string text;
  int lineNo = 0;
  while (std::getline(in, text)) {
    ++lineNo;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.rfind("### `", 0) != 0) continue;
    size_t end = 5;
    while (end < text.size() && nameChar(text[end])) ++end;
    if (end > 5) headings.push_back({text.substr(5, end - 5), page.filename().string(), lineNo});
  }
  return headings;
}

// The pages of an object: <page>.md and <page>-*.md, sorted by name.
std::vector<fs::path> objectPages(const fs::path& docs, const std::string& page) {
  std::vector<fs::path> pages;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(docs, ec)) {
    std::string file = entry.path().filename().string();
    if (file == page + ".md" || (file.rfind(page + "-", 0) == 0 && file.size() > 3 && file.ends_with(".md")))
      pages.push_back(entry.path());
  }
  std::sort(pages.begin(), pages.end());
  return pages;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: reference_check DOCS_FOLDER\n");
    return 2;
  }
  const fs::path docs = argv[1];
  if (!fs::is_directory(docs)) {
    std::fprintf(stderr, "reference_check: no folder %s\n", argv[1]);
    return 2;
  }
  const std::string shown = "docs/reference/";
  int problems = 0;
  size_t members = 0;
  const auto& objects = zezo::registeredObjects();
  for (size_t i = 0; i < objects.size(); ++i) {
    const std::string object = objects[i].name;
    const std::string page = object == "Me" ? "page" : lower(object);
    const std::string where = shown + page + ".md (or " + shown + page + "-*.md)";
    std::map<std::string, Heading> documented;  // lower-case name -> first heading
    for (const fs::path& file : objectPages(docs, page))
      for (Heading& h : memberHeadings(file)) documented.emplace(lower(h.name), h);

    const vbs::MemberTable& table = zezo::memberTable(i);
    std::map<std::string, bool> registered;
    for (size_t id = 1; id <= table.size(); ++id) {
      std::string name = table.at(static_cast<int32_t>(id)).name;
      registered[lower(name)] = true;
      ++members;
      if (documented.count(lower(name))) continue;
      std::printf("%s: %s member `%s` has no heading; add one beginning \"### `%s\" (its arguments, result, errors and an example)\n",
                  where.c_str(), object.c_str(), name.c_str(), name.c_str());
      ++problems;
    }
    for (const auto& [key, h] : documented) {
      if (registered.count(key)) continue;
      std::printf("%s%s:%d: heading `%s` names no member of %s\n", shown.c_str(), h.file.c_str(), h.line,
                  h.name.c_str(), object.c_str());
      ++problems;
    }
  }
  if (problems) {
    std::printf("%d problem(s) in the reference\n", problems);
    return 1;
  }
  std::printf("the reference has a heading for each of the %zu registered members\n", members);
  return 0;
}
