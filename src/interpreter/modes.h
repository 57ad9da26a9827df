// The ways zezo runs: as a CGI program (what a web server starts), and the
// command-line conveniences.
#pragma once

#include <string>

namespace zezo {

inline constexpr const char* kVersion = "0.1";
inline constexpr const char* kUsage =
    "usage: zezo                 run as a CGI program (page in PATH_TRANSLATED)\n"
    "       zezo PAGE            run PAGE as a GET request and print the response\n"
    "       zezo --run FILE.vbs  run a script file as one region\n"
    "       zezo --check FILE    report syntax errors of every region, run nothing\n"
    "       zezo --version | --help\n";

// Start-up that every mode shares: configuration (code page), and
// PATH_TRANSLATED taken from SCRIPT_FILENAME when absent.
void StartUp();

// The CGI request: capture, form fields, page walk. Ends the process; a
// failure during start-up gives an empty response.
[[noreturn]] void RunCgi();
// A page as a GET request.
[[noreturn]] void RunPageFile(const std::string& path);
// A script file as one region with the page objects registered. Exit status
// 1 after a script error, 2 when the file cannot be read.
[[noreturn]] void RunScriptFile(const std::string& path);
// Syntax check of every region (or of a whole .vbs file); returns the exit
// status: 0 clean, 1 errors found, 2 file not readable.
int CheckFile(const std::string& path);

}  // namespace zezo
