/*
 * Builds the read-only objects a regular-expression run hands to script code: a collection of
 * Match objects, each holding its matched text, start and length, plus a SubMatches list of group
 * values. Each class exposes its members through a static table of named lambdas that cast the
 * host object back to its own type. Item and Count index and size the stored vector, and For Each
 * walks a copy of it through ListEnumerator. A Match holds one reference to its SubMatches, taken
 * when it is built and dropped when it is destroyed.
 */
#include "vbscript/regexp_matches.h"

#include "vbscript/errors.h"

namespace vbs {
namespace {

// For Each over a fixed list of values.
class ListEnumerator final : public Enumerator {
 public:
  explicit ListEnumerator(const std::vector<Value>& items) : items_(items) {}
  bool next(Value& out) override {
    // Returns false once every item has been handed out; pos_ moves forward one per call and never
    // resets.
    if (pos_ >= items_.size()) return false;
    out = items_[pos_++];
    return true;
  }

 private:
  std::vector<Value> items_;
  size_t pos_ = 0;
};

const Value& itemAt(const std::vector<Value>& items, int32_t index) {
  // Zero-based and bounds-checked: with two items, Item(1) is the last one and Item(2) or Item(-1)
  // raises errInvalidCall.
  if (index < 0 || static_cast<size_t>(index) >= items.size()) raise(errInvalidCall);
  return items[static_cast<size_t>(index)];
}

}  // namespace

// ---- SubMatches ----

SubMatches::SubMatches(std::vector<Value> groups) : HostObject(members()), groups_(std::move(groups)) {}

std::unique_ptr<Enumerator> SubMatches::enumerate() { return std::make_unique<ListEnumerator>(groups_); }

const MemberTable& SubMatches::members() {
  static constexpr MemberArray list({
      {"Item", {{ArgKind::Int32}}, [](HostObject& self, Args& a) {
         return itemAt(static_cast<SubMatches&>(self).groups_, a.i32(0)); }},
      {"Count", {}, [](HostObject& self, Args&) {
         return Value::long_(static_cast<int32_t>(static_cast<SubMatches&>(self).groups_.size())); }},
  });
  static constexpr MemberTable table("ISubMatches", list, "Item");
  return table;
}

// ---- Match ----

Match::Match(ustring text, int32_t firstIndex, std::vector<Value> groups)
    : HostObject(members()),
      text_(),
      firstIndex_(firstIndex),
      length_(static_cast<int32_t>(text.size())),
      subMatches_(new SubMatches(std::move(groups))) {
  // Assigned here rather than in the initializer list because text_ is declared before length_, so
  // moving text there would leave length_ reading an emptied string.
  text_ = Value::string(std::move(text));
  // Paired with the release in the destructor below.
  subMatches_->addRef();
}

Match::~Match() { subMatches_->release(); }

const MemberTable& Match::members() {
  static constexpr MemberArray list({
      {"Value", {}, [](HostObject& self, Args&) { return static_cast<Match&>(self).text_; }},
      {"FirstIndex", {}, [](HostObject& self, Args&) {
         return Value::long_(static_cast<Match&>(self).firstIndex_); }},
      {"Length", {}, [](HostObject& self, Args&) {
         return Value::long_(static_cast<Match&>(self).length_); }},
      {"SubMatches", {}, [](HostObject& self, Args&) {
         return Value::object(static_cast<Match&>(self).subMatches_); }},
  });
  static constexpr MemberTable table("IMatch2", list, "Value");
  return table;
}

// ---- MatchCollection ----

MatchCollection::MatchCollection(std::vector<Value> matches)
    : HostObject(members()), matches_(std::move(matches)) {}

std::unique_ptr<Enumerator> MatchCollection::enumerate() { return std::make_unique<ListEnumerator>(matches_); }

const MemberTable& MatchCollection::members() {
  static constexpr MemberArray list({
      {"Item", {{ArgKind::Int32}}, [](HostObject& self, Args& a) {
         return itemAt(static_cast<MatchCollection&>(self).matches_, a.i32(0)); }},
      {"Count", {}, [](HostObject& self, Args&) {
         return Value::long_(static_cast<int32_t>(static_cast<MatchCollection&>(self).matches_.size())); }},
  });
  static constexpr MemberTable table("IMatchCollection2", list, "Item");
  return table;
}

}  // namespace vbs
