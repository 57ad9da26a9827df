// Regular expressions in the script dialect (ECMAScript 3 style), compiled
// with PCRE2's 16-bit library. The pattern is rewritten into an equivalent
// PCRE2 pattern first, so that every construct means what the script dialect
// says and nothing outside the dialect slips through to PCRE2.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vbscript/value.h"

struct pcre2_real_code_16;
struct pcre2_real_match_data_16;

namespace vbs {

// Error numbers of pattern failures.
enum RegExpError : int32_t {
  errRegExpSyntax = 5017,          // Syntax error in regular expression
  errRegExpQuantifier = 5018,      // Unexpected quantifier
  errRegExpBracket = 5019,         // Expected ']' in regular expression
  errRegExpParen = 5020,           // Expected ')' in regular expression
  errRegExpRange = 5021,           // Invalid range in character set
};

// Rewrites a script-dialect pattern as a PCRE2 pattern (for the options
// PCRE2_DOLLAR_ENDONLY, PCRE2_MATCH_UNSET_BACKREF, newline LF, plus
// PCRE2_CASELESS | PCRE2_UCP when ignoreCase). Raises 5017-5021 for
// patterns the dialect rejects.
std::u16string translatePattern(ustring_view pattern, bool ignoreCase, bool multiline);

// Where a match and its groups lie in the subject; kUnset for a group that
// did not take part.
struct MatchSpans {
  static constexpr size_t kUnset = SIZE_MAX;
  std::vector<size_t> bounds;  // begin, end of the match, then of each group
  size_t begin() const { return bounds[0]; }
  size_t end() const { return bounds[1]; }
  bool groupSet(size_t g) const { return bounds[2 * g] != kUnset; }
};

class CompiledPattern {
 public:
  // Raises 5017-5021 for a bad pattern.
  CompiledPattern(ustring_view pattern, bool ignoreCase, bool multiline);
  ~CompiledPattern();
  CompiledPattern(const CompiledPattern&) = delete;
  CompiledPattern& operator=(const CompiledPattern&) = delete;

  uint32_t groupCount() const { return groups_; }

  // Finds the first match at or after start. A pattern that backtracks past
  // the engine's limits raises error 28 instead of running away.
  bool search(ustring_view subject, size_t start, MatchSpans& out);

 private:
  pcre2_real_code_16* code_ = nullptr;
  pcre2_real_match_data_16* data_ = nullptr;
  uint32_t groups_ = 0;
  bool jit_ = false;
};

}  // namespace vbs
