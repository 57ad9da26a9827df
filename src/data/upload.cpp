// Upload and fUploadFN of "File": a multipart/form-data request body is
// completed from standard input, its text parts become form fields and its
// file parts are written to the target folder byte for byte.
//
// The browser's file name is reduced to its last path component, and "",
// "." and ".." are refused, so no upload is ever written outside the target
// folder.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "data/channel_table.h"
#include "data/file_errors.h"
#include "data/multipart.h"
#include "data/upload.h"
#include "interpreter/object_registry.h"
#include "interpreter/process.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace zezo {

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

constexpr std::u16string_view kNotMultipart =
    u"File not received. Your browser did not send the expected multipart headers.";

struct UploadState {
  std::u16string targetFolder;
  std::u16string targetName;
  std::string clientFileName;  // browser's name of the last file part, as bytes
};

UploadState& uploadState() { return moduleState<UploadState>(); }

bool containsNoCase(std::u16string_view text, std::u16string_view lowerNeedle) {
  if (lowerNeedle.size() > text.size()) return false;
  for (size_t i = 0; i + lowerNeedle.size() <= text.size(); ++i) {
    size_t k = 0;
    while (k < lowerNeedle.size() && vbs::lowerChar(text[i + k]) == lowerNeedle[k]) ++k;
    if (k == lowerNeedle.size()) return true;
  }
  return false;
}

std::u16string decode(std::string_view bytes) { return platform::CodePage::active().decode(bytes); }

// Writes a file part to TargetFolder/TargetName on the lowest free channel.
void writeFilePart(const UploadState& state, std::string_view data) {
  const std::u16string& name = state.targetName;
  if (name.empty() || name == u"." || name == u"..")
    vbs::raise(52, u"The uploaded file has no usable file name");
  ChannelTable& table = channels();
  const int n = table.lowestFree();
  table.open(n, nativePath(state.targetFolder + u"/" + name), ChannelMode::Binary);
  try {
    table.write(n, data);  // the body's bytes are the file's bytes
  } catch (...) {
    table.close(n);
    throw;
  }
  if (int err = table.close(n)) raiseFileError(err);
}

class RequestHandler : public MultipartHandler {
 public:
  explicit RequestHandler(UploadState& state) : state_(state) {}
  void field(std::string_view name, std::string_view value) override {
    request().AppendField(decode(name), decode(value));
  }
  void file(std::string_view data) override {
    // Every file part of one request goes to the same name: the given one,
    // or for "auto" the browser's name of the first file part.
    if (state_.targetName.empty() || state_.targetName == u"auto") state_.targetName = decode(state_.clientFileName);
    writeFilePart(state_, data);
  }

 private:
  UploadState& state_;
};

Value uploadMember(std::u16string_view folder, std::u16string_view fileName) {
  CgiRequest& req = request();
  if (req.requestMethod == u"POST") CompleteRequestBody(req);
  UploadState& state = uploadState();
  state.targetFolder = folder;
  state.targetName = fileName;
  if (!containsNoCase(req.contentType, u"multipart")) return Value::string(kNotMultipart);

  RequestHandler handler(state);
  const MultipartResult result = parseMultipart(req.rawBody, state.clientFileName, handler);
  req.rawBody.erase(0, result.rest);
  switch (result.status) {
    case MultipartStatus::NoBoundaryLine:
      vbs::raise(vbs::errInvalidCall, u"The upload has no boundary line (no CR LF in the request body)");
    case MultipartStatus::BoundaryMissing:
      vbs::raise(vbs::errInvalidCall, u"A part of the upload is not followed by its boundary line");
    case MultipartStatus::Done: break;
  }
  return Value::string(state.targetName);
}

constexpr vbs::MemberArray kUploadMembers({
    {"Upload", {{ArgKind::Text}, {ArgKind::Text}},
     [](HostObject&, Args& a) { return uploadMember(a.text(0), a.text(1)); }},
    {"fUploadFN", {}, [](HostObject&, Args&) { return Value::string(decode(uploadState().clientFileName)); }},
});

ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("File", kUploadMembers);

}  // namespace

void CompleteRequestBody(CgiRequest& req) {
  if (req.contentLength <= 0) return;
  const size_t wanted = static_cast<size_t>(req.contentLength);
  if (req.rawBody.size() >= wanted) return;
  try {
    req.rawBody.reserve(wanted);
  } catch (const std::bad_alloc&) {
    // A length far beyond the real body: grow as the bytes come.
  }
  char buffer[1 << 16];
  while (req.rawBody.size() < wanted) {
    ssize_t n = platform::readSome(req.stdinFd, buffer, std::min(sizeof buffer, wanted - req.rawBody.size()));
    if (n <= 0) return;
    req.rawBody.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace zezo
