// Web retrieval members of the page object "Me": the text of a URL, its
// size, and the body of a URL as a browser renders it; and the download
// with progress lines behind Image.Download.
#include "pagetools/web_retrieval.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <string>

#include "data/file_errors.h"
#include "interpreter/configuration.h"
#include "interpreter/object_registry.h"
#include "interpreter/process.h"
#include "pagetools/html_body.h"
#include "pagetools/members.h"
#include "pagetools/script_tags.h"
#include "platform/codepage.h"
#include "platform/headless_browser.h"
#include "platform/http_client.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace zezo {

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

constexpr int64_t kDefaultFetchLimit = int64_t{64} << 20;
constexpr size_t kChunkBytes = 1024;

// What the page object keeps for one region.
struct WebState {
  std::u16string lastSourceSize;
};

// The URL as bytes: surrounding blanks dropped, and characters a URL cannot
// hold as they are (controls, spaces, non-ASCII) percent-encoded from UTF-8,
// as browsers send them.
std::string urlBytes(std::u16string_view url) {
  size_t begin = 0, end = url.size();
  while (begin < end && url[begin] <= u' ') ++begin;
  while (end > begin && url[end - 1] <= u' ') --end;
  std::string out;
  for (unsigned char c : vbs::toUtf8(url.substr(begin, end - begin))) {
    if (c > 0x20 && c < 0x7F) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += {'%', kHex[c >> 4], kHex[c & 15]};
  }
  return out;
}

bool isHttpUrl(std::string_view url) {
  auto startsWith = [&](std::string_view scheme) {
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
  };
  return startsWith("http://") || startsWith("https://");
}

// Collects a body in memory, up to the fetch limit.
class TextCollector : public platform::BodyReceiver {
 public:
  explicit TextCollector(const std::string& url) : url_(url) {}
  void waiting() override { WaitingPass(); }
  void received(std::string_view bytes, int64_t declaredLength) override {
    if (declaredLength > limit_ || static_cast<int64_t>(body.size() + bytes.size()) > limit_)
      vbs::raise(vbs::errOutOfMemory, u"The response of " + vbs::widen(url_) + u" is larger than the fetch limit of " +
                                          vbs::widen(std::to_string(limit_)) + u" bytes (fetchlimit in kvt.ini)");
    body.append(bytes);
  }
  std::string body;

 private:
  const std::string& url_;
  int64_t limit_ = fetchLimitBytes();
};

// The body as the request gave it; on a failed transfer, nothing.
std::string fetchText(const std::string& url) {
  TextCollector collector(url);
  try {
    platform::httpGet(url, {}, collector);
  } catch (const platform::HttpError&) {
    return {};
  }
  return std::move(collector.body);
}

