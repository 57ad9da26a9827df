// The syntax tree the parser builds. The compiler turns it into executable
// nodes (nodes.h) with every name resolved; nothing here runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vbscript/lexer.h"
#include "vbscript/value.h"

namespace vbs::ast {

enum class ExprKind : uint8_t { Literal, Name, Dot, Apply, Me, New, Unary, Binary };

struct Expr {
  explicit Expr(ExprKind k) : kind(k) {}
  virtual ~Expr() = default;
  ExprKind kind;
  bool paren = false;    // written in parentheses: a ByRef argument gets a copy
  bool literal = false;  // a literal in the source (comparison rules)
  uint32_t depth = 1;    // nesting depth of the subtree
  uint32_t line = 0;
  uint32_t column = 0;
};
using ExprPtr = std::unique_ptr<Expr>;

struct Literal : Expr {
  Literal() : Expr(ExprKind::Literal) {}
  Value value;
};
struct Name : Expr {
  Name() : Expr(ExprKind::Name) {}
  std::u16string name;    // as written
  std::u16string folded;  // lower case
};
// object.name; object is null for a With member (.name)
struct Dot : Expr {
  Dot() : Expr(ExprKind::Dot) {}
  ExprPtr object;
  std::u16string name;
  std::u16string folded;
};
// callee(args): a call, an array index, or a default-member call
struct Apply : Expr {
  Apply() : Expr(ExprKind::Apply) {}
  ExprPtr callee;
  std::vector<ExprPtr> args;
};
struct Me : Expr {
  Me() : Expr(ExprKind::Me) {}
};
struct New : Expr {
  New() : Expr(ExprKind::New) {}
  std::u16string name;
  std::u16string folded;
};
struct Unary : Expr {
  Unary() : Expr(ExprKind::Unary) {}
  Tok op;  // Minus, Not
  ExprPtr operand;
};
struct Binary : Expr {
  Binary() : Expr(ExprKind::Binary) {}
  Tok op;
  ExprPtr left, right;
};

// ---- statements ----
enum class StmtKind : uint8_t {
  Assign, Call, Dim, ReDim, Erase, Const, If, Select, For, ForEach, Do, While,
  Exit, OnError, With, Randomize, Empty,
};

struct Stmt {
  explicit Stmt(StmtKind k) : kind(k) {}
  virtual ~Stmt() = default;
  StmtKind kind;
  uint32_t line = 0;
  uint32_t column = 0;
};
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

struct Assign : Stmt {
  Assign() : Stmt(StmtKind::Assign) {}
  ExprPtr target, value;
  bool isSet = false;
};
// callee args   /   Call callee(args)
struct CallStmt : Stmt {
  CallStmt() : Stmt(StmtKind::Call) {}
  ExprPtr callee;  // Name, Dot, or any expression chain
  std::vector<ExprPtr> args;
};
struct VarDecl {
  std::u16string name;
  std::u16string folded;
  bool isArray = false;          // d() or d(3)
  std::vector<int32_t> bounds;   // upper bounds; empty for d()
  uint32_t line = 0, column = 0;
};
struct Dim : Stmt {
  Dim() : Stmt(StmtKind::Dim) {}
  std::vector<VarDecl> vars;
};
struct ReDimItem {
  ExprPtr target;  // a Name (or a Dot for a member)
  std::vector<ExprPtr> bounds;
};
struct ReDim : Stmt {
  ReDim() : Stmt(StmtKind::ReDim) {}
  bool preserve = false;
  std::vector<ReDimItem> items;
};
struct Erase : Stmt {
  Erase() : Stmt(StmtKind::Erase) {}
  std::vector<ExprPtr> targets;
};
struct ConstDecl {
  std::u16string name;
  std::u16string folded;
  Value value;
};
struct Const : Stmt {
  Const() : Stmt(StmtKind::Const) {}
  std::vector<ConstDecl> items;
};
struct If : Stmt {
  If() : Stmt(StmtKind::If) {}
  std::vector<ExprPtr> conditions;  // If, then each ElseIf
  std::vector<Block> blocks;        // one per condition
  std::vector<std::pair<uint32_t, uint32_t>> elseIfAt;  // line and column of each ElseIf
  Block elseBlock;
  bool hasElse = false;
};
struct Select : Stmt {
  Select() : Stmt(StmtKind::Select) {}
  ExprPtr subject;
  struct Case {
    std::vector<ExprPtr> values;  // empty: Case Else
    Block body;
    uint32_t line = 0, column = 0;
  };
  std::vector<Case> cases;
};
struct For : Stmt {
  For() : Stmt(StmtKind::For) {}
  ExprPtr var;  // a Name
  ExprPtr from, to, step;
  Block body;
  uint32_t nextLine = 0, nextColumn = 0;  // the Next that ends it
};
struct ForEach : Stmt {
  ForEach() : Stmt(StmtKind::ForEach) {}
  ExprPtr var;
  ExprPtr group;
  Block body;
};
struct Do : Stmt {
  Do() : Stmt(StmtKind::Do) {}
  ExprPtr condition;     // may be null
  bool until = false;    // Until instead of While
  bool testAtEnd = false;
  Block body;
  uint32_t loopLine = 0, loopColumn = 0;  // the Loop that ends it
};
struct While : Stmt {
  While() : Stmt(StmtKind::While) {}
  ExprPtr condition;
  Block body;
};
enum class ExitKind : uint8_t { Do, For, Sub, Function, Property };
struct Exit : Stmt {
  Exit() : Stmt(StmtKind::Exit) {}
  ExitKind what = ExitKind::Do;
};
struct OnError : Stmt {
  OnError() : Stmt(StmtKind::OnError) {}
  bool resumeNext = false;
};
struct With : Stmt {
  With() : Stmt(StmtKind::With) {}
  ExprPtr object;
  Block body;
};
struct Randomize : Stmt {
  Randomize() : Stmt(StmtKind::Randomize) {}
  ExprPtr seed;  // may be null
};
struct EmptyStmt : Stmt {
  EmptyStmt() : Stmt(StmtKind::Empty) {}
};

// ---- declarations ----
enum class ProcKind : uint8_t { Sub, Function, PropertyGet, PropertyLet, PropertySet };

struct ParamDecl {
  std::u16string name;
  std::u16string folded;
  bool byVal = false;
  bool isArray = false;
};

struct ProcDecl {
  ProcKind kind = ProcKind::Sub;
  std::u16string name;
  std::u16string folded;
  std::vector<ParamDecl> params;
  Block body;
  bool isPublic = true;
  bool isDefault = false;
  bool resumesOnError = false;  // On Error Resume Next somewhere in the body
  uint32_t line = 0, column = 0;
};

struct FieldDecl {
  VarDecl var;
  bool isPublic = true;
};

struct ClassDecl {
  std::u16string name;
  std::u16string folded;
  std::vector<FieldDecl> fields;
  std::vector<std::unique_ptr<ProcDecl>> procs;
  std::vector<ConstDecl> consts;
  uint32_t line = 0, column = 0;
};

// One parsed text: top-level statements plus the hoisted declarations.
struct Program {
  Block top;
  std::vector<std::unique_ptr<ProcDecl>> procs;
  std::vector<std::unique_ptr<ClassDecl>> classes;
  bool optionExplicit = false;
};

}  // namespace vbs::ast
