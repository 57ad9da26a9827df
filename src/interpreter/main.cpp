// Program entry: a web server runs zezo once per request (CGI). The command
// line adds a few conveniences that never change CGI behaviour.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "interpreter/command_line.h"
#include "interpreter/modes.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const char* gateway = std::getenv("GATEWAY_INTERFACE");
  zezo::CommandLine cl = zezo::ParseCommandLine(args, gateway != nullptr);
  switch (cl.mode) {
    case zezo::CommandLine::Mode::Cgi: zezo::RunCgi();
    case zezo::CommandLine::Mode::Page: zezo::RunPageFile(cl.file);
    case zezo::CommandLine::Mode::Run: zezo::RunScriptFile(cl.file);
    case zezo::CommandLine::Mode::Check: return zezo::CheckFile(cl.file);
    case zezo::CommandLine::Mode::Version: std::printf("zezo %s\n", zezo::kVersion); return 0;
    case zezo::CommandLine::Mode::Help: std::fputs(zezo::kUsage, stdout); return 0;
    case zezo::CommandLine::Mode::Usage:
      std::fprintf(stderr, "zezo: %s\n%s", cl.error.c_str(), zezo::kUsage);
      return 2;
  }
  return 2;
}
