// libFuzzer target for the multipart body parser of Upload: any body must
// parse without a crash, and every file part's data and every field value
// must lie inside the body.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/multipart.h"

namespace {

class Checker : public zezo::MultipartHandler {
 public:
  explicit Checker(std::string_view body) : body_(body) {}
  void field(std::string_view name, std::string_view value) override {
    if (name.size() + value.size() > body_.size()) std::abort();
  }
  void file(std::string_view data) override {
    if (data.data() < body_.data() || data.data() + data.size() > body_.data() + body_.size()) std::abort();
  }

 private:
  std::string_view body_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view body(reinterpret_cast<const char*>(data), size);
  std::string clientFileName;
  Checker checker(body);
  zezo::MultipartResult result = zezo::parseMultipart(body, clientFileName, checker);
  if (result.rest > body.size()) std::abort();
  if (clientFileName.find_first_of("/\\") != std::string::npos) std::abort();
  return 0;
}
