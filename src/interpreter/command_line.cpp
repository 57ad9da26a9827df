/*
 * Maps the program arguments to one mode. It is CGI when the gateway flag is set or there are no
 * arguments. Otherwise it is an option with its file, or a single page path. Any other shape gives
 * Usage with a message saying what was wrong.
 */
#include "interpreter/command_line.h"

namespace zezo {

CommandLine ParseCommandLine(const std::vector<std::string>& args, bool gatewayInterfaceSet) {
  CommandLine cl;
  if (gatewayInterfaceSet || args.empty()) return cl;
  const std::string& first = args[0];
  // Run and Check need exactly one non-empty file argument after the option.
  auto withFile = [&](CommandLine::Mode mode) {
    if (args.size() != 2 || args[1].empty()) {
      cl.mode = CommandLine::Mode::Usage;
      cl.error = first + " needs one file";
    } else {
      cl.mode = mode;
      cl.file = args[1];
    }
    return cl;
  };
  if (first == "--run") return withFile(CommandLine::Mode::Run);
  if (first == "--check") return withFile(CommandLine::Mode::Check);
  if (first == "--version" || first == "--help") {
    cl.mode = args.size() == 1 ? (first == "--version" ? CommandLine::Mode::Version : CommandLine::Mode::Help)
                               : CommandLine::Mode::Usage;
    if (args.size() != 1) cl.error = first + " takes no argument";
    return cl;
  }
  // A lone "-" is not taken as an option and falls through as a page name.
  if (first.size() > 1 && first[0] == '-') {
    cl.mode = CommandLine::Mode::Usage;
    cl.error = "unknown option " + first;
    return cl;
  }
  // A page path must stand alone; any extra argument gives Usage.
  if (args.size() != 1) {
    cl.mode = CommandLine::Mode::Usage;
    cl.error = "one page at a time";
    return cl;
  }
  cl.mode = CommandLine::Mode::Page;
  cl.file = first;
  return cl;
}

}  // namespace zezo
