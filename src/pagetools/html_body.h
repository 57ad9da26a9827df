// The inner HTML of a document's body: the document parsed as browsers parse
// HTML (gumbo), the body's content written back as browsers serialize it.
#pragma once

#include <string>
#include <string_view>

namespace zezo {

// utf8Document is an HTML document in UTF-8; the result is UTF-8 too.
std::string bodyInnerHtml(std::string_view utf8Document);

}  // namespace zezo
