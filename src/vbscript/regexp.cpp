// The RegExp object: Pattern, IgnoreCase, Global, Multiline, Test, Execute
// and Replace. The pattern is compiled when first used after a change of
// Pattern, IgnoreCase or Multiline, so pattern errors surface at that use.

#include <memory>
#include <vector>

#include "vbscript/binder.h"
#include "vbscript/components.h"
#include "vbscript/errors.h"
#include "vbscript/regexp_matches.h"
#include "vbscript/regexp_pattern.h"

namespace vbs {
namespace {

// Compiled patterns are shared by the RegExp objects using the same pattern
// and flags: a helper that makes a New RegExp on each call (a validation
// function called for every row) compiles its pattern once. The last few
// patterns are kept; a bad pattern is never kept, so it fails at each use.
std::shared_ptr<CompiledPattern> sharedPattern(const ustring& pattern, bool ignoreCase, bool multiline) {
  struct Entry {
    ustring pattern;
    bool ignoreCase = false, multiline = false;
    std::shared_ptr<CompiledPattern> code;
  };
  static constexpr size_t kKept = 16;
  static Entry kept[kKept];
  static size_t next = 0;
  for (Entry& e : kept)
    if (e.code && e.ignoreCase == ignoreCase && e.multiline == multiline && e.pattern == pattern) return e.code;
  auto code = std::make_shared<CompiledPattern>(pattern, ignoreCase, multiline);
  Entry& slot = kept[next];
  next = (next + 1) % kKept;
  slot.pattern = pattern;
  slot.ignoreCase = ignoreCase;
  slot.multiline = multiline;
  slot.code = code;
  return code;
}

class RegExp final : public HostObject {
 public:
  RegExp() : HostObject(members()) {}

 private:
  static const MemberTable& members();

  CompiledPattern& compiled() {
    if (!compiled_) compiled_ = sharedPattern(pattern_, ignoreCase_, multiline_);
    return *compiled_;
  }

  // Calls found(spans) for the first match, or for every match with Global;
  // an empty match moves the search on by one character.
  template <typename Found>
  void forEachMatch(const ustring& subject, Found found) {
    CompiledPattern& pattern = compiled();
    MatchSpans spans;
    size_t start = 0;
    while (pattern.search(subject, start, spans)) {
      found(spans);
      if (!global_) break;
      start = spans.end() == spans.begin() ? spans.end() + 1 : spans.end();
    }
  }

  Value execute(const ustring& subject) {
    std::vector<Value> matches;
    const uint32_t groups = compiled().groupCount();
    forEachMatch(subject, [&](const MatchSpans& spans) {
      std::vector<Value> captured(groups);
      for (uint32_t g = 1; g <= groups; ++g)
        if (spans.groupSet(g))
          captured[g - 1] = Value::string(
              ustring_view(subject).substr(spans.bounds[2 * g], spans.bounds[2 * g + 1] - spans.bounds[2 * g]));
      matches.push_back(Value::object(new Match(subject.substr(spans.begin(), spans.end() - spans.begin()),
                                                static_cast<int32_t>(spans.begin()), std::move(captured))));
    });
    return Value::object(new MatchCollection(std::move(matches)));
  }

  ustring replace(const ustring& subject, const ustring& replacement) {
    ustring out;
    size_t copied = 0;
    const uint32_t groups = compiled().groupCount();
    forEachMatch(subject, [&](const MatchSpans& spans) {
      out.append(subject, copied, spans.begin() - copied);
      expandReplacement(subject, replacement, spans, groups, out);
      copied = spans.end();
    });
    out.append(subject, copied, ustring::npos);
    return out;
  }

  // Replace with a function (GetRef or any object with a default member):
  // each match's text comes from calling it with the match, one argument per
  // group (Empty for a group that took no part), the match's 0-based offset
  // and the whole subject. The matches are found before the first call, so a
  // function that changes this object's pattern cannot disturb the search.
  ustring replaceCalling(const ustring& subject, Object& fn) {
    std::vector<MatchSpans> found;
    forEachMatch(subject, [&](const MatchSpans& spans) { found.push_back(spans); });
    const uint32_t groups = compiled().groupCount();
    ustring out;
    size_t copied = 0;
    std::vector<Value> args;
    for (const MatchSpans& spans : found) {
      out.append(subject, copied, spans.begin() - copied);
      args.clear();
      args.push_back(Value::string(subject.substr(spans.begin(), spans.end() - spans.begin())));
      for (uint32_t g = 1; g <= groups; ++g)
        args.push_back(spans.groupSet(g) ? Value::string(subject.substr(spans.bounds[2 * g],
                                                                        spans.bounds[2 * g + 1] - spans.bounds[2 * g]))
                                         : Value());
      args.push_back(Value::long_(static_cast<int32_t>(spans.begin())));
      args.push_back(Value::string(subject));
      const Value result = fn.invoke(kDefaultMember, CallKind::Get, args);
      out += convertArg(result, ArgKind::ComponentText).str();
      copied = spans.end();
    }
    out.append(subject, copied, ustring::npos);
    return out;
  }

