// What Include makes of a file's text, and where its paths lead.
#include <gtest/gtest.h>

#include <cstdlib>

#include "interpreter/nested_pages.h"
#include "vbscript/text.h"

namespace {

TEST(NestedCode, TagsRemovedEmptyLinesDropped) {
  struct Case {
    std::u16string file, code;
  } cases[] = {
      {u"", u""},
      {u"x = 1", u"\r\nx = 1"},
      {u"<?qj\r\nx = 1\r\n?>\r\n", u"\r\nx = 1"},
      {u"<?qjs\r\n\r\ny = 2\r\nqj?>", u"\r\ny = 2"},
      {u"<qjscript>a = 1</qjscript>", u"\r\na = 1"},
      // only the small-letter forms are removed, and not the kvt or inline tags
      {u"<?QJ\r\n<?kvt\r\n<% x %>", u"\r\n<?QJ\r\n<?kvt\r\n<% x %>"},
      // "<?qjs" goes before "<?qj", so no stray "s" is left behind
      {u"<?qjsx = 1", u"\r\nx = 1"},
      // CR LF, a lone CR and a lone LF each end a line
      {u"a\rb\nc\r\n", u"\r\na\r\nb\r\nc"},
      {u"<?qj\nx = 1\n\ny = 2\n?>\n", u"\r\nx = 1\r\ny = 2"},
      // removal is done tag by tag in order: pieces joined by an earlier
      // removal can form a later tag, which is removed as well
      {u"<?q<qjscript>j x", u"\r\n x"},
      {u"?<?qj>", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(zezo::CodeFromIncludedText(c.file), c.code) << vbs::toUtf8(c.file);
}

TEST(NestedCode, PathsResolveAgainstThePageFolder) {
  setenv("PATH_TRANSLATED", "/srv/site/pages/index.qjs", 1);
  EXPECT_EQ(zezo::ResolveNestedPath(u"lib.qjs"), u"/srv/site/pages/lib.qjs");
  EXPECT_EQ(zezo::ResolveNestedPath(u"inc\\lib.qjs"), u"/srv/site/pages/inc/lib.qjs");
  EXPECT_EQ(zezo::ResolveNestedPath(u"/lib/x.txt"), u"/lib/x.txt");
  EXPECT_EQ(zezo::ResolveNestedPath(u"\\\\server\\share"), u"//server/share");
  // a drive form means nothing here: it is relative like any other
  EXPECT_EQ(zezo::ResolveNestedPath(u"D:\\lib\\x.txt"), u"/srv/site/pages/D:/lib/x.txt");
  setenv("PATH_TRANSLATED", "C:\\site\\index.qjs", 1);
  EXPECT_EQ(zezo::ResolveNestedPath(u"lib.qjs"), u"C:/site/lib.qjs");
  unsetenv("PATH_TRANSLATED");
  EXPECT_EQ(zezo::ResolveNestedPath(u"lib.qjs"), u"lib.qjs");
}

}  // namespace
