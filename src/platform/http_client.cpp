/*
 * Runs one libcurl GET through a multi handle so the caller's receiver can do its own work between
 * polls. A Transfer owns the handles and a buffer of body bytes. libcurl's write callback appends
 * to that buffer, and deliver hands it to the receiver after each multi_perform call. Once the
 * buffer reaches kPendingLimit, the callback pauses the transfer until deliver resumes it. The
 * loop ends when libcurl reports the transfer done, or when nothing runs and nothing is paused;
 * the last bytes are delivered before any failure is thrown.
 */
#include "platform/http_client.h"

#include "platform/curl_library.h"

namespace platform {

namespace {

constexpr const char* kProtocols = "http,https,ftp";
// Past this much unread body the transfer pauses until the receiver has
// taken it, so a fast server cannot fill memory between two waits.
constexpr size_t kPendingLimit = 1 << 20;

struct Transfer {
  const CurlLibrary& curl;
  CURL* easy = nullptr;
  CURLM* multi = nullptr;
  curl_slist* headerList = nullptr;
  bool added = false;
  std::string pending;
  bool paused = false;
  char errorText[CURL_ERROR_SIZE] = {};

  explicit Transfer(const CurlLibrary& c) : curl(c) {}
  // Cleanup runs in reverse of setup: the easy handle leaves the multi handle before either is
  // freed, so a throw at any point after construction still releases everything.
  ~Transfer() {
    if (added) curl.multi_remove_handle(multi, easy);
    if (multi) curl.multi_cleanup(multi);
    if (easy) curl.easy_cleanup(easy);
    if (headerList) curl.slist_free_all(headerList);
  }

  static size_t write(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    // Returning CURL_WRITEFUNC_PAUSE takes none of these bytes; libcurl offers them again after
    // easy_pause resumes the transfer. The size check comes before appending, so the buffer can
    // pass 1 MiB by one chunk.
    if (t->pending.size() >= kPendingLimit) {
      t->paused = true;
      return CURL_WRITEFUNC_PAUSE;
    }
    t->pending.append(data, size * count);
    return size * count;
  }

  int64_t declaredLength() const {
    curl_off_t length = -1;
    if (curl.easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK) return -1;
    return length;
  }

  // Hands what has arrived to the receiver and lets a paused transfer go on.
  void deliver(BodyReceiver& receiver) {
    if (!pending.empty()) {
      std::string bytes;
      // Swapping empties pending before the receiver runs, so no bytes are handed over twice.
      bytes.swap(pending);
      receiver.received(bytes, declaredLength());
    }
    if (paused) {
      paused = false;
      curl.easy_pause(easy, CURLPAUSE_CONT);
    }
  }

  [[noreturn]] void fail(CURLcode code) const {
    // The error buffer that libcurl filled is more specific than the generic text for the code, so
    // it is preferred when not empty.
    throw HttpError(errorText[0] ? std::string(errorText) : std::string(curl.easy_strerror(code)));
  }
};

}  // namespace

HttpResult httpGet(const std::string& url, const std::vector<std::string>& headers, BodyReceiver& receiver) {
  std::string loadError;
  const CurlLibrary* library = curlLibrary(&loadError);
  if (!library) throw HttpError(loadError);
  const CurlLibrary& curl = *library;

  Transfer t(curl);
  t.easy = curl.easy_init();
  t.multi = curl.multi_init();
  if (!t.easy || !t.multi) throw HttpError("libcurl could not start a transfer");
  for (const std::string& line : headers) {
    curl_slist* next = curl.slist_append(t.headerList, line.c_str());
    if (!next) throw HttpError("out of memory");
    t.headerList = next;
  }

  CURL* e = t.easy;
  curl.easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
  // Only these schemes, also after a redirect: never file: or the like. A
  // libcurl too old to restrict them is not used at all.
  if (curl.easy_setopt(e, CURLOPT_PROTOCOLS_STR, kProtocols) != CURLE_OK ||
      curl.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) != CURLE_OK)
    throw HttpError("libcurl cannot restrict the protocols (version 7.85 or later needed)");
  curl.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(e, CURLOPT_MAXREDIRS, kHttpMaxRedirects);
  // Waits are bounded by the request's timeouts, not by signals.
  curl.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl.easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl.easy_setopt(e, CURLOPT_USERAGENT, "zezo");
  if (t.headerList) curl.easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
  curl.easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
  curl.easy_setopt(e, CURLOPT_WRITEDATA, &t);
  // c_str would end the URL at the NUL, so libcurl would fetch a different address than the one
  // given.
  if (url.find('\0') != std::string::npos) throw HttpError("URL holds a NUL character");
  if (CURLcode code = curl.easy_setopt(e, CURLOPT_URL, url.c_str()); code != CURLE_OK) t.fail(code);

  if (curl.multi_add_handle(t.multi, e) != CURLM_OK) throw HttpError("libcurl could not start a transfer");
  t.added = true;

  CURLcode outcome = CURLE_OK;
  for (;;) {
    int running = 0;
    if (curl.multi_perform(t.multi, &running) != CURLM_OK) throw HttpError("libcurl transfer failed");
    t.deliver(receiver);
    int queued = 0;
    bool done = false;
    while (CURLMsg* message = curl.multi_info_read(t.multi, &queued)) {
      if (message->msg == CURLMSG_DONE) {
        outcome = message->data.result;
        done = true;
      }
    }
    // A paused transfer is not taken as finished even when no transfer is reported running,
    // because it still holds bytes that deliver has not yet let through.
    if (done || (running == 0 && !t.paused)) break;
    receiver.waiting();
    curl.multi_poll(t.multi, nullptr, 0, kWaitSliceMillis, nullptr);
  }
  // Bytes from the last perform call reach the receiver before a failure is thrown, so a broken
  // transfer still hands over what arrived.
  t.deliver(receiver);
  if (outcome != CURLE_OK) t.fail(outcome);

  HttpResult result;
  // The result's status stays at its default of 0 when libcurl reports no response code.
  curl.easy_getinfo(e, CURLINFO_RESPONSE_CODE, &result.status);
  result.declaredLength = t.declaredLength();
  return result;
}

}  // namespace platform
