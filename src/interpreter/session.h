// The session store of the Session object: per-client records in files under
// the temporary folder, read back by running them as script code. The pieces
// below are what makes a record safe to run; session.cpp has the members.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zezo {

// A name a record may assign to: a letter, then up to 254 letters, digits or
// '_', and not a reserved word.
bool IsValidScriptName(std::u16string_view name);

// The record line (without its CR LF) for name and value: name="value", with
// quotes doubled and line breaks written as vbCr / vbLf / vbCrLf
// concatenations, so that running the line can only assign the value. Where
// the value holds a region tag, the literal is split ("?" & ">") so that
// removing the tags on reading does not change the value.
std::u16string SessionRecord(std::u16string_view name, std::u16string_view value);

// The path parts, below the session folder, of the data file for a session
// id: "/" (a Base64 character) becomes "_"; an id too long for one file name
// is cut into folders; the last part ends in ".tmp".
std::vector<std::string> SessionFileParts(std::string_view id);

}  // namespace zezo
