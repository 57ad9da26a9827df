// Starting programs without waiting for them.
#pragma once

#include <sys/types.h>

#include <string>

namespace platform {

// Runs `/bin/sh -c command` in a new session with standard input, output and
// error on /dev/null (a started program must never hold the CGI response pipe
// open) and does not wait for it. Returns the process id, or -1 when the
// program could not be started.
pid_t startDetached(const std::string& command);

}  // namespace platform
