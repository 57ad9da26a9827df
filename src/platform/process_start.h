// Starting programs without waiting for them.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

// Runs `/bin/sh -c command` in a new session with standard input, output and
// error on /dev/null (a started program must never hold the CGI response pipe
// open) and does not wait for it. Returns the process id, or -1 when the
// program could not be started.
pid_t startDetached(const std::string& command);

// Runs program (a path) with args in a new session, so that it and every
// process it starts can be stopped together (kill of the negative id).
// Standard input and error are /dev/null, standard output is outputFd, or
// /dev/null when it is -1; no other file of this process is inherited. env
// is the environment (nullptr: this process's). Returns the process id, or
// -1 when the program could not be started.
pid_t startInSession(const std::string& program, const std::vector<std::string>& args, int outputFd,
                     char* const* env = nullptr);

}  // namespace platform
