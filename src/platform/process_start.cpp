/*
 * Starts programs with posix_spawn without waiting for them, configuring the child through a
 * file-actions object (standard streams, and on newer glibc closing every descriptor from 3 up)
 * and a spawn-attributes object (new session, empty signal mask, default SIGPIPE). Both objects
 * are destroyed on every path once both inits succeed. startDetached is startInSession running
 * /bin/sh -c with output on /dev/null.
 */
#include "platform/process_start.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

// The environment passed to the child when the caller gives none.
extern char** environ;

namespace platform {

pid_t startInSession(const std::string& program, const std::vector<std::string>& args, int outputFd,
                     char* const* env) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  if (posix_spawnattr_init(&attr) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (outputFd >= 0) posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
  else posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  // Files the script has open stay with this process only.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
  // SETSIGMASK with the empty set below unblocks every signal in the child; SETSIGDEF resets only
  // the signals in the default set.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  // The host ignores SIGPIPE; the started program gets the usual behaviour.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);

  std::vector<char*> argv;
  // argv[0] is the program path itself; the c_str pointers stay valid because program and args
  // outlive the posix_spawn call.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), env ? env : environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns an error number rather than setting errno, so only rc is checked.
  return rc == 0 ? pid : -1;
}

pid_t startDetached(const std::string& command) { return startInSession("/bin/sh", {"-c", command}, -1); }

}  // namespace platform
