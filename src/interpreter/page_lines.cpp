/*
 * Splits page text into lines and tells the walk what each line is: the region tag that decides it
 * and, for an inline line, the text before, the code and the text after. It also checks a page
 * path's ending; tag and ending matches ignore ASCII letter case.
 */
#include "interpreter/page_lines.h"

#include "interpreter/text_case.h"
#include "platform/text_lines.h"

namespace zezo {

namespace {

struct Tag {
  std::u16string_view text;  // lower case
  LineKind kind;
};

// Tested at every position in this order; later matches overwrite earlier ones.
constexpr Tag kTags[] = {
    {u"<?qj", LineKind::Start},   {u"<?kvt", LineKind::Start},   {u"<qjscript>", LineKind::Start},
    {u"kvt?>", LineKind::End},    {u"</qjscript>", LineKind::End}, {u"qj?>", LineKind::End},
    {u"?>", LineKind::End},       {u"<%", LineKind::Mini},
};

constexpr std::u16string_view kEndings[] = {u"WHT", u"QJS", u"QJ", u"ETS", u"KVT2", u"KVTSCRIPT"};

bool tagAt(std::u16string_view line, size_t pos, std::u16string_view tag) {
  // Callers keep pos below line.size(), so this cannot wrap; a tag running past the line's end
  // does not match.
  if (line.size() - pos < tag.size()) return false;
  for (size_t k = 0; k < tag.size(); ++k)
    if (asciiLower(line[pos + k]) != tag[k]) return false;
  return true;
}

std::u16string removeAll(std::u16string text, std::u16string_view what) {
  for (size_t at = text.find(what); at != std::u16string::npos; at = text.find(what, at)) text.erase(at, what.size());
  return text;
}

}  // namespace

LineKind ClassifyLine(std::u16string_view line) {
  // Every tag holds '<' or '?': most HTML lines need no further look.
  if (line.find_first_of(u"<?") == std::u16string_view::npos) return LineKind::Html;
  LineKind kind = LineKind::Html;
  // Positions run left to right, so the last match wins: in "<% x %> <?qj", Mini at 0 gives way to
  // Start at 8.
  for (size_t p = 0; p < line.size(); ++p) {
    for (const Tag& tag : kTags)
      if (tagAt(line, p, tag.text)) kind = tag.kind;
  }
  return kind;
}

bool AcceptedPageName(std::u16string_view path) {
  for (std::u16string_view ending : kEndings) {
    // A path no longer than the ending is compared whole, so "qj" alone is accepted.
    std::u16string_view tail = path.size() > ending.size() ? path.substr(path.size() - ending.size()) : path;
    if (upperCase(tail) == ending) return true;
  }
  return false;
}

std::vector<std::u16string_view> SplitPageLines(std::u16string_view text) { return platform::splitLines(text); }

bool SplitInlineRegion(std::u16string_view line, InlineRegion& out) {
  size_t s = line.rfind(u"<%");
  size_t t = line.rfind(u"%>");
  if (s == std::u16string_view::npos) return false;
  out.before = line.substr(0, s);
  if (t == std::u16string_view::npos || t < s) return false;
  // The slice still begins with "<%"; both markers are erased, so "a<%x%>b" gives code "x" and
  // after "b".
  out.code = removeAll(removeAll(std::u16string(line.substr(s, t - s)), u"<%"), u"%>");
  out.after = line.substr(t + 2);
  return true;
}

}  // namespace zezo
