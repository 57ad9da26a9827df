// RegExp, Matches, Match and SubMatches through their member interface.
#include <gtest/gtest.h>

#include "components_call.h"
#include "vbscript/components.h"

using namespace components_test;
using vbs::Value;

namespace {

// The fields are in the order global, ignoreCase, multiline. {true} therefore sets Global alone,
// and {false, false, true} sets Multiline alone.
struct Options {
  bool global = false, ignoreCase = false, multiline = false;
};

// All four properties are assigned every time, false ones included, so each object starts from the
// options given here and from nothing else.
Value newRegExp(const std::u16string& pattern, Options o = {}) {
  Value re = hold(vbs::newRegExp());
  let(re, u"Pattern", {Value::string(pattern)});
  let(re, u"Global", {Value::boolean(o.global)});
  let(re, u"IgnoreCase", {Value::boolean(o.ignoreCase)});
  let(re, u"Multiline", {Value::boolean(o.multiline)});
  return re;
}

std::u16string replace(const std::u16string& pattern, const std::u16string& subject,
                       const std::u16string& with, Options o = {}) {
  // A new RegExp is made for each call. A result that is not a string shows as "<not a string>".
  return text(get(newRegExp(pattern, o), u"Replace", {Value::string(subject), Value::string(with)}));
}

// "value@index" for each match, joined by ",".
std::u16string matchList(const std::u16string& pattern, const std::u16string& subject, Options o = {}) {
  Value matches = get(newRegExp(pattern, o), u"Execute", {Value::string(subject)});
  std::u16string out;
  const int32_t n = get(matches, u"Count").asLong();
  for (int32_t i = 0; i < n; ++i) {
    // Matches are read by index through the default member, which is Item.
    Value m = get(matches, u"", {Value::long_(i)});
    if (i) out += u",";
    // The default member of a Match is its matched text.
    out += text(get(m, u"")) + u"@";
    // FirstIndex is a zero-based UTF-16 offset. Its ASCII digits are widened into the result.
    for (char c : std::to_string(get(m, u"FirstIndex").asLong())) out += static_cast<char16_t>(c);
    // For every match, Length must equal the length of its Value.
    EXPECT_EQ(get(m, u"Length").asLong(), static_cast<int32_t>(text(get(m, u"Value")).size()));
  }
  return out;
}

bool test(const std::u16string& pattern, const std::u16string& subject, Options o = {}) {
  return get(newRegExp(pattern, o), u"Test", {Value::string(subject)}).asBoolean();
}

TEST(ComponentsRegExp, DefaultsAndTypeNames) {
  // A new RegExp has an empty Pattern and all three flags false.
  Value re = hold(vbs::newRegExp());
  EXPECT_EQ(re.obj()->typeName(), u"IRegExp2");
  EXPECT_EQ(text(get(re, u"Pattern")), u"");
  EXPECT_FALSE(get(re, u"Global").asBoolean());
  EXPECT_FALSE(get(re, u"IgnoreCase").asBoolean());
  EXPECT_FALSE(get(re, u"Multiline").asBoolean());
  let(re, u"Pattern", {str(u"(a)(x)?")});
  // The pattern "(a)(x)?" matches "a" at offset 1 in "ba". Group 2 takes no part in that match.
  Value matches = get(re, u"Execute", {str(u"ba")});
  EXPECT_EQ(matches.obj()->typeName(), u"IMatchCollection2");
  Value m = get(matches, u"Item", {Value::long_(0)});
  EXPECT_EQ(m.obj()->typeName(), u"IMatch2");
  EXPECT_EQ(get(m, u"SubMatches").obj()->typeName(), u"ISubMatches");
}

TEST(ComponentsRegExp, ReplaceTokens) {
  struct Case {
    const char16_t *pattern, *subject, *with, *expected;
    bool global;
  } cases[] = {
      {u"(\\w+)@(\\w+)", u"mail joe@site now", u"$2 at $1", u"mail site at joe now", false},
      {u"b", u"abc", u"[$&]", u"a[b]c", false},
      {u"b", u"abc", u"[$`]", u"a[a]c", false},
      {u"b", u"abc", u"[$']", u"a[c]c", false},
      {u"b", u"abc", u"$$", u"a$c", false},
      {u"b", u"abc", u"$", u"a$c", false},
      {u"b", u"abc", u"$x$", u"a$x$c", false},
      {u"(b)", u"abc", u"$2", u"a$2c", false},      // above the group count: literal
      {u"(b)", u"abc", u"$0", u"a$0c", false},
      {u"(b)", u"abc", u"$10", u"ab0c", false},     // $1 then "0"
      {u"(b)", u"abc", u"$01", u"abc", false},      // two digits naming group 1
      {u"(x)?b", u"abc", u"[$1]", u"a[]c", false},  // group that did not take part
      {u"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", u"abcdefghij", u"$10$9", u"ji", false},
      {u"o", u"foo boo", u"0", u"f0o boo", false},
      {u"o", u"foo boo", u"0", u"f00 b00", true},
      {u"x*", u"abc", u"-", u"-a-b-c-", true},     // empty matches advance one character
      {u"a*", u"baaac", u"-", u"-b--c-", true},
      {u"", u"ab", u"|", u"|a|b|", true},
      {u"z", u"abc", u"-", u"abc", true},
  };
  // Without Global only the first match is replaced. With Global an empty match still moves on by
  // one character, so "x*" over "abc" gives "-a-b-c-".
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(c.pattern) + " / " + utf8(c.with));
    Options o;
    o.global = c.global;
    EXPECT_EQ(utf8(replace(c.pattern, c.subject, c.with, o)), utf8(c.expected));
  }
}

