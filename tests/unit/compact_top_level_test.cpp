// Code outside procedures run as compact code and through the node tree:
// every case must print the same, fail with the same error at the same line
// and column either way, and print what the case expects. Code is lowered
// when it holds a loop that calls a procedure: each case ends with one.
#include <gtest/gtest.h>

#include <string>

#include "vbscript/binder.h"
#include "vbscript/engine.h"
#include "vbscript/text.h"

namespace {

// A host object whose Echo and Run the scripts call without a qualifier. Echo appends its text and
// a newline to the caller's string. Run passes its text to the engine as one statement and returns
// executeStatement's result as a Boolean.
class Printer : public vbs::HostObject {
 public:
  Printer(vbs::Engine& engine, std::string& out) : HostObject(members()), engine_(engine), out_(out) {}
  static const vbs::MemberTable& members() {
    static constexpr vbs::MemberArray list({
        {"Echo", {{vbs::ArgKind::Text}}, [](vbs::HostObject& self, vbs::Args& a) {
           static_cast<Printer&>(self).out_ += vbs::toUtf8(a.text(0)) + "\n";
           return vbs::Value();
         }},
        {"Run", {{vbs::ArgKind::Text}}, [](vbs::HostObject& self, vbs::Args& a) {
           auto& p = static_cast<Printer&>(self);
           return vbs::Value::boolean(p.engine_.executeStatement(a.text(0)));
         }},
    });
    static constexpr vbs::MemberTable table("Printer", list);
    return table;
  }

