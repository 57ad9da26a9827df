// Where the grammar is lenient (keywords run into numbers, End forms and
// bodies sharing a line, single-line If variants, Not after a comparison,
// parenthesised callees) the neighbouring real syntax errors must keep their
// number and point at the right line and column; the first error in the text
// is the one reported.
#include <gtest/gtest.h>

#include <string>

#include "vbscript/engine.h"
#include "vbscript/text.h"

namespace {

struct Case {
  const char* code;
  int32_t number;
  int32_t line;    // 1-based
  int32_t column;  // 0-based
};

TEST(GrammarErrors, NumberLineAndColumnNextToTheLenientForms) {
  const Case cases[] = {
      // numbers and "&"
      {"For j = 0to 2\nNext\nx = 10abc", 1031, 3, 6},
      {"x = \"a\"&hello", 1002, 1, 10},
      {"x = \"a\"&h41", 1025, 1, 7},
      {"x = 1e+", 1031, 1, 5},
      {"x = &O78", 1002, 1, 7},
      // single-line If
      {"If 1 Then x = 1 ElseIf 2 Then x = 2", 1025, 1, 16},
      {"If 1 Then x = 1 Else x = 2 Else x = 3", 1025, 1, 27},
      {"If 1 Then :\nx = 1\nEnd If", 1024, 3, 0},
      {"If 1 Then\nx = 1 Else x = 2\nEnd If", 1025, 2, 6},
      // End forms and one-line bodies
      {"Sub S() x = 1 End Function", 1016, 1, 18},
      {"Sub Hi() Echo 1 End Sub\nSub Bad() x = ( End Sub", 1023, 2, 16},
      {"x = 1 End", 1024, 1, 6},
      {"Class C\nPublic v End Sub\nEnd Class", 1024, 2, 9},
      {"Do\nx = 1 Loop", 1025, 2, 6},
      {"Class C Public v End Class", 1025, 1, 8},
      // Case lines
      {"Select Case 1\nCase 1 2\nEnd Select", 1024, 2, 7},
      // Not after an operator
      {"x = 1 + Not 0", 1023, 1, 8},
      {"x = 1 = Not", 1023, 1, 11},
      // names
      {"Dim Debug\nDim Next", 1010, 2, 4},
      {"Sub S\nProperty Get P\nEnd Property\nEnd Sub", 1048, 2, 0},
      // parenthesised callees
      {"(F)(x)", 1024, 1, 0},
      {"y = 1(2)", 1025, 1, 5},
      {"F(1, 2)", 1044, 1, 0},
      // the first error in the text wins, whether the lexer or the parser finds it
      {"x = (1\ny = \"open", 1006, 1, 6},
      {"y = \"open\nx = (1", 1033, 1, 4},
      {"x = 1 + $\ny = (", 1032, 1, 8},
      {"<?xml\nx = (", 1032, 1, 1},
      {"x = (1\n\"open", 1006, 1, 6},
      {"Sub S() If 1 Then x = 1 Else x = &h1Fxyz End Sub", 1002, 1, 37},
  };
  for (const Case& c : cases) {
    vbs::Engine engine;
    EXPECT_FALSE(engine.addCode(vbs::fromUtf8(c.code))) << c.code;
    const vbs::ErrorInfo& e = engine.lastError();
    EXPECT_EQ(e.number, c.number) << c.code;
    EXPECT_EQ(e.line, c.line) << c.code;
    EXPECT_EQ(e.column, c.column) << c.code;
    EXPECT_EQ(vbs::toUtf8(e.source), "VBScript compilation error") << c.code;
  }
}

}  // namespace
