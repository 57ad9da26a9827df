/*
 * Turns what a CGI server hands over into request state. CaptureEnvironment copies environment
 * variables into code-page text and parses CONTENT_LENGTH. ReadFormData then reads a POST body
 * from standard input and passes URL-encoded text to ParseFieldPairs, which decodes each name and
 * value with UrlDecode. The field list keeps an empty entry at position 0, set by the constructor
 * and by CaptureEnvironment, so FieldValue starts at 1. CaptureEnvironment must run before
 * ReadFormData, which relies on the method, length, content type and query string it stores.
 */
#include "interpreter/cgi_request.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <new>

#include "interpreter/text_case.h"
#include "platform/codepage.h"
#include "vbscript/errors.h"

namespace zezo {

namespace {

// An unset variable becomes empty text; a set one is decoded byte by byte through the active code
// page.
std::u16string envText(const char* name) {
  const char* v = std::getenv(name);
  if (!v) return {};
  return platform::CodePage::active().decode(v);
}

// Gives the value 0 to 15 of one hexadecimal digit in either case, or -1 for anything else, which
// UrlDecode turns into its error.
int hexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

[[noreturn]] void badEscape() {
  throw vbs::ScriptError{kUrlDecodeError, std::u16string(kUrlDecodeMessage), u""};
}

// Only the text is folded, so the needle must already be lower case. An empty needle matches at
// position 0.
bool containsNoCase(std::u16string_view text, std::u16string_view needleLower) {
  if (needleLower.size() > text.size()) return false;
  for (size_t i = 0; i + needleLower.size() <= text.size(); ++i) {
    size_t k = 0;
    while (k < needleLower.size() && asciiLower(text[i + k]) == needleLower[k]) ++k;
    if (k == needleLower.size()) return true;
  }
  return false;
}

// A large upload body is filled once from start to end: huge pages spare
// the process a page fault for every 4 KiB of it.
void adviseHugePages(char* data, size_t size) {
  // 2 << 20 is 2 MiB, and buffers under 4 MiB are skipped. begin rounds the start up and end
  // rounds the end down to 2 MiB boundaries, so only whole huge pages inside the buffer are
  // advised. Example: data at 0x1000 with size 5 MiB gives begin 2 MiB and end 4 MiB, so one huge
  // page is advised.
  constexpr size_t kHuge = 2 << 20;
  if (size < 2 * kHuge) return;
  auto begin = (reinterpret_cast<uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
  auto end = (reinterpret_cast<uintptr_t>(data) + size) & ~(kHuge - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace

std::u16string UrlDecode(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  const auto& codePage = platform::CodePage::active();
  for (size_t i = 0; i < text.size();) {
    char16_t c = text[i];
    if (c == u'+') {
      out.push_back(u' ');
      ++i;
    } else if (c == u'%') {
      // Up to two hexadecimal digits; fewer only at the end of the text.
      size_t digits = std::min<size_t>(2, text.size() - i - 1);
      // A '%' as the last character has no digit and fails. A '%' one before the end reads a
      // single digit, so a final "%4" gives byte 4; "%41x" reads 41 and keeps x, and "%G1" fails.
      if (digits == 0) badEscape();
      int code = 0;
      for (size_t k = 1; k <= digits; ++k) {
        int d = hexDigit(text[i + k]);
        if (d < 0) badEscape();
        code = code * 16 + d;
      }
      // The byte value is mapped through the code page rather than used as a UTF-16 unit.
      out.push_back(codePage.toChar(static_cast<uint8_t>(code)));
      i += 1 + digits;
    } else {
      out.push_back(c);
      ++i;
    }
  }
  return out;
}

// Collects the recognised characters into an ASCII string for strtod, which sees 'd' and 'D' as
// 'e'. Example: "  12.5kg" gives 12, "3.5" gives 4, "-2.5" gives -2 and "1D3" gives 1000. "1e"
// gives 1, because an exponent without digits is dropped.
int32_t LeadingNumber(std::string_view text) {
  size_t i = 0;
  auto blank = [&](size_t k) { return k < text.size() && (text[k] == ' ' || text[k] == '\t' || text[k] == '\n' || text[k] == '\r'); };
  while (blank(i)) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number.push_back(text[i++]);
  auto digit = [&](size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
  bool any = false;
  while (digit(i)) { number.push_back(text[i++]); any = true; }
  if (i < text.size() && text[i] == '.') {
    number.push_back(text[i++]);
    while (digit(i)) { number.push_back(text[i++]); any = true; }
  }
  // A lone sign or point, or text with no digit at all, yields 0.
  if (!any) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    size_t k = i + 1;
    std::string exponent = "e";
    if (k < text.size() && (text[k] == '-' || text[k] == '+')) exponent.push_back(text[k++]);
    if (digit(k)) {
      while (digit(k)) exponent.push_back(text[k++]);
      number += exponent;
    }
  }
  double value = std::strtod(number.c_str(), nullptr);
  double rounded = std::nearbyint(value);  // default rounding mode: half to even
  // Example: "2147483648" raises overflow, while "2147483647.4" rounds to the largest 32-bit
  // value.
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) vbs::raise(vbs::errOverflow);
  return static_cast<int32_t>(rounded);
}

// Creates the placeholder entry at position 0.
CgiRequest::CgiRequest() : fields(1) {}

void CgiRequest::CaptureEnvironment() {
  stdinFd = STDIN_FILENO;
  requestMethod = envText("REQUEST_METHOD");
  contentLengthText = envText("CONTENT_LENGTH");
  contentType = envText("CONTENT_TYPE");
  queryString = envText("QUERY_STRING");
  remoteAddr = envText("REMOTE_ADDR");
  remoteHost = envText("REMOTE_HOST");
  const char* length = std::getenv("CONTENT_LENGTH");
  // The length is parsed from the raw environment bytes, not from the decoded text.
  contentLength = length ? LeadingNumber(length) : 0;
  // Discards the fields of any earlier capture, leaving only the placeholder.
  fields.assign(1, FormField{});
}

void CgiRequest::ReadFormData() {
  const bool post = requestMethod == u"POST";
  // Only POST reads a body. Other methods leave rawBody empty and parse just the query string.
  if (post) {
    if (contentLength < 0) vbs::raise(vbs::errOverflow);
    // Read until the announced length or the end of input: a body that the
    // server passes on in several pieces still arrives whole.
    const size_t wanted = static_cast<size_t>(contentLength);
    try {
      // The reservation is only a hint: if it fails, append grows the string as bytes arrive.
      rawBody.reserve(wanted);
      adviseHugePages(rawBody.data(), rawBody.capacity());
    } catch (const std::bad_alloc&) {
      // A length far beyond the real body: grow as the bytes come.
    }
    char buffer[1 << 16];
    while (rawBody.size() < wanted) {
      size_t chunk = std::min(wanted - rawBody.size(), sizeof buffer);
      // A read interrupted by a signal is retried. End of input or another error stops the loop,
      // so rawBody may hold fewer bytes than contentLength.
      ssize_t n = ::read(stdinFd, buffer, chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      rawBody.append(buffer, static_cast<size_t>(n));
    }
    // The needle is written in lower case because containsNoCase folds only the text. With other
    // content types the body is not parsed here.
    if (containsNoCase(contentType, u"www-form-urlencoded"))
      ParseFieldPairs(platform::CodePage::active().decode(rawBody));
  }
  // The query string is parsed for every method and after any body fields, so FieldValue lists
  // body values first.
  ParseFieldPairs(queryString);
}

// Every '=' reserves one slot up front. For each pair, the name runs from the cursor to the next
// '=', and the value runs from there to the next '&' or the end of the text. Example: "a=1&b=2"
// appends the fields a=1 and b=2.
void CgiRequest::ParseFieldPairs(std::u16string_view text) {
  size_t count = 0;
  for (char16_t c : text)
    if (c == u'=') ++count;
  if (count == 0) return;
  const size_t first = fields.size();
  fields.resize(first + count);
  size_t cursor = 0;
  for (size_t n = 0; n < count; ++n) {
    size_t eq = text.find(u'=', cursor);
    if (eq == std::u16string_view::npos) break;
    FormField& field = fields[first + n];
    field.name = UrlDecode(text.substr(cursor, eq - cursor));
    size_t amp = text.find(u'&', eq);
    if (amp == std::u16string_view::npos) amp = text.size();
    field.value = UrlDecode(text.substr(eq + 1, amp - eq - 1));
    // When a pair ends the text, stepping past the '&' lands one beyond the end. The clamp keeps
    // the next find and substr in range.
    cursor = amp + 1;
    if (cursor > text.size()) cursor = text.size();
  }
}

std::u16string CgiRequest::FieldValue(std::u16string_view name) const {
  std::u16string result;
  // Positions are counted in 16 bits: a longer list cannot be searched.
  if (fields.size() - 1 > 32767) return result;
  // Names are compared upper-cased on both sides. Example: the fields a=1 and A=2 give "1;2" for
  // "a".
  const std::u16string wanted = upperCase(name);
  for (size_t i = 1; i < fields.size(); ++i) {
    if (upperCase(fields[i].name) != wanted) continue;
    if (!result.empty()) result += u';';
    result += fields[i].value;
  }
  return result;
}

void CgiRequest::AppendField(std::u16string name, std::u16string value) {
  // The field goes to the end of the list, after those already present.
  fields.push_back(FormField{std::move(name), std::move(value)});
}

}  // namespace zezo
