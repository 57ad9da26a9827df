// The engine as the host uses it: error reports, re-entrant executeStatement,
// callbacks, time limit, named objects, reset.
#include <gtest/gtest.h>
#include <pthread.h>

#include <string>

#include "vbscript/binder.h"
#include "vbscript/convert.h"
#include "vbscript/engine.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace {

// A host object: Echo collects output, Run executes code re-entrantly in the
// engine it belongs to.
class Host : public vbs::HostObject {
 public:
  // The Host keeps references to the engine and the output string, so both must outlive it. Run
  // uses the engine to execute text during a member call.
  Host(vbs::Engine& engine, std::string& out) : HostObject(members()), engine_(engine), out_(out) {}
  // The table is a function-local static built once; each entry is a name, its argument kinds and
  // the code run for it. Small's Int16 argument lets the binder reject values outside 16 bits
  // (BinderOverflowFailsTheCallingStatement).
  static const vbs::MemberTable& members() {
    static constexpr vbs::MemberArray list({
        {"Echo", {{vbs::ArgKind::Text}}, [](vbs::HostObject& self, vbs::Args& a) {
           static_cast<Host&>(self).out_ += vbs::toUtf8(a.text(0)) + "\n";
           return vbs::Value();
         }},
        {"Run", {{vbs::ArgKind::Text}}, [](vbs::HostObject& self, vbs::Args& a) {
           auto& h = static_cast<Host&>(self);
           return vbs::Value::boolean(h.engine_.executeStatement(a.text(0)));
         }},
        {"Small", {{vbs::ArgKind::Int16}}, [](vbs::HostObject&, vbs::Args& a) {
           return vbs::Value::integer(a.i16(0));
         }},
    });
    // The table's name is what TypeName(Me) shows ("Host" in NamedObjectsAndMe).
    static constexpr vbs::MemberTable table("Host", list);
    return table;
  }

 private:
  vbs::Engine& engine_;
  std::string& out_;
};

// Me is added with true, so its members are called bare, as Echo; NamedObjectsAndMe shows an
// object added with false being reached only through its name. onError counts every report,
// compile-time or runtime.
struct EngineFixture : ::testing::Test {
  vbs::Engine engine;
  std::string out;
  int errors = 0;
  void SetUp() override {
    engine.addObject(u"Me", new Host(engine, out), true);
    engine.onError = [this](vbs::Engine&) { ++errors; };
  }
  bool run(const std::string& code) { return engine.addCode(vbs::fromUtf8(code)); }
};

TEST_F(EngineFixture, RuntimeErrorReportsLineTextAndSource) {
  EXPECT_FALSE(run("Echo \"a\"\nx = 1\n  y = x / 0\nEcho \"b\""));
  EXPECT_EQ(out, "a\n");
  EXPECT_EQ(errors, 1);
  const vbs::ErrorInfo& e = engine.lastError();
  EXPECT_EQ(e.number, 11);
  EXPECT_EQ(e.line, 3);
  EXPECT_EQ(e.column, 2);
  EXPECT_EQ(vbs::toUtf8(e.sourceText), "  y = x / 0");
  EXPECT_EQ(vbs::toUtf8(e.description), "Division by zero");
  EXPECT_EQ(vbs::toUtf8(e.source), "VBScript runtime error");
}

