// Page text as the walk sees it: lines, their region tags, inline regions and
// the accepted page-name endings. Pure functions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zezo {

enum class LineKind { Html, Start, End, Mini };

// The kind of the region tag that starts furthest to the right in the line
// (tags compared without regard to letter case); Html when there is none.
LineKind ClassifyLine(std::u16string_view line);

// True when the page path ends in one of the accepted endings (WHT, QJS, QJ,
// ETS, KVT2, KVTSCRIPT, letter case ignored; no dot needed).
bool AcceptedPageName(std::u16string_view path);

// Splits page text into lines: a line ends at CR LF, a lone CR or a lone LF.
std::vector<std::u16string_view> SplitPageLines(std::u16string_view text);

// The code of an inline region, or false when the line's last "%>" does not
// come after its last "<%". before is the text ahead of the last "<%", after
// the text behind the last "%>".
struct InlineRegion {
  std::u16string_view before;
  std::u16string code;
  std::u16string_view after;
};
bool SplitInlineRegion(std::u16string_view line, InlineRegion& out);

}  // namespace zezo
