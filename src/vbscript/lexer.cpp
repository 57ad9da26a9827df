/*
 * Turns UTF-16 script text into a flat vector of tokens that always ends with an End token.
 * tokenize builds a single-use Lexer whose run drives readAll. readAll skips blanks, stamps each
 * token with line, column and offset, then chooses a reader by the first character: words, whose
 * keywords are found by binary search of the sorted keyword table, bracketed names, decimal and
 * &H/&O numbers, strings, dates or punctuation. A reader that cannot go on throws SyntaxError,
 * which run turns into one Invalid token followed only by End. The same keyword table also answers
 * isReservedWord and tokenSpelling, and a compile-time check keeps it sorted.
 */
#include "vbscript/lexer.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <iterator>
#include <unordered_map>

#include "vbscript/convert.h"
#include "vbscript/text.h"

namespace vbs {
namespace {

// Pairs the ASCII spelling of a reserved word with the token it produces; the spelling also serves
// as its display form in tokenSpelling.
struct KeywordEntry {
  const char* spelling;
  Tok tok;
};

// Must stay in case-insensitive alphabetical order, because keywordOf bisects it and the
// static_assert below rejects any misordered or duplicated entry; each spelling must also fit the
// 16-unit buffer in keywordsSorted.
constexpr KeywordEntry kKeywords[] = {
    {"And", Tok::And}, {"ByRef", Tok::ByRef}, {"ByVal", Tok::ByVal}, {"Call", Tok::Call},
    {"Case", Tok::Case}, {"Class", Tok::Class}, {"Const", Tok::Const}, {"Dim", Tok::Dim},
    {"Do", Tok::Do}, {"Each", Tok::Each}, {"Else", Tok::Else}, {"ElseIf", Tok::ElseIf},
    {"Empty", Tok::Empty}, {"End", Tok::KwEnd}, {"Eqv", Tok::Eqv}, {"Exit", Tok::Exit},
    {"False", Tok::False}, {"For", Tok::For}, {"Function", Tok::Function}, {"If", Tok::If},
    {"Imp", Tok::Imp}, {"In", Tok::In}, {"Is", Tok::Is}, {"Loop", Tok::Loop}, {"Me", Tok::Me},
    {"Mod", Tok::Mod}, {"New", Tok::New}, {"Next", Tok::Next}, {"Not", Tok::Not},
    {"Nothing", Tok::Nothing}, {"Null", Tok::Null}, {"On", Tok::On}, {"Option", Tok::Option},
    {"Or", Tok::Or}, {"Preserve", Tok::Preserve}, {"Private", Tok::Private},
    {"Public", Tok::Public}, {"ReDim", Tok::ReDim}, {"Rem", Tok::Rem}, {"Resume", Tok::Resume},
    {"Select", Tok::Select}, {"Set", Tok::Set}, {"Stop", Tok::Stop}, {"Sub", Tok::Sub},
    {"Then", Tok::Then}, {"To", Tok::To}, {"True", Tok::True}, {"Until", Tok::Until},
    {"WEnd", Tok::WEnd}, {"While", Tok::While}, {"With", Tok::With}, {"Xor", Tok::Xor},
};

// Folds only 'A'..'Z'; it is constexpr so the sort check can run at compile time.
constexpr char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

// Orders a keyword's spelling against a word folded to lower case.
constexpr int compareKeyword(const char* spelling, std::u16string_view folded) {
  // Lowers each spelling character and compares it with folded, which must already be lower case
  // to ever match; the result is negative when the spelling sorts first.
  size_t i = 0;
  for (; spelling[i] && i < folded.size(); ++i) {
    char16_t a = static_cast<unsigned char>(lowerAscii(spelling[i]));
    if (a != folded[i]) return a < folded[i] ? -1 : 1;
  }
  // Spelling is longer: "Else" against "els" gives 1, so the search moves to lower entries.
  if (spelling[i]) return 1;
  // Spelling is a prefix of the word: "Do" against "double" gives -1; equal lengths give 0.
  return i < folded.size() ? -1 : 0;
}

// Lowers the previous spelling into a buffer and requires every entry to compare strictly greater
// than it, so a duplicate fails too.
constexpr bool keywordsSorted() {
  for (size_t i = 1; i < std::size(kKeywords); ++i) {
    std::u16string_view prev;
    char16_t buf[16] = {};
    size_t n = 0;
    for (; kKeywords[i - 1].spelling[n]; ++n) buf[n] = static_cast<unsigned char>(lowerAscii(kKeywords[i - 1].spelling[n]));
    prev = std::u16string_view(buf, n);
    if (compareKeyword(kKeywords[i].spelling, prev) <= 0) return false;
  }
  return true;
}
static_assert(keywordsSorted(), "kKeywords must stay in case-insensitive alphabetical order");

// Binary search of the static table: nothing is built at start-up.
Tok keywordOf(std::u16string_view folded) {
  // Half-open range [lo, hi); a word not in the table comes back as Ident.
  size_t lo = 0, hi = std::size(kKeywords);
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    int c = compareKeyword(kKeywords[mid].spelling, folded);
    if (c == 0) return kKeywords[mid].tok;
    if (c < 0) lo = mid + 1; else hi = mid;
  }
  return Tok::Ident;
}

// ASCII letters plus code units from 0xC0 up to 0x1FFF except the multiplication and division
// signs; digits and '_' may continue a word but never start one.
bool isLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
         (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000);
}
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// Line breaks are not blanks, because they become Newline tokens.
bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == 0xA0 || c == u'\f' || c == u'\v'; }