// With Global, "a*" over "baa" gives an empty match at 0, "aa" at 1, and an empty match at 3 at
// the end.
TEST(ComponentsRegExp, ExecuteMatchesAndPositions) {
  struct Case {
    const char16_t *pattern, *subject, *expected;
    bool global;
  } cases[] = {
      {u"\\d+", u"a12b345c6", u"12@1", false},
      {u"\\d+", u"a12b345c6", u"12@1,345@4,6@8", true},
      {u"\\d+", u"none", u"", true},
      {u"a*", u"baa", u"@0,aa@1,@3", true},
      {u"\\u0041\\x42", u"xxAB", u"AB@2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(c.pattern));
    Options o;
    o.global = c.global;
    EXPECT_EQ(utf8(matchList(c.pattern, c.subject, o)), utf8(c.expected));
  }
}

TEST(ComponentsRegExp, SubMatches) {
  // {true} sets only Global. Over "a1-xy b" the pattern matches "a1-xy" and then "b".
  Value matches = get(newRegExp(u"(\\w)(\\d)?(?:-(\\w+))?", {true}), u"Execute", {str(u"a1-xy b")});
  ASSERT_EQ(get(matches, u"Count").asLong(), 2);
  Value first = get(get(matches, u"", {Value::long_(0)}), u"SubMatches");
  ASSERT_EQ(get(first, u"Count").asLong(), 3);
  EXPECT_EQ(text(get(first, u"", {Value::long_(0)})), u"a");
  EXPECT_EQ(text(get(first, u"Item", {Value::long_(1)})), u"1");
  EXPECT_EQ(text(get(first, u"", {Value::long_(2)})), u"xy");
  Value second = get(get(matches, u"", {Value::long_(1)}), u"SubMatches");
  EXPECT_EQ(text(get(second, u"", {Value::long_(0)})), u"b");
  // Groups that took no part in the match come back as Empty, not as an empty string.
  EXPECT_TRUE(get(second, u"", {Value::long_(1)}).isEmpty());
  EXPECT_TRUE(get(second, u"", {Value::long_(2)}).isEmpty());

  // For Each over Matches gives Match objects, over SubMatches the texts.
  auto e = matches.obj()->enumerate();
  Value m;
  std::u16string seen;
  while (e->next(m)) seen += text(get(m, u"Value")) + u";";
  EXPECT_EQ(seen, u"a1-xy;b;");
  auto groups = first.obj()->enumerate();
  std::u16string texts;
  while (groups->next(m)) texts += text(m) + u";";
  EXPECT_EQ(texts, u"a;1;xy;");

  // With Count 2, index 2 and index -1 both raise errInvalidCall. So does SubMatches index 3 when
  // there are three groups.
  EXPECT_EQ(errorOf([&] { get(matches, u"", {Value::long_(2)}); }), vbs::errInvalidCall);
  EXPECT_EQ(errorOf([&] { get(matches, u"", {Value::long_(-1)}); }), vbs::errInvalidCall);
  EXPECT_EQ(errorOf([&] { get(first, u"", {Value::long_(3)}); }), vbs::errInvalidCall);
}

TEST(ComponentsRegExp, AnchorsAndMultiline) {
  // Offsets: "one" 0–2, \n 3, "two" 4–6, \r 7, \n 8, "three" from 9.
  const std::u16string subject = u"one\ntwo\r\nthree";
  struct Case {
    const char16_t* pattern;
    bool multiline;
    const char16_t* expected;
  } cases[] = {
      {u"^\\w+", false, u"one@0"},
      {u"^\\w+", true, u"one@0,two@4,three@9"},
      {u"\\w+$", false, u"three@9"},
      {u"\\w+$", true, u"one@0,two@4,three@9"},
      {u"^$", true, u"@8"},   // between \r and \n both anchors hold
      {u"o$", false, u""},
      {u".+", false, u"one@0,two\r@4,three@9"},  // '.' stops at \n only
      {u"two.", false, u"two\r@4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(c.pattern) + (c.multiline ? " multiline" : ""));
    Options o;
    // Global is set so every line's match is listed.
    o.global = true;
    o.multiline = c.multiline;
    EXPECT_EQ(utf8(matchList(c.pattern, subject, o)), utf8(c.expected));
  }
  // "$" without Multiline is the very end, not before a final newline.
  EXPECT_FALSE(test(u"a$", u"a\n"));
  // With Multiline, "$" also holds before the final \n.
  EXPECT_TRUE(test(u"a$", u"a\n", {false, false, true}));
}

TEST(ComponentsRegExp, IgnoreCase) {
  Options caseless;
  caseless.ignoreCase = true;
  struct Case {
    const char16_t *pattern, *subject;
    bool plain, ignoringCase;
  } cases[] = {
      {u"abc", u"xABCx", false, true},
      {u"[a-c]+$", u"CAB", false, true},
      {u"\u00e9t\u00e9", u"\u00c9T\u00c9", false, true},     // Latin-1
      {u"\u0151", u"\u0150", false, true},                   // Latin Extended-A
      {u"\\w", u"\u00e9", false, false},                     // \w stays ASCII
      {u"\\W", u"k", false, false},
      {u"\\bb", u"\u00e9b", true, true},                      // \b stays ASCII
      {u"\\bb", u"-B", false, true},
      {u"(a)\\1", u"aA", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(c.pattern));
    // Each pattern is tried both as plain and ignoring case. \w and \b judge word characters by
    // ASCII alone, so "é" is not one. That is why "\bb" matches after "é" even in plain mode.
    EXPECT_EQ(test(c.pattern, c.subject), c.plain);
    EXPECT_EQ(test(c.pattern, c.subject, caseless), c.ignoringCase);
  }
}

TEST(ComponentsRegExp, Dialect) {
  struct Case {
    const char16_t *pattern, *subject, *expected;
  } cases[] = {
      {u"\\w+", u"\u00e9\u00e8 abc_1", u"abc_1@3"},
      {u"\\d+", u"\u0663\u0664 42", u"42@3"},
      {u"\\s+", u"a\u00a0 \t\vb", u" \t\v@2"},
      {u"(a)\\1", u"aaa", u"aa@0"},
      {u"\\1(a)", u"a", u"a@0"},                 // reference before its group: empty
      {u"(a)|\\1b", u"b", u"b@0"},               // unset group matches empty
      {u"a\\2", u"a\u0002", u"a\u0002@0"},       // no group 2: octal escape
      {u"\\101", u"A", u"A@0"},
      {u"\\0", u"x\u0000", u"\u0000@1"},
      {u"\\8", u"8", u"8@0"},
      {u"\\cJ", u"\n", u"\n@0"},
      {u"\\c", u"\\c", u"\\c@0"},
      {u"\\z\\A\\Q", u"zAQ", u"zAQ@0"},          // unknown letters stand for themselves
      {u"\\x4", u"x4", u"x4@0"},
      {u"\\u12", u"u12", u"u12@0"},
      {u"[\\w-]+", u"!a-b!", u"a-b@1"},
      {u"[\\d-z]+", u"a9-z", u"9-z@1"},
      {u"[\\b]", u"a\bb", u"\b@1"},
      {u"[^]", u"\n", u"\n@0"},
      {u"a[]", u"a", u""},
      {u"[[:alpha:]]", u"[:]", u":]@1"},         // no POSIX classes
      {u"a{2}", u"aaa", u"aa@0"},
      {u"a{,2}", u"a{,2}", u"a{,2}@0"},          // not a quantifier: literal
      {u"x{1,2}?", u"xx", u"x@0"},
      {u"a(?=b)", u"acab", u"a@2"},
      {u"a(?!b)", u"abac", u"a@2"},
      {u"(?:ab)+", u"ababa", u"abab@0"},
      {u"a.c", u"a\rc", u"a\rc@0"},
      {u"]}", u"]}", u"]}@0"},
      {u"\\v", u"\u000b", u"\u000b@0"},
  };
  // No options are set, so Global is false and each case yields at most one match.
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(c.pattern));
    EXPECT_EQ(utf8(matchList(c.pattern, c.subject)), utf8(c.expected));
  }
}

