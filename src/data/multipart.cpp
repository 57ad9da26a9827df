#include "data/multipart.h"

#include <algorithm>
#include <array>

namespace zezo {

namespace {

constexpr std::u16string_view kFileMarker = u"filename=\"";
constexpr std::u16string_view kNameMarker = u"name=";
constexpr std::u16string_view kLineEnd = u"\r\n";
constexpr std::u16string_view kBlankLine = u"\r\n\r\n";

// Horspool search for the boundary line: file data can be hundreds of
// megabytes, and the boundary usually lets the search skip its whole length
// at a time. Shifts are keyed by the low byte of a character; characters
// sharing a low byte take the smaller shift, which is always safe.
class BoundaryFinder {
 public:
  explicit BoundaryFinder(std::u16string_view needle) : needle_(needle) {
    shift_.fill(std::max<size_t>(needle.size(), 1));
    for (size_t i = 0; i + 1 < needle.size(); ++i) shift_[needle[i] & 0xFF] = needle.size() - 1 - i;
  }

  size_t find(std::u16string_view text, size_t from) const {
    const size_t m = needle_.size();
    if (m == 0) return from <= text.size() ? from : std::u16string_view::npos;
    const char16_t lastOfNeedle = needle_[m - 1];
    for (size_t i = from; i + m <= text.size();) {
      const char16_t last = text[i + m - 1];
      if (last == lastOfNeedle && text.compare(i, m - 1, needle_.substr(0, m - 1)) == 0) return i;
      i += shift_[last & 0xFF];
    }
    return std::u16string_view::npos;
  }

 private:
  std::u16string_view needle_;
  std::array<size_t, 256> shift_;
};

std::u16string withoutQuotes(std::u16string_view text) {
  std::u16string r;
  r.reserve(text.size());
  for (char16_t c : text)
    if (c != u'"') r.push_back(c);
  return r;
}

bool startsWith(std::u16string_view text, std::u16string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::u16string lastPathComponent(std::u16string_view name) {
  size_t cut = name.find_last_of(u"/\\");
  return std::u16string(cut == std::u16string_view::npos ? name : name.substr(cut + 1));
}

bool handlePartHeaders(std::u16string_view header, std::u16string_view data, std::u16string& clientFileName,
                       MultipartHandler& handler) {
  bool filePart = false;
  while (true) {
    const size_t lineEnd = header.find(kLineEnd);
    std::u16string_view line = header.substr(0, lineEnd);
    // The mark acts from the line that sets it onwards.
    if (line.find(kFileMarker) != std::u16string_view::npos) {
      filePart = true;
      clientFileName.clear();
    }
    while (true) {
      const size_t cut = line.find(u"; ");
      std::u16string_view piece = line.substr(0, cut);
      if (!piece.empty()) {
        const size_t eq = piece.find(u'=');
        if (filePart) {
          if (startsWith(piece, kFileMarker)) clientFileName = lastPathComponent(withoutQuotes(piece.substr(eq + 1)));
        } else if (startsWith(piece, kNameMarker)) {
          handler.field(withoutQuotes(piece.substr(kNameMarker.size())), std::u16string(data));
        } else if (eq != std::u16string_view::npos) {
          handler.field(std::u16string(piece.substr(0, eq)), withoutQuotes(piece.substr(eq + 1)));
        }
      }
      if (cut == std::u16string_view::npos) break;
      line.remove_prefix(cut + 2);
    }
    if (lineEnd == std::u16string_view::npos) break;
    header.remove_prefix(lineEnd + kLineEnd.size());
  }
  return filePart;
}

MultipartResult parseMultipart(std::u16string_view body, std::u16string& clientFileName, MultipartHandler& handler) {
  MultipartResult result;
  const size_t firstLineEnd = body.find(kLineEnd);
  if (firstLineEnd == std::u16string_view::npos) {
    result.status = MultipartStatus::NoBoundaryLine;
    return result;
  }
  const std::u16string_view boundary = body.substr(0, firstLineEnd);
  const BoundaryFinder finder(boundary);
  size_t start = firstLineEnd + kLineEnd.size();
  while (true) {
    start = std::min(start, body.size());
    result.rest = start;
    const size_t blank = body.find(kBlankLine, start);
    if (blank == std::u16string_view::npos) return result;
    const size_t dataStart = blank + kBlankLine.size();
    const size_t next = finder.find(body, dataStart);
    // The data ends two characters (the CR LF) before the boundary line.
    if (next == std::u16string_view::npos || next < dataStart + 2) {
      result.status = MultipartStatus::BoundaryMissing;
      return result;
    }
    const std::u16string_view data = body.substr(dataStart, next - 2 - dataStart);
    if (handlePartHeaders(body.substr(start, blank - start), data, clientFileName, handler)) handler.file(data);
    const size_t afterBoundary = next + boundary.size();
    if (body.substr(afterBoundary, 2) == u"--") {
      result.rest = afterBoundary;
      return result;
    }
    start = afterBoundary + kLineEnd.size();
  }
}

}  // namespace zezo