bool isUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const size_t extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 4;
    if (extra == 4 || extra > s.size() - i - 1) return false;
    for (size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

// The parser takes UTF-8; a page in another encoding is read through the
// active code page, as its characters are read everywhere else.
std::string asUtf8(std::string bytes) {
  if (isUtf8(bytes)) return bytes;
  return vbs::toUtf8(platform::CodePage::active().decode(bytes));
}

std::string renderedDocument(const std::string& url) {
  std::string browser = platform::findHeadlessBrowser(configuration().setting("browser"));
  if (!browser.empty() && isHttpUrl(url)) {
    static const bool hooked = (atEndRequest(&platform::stopBrowser), true);
    (void)hooked;
    TextCollector collector(url);
    try {
      platform::renderInBrowser(browser, url, collector);
      // The dump ends with a line break of its own; parsed again, it would
      // become text at the end of the body.
      if (!collector.body.empty() && collector.body.back() == '\n') collector.body.pop_back();
      return std::move(collector.body);
    } catch (const platform::BrowserError&) {
      // No browser after all: the page as it was sent, parsed below.
    }
  }
  return asUtf8(fetchText(url));
}

Value sourceUrl(HostObject& self, Args& a) {
  std::string body = fetchText(urlBytes(a.text(0)));
  PumpEvents();
  std::u16string text = platform::CodePage::active().decode(body);
  static_cast<ScriptObject&>(self).local<WebState>().lastSourceSize = vbs::widen(std::to_string(text.size()));
  return Value::string(std::move(text));
}

Value sourceUrlInBrowser(Args& a) {
  std::string document = renderedDocument(urlBytes(a.text(0)));
  std::u16string html = document.empty() ? std::u16string() : vbs::fromUtf8(bodyInnerHtml(document));
  PumpEvents();
  return Value::string(std::move(html));
}

// Writes a download into its file 1024 bytes at a time as the body arrives.
class Download : public platform::BodyReceiver {
 public:
  Download(std::string path, std::u16string_view elementId) : path_(std::move(path)), elementId_(elementId) {}
  ~Download() override {
    if (fd_ >= 0) ::close(fd_);
  }

  void waiting() override { WaitingPass(); }

  void received(std::string_view bytes, int64_t declaredLength) override {
    declaredLength_ = declaredLength;
    pending_.append(bytes);
    size_t at = 0;
    for (; pending_.size() - at >= kChunkBytes; at += kChunkBytes) step(std::string_view(pending_).substr(at, kChunkBytes));
    pending_.erase(0, at);
  }

  // After the transfer: the last bytes, fewer than a whole step, and when
  // they were two or more the empty step that ends the loop.
  void finish(int64_t declaredLength) {
    declaredLength_ = declaredLength;
    step(pending_);
    if (pending_.size() >= 2) step({});
    if (::close(fd_) != 0) raiseFileError(errno, path_);
    fd_ = -1;
  }

 private:
  void step(std::string_view chunk) {
    if (fd_ < 0) open();
    for (size_t done = 0; done < chunk.size();) {
      ssize_t n = ::write(fd_, chunk.data() + done, chunk.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) raiseFileError(errno, path_);
      done += static_cast<size_t>(n);
    }
    total_ += static_cast<int64_t>(chunk.size());
    if (!elementId_.empty()) reportProgress();
    WaitingPass();
  }

  void open() {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) raiseFileError(errno, path_);
    // The length announced before the body: read once, as the first step needs it.
    length_ = declaredLength_ > 0 ? declaredLength_ : 0;
  }

  void reportProgress() {
    if (length_ == 0) vbs::raise(total_ == 0 ? vbs::errOverflow : vbs::errDivByZero);
    // The default rounding mode sends a half to the even neighbour.
    const double percent = std::nearbyint(static_cast<double>(total_) / static_cast<double>(length_) * 100.0);
    std::u16string line(kScriptOpen);
    line += elementId_;
    line += u".value = '";
    line += vbs::widen(std::to_string(static_cast<int64_t>(percent)));
    line += u"';";
    line += kScriptClose;
    SendLine(line);
  }

  std::string path_;
  std::u16string elementId_;
  int fd_ = -1;
  std::string pending_;
  int64_t declaredLength_ = -1;
  int64_t length_ = 0;
  int64_t total_ = 0;
};

}  // namespace

int64_t fetchLimitBytes() {
  static const int64_t limit = [] {
    std::string text = configuration().setting("fetchlimit");
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
      return kDefaultFetchLimit;
    int64_t value = std::stoll(text);
    return value > 0 ? value : kDefaultFetchLimit;
  }();
  return limit;
}

void DownloadToFile(std::u16string_view url, std::u16string_view path, std::u16string_view elementId) {
  PumpEvents();
  Download download(nativePath(path), elementId);
  platform::HttpResult result;
  try {
    result = platform::httpGet(urlBytes(url), {"Range: bytes=0-"}, download);
  } catch (const platform::HttpError& e) {
    vbs::raise(vbs::errInvalidCall, vbs::widen(e.what()));
  }
  download.finish(result.declaredLength);
}

constexpr vbs::MemberArray kWebRetrievalMembers({
    {"SourceURL", {{ArgKind::Text}}, [](HostObject& self, Args& a) { return sourceUrl(self, a); }},
    {"SourceURLSize", {},
     [](HostObject& self, Args&) {
       return Value::string(static_cast<ScriptObject&>(self).local<WebState>().lastSourceSize);
     }},
    {"SourceURLinBrowser", {{ArgKind::Text}}, [](HostObject&, Args& a) { return sourceUrlInBrowser(a); }},
});
constinit const vbs::MemberSet webRetrievalMembers = kWebRetrievalMembers;

namespace {

ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("Me", kWebRetrievalMembers);

}  // namespace

}  // namespace zezo
