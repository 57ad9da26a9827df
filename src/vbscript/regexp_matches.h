// The read-only results of RegExp.Execute: the Matches collection, each
// Match, and a Match's SubMatches.
#pragma once

#include <vector>

#include "vbscript/binder.h"

namespace vbs {

// SubMatches: the text of each capturing group, Empty for a group that did
// not take part in the match.
class SubMatches final : public HostObject {
 public:
  explicit SubMatches(std::vector<Value> groups);
  std::unique_ptr<Enumerator> enumerate() override;
  const std::vector<Value>& groups() const { return groups_; }

 private:
  static const MemberTable& members();
  std::vector<Value> groups_;
};

class Match final : public HostObject {
 public:
  Match(ustring text, int32_t firstIndex, std::vector<Value> groups);
  ~Match() override;

 private:
  static const MemberTable& members();
  Value text_;
  int32_t firstIndex_;
  int32_t length_;
  SubMatches* subMatches_;  // holds one reference
};

class MatchCollection final : public HostObject {
 public:
  explicit MatchCollection(std::vector<Value> matches);
  std::unique_ptr<Enumerator> enumerate() override;

 private:
  static const MemberTable& members();
  std::vector<Value> matches_;  // Match objects
};

}  // namespace vbs
