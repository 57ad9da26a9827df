#include "platform/headless_browser.h"

#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/command_lookup.h"
#include "platform/paths.h"
#include "platform/process_start.h"

extern char** environ;

namespace platform {

namespace {

// The browser of the render in progress (one at a time: one thread).
struct RunningBrowser {
  pid_t pid = -1;  // also its process group: it runs in a session of its own
  int output = -1;
  char profile[4096] = {};  // "" when there is none; a path, so a fixed size
};

// Constant-initialised, so start-up writes nothing into it.
constinit RunningBrowser running;

// Removes a folder and everything in it; symbolic links are removed, never
// followed. (std::filesystem would bring the stream and locale code into
// every page's start-up.)
void removeTree(const std::string& folder) {
  nftw(
      folder.c_str(),
      [](const char* path, const struct stat*, int, struct FTW*) {
        ::remove(path);
        return 0;
      },
      16, FTW_DEPTH | FTW_PHYS);
}

struct StopOnExit {
  ~StopOnExit() { stopBrowser(); }
};

}  // namespace

std::string findHeadlessBrowser(std::string_view setting) {
  if (setting == "none") return {};
  if (!setting.empty()) return isExecutableFile(std::string(setting)) ? std::string(setting) : std::string();
  for (std::string_view name : {"chromium", "chromium-browser"}) {
    std::string path = programOnPath(name);
    if (!path.empty()) return path;
  }
  return {};
}

void renderInBrowser(const std::string& browser, const std::string& url, BodyReceiver& receiver) {
  stopBrowser();
  StopOnExit stopLater;

  std::string profile = tempFolder() + "zezo-browser-XXXXXX";
  if (!mkdtemp(profile.data())) throw BrowserError(std::string("no profile folder: ") + std::strerror(errno));
  if (profile.size() >= sizeof running.profile) {
    ::rmdir(profile.c_str());
    throw BrowserError("no profile folder: the temporary folder's name is too long");
  }
  std::memcpy(running.profile, profile.c_str(), profile.size() + 1);

  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw BrowserError(std::string("no pipe: ") + std::strerror(errno));
  running.output = fds[0];
  const std::vector<std::string> args = {
      "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--user-data-dir=" + profile, "--dump-dom",
      // Whatever the URL looks like, it is never taken for a switch.
      "--", url};
  // The browser's own temporary files go into its profile folder, which is
  // removed afterwards even when the browser had to be killed.
  const std::string tempSetting = "TMPDIR=" + profile;
  std::vector<char*> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "TMPDIR=", 7) != 0) env.push_back(*e);
  env.push_back(const_cast<char*>(tempSetting.c_str()));
  env.push_back(nullptr);
  // Only the pipe: the browser must never hold the CGI response open.
  running.pid = startInSession(browser, args, fds[1], env.data());
  ::close(fds[1]);
  if (running.pid < 0) throw BrowserError("the browser could not be started: " + browser);

  char buffer[16384];
  for (;;) {
    pollfd p{running.output, POLLIN, 0};
    int ready = ::poll(&p, 1, kWaitSliceMillis);
    if (ready > 0) {
      ssize_t n = ::read(running.output, buffer, sizeof buffer);
      if (n > 0) {
        receiver.received(std::string_view(buffer, static_cast<size_t>(n)), -1);
        continue;
      }
      if (n == 0) break;
      if (errno != EINTR && errno != EAGAIN) throw BrowserError(std::string("reading the browser: ") + std::strerror(errno));
    } else if (ready < 0 && errno != EINTR) {
      throw BrowserError(std::string("waiting for the browser: ") + std::strerror(errno));
    }
    receiver.waiting();
  }
}

void stopBrowser() {
  if (running.pid > 0) {
    // The document is complete once the output ends; what the browser would
    // still do while shutting down is not needed.
    ::kill(-running.pid, SIGKILL);
    while (::waitpid(running.pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    running.pid = -1;
  }
  if (running.output >= 0) {
    ::close(running.output);
    running.output = -1;
  }
  if (running.profile[0] != '\0') {
    removeTree(running.profile);
    running.profile[0] = '\0';
  }
}

}  // namespace platform