class Lexer {
 public:
  explicit Lexer(std::u16string_view text) : s_(text) {}

  // Always appends End at the position where reading stopped, so after an error the list is the
  // tokens read so far, then Invalid, then End.
  std::vector<Token> run() {
    try {
      readAll();
    } catch (const SyntaxError& e) {
      Token bad;
      bad.kind = Tok::Invalid;
      bad.line = e.line;
      bad.column = e.column;
      // Line and column come from the error, but the offset is wherever pos_ had reached when the
      // throw happened.
      bad.offset = static_cast<uint32_t>(pos_);
      bad.value = Value::long_(e.number);
      out_.push_back(std::move(bad));
    }
    Token end;
    end.kind = Tok::End;
    end.line = line_;
    end.column = static_cast<uint32_t>(pos_ - lineStart_);
    end.offset = static_cast<uint32_t>(pos_);
    out_.push_back(std::move(end));
    return std::move(out_);
  }

 private:
  void readAll() {
    while (true) {
      // Recorded on the token so the parser can tell "a (b)" from "a(b)".
      bool spaced = skipBlanks();
      if (pos_ >= s_.size()) break;
      char16_t c = s_[pos_];
      Token t;
      t.spaceBefore = spaced;
      t.line = line_;
      t.column = static_cast<uint32_t>(pos_ - lineStart_);
      t.offset = static_cast<uint32_t>(pos_);
      // CR, LF and CRLF each give exactly one Newline token.
      if (c == u'\r' || c == u'\n') {
        newline();
        t.kind = Tok::Newline;
        out_.push_back(std::move(t));
        continue;
      }
      // The comment text is skipped but the line break is left, so its Newline token is still
      // produced.
      if (c == u'\'') {
        skipToLineEnd();
        continue;
      }
      // A '_' with more text after it on the line is not a continuation; it falls through to
      // punctuation and fails with 1032.
      if (c == u'_' && continuation()) continue;
      if (isLetter(c)) {
        size_t start = pos_;
        while (pos_ < s_.size() && (isLetter(s_[pos_]) || isDigit(s_[pos_]) || s_[pos_] == u'_')) ++pos_;
        std::u16string_view word = s_.substr(start, pos_ - start);
        // A word longer than 255 code units fails with error 1030 at the word's start.
        if (word.size() > 255) fail(1030, t);
        t.kind = keywordOf(foldName(word));
        // Rem starts a comment, except as a member name after '.'.
        if (t.kind == Tok::Rem && (out_.empty() || out_.back().kind != Tok::Dot)) {
          skipToLineEnd();
          continue;
        }
        // The text keeps the original case, for keywords as well as names.
        t.text = std::u16string(word);
        out_.push_back(std::move(t));
        continue;
      }
      // Any characters except ']' and line breaks may appear between the brackets; no keyword
      // look-up is done, so "[End]" is a plain Ident.
      if (c == u'[') {
        size_t start = ++pos_;
        while (pos_ < s_.size() && s_[pos_] != u']' && s_[pos_] != u'\r' && s_[pos_] != u'\n') ++pos_;
        if (pos_ >= s_.size() || s_[pos_] != u']') fail(1007, t);
        t.kind = Tok::Ident;
        t.bracketed = true;
        t.text = std::u16string(s_.substr(start, pos_ - start));
        if (t.text.size() > 255) fail(1030, t);
        ++pos_;
        out_.push_back(std::move(t));
        continue;
      }
      // ".5" becomes a number only when a digit follows and the dot is not a member access.
      if (isDigit(c) || (c == u'.' && pos_ + 1 < s_.size() && isDigit(s_[pos_ + 1]) &&
                         !memberDotContext())) {
        number(t);
        out_.push_back(std::move(t));
        continue;
      }
      if (c == u'&' && startsRadixNumber()) {
        radixNumber(t);
        out_.push_back(std::move(t));
        continue;
      }
      if (c == u'"') {
        stringLiteral(t);
        out_.push_back(std::move(t));
        continue;
      }
      if (c == u'#') {
        dateLiteral(t);
        out_.push_back(std::move(t));
        continue;
      }
      // Everything else must be an operator or separator; punctuation throws for any other
      // character.
      t.kind = punctuation(t);
      out_.push_back(std::move(t));
    }
  }

