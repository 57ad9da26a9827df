// Configuration reading and the error report texts.
#include <gtest/gtest.h>

#include "interpreter/configuration.h"
#include "interpreter/script_host.h"

namespace {

TEST(Configuration, TimeoutFromTheSecondLine) {
  struct Case {
    std::string file;
    int16_t seconds;
    int64_t millis;
  } cases[] = {
      {"", 10, 10000},
      {"[kvt]\r\ntimeout = 5\r\n", 5, 5000},
      {"[kvt]\r\ntimeout = 0\r\n", 10, 10000},
      {"[kvt]\r\ntimeout = abc\r\n", 10, 10000},
      {"[kvt]\r\ntimeout 5\r\n", 10, 10000},             // no "=": default
      {"timeout=3", 3, 3000},                            // the only line is used
      {"timeout=3\r\n", 3, 3000},
      {"x=1\r\nt = 2.5\r\nz=9", 2, 2500},                // fraction counts for the engine limit
      {"x\rt = 4", 4, 4000},                             // a lone CR ends a line
      {"x\nt = 4\ncodepage = 1252\n", 4, 4000},          // so does a lone LF
      {"x\r\nt = 1 2 = 7", 12, 12000},                   // spaces removed, text up to the next "="
      {"x\r\nt = 0.5", 10, 10000},                       // whole-number part 0
      {"x\r\nt = 99999", 32767, 99999000},               // capped to 16 bits for the tick count
      {"x\r\nt = -3", -3, 0},                            // negative: never matches; no engine limit
  };
  for (const Case& c : cases) {
    zezo::Configuration config = zezo::parseConfiguration(c.file);
    EXPECT_EQ(config.timeoutSeconds, c.seconds) << c.file;
    EXPECT_EQ(config.timeLimitMillis, c.millis) << c.file;
  }
}

TEST(Configuration, OtherLinesAreSettings) {
  zezo::Configuration config = zezo::parseConfiguration("[kvt]\r\ntimeout = 5\r\nCodePage = 1252 \r\ncom3=/dev/ttyUSB0\r\n");
  EXPECT_EQ(config.setting("codepage"), "1252");
  EXPECT_EQ(config.setting("COM3"), "/dev/ttyUSB0");
  EXPECT_EQ(config.setting("timeout"), "");  // the timeout line is not a setting
  EXPECT_EQ(config.setting("portdevice"), "");
}

TEST(ErrorReport, FourLinesEscapedWithQJ) {
  vbs::ErrorInfo e;
  e.number = 13;
  e.description = u"Type mismatch: '<b>' & co";
  e.sourceText = u"x = vbCrLf & VBCRLF & obvbx < 1";
  e.line = 3;
  auto lines = zezo::ErrorReportLines(e);
  EXPECT_EQ(lines[0],
            u"<font size='5' color='#000000' face='Times New Roman'><b>An error occurred while running ZEZoviru2!</b>"
            u"</font><font size='3' color='#000000' face='Times New Roman'><br>#13<br></font>");
  EXPECT_EQ(lines[1],
            u"<font size='3' color='#000000' face='Times New Roman'><b>Description: </b></font><font size='3' "
            u"color='#ff0000' face='Times New Roman'>Type mismatch: '&lt;b&gt;' &amp; co</font><br>");
  EXPECT_EQ(lines[2],
            u"<font size='3' color='#000000' face='Times New Roman'><b>Line: </b></font><font size='3' "
            u"color='#ff0000' face='Times New Roman'>3</font><br>");
  EXPECT_EQ(lines[3],
            u"<font size='3' color='#000000' face='Times New Roman'><b>Text: </b></font><font size='3' "
            u"color='#ff0000' face='Times New Roman'>x = QJCrLf &amp; VBCRLF &amp; obQJx &lt; 1</font><br>");
}

}  // namespace
