// libFuzzer target for the packet readers of the native database connection:
// any bytes, read as a server's greeting and as the answer to a statement,
// must end in a result or an SqlError, never a crash, and every field must
// lie inside the bytes the server sent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/sql_packets.h"

namespace {

// Hands out the input once, then reports the connection lost.
class InputStream : public platform::SqlPacketStream {
 public:
  explicit InputStream(std::string_view input) : input_(input) { countWritten(); }

 protected:
  void fill(std::string& buffer) override {
    if (given_) throw platform::sqlLostConnection();
    given_ = true;
    buffer.append(input_);
  }

 private:
  std::string_view input_;
  bool given_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  platform::SqlGreeting greeting;
  if (platform::parseSqlGreeting(input, greeting) && greeting.scramble.size() != 20) std::abort();
  InputStream stream(input);
  uint16_t status = 0;
  platform::SqlTextResultReader reader(stream, status);
  try {
    std::vector<platform::SqlColumn> columns;
    if (!reader.readHeader(columns)) return 0;
    std::vector<const char*> fields;
    std::vector<unsigned long> lengths;
    size_t total = 0;
    while (reader.readRow(columns.size(), fields, lengths)) {
      if (fields.size() != columns.size() || lengths.size() != columns.size()) std::abort();
      for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i] == nullptr && lengths[i] != 0) std::abort();
        total += lengths[i];
      }
      if (total > size) std::abort();  // a field longer than what was sent
    }
    reader.skipMoreResults();
  } catch (const platform::SqlError&) {
  }
  return 0;
}
