// Lines of the text files zezo reads (pages, included and forwarded files,
// session files, file channels, the configuration): a line ends at CR LF, at
// a lone CR or at a lone LF. Linux editors write LF; files made elsewhere
// carry CR LF or CR. What zezo writes keeps CR LF.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

// The length of the line end that starts at text[i]: 2 for CR LF, 1 for a
// lone CR or a lone LF, 0 when text[i] ends no line.
template <class Char>
size_t lineEndAt(std::basic_string_view<Char> text, size_t i) {
  if (text[i] == Char('\n')) return 1;
  if (text[i] != Char('\r')) return 0;
  return i + 1 < text.size() && text[i + 1] == Char('\n') ? 2 : 1;
}

// The lines of text without their line ends. A last line without a line end
// is a line; text ending in a line end has no empty line after it.
template <class Char>
std::vector<std::basic_string_view<Char>> splitLines(std::basic_string_view<Char> text) {
  std::vector<std::basic_string_view<Char>> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size();) {
    size_t end = lineEndAt(text, i);
    if (end == 0) {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    i += end;
    start = i;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace platform
