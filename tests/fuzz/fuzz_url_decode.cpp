// Fuzz target: form-field decoding (query strings and URL-encoded bodies).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "interpreter/cgi_request.h"
#include "platform/codepage.h"
#include "vbscript/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string text = platform::CodePage::active().decode(bytes);
  try {
    std::u16string decoded = zezo::UrlDecode(text);
    if (decoded.size() > text.size()) std::abort();  // decoding never grows text
  } catch (const vbs::ScriptError& e) {
    // Any other error number counts as a finding.
    if (e.number != zezo::kUrlDecodeError) std::abort();
  }
  zezo::CgiRequest request;
  try {
    request.ParseFieldPairs(text);
    // A parse that returns normally must leave at least one field, even when the text is empty.
    if (request.fields.size() < 1) std::abort();
    // The name before the first '=' is looked up; with no '=', find gives npos and substr keeps
    // the whole text.
    request.FieldValue(text.substr(0, text.find(u'=')));
  } catch (const vbs::ScriptError& e) {
    if (e.number != zezo::kUrlDecodeError) std::abort();
  }
  return 0;
}
