// The output channel: every byte of the response leaves through SendLine,
// SendText or SendBytes, through the active code page, into a buffer of
// 16 KiB that is written out when full, when the script waits on something
// (WaitingPass, Wait) and by EndRequest, so whatever was sent before an
// abrupt EndRequest (timeout, ExitScript) reaches the server.
#pragma once

#include <string>
#include <string_view>

namespace zezo {

// Writes text and CR LF.
void SendLine(std::u16string_view text);
// Writes text as it is and returns it.
std::u16string_view SendText(std::u16string_view text);
// Writes bytes as they are.
void SendBytes(std::string_view bytes);
// Hands everything sent so far to the server (retrying short writes and EINTR).
void FlushOutput();

// Ends the process at once: flushes the output, runs the hooks registered
// with atEndRequest (in reverse order of registration), then _exit(0). No further output is written
// and no script object is cleaned up.
[[noreturn]] void EndRequest();

// Work that must happen before the process ends (flushing a file channel's
// buffer, closing a database connection). Hooks must not write output.
void atEndRequest(void (*hook)());

// Exit status used by EndRequest; the command-line modes set it to report a
// failed script.
void setExitStatus(int status);

}  // namespace zezo
