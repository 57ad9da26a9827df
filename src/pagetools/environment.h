// CGI variables as the request information members read them: from the
// process environment at the moment of the call, bytes decoded through the
// active code page, "" when the variable is not set.
#pragma once

#include <string>
#include <string_view>

namespace zezo {

std::u16string environmentText(const char* name);
// For a script-given name; "" for an empty name.
std::u16string environmentText(std::u16string_view name);

}  // namespace zezo
