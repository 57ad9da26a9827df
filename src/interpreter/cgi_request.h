// The request context: what the web server handed over (a few CGI variables,
// the request body) and the form fields decoded from a URL-encoded body and
// from the query string. Filled once at start-up; only the upload parser adds
// to it later (AppendField, RawBody).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zezo {

struct FormField {
  std::u16string name;
  std::u16string value;
};

// Error number and message of a bad percent escape.
inline constexpr int32_t kUrlDecodeError = 65001;
inline constexpr std::u16string_view kUrlDecodeMessage = u"Invalid data passed to UrlDecode() function.";

// Decodes '+' and %XX escapes; a byte becomes the character of the active
// code page. Throws vbs::ScriptError (65001) on a bad escape.
std::u16string UrlDecode(std::u16string_view text);

// The leading decimal number of a text (leading blanks skipped, optional sign,
// fraction and exponent), rounded half to even. Throws vbs::ScriptError
// (overflow) when it does not fit 32 bits.
int32_t LeadingNumber(std::string_view text);

class CgiRequest {
 public:
  CgiRequest();

  // Reads the captured variables from the environment, computes
  // contentLength and sets the field list to the placeholder alone.
  void CaptureEnvironment();
  // Reads the body of a POST request from standard input and fills the field
  // list: fields of a URL-encoded body first, then those of the query string.
  // Throws on a bad escape or a negative content length.
  void ReadFormData();

  // Appends the fields of a text of the form name=value&name=value.
  void ParseFieldPairs(std::u16string_view text);
  // The values of all fields named name (letter case ignored), joined by ";".
  // "" when there is none, and also when the list is too long to search
  // (more than 32767 fields).
  std::u16string FieldValue(std::u16string_view name) const;
  // Appends one field, taken as given (no decoding).
  void AppendField(std::u16string name, std::u16string value);

  // Captured CGI variables, "" when not set (bytes through the code page).
  std::u16string requestMethod;
  std::u16string contentLengthText;
  std::u16string contentType;
  std::u16string queryString;
  std::u16string remoteAddr;
  std::u16string remoteHost;

  int32_t contentLength = 0;
  // The request body as it arrived: its bytes are its characters in the
  // active code page, one each, so a large upload is held once and its file
  // parts are written without conversion. The upload parser extends it.
  std::string rawBody;
  // Position 0 is an empty placeholder that look-ups skip.
  std::vector<FormField> fields;
  // Standard input, for the upload parser reading the rest of a long body.
  int stdinFd = 0;
};

}  // namespace zezo
