// Web retrieval: the page object's SourceURL, SourceURLSize and
// SourceURLinBrowser (web_retrieval.cpp), and the download with progress
// lines that the Image object's Download runs.
#pragma once

#include <cstdint>
#include <string_view>

namespace zezo {

// Fetches url with GET (a "Range: bytes=0-" header) into the file at path
// (a script's path: "\" counts as "/"), 1024 bytes at a time, whatever the
// response status. The file is emptied first; it is opened when the first
// bytes are ready, so a transfer that fails before any byte arrives leaves
// it alone. With a non-empty elementId every 1024-byte step writes a line
// that sets that page element's value to the percentage reached (banker's
// rounding of T / Content-Length x 100). The loop ends after a step of fewer
// than two bytes, as an empty step follows the last bytes; the body
// streams to the file, so memory stays small whatever its size.
//
// Script errors: 5 when the URL is not http, https or ftp or the transfer
// fails (the description says why), the file layer's errors (52, 70, 75,
// 76, 61) when the file cannot be opened or written, and, with an element
// identifier and no usable Content-Length, 11 (division by zero; 6 for an
// empty body) once the first step has been written. Every wait lets the
// timer tick and watches the script time limit.
void DownloadToFile(std::u16string_view url, std::u16string_view path, std::u16string_view elementId);

// The largest body SourceURL and SourceURLinBrowser hold in memory: the
// setting "fetchlimit = BYTES" of kvt.ini, 64 MiB when absent or unusable.
int64_t fetchLimitBytes();

}  // namespace zezo
