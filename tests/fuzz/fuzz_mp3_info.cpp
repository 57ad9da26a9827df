// Fuzz target: the MPEG audio analysis and its report, on the input as a
// whole file, and on the input laid into a valid first frame (so that the
// Xing, Info and VBRI records and the summary see arbitrary bytes).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "media/mp3_info.h"

namespace {

void check(const std::string& bytes) {
  zezo::MP3Info info;
  const bool ok = info.analyse(std::string_view(bytes));
  if (!ok) {
    if (info.FileSize != 0 || info.FirstFrame != 0 || info.Layer != 0) std::abort();  // reset on failure
    return;
  }
  if (info.FirstFrame < 0 || static_cast<size_t>(info.FirstFrame) + 4 > bytes.size()) std::abort();
  if (info.Layer < 1 || info.Layer > 3 || info.Samplerate <= 0 || info.frameLength <= 0) std::abort();
  const std::u16string report = zezo::mp3ReportLines(info);
  size_t lines = 0;
  for (size_t i = 0; i + 1 < report.size(); ++i) lines += report[i] == u'\r' && report[i + 1] == u'\n';
  if ((lines != 11 && lines != 12) || report.size() < 2 || report.compare(report.size() - 2, 2, u"\r\n") != 0)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  check(input);
  // MPEG 1 Layer III, 128 kbit/s, 44100 Hz: 417-byte frames.
  const std::string header("\xFF\xFB\x90\x40", 4);
  std::string framed = header + input.substr(0, 413);
  framed.resize(417, '\0');
  framed += header + (input.size() > 413 ? input.substr(413) : std::string());
  check(framed);
  return 0;
}
