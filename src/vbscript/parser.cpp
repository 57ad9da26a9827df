/*
 * Recursive-descent parser that turns the token vector from tokenize into an ast::Program, or into
 * a single expression for parseExpression. A cursor pos_ walks toks_, and next() never moves past
 * the last token, so the closing End token stays current once the text runs out. Statements
 * dispatch on the current token, and blocks are read until a stop predicate matches. Counters and
 * pointers (singleLineIf_, doDepth_, forDepth_, procKind_, classDecl_) record the enclosing
 * constructs, so Else, Exit and declarations can be checked where they appear. Procedures and
 * classes go straight into prog_ or the class being parsed, and their statements return null.
 * Every error is thrown as a SyntaxError, and nesting is bounded both by DepthGuard and by the
 * depth stored in each expression node.
 */
#include "vbscript/parser.h"

#include <utility>

#include "vbscript/errors.h"
#include "vbscript/stack_guard.h"
#include "vbscript/text.h"

namespace vbs {
namespace {

using namespace ast;

// Nesting beyond this depth (expressions or blocks) is refused as "Out of
// stack space" instead of recursing without bound.
constexpr uint32_t kMaxDepth = 600;

// Matches contextual keywords that the lexer delivers as identifiers. Only A-Z are lowered (by
// adding 32), so lower must be given in lowercase. A bracketed identifier never matches, so
// [Erase] stays an ordinary name.
bool isWord(const Token& t, std::u16string_view lower) {
  if (t.kind != Tok::Ident || t.bracketed || t.text.size() != lower.size()) return false;
  for (size_t i = 0; i < lower.size(); ++i) {
    char16_t c = t.text[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    if (c != lower[i]) return false;
  }
  return true;
}

class Parser {
 public:
  explicit Parser(std::u16string_view text) : toks_(tokenize(text)) {}

  // prog_ points at the local prog for the whole parse. Procedures and classes are pushed through
  // it, and the finished program is returned by value.
  Program program() {
    Program prog;
    prog_ = &prog;
    skipSeparators();
    // Option Explicit must come before any other statement.
    if (at(Tok::Option)) {
      next();
      // Option followed by anything but Explicit is a syntax error 1002.
      if (!isWord(cur(), u"explicit")) fail(1002);
      next();
      prog.optionExplicit = true;
      endOfStatement();
    }
    // The top-level block stops only at the End token of the text, and topLevel lets Class
    // declarations appear in it.
    parseBlockInto(prog.top, [](const Token& t) { return t.kind == Tok::End; }, true);
    return prog;
  }

  ExprPtr expressionOnly() {
    while (at(Tok::Newline)) next();
    const size_t start = pos_;
    ExprPtr e;
    try {
      e = expr();
    } catch (const SyntaxError& err) {
      // A statement given where only an expression can stand.
      if (err.number == 1023 && pos_ == start && cur().kind >= Tok::And) fail(1002);
      throw;
    }
    while (at(Tok::Newline)) next();
    // Anything after the expression other than line breaks is error 1025.
    if (!at(Tok::End)) fail(1025);
    return e;
  }

 private:
  // ---- token access ----
  const Token& cur() const { return toks_[pos_]; }
  // Lookahead past the end is clamped to the last token, so it reads the End token rather than
  // running off toks_.
  const Token& peek(size_t n = 1) const {
    size_t p = pos_ + n;
    return toks_[p < toks_.size() ? p : toks_.size() - 1];
  }
  bool at(Tok k) const { return toks_[pos_].kind == k; }
  // Stopping at the last token means repeated next() calls at the end are harmless, and
  // at(Tok::End) keeps holding.
  void next() {
    if (pos_ + 1 < toks_.size()) ++pos_;
  }
  bool accept(Tok k) {
    if (!at(k)) return false;
    next();
    return true;
  }
  void expect(Tok k, int32_t number) {
    if (!accept(k)) fail(number);
  }
  // Text the lexer could not read stops the parser where it meets it, with
  // the lexer's error; so does unreadable text right after the token the
  // parser stopped at, on its line ("<?" is an invalid character, not a
  // missing statement).
  [[noreturn]] void fail(int32_t number) {
    // The error position prefers a lexer Invalid token, either the current one or the next one on
    // the same line. Such a token carries the lexer's own error number in its value.
    const Token* t = &cur();
    if (t->kind != Tok::Invalid && peek().kind == Tok::Invalid && peek().line == t->line) t = &peek();
    if (t->kind == Tok::Invalid) number = t->value.asLong();
    throw SyntaxError{number, t->line, t->column};
  }
  // Reports at a given token, for cases where the cursor has already moved past the offending
  // construct, such as Me on the left of an assignment.
  [[noreturn]] void failAt(int32_t number, const Token& t) { throw SyntaxError{number, t.line, t.column}; }

  // A statement ends at a line break, ':' or the end of the text, and also
  // where an "End ..." follows it on the same line ("x = 3 End If"); inside
  // a single-line If, Else ends it too.
  bool atStatementEnd() const {
    // KwEnd counts as a statement end, which is what lets "x = 3 End If" close a block on the
    // statement's own line.
    Tok k = cur().kind;
    return k == Tok::Newline || k == Tok::Colon || k == Tok::End || k == Tok::KwEnd ||
           (singleLineIf_ > 0 && k == Tok::Else);
  }
  void endOfStatement() {
    if (!atStatementEnd()) fail(1025);
  }
  void skipSeparators() {
    while (at(Tok::Newline) || at(Tok::Colon)) next();
  }

  struct DepthGuard {
    Parser& p;
    explicit DepthGuard(Parser& parser) : p(parser) {
      // Each nesting level both counts against kMaxDepth and checks the native stack. The
      // destructor undoes the count as the parse leaves the level.
      if (++p.depth_ > kMaxDepth || nativeStackLow()) p.fail(errOutOfStack);
    }
    ~DepthGuard() { --p.depth_; }
  };

  // Reads one identifier and advances. Any other token fails with the given number, 1010 by
  // default.
  std::u16string identifier(int32_t number = 1010) {
    if (!at(Tok::Ident)) fail(number);
    std::u16string s = cur().text;
    next();
    return s;
  }

  // ---- blocks ----
  template <typename Stop>
  void parseBlockInto(Block& out, Stop stop, bool topLevel = false, int32_t missing = 1014) {
    // The stop predicate is tested before End, so a block whose predicate accepts End (the top
    // level) ends normally. For any other block, End means it was never closed, and it fails with
    // missing: 1014 by default, 1020 for For, 1019 for Do, 1018 for While. Null statements
    // (procedures, classes, class constants) are not stored, and each statement must be followed
    // by a statement end.
    DepthGuard guard(*this);
    while (true) {
      skipSeparators();
      if (stop(cur())) return;
      if (at(Tok::End)) fail(missing);
      StmtPtr s = statement(topLevel);
      if (s) out.push_back(std::move(s));
      endOfStatement();
    }
  }

  // Looks two tokens ahead for "End <what>" without consuming anything.
  bool atEndOf(Tok what) const { return cur().kind == Tok::KwEnd && peek().kind == what; }
  // A missing End is 1014, and End followed by the wrong word is the caller's number.
  void expectEnd(Tok what, int32_t number) {
    if (!accept(Tok::KwEnd)) fail(1014);
    if (!accept(what)) fail(number);
  }

  template <typename T>
  std::unique_ptr<T> make(const Token& at) {
    auto s = std::make_unique<T>();
    s->line = at.line;
    s->column = at.column;
    return s;
  }

  // ---- statements ----
  StmtPtr statement(bool topLevel) {
    // Erase and Randomize are words only when no '=' follows, so "Erase = 1" assigns to a variable
    // called Erase. Stray Loop, Next or Wend tokens report their own errors. Option anywhere but
    // first is 1042. Class is allowed only at top level and outside a procedure.
    const Token& t = cur();
    switch (t.kind) {
      case Tok::Dim: next(); return dim(t);
      case Tok::Public:
      case Tok::Private: return visibilityStatement(topLevel);
      case Tok::Const: next(); return constStatement(t);
      case Tok::ReDim: return redim();
      case Tok::If: return ifStatement();
      case Tok::Select: return selectStatement();
      case Tok::For: return forStatement();
      case Tok::Do: return doStatement();
      case Tok::While: return whileStatement();
      case Tok::Exit: return exitStatement();
      case Tok::On: return onError();
      case Tok::With: return withStatement();
      case Tok::Set: return setStatement();
      case Tok::Call: return callStatement();
      case Tok::Sub:
      case Tok::Function: procedure(topLevel, true, false); return nullptr;
      case Tok::Class:
        if (!topLevel || procKind_) fail(1024);
        classDecl();
        return nullptr;
      case Tok::Stop: next(); return make<EmptyStmt>(t);
      case Tok::Option: fail(1042);
      case Tok::Loop: fail(1038);
      case Tok::Next: fail(1055);
      case Tok::WEnd: fail(1024);
      case Tok::Ident:
        if (isWord(t, u"erase") && !isAssignmentAhead()) return erase();
        if (isWord(t, u"randomize") && !isAssignmentAhead()) return randomize();
        // A Property header reaching the general statement path is outside any class body, so it
        // fails with 1048.
        if (atPropertyHeader()) fail(1048);
        return simpleStatement();
      case Tok::Me:
      case Tok::Dot:
        return simpleStatement();
      default:
        fail(1024);
    }
  }

  bool isAssignmentAhead() const { return peek().kind == Tok::Eq; }

  // "Property Get|Let|Set": anywhere else Property is an ordinary name.
  bool atPropertyHeader() const {
    const Token& kind = peek();
    return isWord(cur(), u"property") && (isWord(kind, u"get") || isWord(kind, u"let") || kind.kind == Tok::Set);
  }

  // Public and Private are refused inside a procedure. Default needs Public (1057) and must
  // precede Sub, Function or Property (1056). Otherwise the words declare variables like Dim, and
  // constants follow the Const path.
  StmtPtr visibilityStatement(bool topLevel) {
    const Token& t = cur();
    bool isPublic = t.kind == Tok::Public;
    if (procKind_) fail(1024);
    next();
    if (at(Tok::Const)) {
      next();
      return constStatement(t);
    }
    if (isWord(cur(), u"default")) {
      if (!isPublic) fail(1057);
      next();
      if (!at(Tok::Function) && !at(Tok::Sub) && !isWord(cur(), u"property")) fail(1056);
      procedure(topLevel, isPublic, true);
      return nullptr;
    }
    if (at(Tok::Sub) || at(Tok::Function) || atPropertyHeader()) {
      procedure(topLevel, isPublic, false);
      return nullptr;
    }
    return dim(t);
  }

  // Dimensions must be Integer or Long number tokens, so expressions fail with 1026, and so do
  // negative bounds, since the minus is a separate token. "x()" declares an array with no bounds,
  // and more than 60 dimensions is 1002.
  VarDecl varDecl() {
    VarDecl v;
    v.line = cur().line;
    v.column = cur().column;
    v.name = identifier();
    v.folded = foldName(v.name);
    if (accept(Tok::LParen)) {
      v.isArray = true;
      if (!at(Tok::RParen)) {
        while (true) {
          if (!at(Tok::Number) || (cur().value.type() != vtInteger && cur().value.type() != vtLong))
            fail(1026);
          int32_t n = cur().value.type() == vtInteger ? cur().value.asInteger() : cur().value.asLong();
          v.bounds.push_back(n);
          next();
          if (!accept(Tok::Comma)) break;
        }
        if (v.bounds.size() > 60) fail(1002);
      }
      expect(Tok::RParen, 1006);
    }
    return v;
  }

  StmtPtr dim(const Token& t) {
    auto d = make<Dim>(t);
    while (true) {
      d->vars.push_back(varDecl());
      if (!accept(Tok::Comma)) break;
    }
    return d;
  }

  // Any run of signs is allowed, and each minus toggles the sign, so "- - + 5" is 5. A
  // parenthesised literal recurses, and the next() after the switch then consumes its ')'. Only
  // Integer, Long, Double and Date values can be negated; anything else is 1045.
  Value constLiteral() {
    bool negative = false;
    while (at(Tok::Minus) || at(Tok::Plus)) {
      if (at(Tok::Minus)) negative = !negative;
      next();
    }
    Value v;
    switch (cur().kind) {
      case Tok::Number: case Tok::String: case Tok::Date: v = cur().value; break;
      case Tok::True: v = Value::boolean(true); break;
      case Tok::False: v = Value::boolean(false); break;
      case Tok::Null: v = Value::null(); break;
      case Tok::Empty: v = Value(); break;
      case Tok::Nothing: v = Value::nothing(); break;
      case Tok::LParen: {
        next();
        v = constLiteral();
        if (!at(Tok::RParen)) fail(1006);
        break;
      }
      default: fail(1045);
    }
    next();
    if (negative) {
      switch (v.type()) {
        case vtInteger:
          // Negating Integer -32768 would overflow 16 bits, so the result becomes Long 32768. In
          // the same way, negating Long INT32_MIN becomes the Double 2147483648.
          v = v.asInteger() == -32768 ? Value::long_(32768) : Value::integer(static_cast<int16_t>(-v.asInteger()));
          break;
        case vtLong:
          v = v.asLong() == INT32_MIN ? Value::dbl(2147483648.0) : Value::long_(-v.asLong());
          break;
        case vtDouble: v = Value::dbl(-v.asDouble()); break;
        case vtDate: v = Value::date(-v.asDate()); break;
        default: fail(1045);
      }
    }
    return v;
  }

  StmtPtr constStatement(const Token& t) {
    auto c = make<Const>(t);
    while (true) {
      ConstDecl d;
      d.name = identifier();
      d.folded = foldName(d.name);
      expect(Tok::Eq, 1011);
      d.value = constLiteral();
      // Only a comma or a statement end may follow a value, so "Const a = 1 + 2" fails with 1045.
      if (!at(Tok::Comma) && !atStatementEnd()) fail(1045);
      c->items.push_back(std::move(d));
      if (!accept(Tok::Comma)) break;
    }
    // Inside a class body but outside its procedures, the constants belong to the class. They move
    // to classDecl_->consts, and no statement is returned.
    if (classDecl_ && !procKind_) {
      for (auto& d : c->items) classDecl_->consts.push_back(std::move(d));
      return nullptr;
    }
    return c;
  }

  // The target is always a plain name, the bounds are arbitrary expressions, and the parentheses
  // are required (1005). More than 60 dimensions is 1002.
  StmtPtr redim() {
    auto r = make<ReDim>(cur());
    next();
    if (accept(Tok::Preserve)) r->preserve = true;
    while (true) {
      ReDimItem item;
      const Token& nameTok = cur();
      auto n = std::make_unique<Name>();
      n->line = nameTok.line;
      n->column = nameTok.column;
      n->name = identifier();
      n->folded = foldName(n->name);
      item.target = std::move(n);
      expect(Tok::LParen, 1005);
      while (true) {
        item.bounds.push_back(expr());
        if (!accept(Tok::Comma)) break;
      }
      if (item.bounds.size() > 60) fail(1002);
      expect(Tok::RParen, 1006);
      r->items.push_back(std::move(item));
      if (!accept(Tok::Comma)) break;
    }
    return r;
  }

  StmtPtr erase() {
    auto e = make<Erase>(cur());
    next();
    while (true) {
      e->targets.push_back(postfixChain());
      if (!accept(Tok::Comma)) break;
    }
    return e;
  }

  StmtPtr randomize() {
    auto r = make<Randomize>(cur());
    next();
    // The seed is optional; Randomize alone leaves seed unset.
    if (!atStatementEnd()) r->seed = expr();
    return r;
  }

  StmtPtr ifStatement() {
    auto s = make<If>(cur());
    next();
    s->conditions.push_back(expr());
    expect(Tok::Then, 1017);
    // Anything on the line after Then other than the line break or the end of text makes this a
    // single-line If, and that includes a ':'.
    if (!at(Tok::Newline) && !at(Tok::End)) {
      // Single-line form: statements up to the line end (or an End), an
      // optional Else part, and optionally "End If". Either part may be
      // empty ("If c Then :", "If c Then x = 1 Else").
      s->blocks.emplace_back();
      // singleLineIf_ is a count, so nested single-line Ifs all treat Else as a statement end.
      // Each inner If accepts the first Else it meets, so in "If a Then If b Then x Else y" the
      // Else belongs to If b.
      ++singleLineIf_;
      singleLineStatements(s->blocks.back());
      if (accept(Tok::Else)) {
        s->hasElse = true;
        singleLineStatements(s->elseBlock);
      }
      --singleLineIf_;
      // A trailing End If on the same line is consumed as two tokens.
      if (atEndOf(Tok::If)) {
        next();
        next();
      }
      return s;
    }
    s->blocks.emplace_back();
    auto stop = [](const Token& t) {
      return t.kind == Tok::ElseIf || t.kind == Tok::Else || t.kind == Tok::KwEnd;
    };
    // Inside a block If, an Else must not end statements, even when this If sits in a single-line
    // one. The count is zeroed here and restored after End If.
    int saved = singleLineIf_;
    singleLineIf_ = 0;
    parseBlockInto(s->blocks.back(), stop);
    while (at(Tok::ElseIf)) {
      s->elseIfAt.emplace_back(cur().line, cur().column);
      next();
      s->conditions.push_back(expr());
      expect(Tok::Then, 1017);
      s->blocks.emplace_back();
      parseBlockInto(s->blocks.back(), stop);
    }
    if (accept(Tok::Else)) {
      s->hasElse = true;
      parseBlockInto(s->elseBlock, stop);
      // An Else part followed by another ElseIf or Else is error 1012.
      if (at(Tok::ElseIf) || at(Tok::Else)) fail(1012);
    }
    singleLineIf_ = saved;
    expectEnd(Tok::If, 1012);
    return s;
  }

  void singleLineStatements(Block& out) {
    while (true) {
      while (accept(Tok::Colon)) {
      }
      // Stops at the line end, the end of text, Else or any End, and leaves the caller to handle
      // it.
      if (at(Tok::Newline) || at(Tok::End) || at(Tok::Else) || at(Tok::KwEnd)) return;
      StmtPtr st = statement(false);
      if (st) out.push_back(std::move(st));
      endOfStatement();
    }
  }

  StmtPtr selectStatement() {
    auto s = make<Select>(cur());
    next();
    expect(Tok::Case, 1021);
    s->subject = expr();
    endOfStatement();
    skipSeparators();
    // After "Select Case expr", the next item must be a Case or the End, or the result is 1021.
    if (!at(Tok::Case) && !at(Tok::KwEnd)) fail(1021);
    while (at(Tok::Case)) {
      Select::Case c;
      c.line = cur().line;
      c.column = cur().column;
      next();
      // Case Else leaves values empty, and that empty list is how the clause is later known as
      // Else.
      if (accept(Tok::Else)) {
      } else {
        while (true) {
          c.values.push_back(expr());
          if (!accept(Tok::Comma)) break;
        }
      }
      // The clause's first statement may follow on the same line: "Case 1  x = 2".
      parseBlockInto(c.body, [&](const Token& t) { return t.kind == Tok::Case || t.kind == Tok::KwEnd; });
      bool wasElse = c.values.empty();
      s->cases.push_back(std::move(c));
      // A Case after Case Else is error 1022.
      if (wasElse && at(Tok::Case)) fail(1022);
    }
    expectEnd(Tok::Select, 1022);
    return s;
  }

  // A loop variable must be a bare identifier; a member access or an index is not read here.
  ExprPtr simpleName() {
    const Token& t = cur();
    auto n = std::make_unique<Name>();
    n->line = t.line;
    n->column = t.column;
    if (!at(Tok::Ident)) fail(1010);
    n->name = t.text;
    n->folded = foldName(n->name);
    next();
    return n;
  }

  StmtPtr forStatement() {
    const Token& t = cur();
    next();
    if (accept(Tok::Each)) {
      auto s = make<ForEach>(t);
      s->var = simpleName();
      expect(Tok::In, 1046);
      s->group = expr();
      endOfStatement();
      ++forDepth_;
      parseBlockInto(s->body, [](const Token& k) { return k.kind == Tok::Next; }, false, 1020);
      --forDepth_;
      // Consumes Next and skips one optional identifier after it without checking it against the
      // loop variable.
      next();
      if (at(Tok::Ident)) next();
      return s;
    }
    auto s = make<For>(t);
    s->var = simpleName();
    expect(Tok::Eq, 1011);
    s->from = expr();
    expect(Tok::To, 1013);
    s->to = expr();
    // Step is a contextual word, and the step expression stays null when it is absent.
    if (isWord(cur(), u"step")) {
      next();
      s->step = expr();
    }
    endOfStatement();
    ++forDepth_;
    parseBlockInto(s->body, [](const Token& k) { return k.kind == Tok::Next; }, false, 1020);
    --forDepth_;
    // The position of Next is stored for the For node.
    s->nextLine = cur().line;
    s->nextColumn = cur().column;
    next();
    if (at(Tok::Ident)) next();
    return s;
  }

  StmtPtr doStatement() {
    auto s = make<Do>(cur());
    next();
    // The condition may come after Do or after Loop. Any other text after Do is 1028.
    if (at(Tok::While) || at(Tok::Until)) {
      s->until = at(Tok::Until);
      next();
      s->condition = expr();
    } else if (!atStatementEnd()) {
      fail(1028);
    }
    endOfStatement();
    ++doDepth_;
    parseBlockInto(s->body, [](const Token& k) { return k.kind == Tok::Loop; }, false, 1019);
    --doDepth_;
    s->loopLine = cur().line;
    s->loopColumn = cur().column;
    next();
    if (at(Tok::While) || at(Tok::Until)) {
      // Having a condition at both the top and the bottom is error 1025.
      if (s->condition) fail(1025);
      s->until = at(Tok::Until);
      s->testAtEnd = true;
      next();
      s->condition = expr();
    } else if (!atStatementEnd()) {
      fail(1028);
    }
    return s;
  }

  StmtPtr whileStatement() {
    auto s = make<While>(cur());
    next();
    s->condition = expr();
    endOfStatement();
    // The loop counters are saved and restored but not reset, so an enclosing Do or For stays
    // visible to an Exit inside the While.
    int savedDo = doDepth_, savedFor = forDepth_;
    parseBlockInto(s->body, [](const Token& k) { return k.kind == Tok::WEnd; }, false, 1018);
    doDepth_ = savedDo;
    forDepth_ = savedFor;
    // Consumes Wend.
    next();
    return s;
  }

  StmtPtr exitStatement() {
    auto s = make<Exit>(cur());
    next();
    // Each Exit must match its context: Do or For needs an enclosing loop counter, and Sub,
    // Function or Property needs procKind_ to be 1, 2 or 3. A mismatch is 1039.
    switch (cur().kind) {
      case Tok::Do: if (!doDepth_) fail(1039); s->what = ExitKind::Do; break;
      case Tok::For: if (!forDepth_) fail(1039); s->what = ExitKind::For; break;
      case Tok::Sub: if (procKind_ != 1) fail(1039); s->what = ExitKind::Sub; break;
      case Tok::Function: if (procKind_ != 2) fail(1039); s->what = ExitKind::Function; break;
      default:
        if (isWord(cur(), u"property")) {
          if (procKind_ != 3) fail(1039);
          s->what = ExitKind::Property;
          break;
        }
        fail(1039);
    }
    next();
    return s;
  }

  StmtPtr onError() {
    auto s = make<OnError>(cur());
    next();
    if (!isWord(cur(), u"error")) fail(1002);
    next();
    // Only "On Error Resume Next" and "On Error GoTo 0" are accepted. Resume Next also flags the
    // procedure being parsed. The GoTo form needs the token 0 with the Integer subtype, and it
    // builds an OnError with resumeNext false.
    if (accept(Tok::Resume)) {
      if (!accept(Tok::Next)) fail(1002);
      s->resumeNext = true;
      resumesOnError_ = true;
    } else if (isWord(cur(), u"goto")) {
      next();
      if (!at(Tok::Number) || cur().value.type() != vtInteger || cur().value.asInteger() != 0) fail(1002);
      next();
    } else {
      fail(1002);
    }
    return s;
  }

  StmtPtr withStatement() {
    auto s = make<With>(cur());
    next();
    s->object = expr();
    endOfStatement();
    // The body ends at any End. expectEnd then requires End With, failing otherwise with 1029.
    parseBlockInto(s->body, [&](const Token& k) { return k.kind == Tok::KwEnd; });
    expectEnd(Tok::With, 1029);
    return s;
  }

  StmtPtr setStatement() {
    auto s = make<Assign>(cur());
    next();
    s->isSet = true;
    const Token& target = cur();
    s->target = postfixChain();
    // Set Me = ... is refused with 1037 at the target's position.
    if (s->target->kind == ExprKind::Me) failAt(1037, target);
    expect(Tok::Eq, 1011);
    s->value = expr();
    return s;
  }

  StmtPtr callStatement() {
    auto s = make<CallStmt>(cur());
    next();
    ExprPtr chain = postfixChain();
    // For "Call F(a, b)", the last argument group becomes the call's arguments, and what it was
    // applied to becomes the callee. "Call F" has no arguments.
    if (chain->kind == ExprKind::Apply) {
      auto* a = static_cast<Apply*>(chain.get());
      s->args = std::move(a->args);
      s->callee = std::move(a->callee);
    } else {
      s->callee = std::move(chain);
    }
    return s;
  }

  // name [args] | name = expr | chain(args) = expr ...
  StmtPtr simpleStatement() {
    const Token& first = cur();
    size_t start = pos_;
    ArgGroups groups;
    ExprPtr chain = postfixChain(&groups);
    if (at(Tok::Eq)) {
      if (chain->kind == ExprKind::Me) failAt(1037, first);  // Me itself is never assigned
      auto s = make<Assign>(first);
      next();
      s->target = std::move(chain);
      s->value = expr();
      return s;
    }
    auto s = make<CallStmt>(first);
    // "F(a)(b)" is a chain of calls ending in one with (b) as its argument;
    // "Echo (a)(b)", with a blank before the groups, passes the expression
    // "(a)(b)" to Echo.
    bool groupsStartArgument = groups.count > 1 && toks_[groups.first].spaceBefore;
    if (atStatementEnd() && !groupsStartArgument) {
      if (chain->kind == ExprKind::Apply) {
        auto* a = static_cast<Apply*>(chain.get());
        // A statement ending in one "(...)" is a call with a parenthesised argument, so "F(a, b)"
        // without Call is 1044. The single argument is marked paren.
        if (a->args.size() > 1) failAt(1044, first);
        for (auto& arg : a->args) arg->paren = true;
        s->args = std::move(a->args);
        s->callee = std::move(a->callee);
      } else {
        s->callee = std::move(chain);
      }
      return s;
    }
    // Arguments without parentheses. A "(...)" the chain ended with is really
    // the start of the first argument, so read it again: "Echo (a) & b",
    // "Echo ((x))(0)", "F(a)(b) & c" (F(a) called with "(b) & c").
    if (groups.count > 0) {
      pos_ = start;
      stopAt_ = groupsStartArgument ? groups.first : groups.last;
      chain = postfixChain();
      stopAt_ = SIZE_MAX;
    }
    s->callee = std::move(chain);
    while (true) {
      // An empty slot yields missingArgument, so "F , 2" passes a missing first argument and then
      // 2.
      s->args.push_back(at(Tok::Comma) || atStatementEnd() ? missingArgument() : expr());
      if (!accept(Tok::Comma)) break;
    }
    return s;
  }

  // An argument left out between commas: the error value DISP_E_PARAMNOTFOUND,
  // which built-ins and components take as "use the default".
  ExprPtr missingArgument() {
    // The node is not marked literal, so comparisons treat it like a variable.
    auto l = node<Literal>(cur());
    l->value = Value::error(static_cast<int32_t>(0x80020004));
    return l;
  }

  // ---- declarations ----
  void procedure(bool topLevel, bool isPublic, bool isDefault) {
    // procKind_ is nonzero only while a procedure is being parsed, so a nested Sub, Function or
    // Property is 1024.
    if (procKind_) fail(1024);
    if (!topLevel && !classDecl_) {
      // Procedures may sit inside a top-level block (hoisted) but not in another procedure.
    }
    auto p = std::make_unique<ProcDecl>();
    p->line = cur().line;
    p->column = cur().column;
    p->isPublic = isPublic;
    p->isDefault = isDefault;
    Tok endTok;
    int32_t endError;
    if (accept(Tok::Sub)) {
      p->kind = ProcKind::Sub;
      endTok = Tok::Sub;
      endError = 1016;
      procKind_ = 1;
    } else if (accept(Tok::Function)) {
      p->kind = ProcKind::Function;
      endTok = Tok::Function;
      endError = 1015;
      procKind_ = 2;
    } else {
      // Property outside a class is 1048 and needs Get, Let or Set after it (1049). Default is
      // allowed only on Property Get (1058). End Property is closed by the word Property, an
      // identifier token, so Tok::Ident stands as endTok.
      next();  // Property
      if (!classDecl_) fail(1048);
      if (isWord(cur(), u"get")) p->kind = ProcKind::PropertyGet;
      else if (isWord(cur(), u"let")) p->kind = ProcKind::PropertyLet;
      else if (at(Tok::Set)) p->kind = ProcKind::PropertySet;
      else fail(1049);
      next();
      if (isDefault && p->kind != ProcKind::PropertyGet) fail(1058);
      endTok = Tok::Ident;
      endError = 1050;
      procKind_ = 3;
    }
    p->name = identifier();
    p->folded = foldName(p->name);
    if (accept(Tok::LParen)) {
      if (!at(Tok::RParen)) {
        while (true) {
          ParamDecl d;
          // Parameters are ByRef unless ByVal is written; an explicit ByRef is simply consumed.
          if (accept(Tok::ByVal)) d.byVal = true;
          else accept(Tok::ByRef);
          d.name = identifier();
          d.folded = foldName(d.name);
          // "a()" marks an array parameter, and no bounds may appear inside the parentheses.
          if (accept(Tok::LParen)) {
            expect(Tok::RParen, 1006);
            d.isArray = true;
          }
          // A type clause such as "As String" is refused with 1025.
          if (isWord(cur(), u"as")) fail(1025);
          p->params.push_back(std::move(d));
          if (!accept(Tok::Comma)) break;
        }
      }
      expect(Tok::RParen, 1006);
    }
    // Property Let and Property Set need at least one parameter, or the result is 1054.
    if ((p->kind == ProcKind::PropertyLet || p->kind == ProcKind::PropertySet) && p->params.empty())
      fail(1054);
    // Inside a class, Class_Initialize and Class_Terminate, matched by their folded names, must
    // have no parameters (1053).
    if (classDecl_ && (p->folded == u"class_initialize" || p->folded == u"class_terminate") &&
        !p->params.empty())
      fail(1053);
    // The body may start on the header's line: "Sub Hi() Echo 1 End Sub";
    // a result type ("Function F() As String") is still no statement.
    if (isWord(cur(), u"as")) fail(1025);
    // Loop counters are zeroed so that Exit Do or Exit For cannot reach a loop outside the
    // procedure. resumesOnError_ restarts for each procedure.
    int savedDo = doDepth_, savedFor = forDepth_;
    doDepth_ = forDepth_ = 0;
    resumesOnError_ = false;
    parseBlockInto(p->body, [&](const Token& t) { return t.kind == Tok::KwEnd; });
    p->resumesOnError = resumesOnError_;
    // Consumes the End, then checks the matching word.
    next();
    if (endTok == Tok::Ident) {
      if (!isWord(cur(), u"property")) fail(endError);
      next();
    } else {
      expect(endTok, endError);
    }
    doDepth_ = savedDo;
    forDepth_ = savedFor;
    // procKind_ is cleared, and the procedure goes into the class or the program, never into the
    // block that contained it.
    procKind_ = 0;
    if (classDecl_) classDecl_->procs.push_back(std::move(p));
    else prog_->procs.push_back(std::move(p));
  }

  // Class bodies are read here rather than through statement(). Dim and Public make public fields
  // and Private makes private ones. Procedures and constants go through their own parsers, and
  // constants land in the class because procKind_ is 0. Executable statements are 1024, and
  // reaching the end of text is 1047.
  void classDecl() {
    auto c = std::make_unique<ClassDecl>();
    c->line = cur().line;
    c->column = cur().column;
    next();
    c->name = identifier();
    c->folded = foldName(c->name);
    endOfStatement();
    classDecl_ = c.get();
    while (true) {
      skipSeparators();
      if (at(Tok::KwEnd) && peek().kind == Tok::Class) break;
      const Token& t = cur();
      if (t.kind == Tok::Dim || t.kind == Tok::Public || t.kind == Tok::Private) {
        bool isPublic = t.kind != Tok::Private;
        next();
        if (t.kind != Tok::Dim) {
          if (isWord(cur(), u"default")) {
            if (!isPublic) fail(1057);
            next();
            if (!at(Tok::Function) && !at(Tok::Sub) && !isWord(cur(), u"property")) fail(1056);
            procedure(false, true, true);
            endOfStatement();
            continue;
          }
          if (at(Tok::Sub) || at(Tok::Function) || atPropertyHeader()) {
            procedure(false, isPublic, false);
            endOfStatement();
            continue;
          }
          if (at(Tok::Const)) {
            next();
            constStatement(t);
            endOfStatement();
            continue;
          }
        }
        while (true) {
          c->fields.push_back(FieldDecl{varDecl(), isPublic});
          if (!accept(Tok::Comma)) break;
        }
        endOfStatement();
        continue;
      }
      if (t.kind == Tok::Sub || t.kind == Tok::Function || isWord(t, u"property")) {
        procedure(false, true, false);
        endOfStatement();
        continue;
      }
      if (t.kind == Tok::Const) {
        next();
        constStatement(t);
        endOfStatement();
        continue;
      }
      if (t.kind == Tok::End) fail(1047);
      fail(1024);
    }
    // Consumes End Class.
    next();
    next();
    classDecl_ = nullptr;
    prog_->classes.push_back(std::move(c));
  }

  // ---- expressions ----
  template <typename T>
  std::unique_ptr<T> node(const Token& t) {
    auto n = std::make_unique<T>();
    n->line = t.line;
    n->column = t.column;
    return n;
  }

  ExprPtr binary(const Token& at, Tok op, ExprPtr l, ExprPtr r) {
    auto b = node<Binary>(at);
    b->op = op;
    // depth is the height of the subtree. Left-associative chains such as a+b+c+... grow the tree
    // without deeper parser recursion, so DepthGuard never sees them. This check catches them
    // instead: 1201 chained additions reach depth 1201, which is over 2 * 600, and fail as Out of
    // stack space.
    b->depth = std::max(l->depth, r->depth) + 1;
    if (b->depth > kMaxDepth * 2) failAt(errOutOfStack, at);
    b->left = std::move(l);
    b->right = std::move(r);
    return b;
  }

  ExprPtr expr() {
    // The levels run from loosest to tightest: Imp, Eqv, Xor, Or, And, Not, comparisons, &, + and
    // -, Mod, \, * and /, ^, unary signs, then postfix chains.
    DepthGuard guard(*this);
    return impExpr();
  }
  ExprPtr impExpr() {
    ExprPtr l = eqvExpr();
    while (at(Tok::Imp)) { const Token& t = cur(); next(); l = binary(t, Tok::Imp, std::move(l), eqvExpr()); }
    return l;
  }
  ExprPtr eqvExpr() {
    ExprPtr l = xorExpr();
    while (at(Tok::Eqv)) { const Token& t = cur(); next(); l = binary(t, Tok::Eqv, std::move(l), xorExpr()); }
    return l;
  }
  ExprPtr xorExpr() {
    ExprPtr l = orExpr();
    while (at(Tok::Xor)) { const Token& t = cur(); next(); l = binary(t, Tok::Xor, std::move(l), orExpr()); }
    return l;
  }
  ExprPtr orExpr() {
    ExprPtr l = andExpr();
    while (at(Tok::Or)) { const Token& t = cur(); next(); l = binary(t, Tok::Or, std::move(l), andExpr()); }
    return l;
  }
  ExprPtr andExpr() {
    ExprPtr l = notExpr();
    while (at(Tok::And)) { const Token& t = cur(); next(); l = binary(t, Tok::And, std::move(l), notExpr()); }
    return l;
  }
  ExprPtr notExpr() {
    // Not binds more loosely than comparison, so "Not a = b" is Not (a = b). Each Not recursion is
    // guarded.
    if (at(Tok::Not)) {
      DepthGuard guard(*this);
      const Token& t = cur();
      next();
      auto u = node<Unary>(t);
      u->op = Tok::Not;
      u->operand = notExpr();
      u->depth = u->operand->depth + 1;
      return u;
    }
    return compareExpr();
  }
  ExprPtr compareExpr() {
    ExprPtr l = concatExpr();
    while (true) {
      Tok k = cur().kind;
      if (k != Tok::Eq && k != Tok::Ne && k != Tok::Lt && k != Tok::Gt && k != Tok::Le &&
          k != Tok::Ge && k != Tok::Is)
        return l;
      const Token& t = cur();
      next();
      // "a <> Not b = c": the Not takes the rest of the chain as its operand.
      ExprPtr r = at(Tok::Not) ? notExpr() : concatExpr();
      l = binary(t, k, std::move(l), std::move(r));
    }
  }
  ExprPtr concatExpr() {
    ExprPtr l = addExpr();
    while (at(Tok::Amp)) { const Token& t = cur(); next(); l = binary(t, Tok::Amp, std::move(l), addExpr()); }
    return l;
  }
  ExprPtr addExpr() {
    ExprPtr l = modExpr();
    while (at(Tok::Plus) || at(Tok::Minus)) {
      const Token& t = cur();
      Tok k = t.kind;
      next();
      l = binary(t, k, std::move(l), modExpr());
    }
    return l;
  }
  ExprPtr modExpr() {
    ExprPtr l = intDivExpr();
    while (at(Tok::Mod)) { const Token& t = cur(); next(); l = binary(t, Tok::Mod, std::move(l), intDivExpr()); }
    return l;
  }
  ExprPtr intDivExpr() {
    ExprPtr l = mulExpr();
    while (at(Tok::Backslash)) { const Token& t = cur(); next(); l = binary(t, Tok::Backslash, std::move(l), mulExpr()); }
    return l;
  }
  ExprPtr mulExpr() {
    ExprPtr l = powExpr();
    while (at(Tok::Star) || at(Tok::Slash)) {
      const Token& t = cur();
      Tok k = t.kind;
      next();
      l = binary(t, k, std::move(l), powExpr());
    }
    return l;
  }
  ExprPtr powExpr() {
    // Since the left side of ^ comes from unaryExpr, "-2^2" parses as (-2)^2 = 4, and "2^-3" is
    // accepted.
    ExprPtr l = unaryExpr();
    while (at(Tok::Caret)) { const Token& t = cur(); next(); l = binary(t, Tok::Caret, std::move(l), unaryExpr()); }
    return l;
  }
  ExprPtr unaryExpr() {
    if (at(Tok::Minus) || at(Tok::Plus)) {
      DepthGuard guard(*this);
      const Token& t = cur();
      bool minus = at(Tok::Minus);
      next();
      ExprPtr operand = unaryExpr();
      // A unary plus leaves no node at all.
      if (!minus) return operand;
      auto u = node<Unary>(t);
      u->op = Tok::Minus;
      u->depth = operand->depth + 1;
      u->operand = std::move(operand);
      return u;
    }
    return postfixChain();
  }

  ExprPtr primary() {
    const Token& t = cur();
    switch (t.kind) {
      case Tok::Number:
      case Tok::String:
      case Tok::Date: {
        auto l = node<Literal>(t);
        l->value = t.value;
        // Number, string, date and Boolean literals are flagged as literal; opCompare's aLiteral
        // and bLiteral flags pick the mixed number-and-string rule. Null, Empty and Nothing are
        // not flagged.
        l->literal = true;
        next();
        return l;
      }
      case Tok::True:
      case Tok::False: {
        auto l = node<Literal>(t);
        l->value = Value::boolean(t.kind == Tok::True);
        l->literal = true;
        next();
        return l;
      }
      case Tok::Null: { auto l = node<Literal>(t); l->value = Value::null(); next(); return l; }
      case Tok::Empty: { auto l = node<Literal>(t); next(); return l; }
      case Tok::Nothing: { auto l = node<Literal>(t); l->value = Value::nothing(); next(); return l; }
      case Tok::Ident: {
        auto n = node<Name>(t);
        n->name = t.text;
        n->folded = foldName(n->name);
        next();
        return n;
      }
      case Tok::Me: { next(); return node<Me>(t); }
      case Tok::New: {
        next();
        auto n = node<New>(t);
        n->name = identifier();
        n->folded = foldName(n->name);
        return n;
      }
      case Tok::Dot: {
        next();
        auto d = node<Dot>(t);
        d->name = memberName();
        d->folded = foldName(d->name);
        return d;
      }
      case Tok::LParen: {
        DepthGuard guard(*this);
        next();
        ExprPtr e = expr();
        expect(Tok::RParen, 1006);
        e->paren = true;
        // Parentheses clear the literal flag, so "(5)" compares like a variable.
        e->literal = false;
        return e;
      }
      default:
        fail(1023);
    }
  }

  std::u16string memberName() {
    const Token& t = cur();
    // After a dot, keyword tokens (Tok::And onward) with text are accepted as member names too.
    if (t.kind == Tok::Ident || (t.kind >= Tok::And && !t.text.empty())) {
      std::u16string s = t.text;
      next();
      return s;
    }
    fail(1010);
  }

  // The "(...)" groups that follow the last name of a chain.
  struct ArgGroups {
    // Both positions are reset whenever a .name follows, so only the groups after the chain's last
    // name count.
    size_t first = SIZE_MAX;  // token positions of the first and the last
    size_t last = SIZE_MAX;
    int count = 0;
  };

  // primary followed by .name and (args) groups
  ExprPtr postfixChain(ArgGroups* groups = nullptr) {
    ExprPtr e = primary();
    // The loop halts when pos_ reaches stopAt_, which is how simpleStatement's second parse leaves
    // a group for the arguments. SIZE_MAX never matches.
    while (pos_ != stopAt_) {
      // The dot must touch the previous token, so "F .x" passes .x, a With member, as an argument
      // instead of chaining.
      if (at(Tok::Dot) && !cur().spaceBefore) {
        const Token& t = cur();
        next();
        auto d = node<Dot>(t);
        d->name = memberName();
        d->folded = foldName(d->name);
        d->depth = e->depth + 1;
        if (d->depth > kMaxDepth * 2) failAt(errOutOfStack, t);
        d->object = std::move(e);
        e = std::move(d);
        if (groups) *groups = ArgGroups();
        continue;
      }
      if (at(Tok::LParen)) {
        // A parenthesised expression can take arguments too: "(F)(x)",
        // "(New Target)(a, b)"; a bare literal cannot.
        if (e->kind == ExprKind::Literal && !e->paren) return e;
        if (groups) {
          // Records the token positions of the first and the last group after the chain's last
          // name.
          if (groups->count++ == 0) groups->first = pos_;
          groups->last = pos_;
        }
        const Token& t = cur();
        next();
        auto a = node<Apply>(t);
        uint32_t depth = e->depth;
        a->callee = std::move(e);
        if (!at(Tok::RParen)) {
          DepthGuard guard(*this);
          while (true) {
            // An empty slot inside the parentheses, as in "F(, 2)", becomes missingArgument.
            a->args.push_back(at(Tok::Comma) || at(Tok::RParen) ? missingArgument() : expr());
            depth = std::max(depth, a->args.back()->depth);
            if (!accept(Tok::Comma)) break;
          }
        }
        expect(Tok::RParen, 1006);
        // The call's depth is one more than the deepest of its callee and its arguments.
        a->depth = depth + 1;
        if (a->depth > kMaxDepth * 2) failAt(errOutOfStack, t);
        e = std::move(a);
        continue;
      }
      break;
    }
    return e;
  }

  std::vector<Token> toks_;
  size_t pos_ = 0;
  // Token position where postfixChain must stop; SIZE_MAX means nowhere.
  size_t stopAt_ = SIZE_MAX;
  uint32_t depth_ = 0;
  int singleLineIf_ = 0;
  int doDepth_ = 0;
  int forDepth_ = 0;
  bool resumesOnError_ = false;  // On Error Resume Next seen in the procedure being parsed
  int procKind_ = 0;  // 0 none, 1 Sub, 2 Function, 3 Property
  Program* prog_ = nullptr;
  ClassDecl* classDecl_ = nullptr;
};

}  // namespace

// Each call builds a fresh Parser, which tokenizes the whole text in its constructor.
ast::Program parseProgram(std::u16string_view text) { return Parser(text).program(); }

ast::ExprPtr parseExpression(std::u16string_view text) { return Parser(text).expressionOnly(); }

}  // namespace vbs
