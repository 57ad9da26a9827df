// Nested pages: Include, RunScript and Forward of the page object, and the
// pieces Session.GetData shares with Include.
#pragma once

#include <string>
#include <string_view>

namespace vbs {
class Engine;
}

namespace zezo {

// The code Include runs for a file's text: every line with the tags
// "<qjscript>", "</qjscript>", "<?qjs", "<?qj", "qj?>" and "?>" (small letters
// only, in that order) removed; each line that is not empty afterwards is
// appended after a CR LF. Lines end at CR LF, a lone CR or a lone LF.
std::u16string CodeFromIncludedText(std::u16string_view text);

// A path given to Include or Forward: "\" becomes "/"; a path that does not
// begin with "/" is taken relative to the requested page's folder.
std::u16string ResolveNestedPath(std::u16string_view path);

// Runs code on engine from inside a member; when the run fails, the calling
// statement fails with the same error number and description.
void ExecuteNested(vbs::Engine& engine, std::u16string_view code);

}  // namespace zezo
