/*
 * Splits a multipart body into its parts. parseMultipart takes the first line as the boundary,
 * finds each part's blank line and the next boundary with BoundaryFinder, and hands the header
 * block and data to handlePartHeaders. That function reports fields to the handler and tells
 * whether the part is a file, whose data then goes to handler.file. Data and field values are
 * views into body or strings built from it, and parts are reported in body order.
 */
#include "data/multipart.h"

#include <algorithm>
#include <array>

namespace zezo {

namespace {

constexpr std::string_view kFileMarker = "filename=\"";
constexpr std::string_view kNameMarker = "name=";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kBlankLine = "\r\n\r\n";

// Horspool search for the boundary line: file data can be hundreds of
// megabytes, and the boundary usually lets the search skip its whole length
// at a time.
class BoundaryFinder {
 public:
  explicit BoundaryFinder(std::string_view needle) : needle_(needle) {
    shift_.fill(std::max<size_t>(needle.size(), 1));
    // Each byte of the needle except its last gets its distance from its last occurrence to the
    // needle's end; every other byte shifts the full length. Example "--ab": '-' 2, 'a' 1, and 'b'
    // or any other byte 4.
    for (size_t i = 0; i + 1 < needle.size(); ++i) shift_[static_cast<unsigned char>(needle[i])] = needle.size() - 1 - i;
  }

  size_t find(std::string_view text, size_t from) const {
    const size_t m = needle_.size();
    // An empty needle (a body starting with CR LF) matches at from.
    if (m == 0) return from <= text.size() ? from : std::string_view::npos;
    const char lastOfNeedle = needle_[m - 1];
    for (size_t i = from; i + m <= text.size();) {
      const char last = text[i + m - 1];
      // The last byte is compared first, and the rest only when it matches.
      if (last == lastOfNeedle && text.compare(i, m - 1, needle_.substr(0, m - 1)) == 0) return i;
      i += shift_[static_cast<unsigned char>(last)];
    }
    return std::string_view::npos;
  }

 private:
  std::string_view needle_;
  std::array<size_t, 256> shift_;
};

std::string withoutQuotes(std::string_view text) {
  std::string r;
  r.reserve(text.size());
  for (char c : text)
    if (c != '"') r.push_back(c);
  return r;
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string lastPathComponent(std::string_view name) {
  size_t cut = name.find_last_of("/\\");
  return std::string(cut == std::string_view::npos ? name : name.substr(cut + 1));
}

bool handlePartHeaders(std::string_view header, std::string_view data, std::string& clientFileName,
                       MultipartHandler& handler) {
  bool filePart = false;
  while (true) {
    const size_t lineEnd = header.find(kLineEnd);
    std::string_view line = header.substr(0, lineEnd);
    // The mark acts from the line that sets it onwards.
    if (line.find(kFileMarker) != std::string_view::npos) {
      filePart = true;
      clientFileName.clear();
    }
    while (true) {
      const size_t cut = line.find("; ");
      std::string_view piece = line.substr(0, cut);
      if (!piece.empty()) {
        const size_t eq = piece.find('=');
        if (filePart) {
          // Only the filename= piece counts here; name= and other pieces of a file part are not
          // reported.
          if (startsWith(piece, kFileMarker)) clientFileName = lastPathComponent(withoutQuotes(piece.substr(eq + 1)));
        } else if (startsWith(piece, kNameMarker)) {
          handler.field(withoutQuotes(piece.substr(kNameMarker.size())), data);
        } else if (eq != std::string_view::npos) {
          // Pieces without "=", such as "form-data", are ignored.
          handler.field(piece.substr(0, eq), withoutQuotes(piece.substr(eq + 1)));
        }
      }
      if (cut == std::string_view::npos) break;
      line.remove_prefix(cut + 2);
    }
    if (lineEnd == std::string_view::npos) break;
    header.remove_prefix(lineEnd + kLineEnd.size());
  }
  return filePart;
}

MultipartResult parseMultipart(std::string_view body, std::string& clientFileName, MultipartHandler& handler) {
  MultipartResult result;
  const size_t firstLineEnd = body.find(kLineEnd);
  if (firstLineEnd == std::string_view::npos) {
    result.status = MultipartStatus::NoBoundaryLine;
    return result;
  }
  const std::string_view boundary = body.substr(0, firstLineEnd);
  const BoundaryFinder finder(boundary);
  size_t start = firstLineEnd + kLineEnd.size();
  while (true) {
    // Clamping keeps rest from ever pointing past the end of the body.
    start = std::min(start, body.size());
    result.rest = start;
    const size_t blank = body.find(kBlankLine, start);
    if (blank == std::string_view::npos) return result;
    const size_t dataStart = blank + kBlankLine.size();
    const size_t next = finder.find(body, dataStart);
    // The data ends two characters (the CR LF) before the boundary line.
    if (next == std::string_view::npos || next < dataStart + 2) {
      result.status = MultipartStatus::BoundaryMissing;
      return result;
    }
    const std::string_view data = body.substr(dataStart, next - 2 - dataStart);
    if (handlePartHeaders(body.substr(start, blank - start), data, clientFileName, handler)) handler.file(data);
    const size_t afterBoundary = next + boundary.size();
    // rest then points at the closing "--".
    if (body.substr(afterBoundary, 2) == "--") {
      result.rest = afterBoundary;
      return result;
    }
    // The two bytes after the boundary are skipped as a CR LF without being checked.
    start = afterBoundary + kLineEnd.size();
  }
}

}  // namespace zezo