TEST(ComponentsRegExp, PatternErrors) {
  struct Case {
    const char16_t* pattern;
    int32_t error;
  } cases[] = {
      {u"(?<=a)b", 5017},   // lookbehind
      {u"(?<n>a)", 5017},   // named group
      {u"(?>a)", 5017},     // atomic group
      {u"(?i)a", 5017},     // inline option
      {u"(?#c)a", 5017},    // comment
      {u"a\\", 5017},
      {u"a)", 5017},
      {u"a{3,2}", 5017},
      {u"a*+", 5018},       // possessive
      {u"a++", 5018},
      {u"a{2}{3}", 5018},
      {u"*a", 5018},
      {u"a|?", 5018},
      {u"^*", 5018},
      {u"[abc", 5019},
      {u"[a\\", 5019},
      {u"(a", 5020},
      {u"((a)", 5020},
      {u"[z-a]", 5021},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(c.pattern));
    // Assigning the bad pattern raises nothing. The error appears only when the pattern is used.
    Value re = newRegExp(c.pattern);  // assigning a bad pattern is no error
    // Test, Execute and Replace must all raise the same number for a given pattern.
    EXPECT_EQ(errorOf([&] { get(re, u"Test", {str(u"abc")}); }), c.error);
    EXPECT_EQ(errorOf([&] { get(re, u"Execute", {str(u"abc")}); }), c.error);
    EXPECT_EQ(errorOf([&] { get(re, u"Replace", {str(u"abc"), str(u"")}); }), c.error);
  }
}

