// Fuzz target: the reader of fetched messages on any bytes, whole and laid
// into a multipart frame (so that part headers, boundaries and transfer
// encodings see arbitrary text). Every saved name must be safe, bytes stay
// within the message's size, and the HTML rewriting must not fail.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "interpreter/page_lines.h"
#include "media/mail_reader.h"

namespace {

void checkName(const std::u16string& name) {
  if (name.empty() || name[0] == u'.' || name[0] == u' ') std::abort();
  for (char16_t c : name)
    if (c < 0x20 || c == 0x7F || c == u'/' || c == u'\\') std::abort();
  if (zezo::AcceptedPageName(name)) std::abort();
}

void check(const std::string& message) {
  const zezo::FetchedMail mail = zezo::readMail(message);
  if (mail.size != message.size() || (mail.bodyFormat != 0 && mail.bodyFormat != 1)) std::abort();
  size_t bytes = 0;
  for (const auto* list : {&mail.embedded, &mail.attachments}) {
    if (list->size() > zezo::kMostMailParts) std::abort();
    for (const zezo::MailPart& part : *list) {
      checkName(part.fileName);
      bytes += part.bytes.size();
    }
  }
  // Decoding never makes more bytes than the message holds.
  if (bytes > message.size()) std::abort();
  zezo::htmlWithLocalObjects(mail.body, mail.embedded, u"/m/");
  zezo::mailDateSerial(message.substr(0, 64));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  check(input);
  check("Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\n" + input + "\r\n--b--\r\n");
  check("Content-Type: multipart/related; boundary=b\r\n\r\n--b\r\nContent-Type: text/html\r\n\r\n<img src=cid:x>\r\n"
        "--b\r\nContent-ID: <x>\r\n" + input + "\r\n--b--\r\n");
  return 0;
}