// The report names what failed; Err.Description is the plain message.
TEST_F(EngineFixture, ErrorReportNamesWhatErrDescriptionLeavesOut) {
  // Each case runs twice. First under On Error Resume Next, where Err.Description must equal the
  // report cut before ": '"; "Variable is undefined: 'qq'" gives "Variable is undefined", and a
  // report without a name is kept whole because find returns npos. Then unhandled, to check the
  // number and the full report.
  struct Case {
    const char* setup;
    const char* code;
    int32_t number;
    const char* report;
  };
  const Case cases[] = {
      {"Option Explicit\n", "qq = 1", 500, "Variable is undefined: 'qq'"},
      {"", "Err.Bogus", 438, "Object doesn't support this property or method: 'Bogus'"},
      {"", "NoSuchSub 1", 35, "Sub or Function not defined: 'NoSuchSub'"},
      {"", "Set o = New Missing", 506, "Class not defined: 'Missing'"},
      {"", "x = NoSuchFn(1)", 13, "Type mismatch: 'NoSuchFn'"},
      {"Const K = 1\n", "K = 2", 501, "Illegal assignment: 'K'"},
      {"", "Call UBound(1, 2, 3)", 450, "Wrong number of arguments or invalid property assignment: 'UBound'"},
      {"", "x = now(1)", 450, "Wrong number of arguments or invalid property assignment: 'now'"},
      {"", "x = 1 / 0", 11, "Division by zero"},
      // A built-in that fails is named as the call writes it; a failing
      // argument is not the built-in's error.
      {"", "x = Mid(\"abc\", 0)", 5, "Invalid procedure call or argument: 'Mid'"},
      {"", "Mid \"abc\", 0", 5, "Invalid procedure call or argument: 'Mid'"},
      {"", "x = cint(\"x\")", 13, "Type mismatch: 'cint'"},
      {"", "x = CInt(40000)", 6, "Overflow: 'CInt'"},
      {"", "x = Replace(Null, \"a\", \"b\")", 94, "Invalid use of Null: 'Replace'"},
      {"", "x = Len(CLng(\"x\"))", 13, "Type mismatch: 'CLng'"},
      {"", "x = Len(1 / 0)", 11, "Division by zero"},
      {"Class D\nPublic Default Property Get V\nV = 1 / 0\nEnd Property\nEnd Class\n", "x = CStr(New D)", 11,
       "Division by zero"},
      {"", "Set o = CreateObject(\"No.Such\")", 429, "ActiveX component can't create object: 'No.Such'"},
      {"", "Set o = GetObject(\"x\")", 429, "ActiveX component can't create object: 'GetObject'"},
      {"", "Set f = GetRef(\"NoSuchProc\")", 5, "Invalid procedure call or argument: 'GetRef'"},
      {"", "x = Eval()", 450, "Wrong number of arguments or invalid property assignment: 'Eval'"},
      {"", "x = Randomize", 13, "Type mismatch: 'Randomize'"},
      // A member asked of a variable that holds no object names the variable.
      {"", "WScript.Echo 1", 424, "Object required: 'WScript'"},
      {"Set o = Nothing\n", "x = o.Size", 424, "Object required: 'o'"},
      {"n = 5\n", "n.Size = 1", 424, "Object required: 'n'"},
      {"", "x = Array(1)(0).Size", 424, "Object required"},
      // Indexing a variable that holds no array or object names the variable.
      {"x = 5\n", "y = x(1)", 13, "Type mismatch: 'x'"},
      {"x = 5\n", "x(1) = 2", 13, "Type mismatch: 'x'"},
      {"Sub S(a)\ny = a(1)\nEnd Sub\n", "S 5", 13, "Type mismatch: 'a'"},
      {"x = Array(1)\n", "y = x(0)(1)", 13, "Type mismatch"},
  };
  for (const Case& c : cases) {
    out.clear();
    // reset() drops named objects as well, so Me is added again before each run.
    engine.reset();
    engine.addObject(u"Me", new Host(engine, out), true);
    EXPECT_TRUE(run(std::string(c.setup) + "On Error Resume Next\n" + c.code + "\nEcho Err.Description")) << c.code;
    std::string report(c.report);
    EXPECT_EQ(out, report.substr(0, report.find(": '")) + "\n") << c.code;
    engine.reset();
    engine.addObject(u"Me", new Host(engine, out), true);
    EXPECT_FALSE(run(std::string(c.setup) + c.code)) << c.code;
    EXPECT_EQ(engine.lastError().number, c.number) << c.code;
    EXPECT_EQ(vbs::toUtf8(engine.lastError().description), c.report) << c.code;
  }
}

// Compilation fails before anything runs, so "first" is never echoed; both failures reach onError.
TEST_F(EngineFixture, SyntaxErrorStopsTheTextBeforeItRuns) {
  EXPECT_FALSE(run("Echo \"first\"\nIf x Then\nEcho \"x\"\n"));
  EXPECT_EQ(out, "");
  EXPECT_EQ(engine.lastError().number, 1014);
  EXPECT_EQ(vbs::toUtf8(engine.lastError().source), "VBScript compilation error");
  EXPECT_FALSE(run("x = 1\ny = 2 +\n"));
  EXPECT_EQ(engine.lastError().number, 1023);
  EXPECT_EQ(engine.lastError().line, 2);
  EXPECT_EQ(errors, 2);
}

TEST_F(EngineFixture, TextThatFailsToCompileDefinesNothing) {
  EXPECT_TRUE(run("Sub A()\nEcho \"first\"\nEnd Sub"));
  EXPECT_FALSE(run("Sub A()\nEcho \"second\"\nEnd Sub\nClass B\nEnd Class\nDim B"));
  EXPECT_EQ(engine.lastError().number, 1041);
  EXPECT_EQ(engine.lastError().line, 6);
  EXPECT_TRUE(run("A\nEcho TypeName(B)"));
  EXPECT_EQ(out, "first\nEmpty\n");
}

TEST_F(EngineFixture, ErrorInsideProcedureReportsTheInnermostLine) {
  EXPECT_FALSE(run("Sub A()\n  B\nEnd Sub\nSub B()\n  Err.Raise 5\nEnd Sub\nA\n"));
  EXPECT_EQ(engine.lastError().number, 5);
  EXPECT_EQ(engine.lastError().line, 5);
}

