// Meta and client-script injection of the "App" object: a page hands its
// title and meta values to the browser through a script that decodes them
// there. Values travel as the text Base64 encoding of their code-page bytes.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zezo {

// CsereData: CR becomes a space, LF goes, a literal "\n" becomes a space,
// runs of spaces become one.
std::u16string cleanMetaText(std::u16string_view text);

// The script text (without the script element) that sets document.title and
// the keywords, description, author and generator meta elements: title,
// keywords, description, author, generator in this order. Empty values count
// as one space; keywords are lower-cased.
std::u16string metaScript(const std::array<std::u16string, 5>& values);

}  // namespace zezo
