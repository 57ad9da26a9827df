/*
 * Matches file names against wildcard patterns, letters compared without regard to case: globMatch
 * scans one pattern, matchesPattern adds the rule for a trailing ".*", and matchesAnyPattern tries
 * each entry of a ";" list in turn.
 */
#include "data/name_pattern.h"

#include "vbscript/text.h"

namespace zezo {

namespace {

bool sameLetter(char16_t a, char16_t b) { return a == b || vbs::lowerChar(a) == vbs::lowerChar(b); }

// Wildcard match with one backtracking point: the last "*" seen.
bool globMatch(std::u16string_view name, std::u16string_view pattern) {
  size_t n = 0, p = 0;
  size_t starP = std::u16string_view::npos, starN = 0;
  while (n < name.size()) {
    // On a mismatch after a "*", the pattern resumes just past that star and the star takes one
    // more name character. For name "abcd" and pattern "a*d", 'd' fails against 'b' and 'c', then
    // matches at n=3.
    if (p < pattern.size() && pattern[p] == u'*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == u'?' || sameLetter(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::u16string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

std::u16string_view trimBlanks(std::u16string_view s) {
  while (!s.empty() && s.front() == u' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == u' ') s.remove_suffix(1);
  return s;
}

}  // namespace

bool matchesPattern(std::u16string_view name, std::u16string_view pattern) {
  if (globMatch(name, pattern)) return true;
  // "name.*" also takes a name without an ending.
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == u".*")
    return name.find(u'.') == std::u16string_view::npos && globMatch(name, pattern.substr(0, pattern.size() - 2));
  return false;
}

bool matchesAnyPattern(std::u16string_view name, std::u16string_view patterns) {
  while (true) {
    size_t semi = patterns.find(u';');
    // Empty entries, as from ";;" or a trailing ";", are skipped, so they never match an empty
    // name.
    std::u16string_view one = trimBlanks(patterns.substr(0, semi));
    if (!one.empty() && matchesPattern(name, one)) return true;
    if (semi == std::u16string_view::npos) return false;
    patterns.remove_prefix(semi + 1);
  }
}

bool hasWildcards(std::u16string_view text) {
  return text.find_first_of(u"*?") != std::u16string_view::npos;
}

}  // namespace zezo
