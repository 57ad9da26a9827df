// Fuzz target: the page tools that take outside text apart (HTML2TextDecode
// on the gumbo tree, the body serializer of SourceURLinBrowser, HUrlDec, the
// UTF-8 coders, the marker cutters).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "pagetools/html_body.h"
#include "pagetools/html_text.h"
#include "pagetools/text_utils.h"
#include "platform/codepage.h"
#include "vbscript/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string text = platform::CodePage::active().decode(bytes);

  zezo::htmlInnerText(text);
  zezo::bodyInnerHtml(bytes);
  try {
    zezo::hungarianUrlDecode(text);
  } catch (const vbs::ScriptError& e) {
    if (e.number != vbs::errTypeMismatch) std::abort();
  }
  // Characters below U+8000 come back from their UTF-8 bytes.
  bool below8000 = true;
  for (char16_t c : text) below8000 = below8000 && c < 0x8000;
  if (below8000 && zezo::utf8DecodeText(zezo::utf8EncodeText(text)) != text) std::abort();
  zezo::utf8DecodeText(text);
  if (zezo::textToID(text).size() > text.size()) std::abort();

  // The first two characters serve as markers for the cutters.
  const std::u16string_view all(text);
  const size_t markers = text.size() < 2 ? text.size() : 2;
  const std::u16string_view start = all.substr(0, markers > 0 ? 1 : 0);
  const std::u16string_view end = all.substr(markers > 1 ? 1 : 0, markers > 1 ? 1 : 0);
  const std::u16string_view rest = all.substr(markers);
  zezo::cropBetween(rest, start, end);
  zezo::elementContent(rest, start);
  zezo::countOccurrences(rest, start);
  try {
    zezo::replaceMarkedBlock(rest, start, end, u"x", static_cast<int16_t>(1 + size % 7));
  } catch (const vbs::ScriptError& e) {
    if (e.number != vbs::errTypeMismatch) std::abort();
  }
  return 0;
}