  // Appends replacement with its $ tokens filled in: $1..$99 groups ("" when
  // the group did not take part; a number above the group count is literal),
  // $& the match, $` the text before it, $' the text after it, $$ a "$".
  static void expandReplacement(const ustring& subject, const ustring& replacement,
                                const MatchSpans& spans, uint32_t groups, ustring& out) {
    const size_t n = replacement.size();
    for (size_t i = 0; i < n; ++i) {
      const char16_t c = replacement[i];
      if (c != u'$' || i + 1 >= n) {
        out += c;
        continue;
      }
      const char16_t next = replacement[i + 1];
      if (next == u'$') {
        out += u'$';
        ++i;
      } else if (next == u'&') {
        out.append(subject, spans.begin(), spans.end() - spans.begin());
        ++i;
      } else if (next == u'`') {
        out.append(subject, 0, spans.begin());
        ++i;
      } else if (next == u'\'') {
        out.append(subject, spans.end(), ustring::npos);
        ++i;
      } else if (next >= u'0' && next <= u'9') {
        // Two digits when they name a group, else one.
        uint32_t group = next - u'0';
        size_t used = 1;
        if (i + 2 < n && replacement[i + 2] >= u'0' && replacement[i + 2] <= u'9') {
          const uint32_t two = group * 10 + (replacement[i + 2] - u'0');
          if (two >= 1 && two <= groups) {
            group = two;
            used = 2;
          }
        }
        if (group == 0 || group > groups) {
          out += c;
          continue;
        }
        if (spans.groupSet(group))
          out.append(subject, spans.bounds[2 * group], spans.bounds[2 * group + 1] - spans.bounds[2 * group]);
        i += used;
      } else {
        out += c;
      }
    }
  }

  ustring pattern_;
  bool ignoreCase_ = false;
  bool global_ = false;
  bool multiline_ = false;
  std::shared_ptr<CompiledPattern> compiled_;
};

RegExp& self(HostObject& o) { return static_cast<RegExp&>(o); }

}  // namespace

const MemberTable& RegExp::members() {
  static constexpr MemberArray list({
      {"Pattern", {}, [](HostObject& o, Args&) { return Value::string(self(o).pattern_); },
       [](HostObject& o, Args& a) {
         self(o).pattern_ = a.text(0);
         self(o).compiled_.reset();
         return Value();
       }, ArgKind::ComponentText},
      {"IgnoreCase", {}, [](HostObject& o, Args&) { return Value::boolean(self(o).ignoreCase_); },
       [](HostObject& o, Args& a) {
         if (self(o).ignoreCase_ != a.boolean(0)) self(o).compiled_.reset();
         self(o).ignoreCase_ = a.boolean(0);
         return Value();
       }, ArgKind::Bool},
      {"Global", {}, [](HostObject& o, Args&) { return Value::boolean(self(o).global_); },
       [](HostObject& o, Args& a) {
         self(o).global_ = a.boolean(0);
         return Value();
       }, ArgKind::Bool},
      {"Multiline", {}, [](HostObject& o, Args&) { return Value::boolean(self(o).multiline_); },
       [](HostObject& o, Args& a) {
         if (self(o).multiline_ != a.boolean(0)) self(o).compiled_.reset();
         self(o).multiline_ = a.boolean(0);
         return Value();
       }, ArgKind::Bool},
      {"Test", {{ArgKind::ComponentText}}, [](HostObject& o, Args& a) {
         MatchSpans spans;
         return Value::boolean(self(o).compiled().search(a.text(0), 0, spans));
       }},
      {"Execute", {{ArgKind::ComponentText}}, [](HostObject& o, Args& a) { return self(o).execute(a.text(0)); }},
      {"Replace", {{ArgKind::ComponentText}, {ArgKind::Any}}, [](HostObject& o, Args& a) {
         const Value& with = a.any(1);
         if (with.isObject() && !with.isNothing()) return Value::string(self(o).replaceCalling(a.text(0), *with.obj()));
         return Value::string(self(o).replace(a.text(0), ustring(convertArg(with, ArgKind::ComponentText).str())));
       }},
  });
  static constexpr MemberTable table("IRegExp2", list);
  return table;
}

Object* newRegExp() { return new RegExp; }

}  // namespace vbs
