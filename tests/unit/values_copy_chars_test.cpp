// copyChars moves short texts in overlapping fixed-size steps; every length
// must copy exactly its characters and touch nothing beyond them.
#include <gtest/gtest.h>

#include <string>

#include "vbscript/text.h"

namespace {

TEST(CopyChars, CopiesExactlyTheGivenLength) {
  std::u16string source;
  for (int i = 0; i < 48; ++i) source.push_back(static_cast<char16_t>(u'A' + i));
  for (size_t n = 0; n <= 40; ++n) {
    for (size_t offset : {size_t{0}, size_t{1}, size_t{3}}) {
      std::u16string target(64, u'.');
      vbs::copyChars(target.data() + offset, source.data() + 5, n);
      const std::u16string expected =
          std::u16string(offset, u'.') + source.substr(5, n) + std::u16string(64 - offset - n, u'.');
      EXPECT_EQ(target, expected) << "length " << n << ", offset " << offset;
    }
  }
}

}  // namespace
