// The inner-text walk follows the rendered-text rules browsers use, on the
// tree of the gumbo HTML parser, with the styles every browser gives the
// elements by default (a page's own style sheets are not applied).
#include "pagetools/html_text.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

#include "interpreter/object_registry.h"
#include "pagetools/html_parse.h"
#include "pagetools/members.h"
#include "vbscript/text.h"

namespace zezo {

namespace {

bool isOneOf(GumboTag tag, std::initializer_list<GumboTag> tags) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Not rendered, so not part of the text.
bool isHidden(const GumboElement& e) {
  // These tags are never rendered as text, so the whole subtree under them is skipped.
  if (isOneOf(e.tag, {GUMBO_TAG_HEAD, GUMBO_TAG_TITLE, GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE, GUMBO_TAG_TEMPLATE,
                      GUMBO_TAG_NOSCRIPT, GUMBO_TAG_IFRAME, GUMBO_TAG_OBJECT, GUMBO_TAG_EMBED, GUMBO_TAG_AUDIO,
                      GUMBO_TAG_VIDEO, GUMBO_TAG_CANVAS, GUMBO_TAG_SELECT, GUMBO_TAG_TEXTAREA, GUMBO_TAG_DATALIST,
                      GUMBO_TAG_METER, GUMBO_TAG_PROGRESS, GUMBO_TAG_SVG, GUMBO_TAG_MATH, GUMBO_TAG_MAP,
                      GUMBO_TAG_BASE, GUMBO_TAG_LINK, GUMBO_TAG_META}))
    return true;
  // The hidden attribute hides the element whatever its value.
  if (gumbo_get_attribute(&e.attributes, "hidden")) return true;
  if (const GumboAttribute* style = gumbo_get_attribute(&e.attributes, "style")) {
    // Whitespace is removed and letters are lowered first, so "Display : NONE" also matches
    // display:none.
    std::string compact;
    for (const char* c = style->value; *c; ++c)
      if (*c != ' ' && *c != '\t' && *c != '\n' && *c != '\r') compact.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*c))));
    if (compact.find("display:none") != std::string::npos) return true;
  }
  return false;
}

// Block elements get one required break at start and end, while P gets two in innerTextOf. BODY
// and HTML are listed too, and their breaks vanish at the text's start and end.
bool isBlock(GumboTag tag) {
  return isOneOf(tag, {GUMBO_TAG_ADDRESS, GUMBO_TAG_ARTICLE, GUMBO_TAG_ASIDE, GUMBO_TAG_BLOCKQUOTE,
                       GUMBO_TAG_CENTER, GUMBO_TAG_DD, GUMBO_TAG_DETAILS, GUMBO_TAG_DIR,
                       GUMBO_TAG_DIV, GUMBO_TAG_DL, GUMBO_TAG_DT, GUMBO_TAG_FIELDSET, GUMBO_TAG_FIGCAPTION,
                       GUMBO_TAG_FIGURE, GUMBO_TAG_FOOTER, GUMBO_TAG_FORM, GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3,
                       GUMBO_TAG_H4, GUMBO_TAG_H5, GUMBO_TAG_H6, GUMBO_TAG_HEADER, GUMBO_TAG_HGROUP, GUMBO_TAG_HR,
                       GUMBO_TAG_LEGEND, GUMBO_TAG_LI, GUMBO_TAG_LISTING, GUMBO_TAG_MAIN, GUMBO_TAG_MENU,
                       GUMBO_TAG_NAV, GUMBO_TAG_OL, GUMBO_TAG_P, GUMBO_TAG_PRE, GUMBO_TAG_SECTION,
                       GUMBO_TAG_SUMMARY, GUMBO_TAG_TABLE, GUMBO_TAG_CAPTION, GUMBO_TAG_UL, GUMBO_TAG_XMP,
                       GUMBO_TAG_PLAINTEXT, GUMBO_TAG_BODY, GUMBO_TAG_HTML});
}

