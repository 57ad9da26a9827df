// What the command line asks for. A web server starts zezo with no arguments
// (or, for a query string without "=", with its words as arguments): CGI mode
// whenever GATEWAY_INTERFACE is set or no argument is given, so request words
// are never taken as commands.
#pragma once

#include <string>
#include <vector>

namespace zezo {

struct CommandLine {
  enum class Mode { Cgi, Page, Run, Check, Version, Help, Usage };
  Mode mode = Mode::Cgi;
  std::string file;   // Page, Run, Check
  std::string error;  // Usage: what was wrong
};

CommandLine ParseCommandLine(const std::vector<std::string>& args, bool gatewayInterfaceSet);

}  // namespace zezo
