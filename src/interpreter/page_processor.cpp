#include "interpreter/page_processor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "interpreter/process.h"
#include "interpreter/text_case.h"
#include "platform/codepage.h"

namespace zezo {

namespace {

constexpr std::u16string_view kAccessDenied =
    u"<font size='5' color='#000000' face='Times New Roman'>Access denied!</font>";

}  // namespace

void SendPageHeader() {
  SendLine(u"Status: 200 OK");
  SendLine(u"Content-type: text/html\r\n");
}

namespace {

void (*fileReadHook)() = nullptr;

}  // namespace

void beforeFileRead(void (*hook)()) { fileReadHook = hook; }

bool ReadFileBytes(const std::string& path, std::string& bytes) {
  if (fileReadHook) fileReadHook();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bytes.clear();
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

void RunPage() {
  ScriptHost& host = scriptHost();
  host.Load();
  host.activeEngine = EngineSlot::First;
  host.setTimerEnabled(true);

  const char* pathBytes = std::getenv("PATH_TRANSLATED");
  std::string path = pathBytes ? pathBytes : "";
  const auto& codePage = platform::CodePage::active();
  SendPageHeader();
  PumpEvents();
  if (!AcceptedPageName(codePage.decode(path))) {
    SendLine(kAccessDenied);
    EndRequest();
  }

  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return;
  const std::u16string text = codePage.decode(bytes);
  bytes.clear();
  bytes.shrink_to_fit();

  process().currentPageLine = 0;
  process().pageFileOpen = true;
  if (!WalkPageText(text, host.first(), true)) return;
  EndRequest();
}

bool WalkPageText(std::u16string_view text, vbs::Engine& engine, bool countLines) {
  ScriptHost& host = scriptHost();
  Process& state = process();
  bool collecting = false;  // inside a block region
  std::u16string block;     // its lines, each preceded by CR LF
  for (std::u16string_view line : SplitPageLines(text)) {
    if (countLines) ++state.currentPageLine;
    switch (ClassifyLine(line)) {
      case LineKind::Start:
        collecting = true;
        break;
      case LineKind::End:
        collecting = false;
        host.PrepareEngine(engine);
        if (!engine.addCode(block)) return false;
        if (!engine.executeStatement(u"")) return false;
        PumpEvents();
        block.clear();
        break;
      case LineKind::Mini: {
        // Ends the collecting; lines collected so far run with the next end tag.
        collecting = false;
        host.PrepareEngine(engine);
        InlineRegion region;
        bool ok = SplitInlineRegion(line, region);
        SendText(region.before);
        if (!ok) return false;
        if (!engine.addCode(region.code)) return false;
        if (!engine.executeStatement(u"")) return false;
        SendLine(region.after);
        PumpEvents();
        break;
      }
      case LineKind::Html:
        if (collecting) {
          block += u"\r\n";
          block += line;
        } else {
          SendLine(line);
        }
        break;
    }
  }
  return true;
}

}  // namespace zezo