// Inside these elements text keeps its spaces and newlines, and innerTextOf tracks how deep it is
// in them.
bool keepsWhiteSpace(GumboTag tag) {
  return isOneOf(tag, {GUMBO_TAG_PRE, GUMBO_TAG_LISTING, GUMBO_TAG_XMP, GUMBO_TAG_PLAINTEXT});
}

bool isElement(const GumboNode* n, std::initializer_list<GumboTag> tags) {
  return n->type == GUMBO_NODE_ELEMENT && isOneOf(n->v.element.tag, tags);
}

// Only element siblings after node count, so whitespace text between cells is ignored.
bool hasLaterSibling(const GumboNode* node, std::initializer_list<GumboTag> tags) {
  const GumboVector& siblings = node->parent->v.element.children;
  for (unsigned i = node->index_within_parent + 1; i < siblings.length; ++i)
    if (isElement(static_cast<const GumboNode*>(siblings.data[i]), tags)) return true;
  return false;
}

// A row is followed by another of its table when a later row stands in its
// section or a later section holds one.
bool hasLaterRow(const GumboNode* row) {
  if (hasLaterSibling(row, {GUMBO_TAG_TR})) return true;
  const GumboNode* section = row->parent;
  // A row whose parent is not a tbody, thead or tfoot is judged by its sibling rows alone.
  if (!section || !isElement(section, {GUMBO_TAG_TBODY, GUMBO_TAG_THEAD, GUMBO_TAG_TFOOT}) || !section->parent)
    return false;
  const GumboVector& sections = section->parent->v.element.children;
  for (unsigned i = section->index_within_parent + 1; i < sections.length; ++i) {
    const GumboNode* later = static_cast<const GumboNode*>(sections.data[i]);
    if (!isElement(later, {GUMBO_TAG_TBODY, GUMBO_TAG_THEAD, GUMBO_TAG_TFOOT})) continue;
    const GumboVector& rows = later->v.element.children;
    for (unsigned k = 0; k < rows.length; ++k)
      if (isElement(static_cast<const GumboNode*>(rows.data[k]), {GUMBO_TAG_TR})) return true;
  }
  return false;
}

// Builds the text: collapsible white space becomes at most one space, never
// at the start or end of a line; line breaks that blocks require merge into
// the largest request and vanish at the start and end of the text.
class TextBuilder {
 public:
  // Break requests do not add up: a block end asking for 1 and a paragraph start asking for 2 give
  // 2. Any space waiting before them is dropped.
  void requireBreaks(int count) {
    pendingBreaks_ = std::max(pendingBreaks_, count);
    pendingSpace_ = false;
  }
  void collapsible(std::string_view text) {
    for (char c : text) {
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
        // Whitespace only marks a pending space, and never at a line start. The space is written
        // just before the next visible character, so "  a \n b  " gives "a b" and trailing
        // whitespace is not written.
        if (!atLineStart_) pendingSpace_ = true;
        continue;
      }
      // Pending breaks are written only here, just before real content.
      flushBreaks();
      if (pendingSpace_) out_.push_back(' ');
      pendingSpace_ = false;
      out_.push_back(c);
      atLineStart_ = false;
    }
  }
  void preserved(std::string_view text) {
    if (text.empty()) return;
    flushBreaks();
    pendingSpace_ = false;
    // Each newline becomes CR LF, and every other character, tabs and spaces included, is copied.
    for (char c : text) c == '\n' ? newLine() : out_.push_back(c);
    // A preserved run that ends in a newline leaves the builder at a line start, so collapsible
    // whitespace right after it is dropped.
    atLineStart_ = text.back() == '\n';
  }
  // This is used for br: breaks pending before it are written first, then exactly one line end,
  // even at the very start of the text.
  void lineBreak() {
    flushBreaks();
    pendingSpace_ = false;
    newLine();
    atLineStart_ = true;
  }
  // Separates a cell from the next with a tab. Whitespace right after the tab is dropped, as it is
  // at a line start.
  void cellEnd() {
    pendingSpace_ = false;
    flushBreaks();
    out_.push_back('\t');
    atLineStart_ = true;
  }
  std::string take() { return std::move(out_); }

 private:
  void newLine() { out_ += "\r\n"; }
  void flushBreaks() {
    // Breaks requested before any output are dropped, so the text never starts with a block break.
    // Breaks requested after the last content are never flushed.
    if (!out_.empty())
      for (int i = 0; i < pendingBreaks_; ++i) newLine();
    if (pendingBreaks_ > 0) atLineStart_ = true;
    pendingBreaks_ = 0;
  }
  std::string out_;
  int pendingBreaks_ = 0;
  bool pendingSpace_ = false;
  bool atLineStart_ = true;
};

