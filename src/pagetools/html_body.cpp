/*
 * Extracts the inner HTML of a document's body. The text is parsed with Gumbo, the body is found
 * among the root's children, and those children are written back out as HTML. The writer walks the
 * tree with an explicit stack and restores tag and attribute names, including SVG mixed case and
 * namespace prefixes. It escapes ordinary text and attribute values, copies raw-text content
 * unchanged, and gives void elements no closing tag.
 */
#include "pagetools/html_body.h"

#include <cctype>
#include <string>
#include <vector>

#include "pagetools/html_parse.h"

namespace zezo {

namespace {

// Void elements get no child walk and no closing tag; this is checked only for HTML-namespace
// elements.
bool isVoid(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_AREA: case GUMBO_TAG_BASE: case GUMBO_TAG_BASEFONT: case GUMBO_TAG_BGSOUND:
    case GUMBO_TAG_BR: case GUMBO_TAG_COL: case GUMBO_TAG_EMBED: case GUMBO_TAG_FRAME:
    case GUMBO_TAG_HR: case GUMBO_TAG_IMG: case GUMBO_TAG_INPUT: case GUMBO_TAG_KEYGEN:
    case GUMBO_TAG_LINK: case GUMBO_TAG_META: case GUMBO_TAG_PARAM: case GUMBO_TAG_SOURCE:
    case GUMBO_TAG_TRACK: case GUMBO_TAG_WBR:
      return true;
    default:
      return false;
  }
}

// Elements whose text is written as it stands (scripts run, so noscript too).
bool holdsRawText(const GumboNode* parent) {
  // The parent decides, since a text node carries no tag. A style element outside the HTML
  // namespace, as in SVG, gets escaped text.
  if (!parent || parent->type != GUMBO_NODE_ELEMENT || parent->v.element.tag_namespace != GUMBO_NAMESPACE_HTML)
    return false;
  switch (parent->v.element.tag) {
    case GUMBO_TAG_STYLE: case GUMBO_TAG_SCRIPT: case GUMBO_TAG_XMP: case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_NOEMBED: case GUMBO_TAG_NOFRAMES: case GUMBO_TAG_PLAINTEXT: case GUMBO_TAG_NOSCRIPT:
      return true;
    default:
      return false;
  }
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string tagName(const GumboElement& e) {
  // Known HTML tags use the normalized name. Unknown or foreign tags take their name from the
  // source text, which gumbo_tag_from_original_text narrows to the bare name.
  if (e.tag_namespace == GUMBO_NAMESPACE_HTML && e.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(e.tag);
  std::string name;
  if (e.original_tag.length > 0) {
    GumboStringPiece piece = e.original_tag;
    gumbo_tag_from_original_text(&piece);
    name = lower(std::string_view(piece.data, piece.length));
  } else {
    name = gumbo_normalized_tagname(e.tag);
  }
  // SVG names, lower-cased above, get their mixed case back, so "foreignobject" becomes
  // "foreignObject"; names Gumbo does not list stay lower-case.
  if (e.tag_namespace == GUMBO_NAMESPACE_SVG) {
    GumboStringPiece piece{name.data(), name.size()};
    if (const char* mixedCase = gumbo_normalize_svg_tagname(&piece)) name = mixedCase;
  }
  return name;
}

std::string attributeName(const GumboAttribute& a) {
  std::string name = a.name;
  // A name that already holds a prefix is kept; otherwise the namespace supplies one. For example,
  // href in the XLink namespace becomes "xlink:href", while a bare xmlns stays "xmlns".
  if (name.find(':') != std::string::npos) return name;
  switch (a.attr_namespace) {
    case GUMBO_ATTR_NAMESPACE_XLINK: return "xlink:" + name;
    case GUMBO_ATTR_NAMESPACE_XML: return "xml:" + name;
    case GUMBO_ATTR_NAMESPACE_XMLNS: return name == "xmlns" ? name : "xmlns:" + name;
    default: return name;
  }
}

// Text is UTF-8, so a no-break space is the byte pair C2 A0 and becomes "&nbsp;". A lone C2 byte
// is copied, and the byte after it is handled on the next pass.
void escape(std::string& out, const char* text, bool inAttribute) {
  for (const char* c = text; *c; ++c) {
    switch (*c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      // Quotes are escaped only inside attribute values, which openTag always wraps in double
      // quotes.
      case '"':
        if (inAttribute) out += "&quot;";
        else out.push_back('"');
        break;
      case '\xC2':
        if (c[1] == '\xA0') {  // no-break space
          out += "&nbsp;";
          ++c;
          break;
        }
        out.push_back(*c);
        break;
      default: out.push_back(*c);
    }
  }
}

void openTag(std::string& out, const GumboElement& e) {
  out.push_back('<');
  out += tagName(e);
  for (unsigned i = 0; i < e.attributes.length; ++i) {
    const auto* a = static_cast<const GumboAttribute*>(e.attributes.data[i]);
    out.push_back(' ');
    out += attributeName(*a);
    out += "=\"";
    escape(out, a->value, true);
    out.push_back('"');
  }
  out.push_back('>');
}

bool isElementNode(const GumboNode* n) { return n->type == GUMBO_NODE_ELEMENT || n->type == GUMBO_NODE_TEMPLATE; }

// Writes the children of root; an explicit stack, so that deeply nested
// markup cannot exhaust the call stack.
std::string serializeChildren(const GumboNode* root) {
  std::string out;
  struct Step {
    const GumboNode* node;
    unsigned next;
  };
  // Each entry holds an element and the index of its next child. The root entry writes only its
  // children, never its own tags.
  std::vector<Step> stack{{root, 0}};
  while (!stack.empty()) {
    Step& top = stack.back();
    const GumboVector& children = top.node->v.element.children;
    // Once all children are written the element is closed, except the root (the body itself),
    // whose tags are not part of the result.
    if (top.next == children.length) {
      if (stack.size() > 1) {
        out += "</";
        out += tagName(top.node->v.element);
        out.push_back('>');
      }
      stack.pop_back();
      continue;
    }
    // The index is advanced before any push_back, and top is not used after a push, because a push
    // may reallocate the stack.
    const auto* child = static_cast<const GumboNode*>(children.data[top.next++]);
    switch (child->type) {
      case GUMBO_NODE_ELEMENT:
      case GUMBO_NODE_TEMPLATE:
        openTag(out, child->v.element);
        if (!(child->v.element.tag_namespace == GUMBO_NAMESPACE_HTML && isVoid(child->v.element.tag)))
          stack.push_back({child, 0});
        break;
      case GUMBO_NODE_TEXT:
      case GUMBO_NODE_WHITESPACE:
        // Content of script, style and similar elements is copied byte for byte, so "a<b" inside a
        // script stays "a<b".
        if (holdsRawText(top.node)) out += child->v.text.text;
        else escape(out, child->v.text.text, false);
        break;
      case GUMBO_NODE_CDATA:
        out += "<![CDATA[";
        out += child->v.text.text;
        out += "]]>";
        break;
      case GUMBO_NODE_COMMENT:
        out += "<!--";
        out += child->v.text.text;
        out += "-->";
        break;
      // Document nodes and any other kinds write nothing.
      default:
        break;
    }
  }
  return out;
}

// Returns the first matching element child only, skipping text and comments.
const GumboNode* childElement(const GumboNode* parent, GumboTag tag) {
  const GumboVector& children = parent->v.element.children;
  for (unsigned i = 0; i < children.length; ++i) {
    const auto* n = static_cast<const GumboNode*>(children.data[i]);
    if (isElementNode(n) && n->v.element.tag == tag) return n;
  }
  return nullptr;
}

}  // namespace

std::string bodyInnerHtml(std::string_view utf8Document) {
  const ParsedHtml parsed(utf8Document);
  // Parsing that gave no root yields an empty result.
  if (!parsed.root()) return {};
  // The parser always builds an html element holding head and body (or a
  // frameset, which has no body).
  const GumboNode* body = childElement(parsed.root(), GUMBO_TAG_BODY);
  return body ? serializeChildren(body) : std::string();
}

}  // namespace zezo
