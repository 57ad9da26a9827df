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

namespace {

// read(2), again after an interruption.
ssize_t readSome(int fd, char* into, size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, into, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::string& bytes) {
  if (fileReadHook) fileReadHook();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bytes.clear();
  // Pages are mostly a few kilobytes: they come through a small buffer near
  // the top of the stack. A file that fills it is read straight into the
  // string, in pieces as large as what it holds. (A 64 KiB buffer on the
  // stack cost every request two page faults far down the stack.)
  char first[4096];
  ssize_t n;
  while ((n = readSome(fd, first, sizeof first)) > 0) {
    bytes.append(first, static_cast<size_t>(n));
    if (static_cast<size_t>(n) < sizeof first) continue;
    size_t size = bytes.size();
    for (;;) {
      if (size == bytes.size()) bytes.resize(size * 2);
      n = readSome(fd, bytes.data() + size, bytes.size() - size);
      if (n <= 0) break;
      size += static_cast<size_t>(n);
    }
    bytes.resize(size);
    break;
  }
  ::close(fd);
  return n == 0;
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
