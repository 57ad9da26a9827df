/*
 * Decides whether the first word of a /bin/sh command line can be started. A word holding shell
 * special characters, or equal to a shell keyword or built-in, counts as found without any disk
 * lookup. A word with a slash is checked as an executable file path. Any other word is searched in
 * each folder of PATH, or in a fallback list of folders when PATH is unset or empty.
 */
#include "platform/command_lookup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

// Matching is exact and case-sensitive: "Echo" is not found here and goes on to the PATH search.
constexpr std::array<std::string_view, 52> kShellWords = {
    ".",      ":",     "[",      "!",       "{",       "}",     "alias",   "bg",       "break",
    "case",   "cd",    "command", "continue", "do",    "done",  "echo",    "elif",     "else",
    "esac",   "eval",  "exec",   "exit",    "export",  "false", "fc",      "fg",       "fi",
    "for",    "getopts", "hash", "if",      "jobs",    "kill",  "local",   "printf",   "pwd",
    "read",   "readonly", "return", "set",  "shift",   "test",  "then",    "times",    "trap",
    "true",   "type",  "ulimit", "umask",   "unset",   "until", "wait",
};

}  // namespace

bool isExecutableFile(const std::string& path) {
  struct stat info;
  // A directory with its execute bit set still fails, because S_ISREG requires a regular file.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

bool commandFound(std::string_view commandLine) {
  size_t start = commandLine.find_first_not_of(" \t\r\n");
  // A line that is empty or all blanks names no command.
  if (start == std::string_view::npos) return false;
  size_t end = commandLine.find_first_of(" \t\r\n", start);
  std::string_view word = commandLine.substr(start, end == std::string_view::npos ? end : end - start);
  // For example, "$HOME/run" or "VAR=1" counts as found, because the shell expands it before
  // anything runs.
  if (word.find_first_of("\"'\\$`;&|<>(){}*?[]~=#") != std::string_view::npos) return true;
  for (std::string_view w : kShellWords)
    if (w == word) return true;
  // A relative path such as "./tool" is resolved against the current directory.
  if (word.find('/') != std::string_view::npos) return isExecutableFile(std::string(word));
  return !programOnPath(word).empty();
}

std::string programOnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    size_t colon = dirs.find(':');
    std::string dir(dirs.substr(0, colon));
    // An empty PATH entry (a leading or doubled colon, as in "::") stands for the current
    // directory.
    std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + std::string(name);
    if (isExecutableFile(candidate)) return candidate;
    // The last entry has been tried by this point, so running out of colons means no folder holds
    // the name.
    if (colon == std::string_view::npos) return {};
    dirs.remove_prefix(colon + 1);
  }
}

}  // namespace platform