  // fail reports at the token's start; failHere reports at the current read position.
  [[noreturn]] void fail(int32_t number, const Token& at) { throw SyntaxError{number, at.line, at.column}; }
  [[noreturn]] void failHere(int32_t number) {
    throw SyntaxError{number, line_, static_cast<uint32_t>(pos_ - lineStart_)};
  }

  bool skipBlanks() {
    size_t start = pos_;
    while (pos_ < s_.size() && isBlank(s_[pos_])) ++pos_;
    return pos_ != start;
  }
  // Consumes a CRLF pair as one break, then moves line_ and lineStart_ so that later columns are
  // pos_ - lineStart_.
  void newline() {
    if (s_[pos_] == u'\r' && pos_ + 1 < s_.size() && s_[pos_ + 1] == u'\n') ++pos_;
    ++pos_;
    ++line_;
    lineStart_ = pos_;
  }
  void skipToLineEnd() {
    while (pos_ < s_.size() && s_[pos_] != u'\r' && s_[pos_] != u'\n') ++pos_;
  }
  // '_' followed by blanks and a line break joins the next line.
  bool continuation() {
    // For "x = 1 _  \r\ny" the scan passes the blanks, newline() consumes the CRLF and no Newline
    // token is emitted, so y continues the statement. A '_' followed only by blanks at the end of
    // the text is also accepted.
    size_t p = pos_ + 1;
    while (p < s_.size() && isBlank(s_[p])) ++p;
    if (p < s_.size() && s_[p] != u'\r' && s_[p] != u'\n') return false;
    pos_ = p;
    if (pos_ < s_.size()) newline();
    return true;
  }
  // "&H" and "&O" start a number only when a digit follows ("&hit" is
  // '&' and the name "hit"); a non-octal digit after "&O" is reported there.
  bool startsRadixNumber() const {
    // At least two characters must follow '&'.
    if (pos_ + 2 >= s_.size()) return false;
    char16_t base = s_[pos_ + 1], d = s_[pos_ + 2];
    if (base == u'H' || base == u'h') return hexDigit(d) >= 0;
    // Any decimal digit starts an octal literal here, so "&O8" is read as a number and radixNumber
    // reports the 8.
    return (base == u'O' || base == u'o') && isDigit(d);
  }
  // Returns the digit's value, or -1 for anything that is not a hex digit; decimal digits give the
  // same value, so octal reading uses it too.
  static int hexDigit(char16_t c) {
    if (isDigit(c)) return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
  }
  // The end of the word (letters, digits, '_') that starts at p.
  size_t wordEnd(size_t p) const {
    while (p < s_.size() && (isLetter(s_[p]) || isDigit(s_[p]) || s_[p] == u'_')) ++p;
    return p;
  }
  // A keyword (or Step) may follow a number with no blank between them:
  // "0to 5", "10Then", "&h04or&h01".
  bool keywordAt(size_t p) const {
    // "step" is accepted because it is not in the keyword table but may follow a number, as in
    // "For i = 1 To 9Step 2".
    std::u16string folded = foldName(s_.substr(p, wordEnd(p) - p));
    return keywordOf(folded) != Tok::Ident || folded == u"step";
  }

