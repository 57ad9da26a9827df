// The page walk: the name gate, the CGI header, and the page copied line by
// line with its script regions run in place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interpreter/page_lines.h"

namespace vbs {
class Engine;
}

namespace zezo {

// "Status: 200 OK", "Content-type: text/html" and an empty line.
void SendPageHeader();

// Walks the page named by PATH_TRANSLATED. Ends the process itself at the
// end of the page or when access is denied; returns only after a failure
// (page not readable, bad inline region, script error).
void RunPage();

// The walk itself, shared with Forward: HTML lines are copied, regions run
// on engine (PrepareEngine before each). countLines advances the page line
// counter. Returns false after a failure (bad inline region, script error).
bool WalkPageText(std::u16string_view text, vbs::Engine& engine, bool countLines);

// Reads a whole file; false when it cannot be opened. The hook set with
// beforeFileRead runs first.
bool ReadFileBytes(const std::string& path, std::string& bytes);

// Work to do before a file is read by name: the file channels register the
// writing out of their buffers, so that a file a script has printed to but
// not closed (a page to Include, a picture to encode) is read whole.
void beforeFileRead(void (*hook)());

}  // namespace zezo
