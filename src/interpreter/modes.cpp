#include "interpreter/modes.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "interpreter/configuration.h"
#include "interpreter/page_processor.h"
#include "interpreter/process.h"
#include "platform/codepage.h"
#include "vbscript/locale.h"
#include "vbscript/text.h"

namespace zezo {

namespace {

// The "locale = de-DE" (or "= 1031") setting; nullptr when it is absent or
// names no locale of the table (pages then run in English-US).
const vbs::Locale* configuredLocale() {
  const std::string setting = configuration().setting("locale");
  return setting.empty() ? nullptr : vbs::findLocale(vbs::widen(setting));
}

}  // namespace

void StartUp() {
  // A server that stops reading must not kill the script half-way: writes
  // then fail quietly (their result is never checked) and the script ends
  // as it would have.
  signal(SIGPIPE, SIG_IGN);
  setConfiguration(readConfiguration());
  const std::string codePage = configuration().setting("codepage");
  if (!codePage.empty()) platform::CodePage::setActive(std::atoi(codePage.c_str()));
  if (const vbs::Locale* locale = configuredLocale()) vbs::setDefaultLocale(*locale);
  // lighttpd and nginx with fcgiwrap name the page only in SCRIPT_FILENAME.
  if (!std::getenv("PATH_TRANSLATED")) {
    if (const char* script = std::getenv("SCRIPT_FILENAME")) setenv("PATH_TRANSLATED", script, 1);
  }
}

void RunCgi() {
  try {
    StartUp();
    CgiRequest& req = request();
    req.CaptureEnvironment();
    req.ReadFormData();
    RunPage();
  } catch (...) {
    // Anything that escapes start-up or the walk ends the request as it is.
  }
  EndRequest();
}

void RunPageFile(const std::string& path) {
  setenv("PATH_TRANSLATED", path.c_str(), 1);
  setenv("REQUEST_METHOD", "GET", 1);
  RunCgi();
}

void RunScriptFile(const std::string& path) {
  StartUp();
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) {
    std::fprintf(stderr, "zezo: cannot read %s\n", path.c_str());
    std::exit(2);
  }
  try {
    request().CaptureEnvironment();
  } catch (...) {
    // A CONTENT_LENGTH that does not fit matters to no script file.
  }
  ScriptHost& host = scriptHost();
  host.errorStyle = ScriptHost::ErrorStyle::Plain;
  host.scriptName = path;
  host.Load();
  vbs::Engine& engine = host.first();
  host.PrepareEngine(engine);
  const std::u16string code = platform::CodePage::active().decode(bytes);
  bytes.clear();
  bytes.shrink_to_fit();
  if (!engine.addCode(code) || !engine.executeStatement(u"")) setExitStatus(1);
  // The script is over: instances still alive (globals, cycles) run their
  // Class_Terminate now, while their output can still be written.
  engine.reset();
  EndRequest();
}

}  // namespace zezo