  // ".5" after a name or ')' is a member access, not a number.
  bool memberDotContext() const {
    // A dot with a blank before it never starts a member access, so "a .5" reads .5 as a number,
    // while "a.5" and "x(1).5" give Dot then 5.
    if (out_.empty() || pos_ == 0 || isBlank(s_[pos_ - 1])) return false;
    Tok k = out_.back().kind;
    return k == Tok::Ident || k == Tok::RParen;
  }

  void number(Token& t) {
    size_t start = pos_;
    bool isFloat = false;
    while (pos_ < s_.size() && isDigit(s_[pos_])) ++pos_;
    if (pos_ < s_.size() && s_[pos_] == u'.') {
      isFloat = true;
      ++pos_;
      while (pos_ < s_.size() && isDigit(s_[pos_])) ++pos_;
    }
    // The exponent counts only when digits follow the optional sign. Otherwise the 'e' must start
    // a keyword, as in "1Else" or "1Eqv", and the number ends before it; anything else fails with
    // 1031.
    if (pos_ < s_.size() && (s_[pos_] == u'e' || s_[pos_] == u'E')) {
      size_t p = pos_ + 1;
      if (p < s_.size() && (s_[p] == u'+' || s_[p] == u'-')) ++p;
      if (p < s_.size() && isDigit(s_[p])) {
        isFloat = true;
        pos_ = p;
        while (pos_ < s_.size() && isDigit(s_[pos_])) ++pos_;
      } else if (!keywordAt(pos_)) {  // "1Else" is 1 and Else
        failHere(1031);
      }
    }
    // Any letter or '_' directly after the number must start a keyword: "0to" is accepted, while
    // "12abc" fails with 1031 at 'a'.
    if (pos_ < s_.size() && (isLetter(s_[pos_]) || s_[pos_] == u'_') && !keywordAt(pos_)) failHere(1031);
    std::string ascii;
    // Every character scanned is a digit, '.', 'e', 'E', '+' or '-', so narrowing to char loses
    // nothing.
    for (size_t i = start; i < pos_; ++i) ascii.push_back(static_cast<char>(s_[i]));
    t.kind = Tok::Number;
    double d = std::strtod(ascii.c_str(), nullptr);
    // An overflowing literal such as "1e999" fails with 1031.
    if (!std::isfinite(d)) fail(1031, t);
    // A literal without a point or exponent becomes Integer up to 32767 ("40" gives Integer), Long
    // up to 2147483647 ("40000" gives Long) and Double beyond that ("3000000000"); "3.0" is always
    // Double.
    if (!isFloat && d <= 32767) {
      t.value = Value::integer(static_cast<int16_t>(d));
    } else if (!isFloat && d <= 2147483647.0) {
      t.value = Value::long_(static_cast<int32_t>(d));
    } else {
      t.value = Value::dbl(d);
    }
  }

