// The response channel: buffered, yet complete, in order, and handed to the
// server before the script waits.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "interpreter/output.h"
#include "interpreter/process.h"

namespace {

// Points standard output at a temporary file for the life of the object.
class CapturedOutput {
 public:
  CapturedOutput() {
    char path[] = "/tmp/zezo_output_XXXXXX";
    file_ = mkstemp(path);
    EXPECT_GE(file_, 0);
    unlink(path);
    zezo::FlushOutput();  // nothing of an earlier test lands here
    saved_ = dup(STDOUT_FILENO);
    dup2(file_, STDOUT_FILENO);
  }
  ~CapturedOutput() {
    zezo::FlushOutput();
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    close(file_);
  }
  // What has reached the file so far (not what is still buffered).
  std::string written() const {
    std::string bytes;
    char buffer[4096];
    for (off_t at = 0;;) {
      const ssize_t n = pread(file_, buffer, sizeof buffer, at);
      if (n <= 0) break;
      bytes.append(buffer, static_cast<size_t>(n));
      at += n;
    }
    return bytes;
  }

 private:
  int file_ = -1;
  int saved_ = -1;
};

TEST(Output, EveryPieceArrivesInOrderAcrossTheBuffer) {
  CapturedOutput out;
  std::string expected;
  // Lines enough to fill the buffer several times, with a block larger than
  // the buffer (written past it) and small byte blocks between them.
  for (int i = 0; i < 3000; ++i) {
    const std::u16string line = u"<tr><td>" + std::u16string(static_cast<size_t>(i % 7), u'x') + u"\u010D</td></tr>";
    zezo::SendLine(line);
    expected += "<tr><td>" + std::string(static_cast<size_t>(i % 7), 'x') + "\xE8</td></tr>\r\n";
    if (i % 1000 == 500) {
      const std::string block(40000, static_cast<char>('a' + i % 26));
      zezo::SendBytes(block);
      expected += block;
    }
    if (i % 97 == 0) {
      zezo::SendText(u"-");
      zezo::SendBytes("\x01\x02");
      expected += "-\x01\x02";
    }
  }
  zezo::FlushOutput();
  EXPECT_EQ(out.written(), expected);
}

TEST(Output, WhatWasSentReachesTheServerBeforeAWait) {
  CapturedOutput out;
  zezo::SendLine(u"Please wait");
  zezo::WaitingPass();
  EXPECT_EQ(out.written(), "Please wait\r\n");
  zezo::SendText(u"still");
  zezo::WaitMillis(0);
  EXPECT_EQ(out.written(), "Please wait\r\nstill");
}

}  // namespace