 private:
  // Both members are references, so a Printer must not outlive its engine or the Outcome whose out
  // string it writes to.
  vbs::Engine& engine_;
  std::string& out_;
};

struct Outcome {
  std::string out;
  // These hold the number, line and column of the engine's last error; all three stay 0 when the
  // code runs without one.
  int32_t number = 0;
  int32_t line = 0;
  int32_t column = 0;
};

// Each run builds a new engine, so the lowered and tree runs share no globals.
Outcome run(const char* code, bool compact, int64_t timeLimitMs = 0) {
  Outcome o;
  vbs::Engine engine;
  engine.setCompactCode(compact);
  // With 0, setTimeLimit is not called, so the case runs under whatever limit the engine starts
  // with.
  if (timeLimitMs) engine.setTimeLimit(timeLimitMs);
  engine.addObject(u"Me", new Printer(engine, o.out), true);
  // The trailer gives every case a loop that calls a procedure, so compact mode lowers the code.
  // Because it is placed after the case's code, the case's line numbers stay as written.
  std::string text = std::string(code) + "\nDim lowered_\nSub Nop_ : End Sub\nFor lowered_ = 1 To 1 : Nop_ : Next";
  // The last error is copied only when addCode reports failure.
  if (!engine.addCode(vbs::fromUtf8(text))) {
    o.number = engine.lastError().number;
    o.line = engine.lastError().line;
    o.column = engine.lastError().column;
  }
  return o;
}

struct Case {
  const char* name;
  const char* code;
  const char* out;
  int32_t number;  // 0: runs without error
  int32_t line;
  int32_t column;
};

const Case kCases[] = {
    {"a procedure changes the global For counter",
     "Dim i, hits\n"
     "Sub Bump : i = i + 3 : End Sub\n"
     "For i = 1 To 10\n"
     "  hits = hits & i & \",\"\n"
     "  Bump\n"
     "Next\n"
     "Echo hits & \" \" & i",
     "1,5,9, 13\n", 0, 0, 0},
    {"On Error Resume Next turned on inside a statement, then off",
     "Echo \"a\"\n"
     "If True Then On Error Resume Next\n"
     "x = 1 / 0\n"
     "Echo Err.Number\n"
     "For i = 1 To 2 : y = 1 / 0 : Echo \"in \" & i & \" \" & Err.Number : Err.Clear : Next\n"
     "If 1 / 0 Then Echo \"then\" Else Echo \"else\"\n"
     "On Error GoTo 0\n"
     "Dim q : q = 5\n"
     "For i = 1 To 3\n"
     "  q = q - 2 * i\n"
     "  z = 10 \\ (q + 1)\n"
     "Next\n"
     "Echo \"not reached\"",
     "a\n11\nin 1 11\nin 2 11\nthen\n", 11, 11, 2},
    {"a procedure replaced while a loop calls it; a variable made a procedure",
     "Function F(a) : F = a * 2 : End Function\n"
     "Dim k, s\n"
     "For k = 1 To 3\n"
     "  s = s + F(k + 0)\n"
     "  If k = 1 Then ExecuteGlobal \"Function F(a) : F = a * 100 : End Function\"\n"
     "Next\n"
     "Echo s\n"
     "Dim g : g = 4\n"
     "ExecuteGlobal \"Sub g : Echo \"\"sub g\"\" : End Sub\"\n"
     "g = 7\n"
     "For g = 1 To 2 : F 1 : Next",
     "502\n", 501, 11, 0},
    {"Mod: subtypes, signs, conversions and division by zero",
     "Dim d : d = 3\n"
     "Echo TypeName(7 Mod 3) & \" \" & TypeName(70000 Mod 3) & \" \" & (-7 Mod 3) & \" \" & (7 Mod -3) & \" \" & (-7 Mod d)\n"
     "Echo (2147483647 Mod -1) & \" \" & (\"17\" Mod 5) & \" \" & TypeName(Null Mod 2) & \" \" & (7.6 Mod 3) & \" \" & (True Mod 2)\n"
     "Sub Nop : End Sub\n"
     "Dim e : e = 1\n"
     "For d = 1 To 3 : e = e * d Mod 4 : Nop : Next\n"
     "Echo e & \" \" & TypeName(e)\n"
     "e = 32767\n"
     "e = e Mod d\n"
     "Echo e\n"
     "Echo 5 Mod (d - 4)",
     "Integer Long -1 1 -1\n0 2 Null 2 -1\n2 Integer\n3\n", 11, 11, 0},
    {"For over globals (loops that call procedures): subtypes, steps and bounds",
     "Dim d, n, calls\n"
     "Sub Nop : calls = calls + 1 : End Sub\n"
     "For d = 32760 To 32770 Step 5 : Nop : Next\n"
     "Echo TypeName(d) & d\n"
     "For d = 32766 To 32768 : Nop : Echo TypeName(d) : Next\n"
     "For d = 5 To 1 Step -2 : n = n & d : Nop : Next\n"
     "Echo n & \" \" & d\n"
     "For d = 1 To 2 Step 0.5 : Nop : Echo d : Next\n"
     "For d = \"3\" To 4 : Nop : Echo TypeName(d) & d : Next\n"
     "For d = 2147483646 To 2147483647 : Nop : Next\n"
     "Echo TypeName(d) & d\n"
     "For d = 1 To 3 : d = d + 0.5 : Nop : Echo d : Next\n"
     "For d = 3 To 1 : Nop : Next\n"
     "Echo d & \" \" & calls\n"
     "For d = 1 To 5 : If d = 2 Then Exit For Else Nop\n"
     "Next\n"
     "Echo d\n"
     "For d = 1 To Null : Nop : Next",
     "Long32775\nInteger\nInteger\nLong\n531 -1\n1\n1.5\n2\nDouble3\nDouble4\nDouble2147483648\n1.5\n3\n3 18\n2\n", 94, 18, 0},
    {"a fixed array exists once its Dim has run; Exit For and Exit Do",
     "Echo IsArray(a)\n"
     "Dim a(2)\n"
     "Echo UBound(a)\n"
     "Dim n, t\n"
     "For n = 1 To 10\n"
     "  Select Case n\n"
     "    Case 3 : Exit For\n"
     "  End Select\n"
     "  t = t + n\n"
     "Next\n"
     "Echo t & \" \" & n\n"
     "Do\n"
     "  For n = 1 To 5\n"
     "    If n = 2 Then Exit Do\n"
     "  Next\n"
     "Loop\n"
     "Echo n",
     "False\n2\n3 3\n2\n", 0, 0, 0},
    {"temporaries release objects as the tree does; an error inside a procedure",
     "Class C\n"
     "  Private Sub Class_Terminate : Echo \"term\" : End Sub\n"
     "  Public Function V : V = 3 : End Function\n"
     "End Class\n"
     "Dim t, n\n"
     "t = (New C).V + 1\n"
     "Echo t\n"
     "Sub Fails(v) : Echo \"in\" : v = 1 / v : End Sub\n"
     "Fails n",
     "term\n4\nin\n", 11, 8, 27},
    {"code run from inside a loop adds globals and procedures",
     "Dim i, s\n"
     "For i = 1 To 3\n"
     "  Run \"Dim v\" & i & \" : v\" & i & \" = \" & i * 10\n"
     "  s = s + Eval(\"v\" & i)\n"
     "Next\n"
     "Run \"Function Twice(x) : Twice = x * 2 : End Function\"\n"
     "For i = 1 To 2 : s = s + Twice(i) : Next\n"
     "Echo s & \" \" & v2",
     "66 20\n", 0, 0, 0},
    {"Option Explicit: a name assigned but never declared",
     "Option Explicit\n"
     "Dim i\n"
     "For i = 1 To 2\n"
     "  Echo i\n"
     "Next\n"
     "undeclared = i",
     "1\n2\n", 500, 6, 0},
    {"a global passed ByRef is the variable itself",
     "Sub Inc(ByRef v) : v = v + 1 : End Sub\n"
     "Dim i, c\n"
     "For i = 1 To 6\n"
     "  Inc i\n"
     "  c = c + 1\n"
     "Next\n"
     "Echo c & \" \" & i",
     "3 7\n", 0, 0, 0},
};

TEST(CompactTopLevel, AgreesWithTheTreeAndPrintsWhatIsExpected) {
  for (const Case& c : kCases) {
    Outcome lowered = run(c.code, true);
    Outcome tree = run(c.code, false);
    // The tree and lowered runs must agree on output, error number and position before the lowered
    // result is checked against the case.
    EXPECT_EQ(lowered.out, tree.out) << c.name;
    EXPECT_EQ(lowered.number, tree.number) << c.name;
    EXPECT_EQ(lowered.line, tree.line) << c.name;
    EXPECT_EQ(lowered.column, tree.column) << c.name;
    EXPECT_EQ(lowered.out, c.out) << c.name;
    EXPECT_EQ(lowered.number, c.number) << c.name;
    // Position is compared only for failing cases, since it stays 0 otherwise.
    if (c.number) {
      EXPECT_EQ(lowered.line, c.line) << c.name;
      EXPECT_EQ(lowered.column, c.column) << c.name;
    }
  }
}

// A time-out inside a procedure that the code outside procedures called is
// reported at that call.
TEST(CompactTopLevel, TimeOutIsReportedAtTheCallOutside) {
  // Spin's loop cannot finish within the limit, so the time-out fires during the first call.
  const char* code =
      "Sub Spin\n"
      "  Dim k\n"
      "  For k = 1 To 2000000000 : Next\n"
      "End Sub\n"
      "Dim i\n"
      "For i = 1 To 3\n"
      "  Spin\n"
      "Next";
  for (bool compact : {true, false}) {
    Outcome o = run(code, compact, 50);
    EXPECT_EQ(o.number, -2147023436) << compact;
    EXPECT_EQ(o.line, 7) << compact;
  }
}

}  // namespace
