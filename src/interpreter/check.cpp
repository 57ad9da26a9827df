// zezo --check: compiles every region of a page (or a whole .vbs file) and
// reports syntax errors with page line numbers, running nothing.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "interpreter/modes.h"
#include "interpreter/page_processor.h"
#include "interpreter/text_case.h"
#include "platform/codepage.h"
#include "vbscript/engine.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace zezo {

namespace {

// The engine compiles a whole text before running any of it, so a first
// statement that raises this error proves the text compiled and stops it
// before anything else runs.
constexpr int32_t kCompiledMarker = 32766;

// "Option Explicit" must stay the first statement: blank it out (it only
// matters at run time) so the marker statement can go first.
void blankOptionExplicit(std::u16string& code) {
  size_t i = 0;
  while (i < code.size()) {
    size_t end = code.find_first_of(u"\r\n", i);
    if (end == std::u16string::npos) end = code.size();
    size_t p = i;
    while (p < end && (code[p] == u' ' || code[p] == u'\t')) ++p;
    if (p == end || code[p] == u'\'') {  // blank or comment line
      i = end + 1;
      continue;
    }
    static constexpr std::u16string_view kOption = u"option explicit";
    if (end - p >= kOption.size()) {
      bool match = true;
      for (size_t k = 0; k < kOption.size() && match; ++k) match = asciiLower(code[p + k]) == kOption[k];
      if (match) code.replace(p, kOption.size(), kOption.size(), u' ');
    }
    return;
  }
}

// Compiles code; returns false with the error when it has a syntax error.
bool compiles(vbs::Engine& engine, std::u16string code, bool firstLineIsFree, vbs::ErrorInfo& error) {
  blankOptionExplicit(code);
  const std::u16string marker = u"Err.Raise " + vbs::widen(std::to_string(kCompiledMarker));
  code.insert(0, firstLineIsFree ? marker : marker + u":");
  engine.reset();
  engine.clearError();
  if (engine.addCode(code)) return true;  // cannot happen: the marker raised
  const vbs::ErrorInfo& e = engine.lastError();
  if (e.number == kCompiledMarker) return true;
  error = e;
  if (error.line == 1) {
    // Show line 1 as the page has it.
    const size_t added = firstLineIsFree ? marker.size() : marker.size() + 1;
    if (error.sourceText.compare(0, added, code, 0, added) == 0) error.sourceText.erase(0, added);
    error.column = std::max<int32_t>(0, error.column - static_cast<int32_t>(added));
  }
  return false;
}

struct Problem {
  int32_t line;
  int32_t column;
  vbs::ErrorInfo error;
};

void report(const std::string& path, const Problem& p) {
  std::printf("%s:%d:%d: error %d: %s\n    %s\n", path.c_str(), p.line, p.column + 1, p.error.number,
              vbs::toUtf8(p.error.description).c_str(), vbs::toUtf8(p.error.sourceText).c_str());
}

}  // namespace

int CheckFile(const std::string& path) {
  StartUp();
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) {
    std::fprintf(stderr, "zezo: cannot read %s\n", path.c_str());
    return 2;
  }
  const std::u16string text = platform::CodePage::active().decode(bytes);
  vbs::Engine engine;
  std::vector<Problem> problems;
  vbs::ErrorInfo error;

  const bool script = path.size() >= 4 && upperCase(vbs::widen(path.substr(path.size() - 4))) == u".VBS";
  if (script) {
    if (!compiles(engine, text, false, error)) problems.push_back({error.line, error.column, error});
  } else {
    // The same states as the page walk; pageLines[n - 1] is the page line of
    // the block's engine line n (line 1 is the line that started the block).
    bool collecting = false;
    std::u16string block;
    std::vector<int32_t> pageLines{0};
    int32_t lineNo = 0;
    for (std::u16string_view line : SplitPageLines(text)) {
      ++lineNo;
      switch (ClassifyLine(line)) {
        case LineKind::Start:
          if (!collecting && block.empty()) pageLines = {lineNo};
          collecting = true;
          break;
        case LineKind::End:
          collecting = false;
          if (!compiles(engine, block, true, error)) {
            size_t at = static_cast<size_t>(std::max(error.line, 1) - 1);
            problems.push_back({at < pageLines.size() ? pageLines[at] : lineNo, error.column, error});
          }
          block.clear();
          pageLines = {lineNo};
          break;
        case LineKind::Mini: {
          collecting = false;
          InlineRegion region;
          if (!SplitInlineRegion(line, region)) {
            vbs::ErrorInfo e;
            e.description = u"\"<%\" without a following \"%>\" (the page walk stops here)";
            e.sourceText = std::u16string(line);
            problems.push_back({lineNo, 0, e});
            continue;
          }
          if (!compiles(engine, region.code, false, error)) problems.push_back({lineNo, error.column, error});
          break;
        }
        case LineKind::Html:
          if (collecting) {
            block += u"\r\n";
            block += line;
            pageLines.push_back(lineNo);
          }
          break;
      }
    }
  }
  for (const Problem& p : problems) report(path, p);
  return problems.empty() ? 0 : 1;
}

}  // namespace zezo
