// A headless Chromium as the browser engine that renders pages: it loads a
// URL with a new, empty profile, runs the page's scripts, and writes the
// document it built as HTML.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/http_client.h"

namespace platform {

// The browser to render with. setting is the configured value: a path, or
// "none" for no browser, or "" to look for chromium (or chromium-browser)
// on PATH. Returns "" when there is no usable browser.
std::string findHeadlessBrowser(std::string_view setting);

class BrowserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Loads url (http or https) in the browser and hands the rendered document
// (HTML, UTF-8) to receiver as the browser writes it. receiver.waiting()
// runs between waits; when it throws or ends the process the browser is
// stopped. Throws BrowserError when the browser cannot be started.
void renderInBrowser(const std::string& browser, const std::string& url, BodyReceiver& receiver);

// Stops a browser still running and removes its profile folder. For the
// moment before the process ends abruptly (a timeout in the middle of a wait).
void stopBrowser();

}  // namespace platform