  // For "&h1Fand" the hex scan stops at 'n' after "1Fa". "nd" is not a keyword, so the split walks
  // back to the 'a', where "and" is one, and the digits become "1F". If no split point is found
  // before the first digit, all scanned digits are kept.
  void radixNumber(Token& t) {
    bool hex = s_[pos_ + 1] == u'H' || s_[pos_ + 1] == u'h';
    pos_ += 2;
    size_t end = pos_;
    while (end < s_.size() && (hex ? hexDigit(s_[end]) >= 0 : isDigit(s_[end]))) ++end;
    if (hex && end < s_.size() && isLetter(s_[end]) && !keywordAt(end)) {
      // The digits may run into a keyword that starts with a hex letter:
      // "&h1Fand" is &h1F And.
      size_t split = end - 1;
      while (split > pos_ && !keywordAt(split)) --split;
      if (split > pos_) end = split;
    }
    uint64_t v = 0;
    int significant = 0;
    for (; pos_ < end; ++pos_) {
      int d = hexDigit(s_[pos_]);
      if (!hex && d > 7) failHere(1002);
      // Leading zeros are not counted: "&h00000000FF" has two significant digits. More than 8 hex
      // or 11 octal digits fail with 1031.
      if (v != 0 || d != 0) ++significant;
      if (significant > (hex ? 8 : 11)) failHere(1031);
      v = v * (hex ? 16 : 8) + static_cast<uint64_t>(d);
    }
    // Eleven octal digits can exceed 32 bits: "&o37777777777" is 0xFFFFFFFF and passes, while
    // "&o40000000000" fails with 1031.
    if (v > 0xFFFFFFFFull) fail(1031, t);
    // A trailing '&' selects the suffixed rules below.
    bool longSuffix = pos_ < s_.size() && s_[pos_] == u'&';
    if (longSuffix) ++pos_;
    // A digit, or any letter after the suffix, or a non-keyword letter without it, fails with
    // 1002: "&h1&x" fails, while "&h04or" leaves "or" for the next token.
    if (pos_ < s_.size() && (isDigit(s_[pos_]) || (isLetter(s_[pos_]) && (longSuffix || !keywordAt(pos_)))))
      failHere(1002);
    t.kind = Tok::Number;
    // Keeps only the low 32 bits as signed, so 0xFFFFFFFF becomes -1.
    int32_t wrapped32 = static_cast<int32_t>(static_cast<uint32_t>(v));
    if (longSuffix) {
      // With the suffix, Integer is used only when the 32-bit value fits 16 bits and v is not
      // 0x8000..0xFFFF. So "&h10&" is Integer 16, "&hFFFF&" is Long 65535 and "&hFFFFFFFF&" is
      // Integer -1.
      bool small = wrapped32 >= -32768 && wrapped32 <= 32767 && !(v >= 0x8000 && v <= 0xFFFF);
      t.value = small ? Value::integer(static_cast<int16_t>(wrapped32)) : Value::long_(wrapped32);
    } else if (v <= 0xFFFF) {
      // Without the suffix, values up to 0xFFFF are read as 16-bit: "&hFFFF" is Integer -1, and
      // "&h8000", giving -32768, is stored as Long.
      int16_t w = static_cast<int16_t>(static_cast<uint16_t>(v));
      t.value = w == -32768 ? Value::long_(w) : Value::integer(w);
    } else {
      // Wider values are Long from the low 32 bits: "&h10000" is 65536 and "&hFFFFFFFF" is -1.
      t.value = Value::long_(wrapped32);
    }
  }

  // A doubled quote yields one quote character and there are no other escapes; reaching a line
  // break or the end of the text first fails with 1033 at the opening quote.
  void stringLiteral(Token& t) {
    ++pos_;
    std::u16string text;
    while (true) {
      if (pos_ >= s_.size() || s_[pos_] == u'\r' || s_[pos_] == u'\n') fail(1033, t);
      char16_t c = s_[pos_++];
      if (c == u'"') {
        if (pos_ < s_.size() && s_[pos_] == u'"') {
          text.push_back(u'"');
          ++pos_;
          continue;
        }
        break;
      }
      text.push_back(c);
    }
    t.kind = Tok::String;
    t.value = Value::string(std::move(text));
  }

