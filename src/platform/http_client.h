// The HTTP client behind web retrieval: a GET over libcurl (http, https and
// ftp only) that hands the body over as it arrives and lets the caller run
// its own work between waits, so that a slow server never blocks the
// request's timeouts.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Receives a transfer's body and runs between waits. Both calls may throw
// (or end the process); the transfer is then abandoned and cleaned up.
class BodyReceiver {
 public:
  virtual ~BodyReceiver() = default;
  // Called at least every kWaitSliceMillis while the transfer runs.
  virtual void waiting() = 0;
  // The next bytes of the body. declaredLength is the length the server
  // announced (Content-Length, or the size of an FTP file), -1 when unknown.
  virtual void received(std::string_view bytes, int64_t declaredLength) = 0;
};

inline constexpr int kWaitSliceMillis = 20;
inline constexpr long kHttpMaxRedirects = 10;

struct HttpResult {
  long status = 0;              // the final response's status (0 for FTP)
  int64_t declaredLength = -1;  // as for BodyReceiver::received
};

// A failed transfer: libcurl missing, a URL that is not http, https or ftp,
// a failed connection or TLS check, too many redirects, a broken transfer.
class HttpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fetches url with GET. Redirects are followed (at most kHttpMaxRedirects,
// only to http, https and ftp); TLS certificates are verified against the
// system's store. The response status is not judged: an error page is a
// body like any other. headers are extra request header lines ("Name: value").
HttpResult httpGet(const std::string& url, const std::vector<std::string>& headers, BodyReceiver& receiver);

}  // namespace platform