// An ElseIf, a Case, the Loop of a Do and the Next of a For are on lines of
// their own: an error in what they evaluate is reported there, in global code and in a procedure,
// run as compact code and through the tree alike.
TEST_F(EngineFixture, ErrorInAPartOfACompoundStatementReportsItsLine) {
  struct Case {
    const char* code;
    int32_t number;
    int32_t line;
  };
  const Case cases[] = {
      {"x = 1\nIf x = 2 Then\nx = 3\nElseIf 1 / 0 Then\nEnd If", 11, 4},
      {"x = 1\nIf x = 2 Then\nElseIf x = 3 Then\nElse\nx = CInt(\"a\")\nEnd If", 13, 5},
      {"If 1 / 0 Then\nElseIf True Then\nEnd If", 11, 1},
      {"Select Case 1\nCase 2\nx = 1\nCase 3, 1 / 0\nEnd Select", 11, 4},
      {"Select Case 1 / 0\nCase 2\nEnd Select", 11, 1},
      {"Do\nx = 1\nLoop While 1 / 0", 11, 3},
      {"x = 0\nDo Until x > 1\nx = x + 1\nLoop\nDo Until 1 / 0\nLoop", 11, 5},
      {"Do While CLng(\"a\")\nLoop", 13, 1},
      // The counter is stepped at Next (Q, a procedure call, keeps the loop
      // in compact code).
      {"For i = 1 To 3\ni = \"x\"\nNext", 13, 3},
      {"For i = 1 To 3\nQ\ni = \"x\"\nNext", 13, 4},
      {"For i = 1 To 3 Step 0.5\nQ\ni = \"x\"\nNext", 13, 4},
      {"For i = 1 To \"a\"\nQ\nNext", 13, 1},
  };
  for (bool compact : {true, false}) {
    engine.setCompactCode(compact);
    for (const Case& c : cases) {
      engine.reset();
      engine.addObject(u"Me", new Host(engine, out), true);
      EXPECT_FALSE(run(std::string(c.code) + "\nSub Q\nEnd Sub")) << c.code;
      EXPECT_EQ(engine.lastError().number, c.number) << c.code;
      EXPECT_EQ(engine.lastError().line, c.line) << compact << " " << c.code;
      engine.reset();
      engine.addObject(u"Me", new Host(engine, out), true);
      EXPECT_FALSE(run(std::string("Sub P\n") + c.code + "\nEnd Sub\nSub Q\nEnd Sub\nP")) << c.code;
      EXPECT_EQ(engine.lastError().number, c.number) << c.code;
      EXPECT_EQ(engine.lastError().line, c.line + 1) << compact << " in a procedure: " << c.code;
    }
  }
  engine.setCompactCode(true);
}

// The second piece sees the variable and function defined by the first. An empty statement
// succeeds.
TEST_F(EngineFixture, PiecesShareTheGlobalNamespace) {
  EXPECT_TRUE(run("Dim common\ncommon = 41\nFunction Next1(v) : Next1 = v + 1 : End Function"));
  EXPECT_TRUE(run("Echo Next1(common)"));
  EXPECT_EQ(out, "42\n");
  EXPECT_TRUE(engine.executeStatement(u""));
}

// Text that Run executes during the member call defines Included and incVar for the code that
// called Run; the doubled quotes in the literal become single quotes in the nested text.
TEST_F(EngineFixture, ExecuteStatementInsideAMemberDefinesForTheRunningCode) {
  EXPECT_TRUE(run("ok = Run(\"Function Included() : Included = \"\"inc\"\" : End Function : incVar = 7\")\n"
                  "Echo ok & \" \" & Included() & \" \" & incVar"));
  EXPECT_EQ(out, "True inc 7\n");
}

// A nested runtime error makes only Run return False; the outer code continues. onError still
// fires once, and lastError holds the nested error.
TEST_F(EngineFixture, ErrorInNestedTextFailsOnlyTheNestedCall) {
  EXPECT_TRUE(run("ok = Run(\"x = 1 / 0\")\nEcho \"after \" & ok"));
  EXPECT_EQ(out, "after False\n");
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(engine.lastError().number, 11);
  EXPECT_TRUE(run("ok = Run(\"x = (\")\nEcho \"syntax \" & ok"));
  EXPECT_EQ(engine.lastError().number, 1023);
}

// The binder checks arguments against the member's kinds: 40000 overflows Int16 (6), "abc" is a
// type mismatch (13), and a second argument gives 450, here trapped and echoed.
TEST_F(EngineFixture, BinderOverflowFailsTheCallingStatement) {
  EXPECT_FALSE(run("Echo Small(40000)"));
  EXPECT_EQ(engine.lastError().number, 6);
  EXPECT_FALSE(run("Echo Small(\"abc\")"));
  EXPECT_EQ(engine.lastError().number, 13);
  EXPECT_TRUE(run("On Error Resume Next\nEcho Small(1, 2)\nEcho Err.Number"));
  EXPECT_EQ(out, "450\n");
}

