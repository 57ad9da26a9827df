// Whether a shell command line names a program that can be started.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Looks at the first word of a /bin/sh command line: a shell built-in or
// keyword, an executable file named by a path, or an executable found on
// PATH. A first word that the shell itself would expand (quotes, variables,
// redirections, assignments) is left to the shell and counts as found.
bool commandFound(std::string_view commandLine);

// Whether path names a regular file this process may execute.
bool isExecutableFile(const std::string& path);

// The path of an executable file called name in a folder of PATH, or "".
std::string programOnPath(std::string_view name);

}  // namespace platform