// An element is pushed as a leaving step and then its children in reverse, so the children pop in
// document order before the element's leaving step. Example: <p>a</p><p>b</p> writes a, the two
// paragraph ends and starts merge into 2 breaks, and b flushes them, giving a CR LF CR LF b.
std::string innerTextOf(const GumboNode* root) {
  TextBuilder text;
  // An explicit stack: deeply nested markup must not exhaust the call stack.
  struct Step {
    const GumboNode* node;
    bool leaving;
  };
  std::vector<Step> stack{{root, false}};
  // Above zero while inside pre, listing, xmp or plaintext, at any nesting depth.
  int preservingDepth = 0;
  while (!stack.empty()) {
    const Step step = stack.back();
    stack.pop_back();
    const GumboNode* node = step.node;
    if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_CDATA) {
      preservingDepth > 0 ? text.preserved(node->v.text.text) : text.collapsible(node->v.text.text);
      continue;
    }
    // Comments and the document node add nothing.
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) continue;
    const GumboElement& e = node->v.element;
    const int breaks = e.tag == GUMBO_TAG_P ? 2 : isBlock(e.tag) ? 1 : 0;
    if (step.leaving) {
      if (keepsWhiteSpace(e.tag)) --preservingDepth;
      // A tab follows each cell that has a later cell in its row, so a row's last cell gets none.
      if (isOneOf(e.tag, {GUMBO_TAG_TD, GUMBO_TAG_TH}) && hasLaterSibling(node, {GUMBO_TAG_TD, GUMBO_TAG_TH}))
        text.cellEnd();
      // Every row ends with a line end except the table's last row, whose end is left to the
      // table's block break.
      if (e.tag == GUMBO_TAG_TR && hasLaterRow(node)) text.lineBreak();
      if (breaks) text.requireBreaks(breaks);
      continue;
    }
    // The root is the fragment's container and is walked even if it would count as hidden. Any
    // other hidden element is skipped together with everything inside it.
    if (node != root && isHidden(e)) continue;
    // A br pushes no children and forces a single line end.
    if (e.tag == GUMBO_TAG_BR) {
      text.lineBreak();
      continue;
    }
    if (breaks) text.requireBreaks(breaks);
    if (keepsWhiteSpace(e.tag)) ++preservingDepth;
    stack.push_back({node, true});
    for (unsigned i = e.children.length; i-- > 0;)
      stack.push_back({static_cast<const GumboNode*>(e.children.data[i]), false});
  }
  return text.take();
}

}  // namespace

std::u16string htmlInnerText(std::u16string_view html) {
  // The text is parsed as a fragment placed in a body element and walked from the fragment's root.
  // A failed parse gives an empty string.
  const ParsedHtml parsed(vbs::toUtf8(html), GUMBO_TAG_BODY);
  if (!parsed.root()) return {};
  return vbs::fromUtf8(innerTextOf(parsed.root()));
}

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

}  // namespace

// Exposes htmlInnerText to scripts as HTML2TextDecode, which takes one text argument.
constexpr vbs::MemberArray kHtmlTextMembers({
    {"HTML2TextDecode", {{ArgKind::Text}},
     [](HostObject&, Args& a) { return Value::string(htmlInnerText(a.text(0))); }},
});
constinit const vbs::MemberSet htmlTextMembers = kHtmlTextMembers;

namespace {

ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("Me", kHtmlTextMembers);

}  // namespace

}  // namespace zezo