// On Error Resume Next does not trap the 50 ms limit: the run fails and the callback fires once.
// In the second text, the mutual recursion's errors are resumed inside the endless loop, and the
// time limit still ends it.
TEST_F(EngineFixture, TimeLimitCallsTheTimeoutCallback) {
  int timeouts = 0;
  engine.onTimeout = [&](vbs::Engine&) { ++timeouts; };
  engine.setTimeLimit(50);
  EXPECT_FALSE(run("On Error Resume Next\nDo\nLoop"));
  EXPECT_EQ(timeouts, 1);
  EXPECT_FALSE(run("Sub R()\nR2\nEnd Sub\nSub R2()\nR\nEnd Sub\nDo\nOn Error Resume Next\nR\nLoop"));
  EXPECT_EQ(timeouts, 2);
  // The limit is per run: a short run afterwards succeeds.
  EXPECT_TRUE(run("Echo \"fine\""));
}

// F calls itself with no end condition; the engine reports 28 rather than exhausting the native
// stack.
TEST_F(EngineFixture, RunawayRecursionIsOutOfStackSpace) {
  EXPECT_FALSE(run("Function F(n)\nF = F(n + 1)\nEnd Function\nx = F(0)"));
  EXPECT_EQ(engine.lastError().number, 28);
  EXPECT_EQ(vbs::toUtf8(engine.lastError().description), "Out of stack space");
}

// Calls between procedures that run as compact code keep their frames off
// the native stack: a deep recursion completes on a thread whose small stack
// could not hold a native frame set per call.
TEST(EngineNativeStack, DeepRecursionBetweenProceduresFitsASmallThreadStack) {
  struct Run {
    std::string out;
    bool ok = false;
    int32_t error = 0;
  } result;
  // The capture-free lambda converts to the plain function pointer pthread_create takes.
  auto body = [](void* arg) -> void* {
    auto& r = *static_cast<Run*>(arg);
    vbs::Engine engine;
    engine.addObject(u"Me", new Host(engine, r.out), true);
    r.ok = engine.addCode(
        u"Function Depth(n)\nIf n = 0 Then\nDepth = 0\nElse\nDepth = Depth(n - 1) + 1\nEnd If\nEnd Function\n"
        u"Echo Depth(3500)");
    r.error = engine.lastError().number;
    return nullptr;
  };
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  // 256 << 10 is a 262144-byte stack for 3500 nested calls of Depth.
  pthread_attr_setstacksize(&attr, size_t(256) << 10);
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attr, body, &result), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  EXPECT_TRUE(result.ok) << "error " << result.error;
  EXPECT_EQ(result.out, "3500\n");
}

// TypeName(Me) is "Host" in global code, but inside a method of class K it names the instance's
// class, "K".
TEST_F(EngineFixture, NamedObjectsAndMe) {
  std::string other;
  engine.addObject(u"Other", new Host(engine, other), false);
  EXPECT_TRUE(run("Other.Echo \"via name\"\nMe.Echo \"via me\"\nEcho TypeName(Me)"));
  EXPECT_EQ(other, "via name\n");
  EXPECT_EQ(out, "via me\nHost\n");
  EXPECT_TRUE(run("Class K\nFunction Who() : Who = TypeName(Me) : End Function\nEnd Class\n"
                  "Set inst = New K\nEcho inst.Who()"));
  EXPECT_EQ(out, "via me\nHost\nK\n");
}

// reset() releases keep, and Class_Terminate echoes through the old Host, whose out reference is
// still valid. After the re-add, x no longer exists and reads as Empty.
TEST_F(EngineFixture, ResetDiscardsCodeAndRunsTerminate) {
  EXPECT_TRUE(run("Class T\nSub Class_Terminate() : Echo \"gone\" : End Sub\nEnd Class\n"
                  "Set keep = New T\nx = 5"));
  EXPECT_EQ(out, "");
  engine.reset();
  EXPECT_EQ(out, "gone\n");
  engine.addObject(u"Me", new Host(engine, out), true);
  EXPECT_TRUE(run("Echo IsEmpty(x)"));
  EXPECT_EQ(out, "gone\nTrue\n");
}

// g * 2 + 2 with g = 20 gives 42. Incomplete text throws ScriptError to the caller.
TEST_F(EngineFixture, EvaluateUsesTheGlobalScope) {
  EXPECT_TRUE(run("g = 20"));
  vbs::Value v = engine.evaluate(u"g * 2 + 2");
  EXPECT_EQ(vbs::toUtf8(vbs::toString(v)), "42");
  EXPECT_THROW(engine.evaluate(u"1 +"), vbs::ScriptError);
}

}  // namespace