TEST(ComponentsRegExp, ChangingOptionsRecompiles) {
  Value re = newRegExp(u"^b");
  // "^b" fails on "a\nB" until both options are set. It needs Multiline for "^" after \n, and
  // IgnoreCase for "B".
  EXPECT_FALSE(get(re, u"Test", {str(u"a\nB")}).asBoolean());
  let(re, u"Multiline", {Value::boolean(true)});
  EXPECT_FALSE(get(re, u"Test", {str(u"a\nB")}).asBoolean());
  let(re, u"IgnoreCase", {Value::boolean(true)});
  EXPECT_TRUE(get(re, u"Test", {str(u"a\nB")}).asBoolean());
  let(re, u"Pattern", {str(u"(")});
  // Each change of Pattern or options takes effect at the next call, which then raises the number
  // for "(".
  EXPECT_EQ(errorOf([&] { get(re, u"Test", {str(u"x")}); }), 5020);
  let(re, u"Pattern", {str(u"x")});
  // The earlier error does not stick: a valid pattern assigned afterwards works again.
  EXPECT_TRUE(get(re, u"Test", {str(u"x")}).asBoolean());
}

TEST(ComponentsRegExp, RunawayPatternEndsWithAnError) {
  // 40 a's followed by "!" make "$" fail after every split of the a's. Such a match must end in
  // errOutOfStack rather than run for an unbounded time.
  const std::u16string subject = std::u16string(40, u'a') + u"!";
  for (const char16_t* pattern : {u"(a+)+$", u"(a|aa)+$", u"((a+)*)+$"}) {
    SCOPED_TRACE(utf8(pattern));
    Value re = newRegExp(pattern);
    EXPECT_EQ(errorOf([&] { get(re, u"Test", {Value::string(subject)}); }), vbs::errOutOfStack);
  }
  // A deep but linear match still succeeds.
  const std::u16string longText(200000, u'x');
  // 200,000 repeats of a group still give exactly one match.
  EXPECT_EQ(get(get(newRegExp(u"(x|y)+"), u"Execute", {Value::string(longText)}), u"Count").asLong(), 1);
}

}  // namespace
