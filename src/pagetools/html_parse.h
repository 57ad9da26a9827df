// An HTML text parsed by gumbo, as browsers parse HTML.
#pragma once

#include <gumbo.h>

#include <string_view>
#include <unordered_set>

namespace zezo {

class ParsedHtml {
 public:
  // A whole document, or with fragmentContext a fragment placed in an
  // element of that kind (GUMBO_TAG_BODY: in a body).
  explicit ParsedHtml(std::string_view utf8, GumboTag fragmentContext = GUMBO_TAG_LAST);
  ~ParsedHtml();
  ParsedHtml(const ParsedHtml&) = delete;
  ParsedHtml& operator=(const ParsedHtml&) = delete;

  // The html element (the parser always builds one); nullptr if parsing failed.
  const GumboNode* root() const { return output_ ? output_->root : nullptr; }

 private:
  // gumbo frees its tree recursively, one call per level, which deeply
  // nested markup turns into a stack overflow. Its allocations are tracked
  // here instead and released in one sweep without walking the tree.
  static void* allocate(void* self, size_t size);
  static void release(void* self, void* block);

  std::unordered_set<void*> blocks_;
  GumboOutput* output_ = nullptr;
};

}  // namespace zezo
