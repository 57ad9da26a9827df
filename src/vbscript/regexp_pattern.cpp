#include "vbscript/regexp_pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include "vbscript/errors.h"

namespace vbs {
namespace {

// Backtracking limits: a runaway pattern fails with an error after well
// under a second instead of hanging the request.
constexpr uint32_t kMatchLimit = 5'000'000;
constexpr uint32_t kDepthLimit = 1'000'000;
constexpr uint32_t kHeapLimitKiB = 64 * 1024;
constexpr size_t kJitStackMax = 16 * 1024 * 1024;

bool isHex(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
unsigned hexValue(char16_t c) {
  if (c <= u'9') return c - u'0';
  return (c | 0x20) - u'a' + 10;
}
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isOctal(char16_t c) { return c >= u'0' && c <= u'7'; }
bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

void appendCode(std::u16string& out, char16_t c) {
  static const char16_t kHex[] = u"0123456789abcdef";
  out += u"\\x{";
  bool started = false;
  for (int shift = 12; shift >= 0; shift -= 4) {
    unsigned d = (c >> shift) & 0xF;
    if (d || started || shift == 0) {
      out += kHex[d];
      started = true;
    }
  }
  out += u'}';
}

// The dialect's character-class escapes, as PCRE2 class contents (ASCII
// meanings, whatever PCRE2_UCP would make of \d \w \s).
const char16_t* classEscapeBody(char16_t letter, bool ignoreCase) {
  switch (letter) {
    case u'd': return u"0-9";
    case u'D': return u"\\x{0}-\\x{2f}\\x{3a}-\\x{ffff}";
    case u'w': return u"A-Za-z0-9_";
    // Caseless matching folds U+017F and U+212A onto s and k; keeping them
    // out of \W stops \W from matching those word characters.
    case u'W': return ignoreCase
        ? u"\\x{0}-\\x{2f}\\x{3a}-\\x{40}\\x{5b}-\\x{5e}\\x{60}\\x{7b}-\\x{17e}\\x{180}-\\x{2129}\\x{212b}-\\x{ffff}"
        : u"\\x{0}-\\x{2f}\\x{3a}-\\x{40}\\x{5b}-\\x{5e}\\x{60}\\x{7b}-\\x{ffff}";
    case u's': return u"\\x{9}-\\x{d}\\x{20}";
    case u'S': return u"\\x{0}-\\x{8}\\x{e}-\\x{1f}\\x{21}-\\x{ffff}";
    default: return nullptr;
  }
}

class Translator {
 public:
  Translator(ustring_view pattern, bool ignoreCase, bool multiline)
      : p_(pattern), ignoreCase_(ignoreCase), multiline_(multiline) {}

  std::u16string run() {
    groups_ = countGroups();
    out_.reserve(p_.size() * 2 + 16);
    while (i_ < p_.size()) term();
    if (depth_ != 0) raise(errRegExpParen);
    return std::move(out_);
  }

 private:
  enum class Last { Nothing, Assertion, Atom, Quantifier };

  char16_t peek(size_t ahead = 0) const { return i_ + ahead < p_.size() ? p_[i_ + ahead] : 0; }
  bool has(size_t ahead) const { return i_ + ahead < p_.size(); }

  // Capturing groups in the whole pattern: decides whether \N is a back
  // reference or an octal escape.
  uint32_t countGroups() const {
    uint32_t n = 0;
    for (size_t k = 0; k < p_.size(); ++k) {
      const char16_t c = p_[k];
      if (c == u'\\') {
        ++k;
      } else if (c == u'[') {
        ++k;
        if (k < p_.size() && p_[k] == u'^') ++k;
        if (k < p_.size() && p_[k] == u']') continue;  // [] or [^]
        for (; k < p_.size() && p_[k] != u']'; ++k)
          if (p_[k] == u'\\') ++k;
      } else if (c == u'(' && (k + 1 >= p_.size() || p_[k + 1] != u'?')) {
        ++n;
      }
    }
    return n;
  }

  void literal(char16_t c) {
    if ((c >= u'0' && c <= u'9') || isAsciiLetter(c))
      out_ += c;
    else
      appendCode(out_, c);
  }

  void term() {
    const char16_t c = p_[i_++];
    switch (c) {
      case u'^':
        out_ += multiline_ ? u"(?<![^\\x{a}\\x{d}])" : u"^";
        last_ = Last::Assertion;
        return;
      case u'$':
        out_ += multiline_ ? u"(?![^\\x{a}\\x{d}])" : u"$";
        last_ = Last::Assertion;
        return;
      case u'.':
        out_ += u'.';
        last_ = Last::Atom;
        return;
      case u'[':
        characterClass();
        last_ = Last::Atom;
        return;
      case u'(':
        if (peek() == u'?') {
          const char16_t kind = peek(1);
          if (kind != u':' && kind != u'=' && kind != u'!') raise(errRegExpSyntax);
          out_ += u"(?";
          out_ += kind;
          i_ += 2;
        } else {
          out_ += u'(';
        }
        ++depth_;
        last_ = Last::Nothing;
        return;
      case u')':
        if (depth_ == 0) raise(errRegExpSyntax);
        --depth_;
        out_ += u')';
        last_ = Last::Atom;
        return;
      case u'|':
        out_ += u'|';
        last_ = Last::Nothing;
        return;
      case u'*':
      case u'+':
      case u'?':
        quantifier(std::u16string(1, c));
        return;
      case u'{': {
        std::u16string bounds;
        if (braceQuantifier(bounds)) {
          quantifier(bounds);
        } else {
          literal(c);
          last_ = Last::Atom;
        }
        return;
      }
      case u'\\':
        escape();
        return;
      default:
        literal(c);
        last_ = Last::Atom;
        return;
    }
  }

  void quantifier(const std::u16string& text) {
    if (last_ != Last::Atom) raise(errRegExpQuantifier);
    out_ += text;
    if (peek() == u'?') {  // lazy form
      out_ += u'?';
      ++i_;
    }
    last_ = Last::Quantifier;
  }

  // After '{': reads n}, n,} or n,m} into PCRE2 form; leaves the position
  // alone when the brace does not start a quantifier (it is then literal).
  bool braceQuantifier(std::u16string& text) {
    size_t k = i_;
    auto number = [&](uint64_t& value) {
      const size_t from = k;
      value = 0;
      while (k < p_.size() && isDigit(p_[k])) {
        if (value < 1'000'000) value = value * 10 + (p_[k] - u'0');
        ++k;
      }
      return k > from;
    };
    uint64_t low = 0, high = 0;
    if (!number(low)) return false;
    bool bounded = true;
    if (k < p_.size() && p_[k] == u',') {
      ++k;
      bounded = number(high);
      if (!bounded) high = 0;
    } else {
      high = low;
    }
    if (k >= p_.size() || p_[k] != u'}') return false;
    if (bounded && high < low) raise(errRegExpSyntax);
    if (low > 65535 || high > 65535) raise(errRegExpSyntax);
    text = u"{" + std::u16string(p_.substr(i_, k - i_)) + u"}";
    i_ = k + 1;
    return true;
  }

  // A character escape shared by both contexts; returns false when the
  // letter is not one (the caller then treats it as a literal).
  bool characterEscape(char16_t c, char16_t& value) {
    switch (c) {
      case u'f': value = 0x0C; return true;
      case u'n': value = 0x0A; return true;
      case u'r': value = 0x0D; return true;
      case u't': value = 0x09; return true;
      case u'v': value = 0x0B; return true;
      case u'x':
        if (has(1) && isHex(peek()) && isHex(peek(1))) {
          value = static_cast<char16_t>(hexValue(peek()) * 16 + hexValue(peek(1)));
          i_ += 2;
          return true;
        }
        return false;
      case u'u':
        if (has(3) && isHex(peek()) && isHex(peek(1)) && isHex(peek(2)) && isHex(peek(3))) {
          value = static_cast<char16_t>((hexValue(peek()) << 12) | (hexValue(peek(1)) << 8) |
                                        (hexValue(peek(2)) << 4) | hexValue(peek(3)));
          i_ += 4;
          return true;
        }
        return false;
      default:
        return false;
    }
  }

  // Legacy octal escape starting at p_[i_ - 1] (a digit 0-7): up to three
  // digits, at most \377.
  char16_t octalEscape(char16_t first) {
    unsigned value = first - u'0';
    if (isOctal(peek())) {
      value = value * 8 + (p_[i_++] - u'0');
      if (first <= u'3' && isOctal(peek())) value = value * 8 + (p_[i_++] - u'0');
    }
    return static_cast<char16_t>(value);
  }

  void escape() {
    if (i_ >= p_.size()) raise(errRegExpSyntax);  // '\' at the end
    const char16_t c = p_[i_++];
    char16_t value = 0;
    if (characterEscape(c, value)) {
      appendCode(out_, value);
      last_ = Last::Atom;
      return;
    }
    switch (c) {
      case u'b':
      case u'B':
        if (!ignoreCase_) {
          out_ += c == u'b' ? u"\\b" : u"\\B";
        } else {
          // With caseless Unicode matching PCRE2's \b would use Unicode
          // letters; spell the ASCII word boundary out.
          out_ += c == u'b'
              ? u"(?:(?<=[A-Za-z0-9_])(?![A-Za-z0-9_])|(?<![A-Za-z0-9_])(?=[A-Za-z0-9_]))"
              : u"(?:(?<=[A-Za-z0-9_])(?=[A-Za-z0-9_])|(?<![A-Za-z0-9_])(?![A-Za-z0-9_]))";
        }
        last_ = Last::Assertion;
        return;
      case u'c':
        if (isAsciiLetter(peek())) {
          appendCode(out_, static_cast<char16_t>(p_[i_++] % 32));
        } else {
          literal(u'\\');  // "\c" not followed by a letter: a backslash, then 'c'
          --i_;
        }
        last_ = Last::Atom;
        return;
      case u'0':
        appendCode(out_, isOctal(peek()) ? octalEscape(c) : char16_t{0});
        last_ = Last::Atom;
        return;
      default:
        break;
    }
    if (isDigit(c)) {
      // All the digits name the group; a number above the group count is
      // an octal escape (or, for 8 and 9, the digit itself).
      size_t k = i_;
      uint64_t n = c - u'0';
      for (; k < p_.size() && isDigit(p_[k]); ++k)
        if (n <= groups_) n = n * 10 + (p_[k] - u'0');
      if (n <= groups_) {
        i_ = k;
        out_ += u"(?:\\g{" + std::u16string(widenNumber(n)) + u"})";
      } else if (c >= u'8') {
        literal(c);
      } else {
        appendCode(out_, octalEscape(c));
      }
      last_ = Last::Atom;
      return;
    }
    if (const char16_t* body = classEscapeBody(c, ignoreCase_)) {
      out_ += u'[';
      out_ += body;
      out_ += u']';
      last_ = Last::Atom;
      return;
    }
    literal(c);  // identity escape: \z, \. and so on
    last_ = Last::Atom;
  }

  static std::u16string widenNumber(uint64_t n) {
    std::u16string s;
    do {
      s.insert(s.begin(), static_cast<char16_t>(u'0' + n % 10));
      n /= 10;
    } while (n);
    return s;
  }

  // One member of a class: a single character (set false) or a class
  // escape whose PCRE2 text is body.
  struct ClassAtom {
    bool single = true;
    char16_t value = 0;
    const char16_t* body = nullptr;
  };

  ClassAtom classAtom() {
    const char16_t c = p_[i_++];
    if (c != u'\\') return {true, c, nullptr};
    if (i_ >= p_.size()) raise(errRegExpBracket);
    const char16_t e = p_[i_++];
    char16_t value = 0;
    if (characterEscape(e, value)) return {true, value, nullptr};
    if (const char16_t* body = classEscapeBody(e, ignoreCase_)) return {false, 0, body};
    switch (e) {
      case u'b': return {true, 0x08, nullptr};
      case u'c':
        if (isAsciiLetter(peek()) || isDigit(peek()) || peek() == u'_')
          return {true, static_cast<char16_t>(p_[i_++] % 32), nullptr};
        --i_;  // "\c" stands for the backslash; the 'c' is read next
        return {true, u'\\', nullptr};
      default:
        break;
    }
    if (isOctal(e)) return {true, octalEscape(e), nullptr};
    return {true, e, nullptr};
  }

  void emitClassAtom(const ClassAtom& a) {
    if (a.single)
      appendCode(out_, a.value);
    else
      out_ += a.body;
  }

  // After '['.
  void characterClass() {
    bool negated = false;
    if (peek() == u'^' && has(0)) {
      negated = true;
      ++i_;
    }
    if (i_ >= p_.size()) raise(errRegExpBracket);
    if (peek() == u']') {  // [] matches nothing, [^] any character
      ++i_;
      out_ += negated ? u"[\\x{0}-\\x{ffff}]" : u"[^\\x{0}-\\x{ffff}]";
      return;
    }
    out_ += negated ? u"[^" : u"[";
    for (;;) {
      if (i_ >= p_.size()) raise(errRegExpBracket);
      if (peek() == u']') {
        ++i_;
        break;
      }
      const ClassAtom from = classAtom();
      if (peek() == u'-' && has(1) && peek(1) != u']') {
        ++i_;
        const ClassAtom to = classAtom();
        if (from.single && to.single) {
          if (to.value < from.value) raise(errRegExpRange);
          appendCode(out_, from.value);
          out_ += u'-';
          appendCode(out_, to.value);
        } else {  // a class escape at either end: the hyphen is literal
          emitClassAtom(from);
          appendCode(out_, u'-');
          emitClassAtom(to);
        }
        continue;
      }
      emitClassAtom(from);
    }
    out_ += u']';
  }

  ustring_view p_;
  bool ignoreCase_;
  bool multiline_;
  size_t i_ = 0;
  uint32_t groups_ = 0;
  int depth_ = 0;
  Last last_ = Last::Nothing;
  std::u16string out_;
};

// One JIT stack for the process (the engine runs on one thread).
pcre2_jit_stack_16* jitStack() {
  static pcre2_jit_stack_16* stack = pcre2_jit_stack_create_16(32 * 1024, kJitStackMax, nullptr);
  return stack;
}

pcre2_match_context_16* matchContext() {
  static pcre2_match_context_16* context = [] {
    pcre2_match_context_16* c = pcre2_match_context_create_16(nullptr);
    pcre2_set_match_limit_16(c, kMatchLimit);
    pcre2_set_depth_limit_16(c, kDepthLimit);
    pcre2_set_heap_limit_16(c, kHeapLimitKiB);
    if (pcre2_jit_stack_16* stack = jitStack()) pcre2_jit_stack_assign_16(c, nullptr, stack);
    return c;
  }();
  return context;
}

}  // namespace

std::u16string translatePattern(ustring_view pattern, bool ignoreCase, bool multiline) {
  return Translator(pattern, ignoreCase, multiline).run();
}

CompiledPattern::CompiledPattern(ustring_view pattern, bool ignoreCase, bool multiline) {
  const std::u16string translated = translatePattern(pattern, ignoreCase, multiline);
  static pcre2_compile_context_16* context = [] {
    pcre2_compile_context_16* c = pcre2_compile_context_create_16(nullptr);
    pcre2_set_newline_16(c, PCRE2_NEWLINE_LF);
    return c;
  }();
  uint32_t options = PCRE2_DOLLAR_ENDONLY | PCRE2_MATCH_UNSET_BACKREF | PCRE2_NEVER_BACKSLASH_C;
  if (ignoreCase) options |= PCRE2_CASELESS | PCRE2_UCP;
  int error = 0;
  PCRE2_SIZE offset = 0;
  code_ = pcre2_compile_16(reinterpret_cast<PCRE2_SPTR16>(translated.data()), translated.size(),
                           options, &error, &offset, context);
  if (!code_) {
    switch (error) {
      case PCRE2_ERROR_MISSING_CLOSING_PARENTHESIS: raise(errRegExpParen);
      case PCRE2_ERROR_MISSING_SQUARE_BRACKET: raise(errRegExpBracket);
      case PCRE2_ERROR_CLASS_RANGE_ORDER: raise(errRegExpRange);
      case PCRE2_ERROR_QUANTIFIER_INVALID: raise(errRegExpQuantifier);
      default: raise(errRegExpSyntax);
    }
  }
  pcre2_pattern_info_16(code_, PCRE2_INFO_CAPTURECOUNT, &groups_);
  jit_ = pcre2_jit_compile_16(code_, PCRE2_JIT_COMPLETE) == 0;
  data_ = pcre2_match_data_create_from_pattern_16(code_, nullptr);
  if (!data_) {
    pcre2_code_free_16(code_);
    raise(errOutOfMemory);
  }
}

CompiledPattern::~CompiledPattern() {
  pcre2_match_data_free_16(data_);
  pcre2_code_free_16(code_);
}

bool CompiledPattern::search(ustring_view subject, size_t start, MatchSpans& out) {
  if (start > subject.size()) return false;
  auto text = reinterpret_cast<PCRE2_SPTR16>(subject.data());
  int rc = pcre2_match_16(code_, text, subject.size(), start, 0, data_, matchContext());
  if (rc == PCRE2_ERROR_JIT_STACKLIMIT)  // deep but maybe finite: the interpreter has a larger budget
    rc = pcre2_match_16(code_, text, subject.size(), start, PCRE2_NO_JIT, data_, matchContext());
  if (rc == PCRE2_ERROR_NOMATCH) return false;
  if (rc < 0) {
    if (rc == PCRE2_ERROR_NOMEMORY) raise(errOutOfMemory);
    raise(errOutOfStack);  // match, depth or heap limit: the pattern backtracks without end
  }
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer_16(data_);
  const size_t pairs = groups_ + 1;
  out.bounds.resize(2 * pairs);
  for (size_t k = 0; k < 2 * pairs; ++k)
    out.bounds[k] = ovector[k] == PCRE2_UNSET ? MatchSpans::kUnset : ovector[k];
  // Groups past the highest one that matched are not set by pcre2_match.
  for (size_t k = 2 * static_cast<size_t>(rc); k < 2 * pairs; ++k) out.bounds[k] = MatchSpans::kUnset;
  return true;
}

}  // namespace vbs
