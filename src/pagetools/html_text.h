// HTML2TextDecode: the text a browser shows for an HTML fragment placed in a
// body element (its inner text): markup removed, character references
// decoded, hidden elements left out, white space collapsed, blocks on lines of
// their own, paragraphs apart by an empty line, table cells by tabs. Lines
// end with CR LF, as every line this program hands to pages.
#pragma once

#include <string>
#include <string_view>

namespace zezo {

std::u16string htmlInnerText(std::u16string_view html);

}  // namespace zezo
