// Session records: what Add writes must assign exactly the stored value when
// GetData runs it, whatever the value holds; names that are not plain script
// names are refused; ids map to usable file names.
#include <gtest/gtest.h>

#include "interpreter/nested_pages.h"
#include "interpreter/session.h"
#include "vbscript/engine.h"
#include "vbscript/text.h"

namespace {

TEST(SessionRecord, RunningTheRecordAssignsTheValue) {
  const std::u16string values[] = {
      u"",
      u"plain",
      u"\"",
      u"a \"quoted\" word",
      u"\" : Echo \"injected",
      u"x\" & CreateObject(\"WScript.Shell\") & \"",
      u"line\r\nbreak",
      u"cr\ronly",
      u"lf\nonly",
      u"\n\r\r\n\n",
      u"?>",
      u"<?qj Echo 1 ?>",
      u"<?qjs",
      u"qj?>",
      u"<qjscript>x</qjscript>",
      u"<% Echo 1 %>",
      u"<</<q<?" "?>>",
      u"'not a comment",
      u"tab\tand \u00e1rv\u00edzt\u0171r\u0151",
  };
  for (const std::u16string& value : values) {
    std::u16string line = zezo::SessionRecord(u"v", value);
    // As GetData reads it: region tags removed, lines split at CR / CR LF.
    std::u16string code = zezo::CodeFromIncludedText(line + u"\r\n");
    vbs::Engine engine;
    ASSERT_TRUE(engine.executeStatement(code)) << vbs::toUtf8(line);
    vbs::Value v = engine.evaluate(u"v");
    ASSERT_TRUE(v.isString()) << vbs::toUtf8(line);
    EXPECT_EQ(v.str(), value) << vbs::toUtf8(line);
  }
}

TEST(SessionRecord, PlainValuesKeepTheFileFormat) {
  EXPECT_EQ(zezo::SessionRecord(u"item", u"book"), u"item=\"book\"");
  EXPECT_EQ(zezo::SessionRecord(u"q", u"say \"hi\""), u"q=\"say \"\"hi\"\"\"");
  EXPECT_EQ(zezo::SessionRecord(u"t", u"a\r\nb\rc\nd"), u"t=\"a\" & vbCrLf & \"b\" & vbCr & \"c\" & vbLf & \"d\"");
}

TEST(SessionRecord, ValidScriptNames) {
  struct Case {
    std::u16string name;
    bool valid;
  } cases[] = {
      {u"x", true},          {u"item_2", true},   {u"Cart", true},       {u"endx", true},
      {u"", false},          {u"2x", false},      {u"_x", false},        {u"a b", false},
      {u"a-b", false},       {u"x=1", false},     {u"[x]", false},       {u"\u00e1", false},
      {u"If", false},        {u"END", false},     {u"rem", false},       {u"Empty", false},
      {u"Nothing", false},   {u"me", false},      {u"x:y", false},       {u"x\r\ny", false},
      {u"Stop", false},      {u"wend", false},    {u"Preserve", false},  {u"debug", true},
      {u"Integer", true},    {u"property", true}, {u"get", true},        {u"Error", true},
      {std::u16string(255, u'a'), true},          {std::u16string(256, u'a'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(zezo::IsValidScriptName(c.name), c.valid) << vbs::toUtf8(c.name);
}

// Words that only look like keywords are valid names, so their records must
// run as assignments; reserved words are refused before anything is written.
TEST(SessionRecord, NamesThatAreNotReservedAssignThroughTheirRecord) {
  const std::u16string_view words[] = {
      u"Debug", u"Integer", u"As",  u"Type",    u"EndIf",   u"Property", u"Get",      u"Let",    u"GoTo",
      u"Step",  u"Error",   u"Erase", u"Default", u"Explicit", u"Optional", u"Static",
  };
  for (std::u16string_view word : words) {
    ASSERT_TRUE(zezo::IsValidScriptName(word)) << vbs::toUtf8(word);
    std::u16string code = zezo::CodeFromIncludedText(zezo::SessionRecord(word, u"kept") + u"\r\n");
    vbs::Engine engine;
    ASSERT_TRUE(engine.executeStatement(code)) << vbs::toUtf8(word);
    vbs::Value v = engine.evaluate(word);
    ASSERT_TRUE(v.isString()) << vbs::toUtf8(word);
    EXPECT_EQ(v.str(), u"kept") << vbs::toUtf8(word);
  }
}

TEST(SessionRecord, FileNamesOfIds) {
  EXPECT_EQ(zezo::SessionFileParts("YWJj"), std::vector<std::string>{"YWJj.tmp"});
  EXPECT_EQ(zezo::SessionFileParts("a/b+/"), std::vector<std::string>{"a_b+_.tmp"});
  // Too long for one name: folders of 200 characters, the rest is the file.
  std::string id(450, 'Q');
  id[199] = '/';
  auto parts = zezo::SessionFileParts(id);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0], std::string(199, 'Q') + "_");
  EXPECT_EQ(parts[1], std::string(200, 'Q'));
  EXPECT_EQ(parts[2], std::string(50, 'Q') + ".tmp");
  EXPECT_EQ(zezo::SessionFileParts(std::string(200, 'Q')).size(), 1u);
}

}  // namespace