  // Text between '#' marks on one line; a missing closing '#' fails with 1032 and unparseable text
  // fails with 1002, both reported at the opening '#'.
  void dateLiteral(Token& t) {
    size_t start = ++pos_;
    while (pos_ < s_.size() && s_[pos_] != u'#' && s_[pos_] != u'\r' && s_[pos_] != u'\n') ++pos_;
    if (pos_ >= s_.size() || s_[pos_] != u'#') fail(1032, t);
    std::u16string_view inner = s_.substr(start, pos_ - start);
    ++pos_;
    // Date literals are read with the English-US table whatever the current locale is, so
    // "#3/4/2026#" is always in March.
    auto serial = parseDate(inner, englishUS());  // month/day/year whatever the locale
    if (!serial) fail(1002, t);
    t.kind = Tok::Date;
    t.value = Value::date(*serial);
  }

  // Reads one or two characters. "=<" and "=>" are taken as Le and Ge and "><" as Ne, alongside
  // "<=", ">=" and "<>". Any other character fails with 1032, and since fail never returns, the
  // switch needs no return after it.
  Tok punctuation(const Token& t) {
    char16_t c = s_[pos_++];
    char16_t n = pos_ < s_.size() ? s_[pos_] : 0;
    switch (c) {
      case u'(': return Tok::LParen;
      case u')': return Tok::RParen;
      case u',': return Tok::Comma;
      case u'.': return Tok::Dot;
      case u':': return Tok::Colon;
      case u'+': return Tok::Plus;
      case u'-': return Tok::Minus;
      case u'*': return Tok::Star;
      case u'/': return Tok::Slash;
      case u'\\': return Tok::Backslash;
      case u'^': return Tok::Caret;
      case u'&': return Tok::Amp;
      case u'=':
        if (n == u'<') { ++pos_; return Tok::Le; }
        if (n == u'>') { ++pos_; return Tok::Ge; }
        return Tok::Eq;
      case u'<':
        if (n == u'>') { ++pos_; return Tok::Ne; }
        if (n == u'=') { ++pos_; return Tok::Le; }
        return Tok::Lt;
      case u'>':
        if (n == u'<') { ++pos_; return Tok::Ne; }
        if (n == u'=') { ++pos_; return Tok::Ge; }
        return Tok::Gt;
      default: fail(1032, t);
    }
  }

  // A view of the caller's text, which must outlive the Lexer; tokens copy their text out, so the
  // finished vector does not point into it.
  std::u16string_view s_;
  size_t pos_ = 0;
  size_t lineStart_ = 0;
  // Zero-based, like Token::line.
  uint32_t line_ = 0;
  std::vector<Token> out_;
};

}  // namespace

// The Lexer is a temporary, used once per call.
std::vector<Token> tokenize(std::u16string_view text) { return Lexer(text).run(); }

// Uses the same table as the lexer, so "step" and other words the parser recognises as plain names
// are not reserved.
bool isReservedWord(std::u16string_view name) { return keywordOf(foldName(name)) != Tok::Ident; }

// The map is built once, on the first call, under C++'s thread-safe initialisation of local
// statics, and is never freed, so returned views stay valid. It holds only kKeywords, so any other
// token gives an empty view.
std::u16string_view tokenSpelling(Tok t) {
  static const auto* names = [] {
    auto* m = new std::unordered_map<int, std::u16string>();
    for (const auto& k : kKeywords) m->emplace(static_cast<int>(k.tok), widen(k.spelling));
    return m;
  }();
  auto it = names->find(static_cast<int>(t));
  return it == names->end() ? std::u16string_view() : std::u16string_view(it->second);
}

}  // namespace vbs
