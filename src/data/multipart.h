// The multipart/form-data parser of Upload, kept apart from the request and
// the disk so that tests and the fuzz target drive it directly.
//
// The body's first line (up to the first CR LF) is the boundary line, taken
// as it is. Each part is a header block, CR LF CR LF, its data, then CR LF
// and the boundary line; the boundary line followed by "--" closes the body.
// Header lines are cut into pieces at "; ". A part is a file part when one
// of its header lines holds filename=" ; the other parts are text parts.
// The parser works on the body's bytes (each byte one character of the code
// page): names, values and file data are handed on as bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zezo {

class MultipartHandler {
 public:
  virtual ~MultipartHandler() = default;
  // A field of a text part: name="x" gives the field x with the part's data;
  // any other piece a=b gives the field a with the value b.
  virtual void field(std::string_view name, std::string_view value) = 0;
  // The data of a file part (its browser file name is already stored).
  virtual void file(std::string_view data) = 0;
};

enum class MultipartStatus {
  Done,             // closing boundary reached, or no further header block
  NoBoundaryLine,   // the body holds no CR LF at all
  BoundaryMissing,  // a part's data is not followed by the boundary line
};

struct MultipartResult {
  MultipartStatus status = MultipartStatus::Done;
  // Where the unparsed rest of the body starts: after the last boundary line
  // reached, or at the part where parsing stopped.
  size_t rest = 0;
};

// Parses body, calling handler for every field and file part in order.
// clientFileName is the browser's file name of the last file part parsed
// (reduced to its last path component); a file part's marker line clears it.
MultipartResult parseMultipart(std::string_view body, std::string& clientFileName, MultipartHandler& handler);

// Handles one part's header block; true when it is a file part.
bool handlePartHeaders(std::string_view header, std::string_view data, std::string& clientFileName,
                       MultipartHandler& handler);

// The last path component of a browser's file name, either separator
// counting: "C:\a\b.txt" and "../b.txt" both give "b.txt".
std::string lastPathComponent(std::string_view name);

}  // namespace zezo
