/*
 * Runs gumbo with an allocator that records each block it hands out, so the parse tree is freed by
 * sweeping that record rather than by walking the tree.
 */
#include "pagetools/html_parse.h"

#include <cstdlib>

namespace zezo {

ParsedHtml::ParsedHtml(std::string_view utf8, GumboTag fragmentContext) {
  GumboOptions options = kGumboDefaultOptions;
  options.allocator = &ParsedHtml::allocate;
  options.deallocator = &ParsedHtml::release;
  // allocate and release get this object back through userdata, so it must stay at one address
  // while gumbo runs, which is why copying is deleted.
  options.userdata = this;
  options.fragment_context = fragmentContext;
  options.max_errors = 0;  // parse errors are not reported: keep none
  output_ = gumbo_parse_with_options(&options, utf8.data(), utf8.size());
}

ParsedHtml::~ParsedHtml() {
  // Frees every block still recorded, the output tree included; the tree is never handed back to
  // gumbo for freeing.
  for (void* block : blocks_) std::free(block);
}

void* ParsedHtml::allocate(void* self, size_t size) {
  void* block = std::malloc(size);
  if (block) static_cast<ParsedHtml*>(self)->blocks_.insert(block);
  return block;
}

void ParsedHtml::release(void* self, void* block) {
  // Erasing before freeing means a block gumbo has already released is not freed a second time by
  // the destructor.
  if (block && static_cast<ParsedHtml*>(self)->blocks_.erase(block)) std::free(block);
}

}  // namespace zezo
