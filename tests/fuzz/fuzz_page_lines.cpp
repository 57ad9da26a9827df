// Fuzz target: page text through line splitting, tag classification and
// inline-region splitting (what the page walk does before any code runs).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "interpreter/page_lines.h"
#include "platform/codepage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string text = platform::CodePage::active().decode(bytes);
  size_t total = 0;
  for (std::u16string_view line : zezo::SplitPageLines(text)) {
    total += line.size();
    // Every CR and LF is a line end, never part of a line.
    if (line.find_first_of(u"\r\n") != std::u16string_view::npos) std::abort();
    if (zezo::ClassifyLine(line) != zezo::LineKind::Mini) continue;
    zezo::InlineRegion region;
    bool ok = zezo::SplitInlineRegion(line, region);
    // The parts come from the line itself.
    if (region.before.size() > line.size()) std::abort();
    if (ok && (region.before.size() + region.code.size() + region.after.size() > line.size())) std::abort();
  }
  if (total > text.size()) std::abort();
  zezo::AcceptedPageName(text);
  return 0;
}
