// Base64 coders shared by the Base64 object, App.Enc and the session id.
// They live below the page tools because the session store needs them too.
//
// The text coders treat each character as its byte in the active code page.
// The text encoder pads its input with spaces to a multiple of three and never
// writes "="; the text decoder counts every character outside the alphabet
// ("=" and blanks included) as 63. The byte encoder is plain RFC 4648.
#pragma once

#include <string>
#include <string_view>

namespace zezo {

// Encode of the Base64 object: "abc" -> "YWJj", "ab" -> "YWIg", "a" -> "YSAg".
std::u16string base64EncodeText(std::u16string_view text);

// Decode of the Base64 object: groups of four, short input padded with spaces.
std::u16string base64DecodeText(std::u16string_view text);

// RFC 4648 encoding of raw bytes, "=" padding included, no line breaks.
std::string base64EncodeBytes(std::string_view bytes);

}  // namespace zezo
