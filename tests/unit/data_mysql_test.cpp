// The parts of "MySql" that need no server: the statement texts, the host
// text with a port, and the script values made of field texts.
#include <gtest/gtest.h>

#include <string>

#include "data/mysql.h"
#include "vbscript/convert.h"

namespace {

using platform::SqlColumn;
using platform::SqlColumnKind;
using vbs::Value;

// Both copy text unit by unit, so they are exact only for ASCII, which is all these cases hold.
std::u16string u16(std::string_view s) { return std::u16string(s.begin(), s.end()); }
std::string narrow(std::u16string_view s) { return std::string(s.begin(), s.end()); }

// The builders put names and values in as given. The search wraps its text in % for LIKE, count
// and select add no quotes, and a limit of 0 is still written. quotedTableName leaves plain and
// dotted names bare but backticks one with a blank. quotedIdentifier doubles a backtick inside the
// name.
TEST(MySqlStatements, TextsAsTheMembersSendThem) {
  struct Case {
    std::u16string statement;
    const char* expected;
  } cases[] = {
      {zezo::insertStatement(u"t", u"a,b", u"1,'x'"), "INSERT INTO t (a,b) VALUES (1,'x')"},
      {zezo::searchStatement(u"t", u"name", u"jo"), "SELECT * FROM t WHERE name LIKE '%jo%'"},
      {zezo::countStatement(u"my table"), "Select count(*) as NumRecords From my table"},
      {zezo::countStatement(zezo::quotedTableName(u"my table")), "Select count(*) as NumRecords From `my table`"},
      {zezo::selectAllStatement(u"t", std::nullopt), "Select * From t"},
      // The limit keeps its trailing blank.
      {zezo::selectAllStatement(u"t", 4), "Select * From t Limit 4 "},
      {zezo::selectAllStatement(zezo::quotedTableName(u"a b"), 0), "Select * From `a b` Limit 0 "},
      {zezo::quotedTableName(u"plain"), "plain"},
      {zezo::quotedTableName(u"db.t"), "db.t"},
      {zezo::quotedTableName(u" lead"), "` lead`"},
      {zezo::quotedIdentifier(u"odd`name"), "`odd``name`"},
      {zezo::quotedIdentifier(u"x"), "`x`"},
  };
  for (const Case& c : cases) EXPECT_EQ(narrow(c.statement), c.expected);
}

// Without a valid port, the whole text is the host and the port is 3306. A valid port is all
// digits with a value from 1 to 65535. A bracketed address loses its brackets only when a port
// follows, and a bare ::1 stays an address.
TEST(MySqlHost, APortAfterAColonIsTaken) {
  struct Case {
    const char* text;
    const char* host;
    unsigned port;
  } cases[] = {
      {"db.example", "db.example", 3306},
      {"127.0.0.1:3307", "127.0.0.1", 3307},
      {"localhost:1", "localhost", 1},
      {"[::1]:3310", "::1", 3310},
      {"::1", "::1", 3306},               // an address, not a port
      {"[::1]", "[::1]", 3306},
      {"host:", "host:", 3306},           // no digits: the text is the host
      {"host:0", "host:0", 3306},
      {"host:65536", "host:65536", 3306},
      {"host:12a", "host:12a", 3306},
      {"", "", 3306},
  };
  for (const Case& c : cases) {
    const zezo::HostAndPort got = zezo::splitHostAndPort(u16(c.text));
    EXPECT_EQ(narrow(got.host), c.host) << c.text;
    EXPECT_EQ(got.port, c.port) << c.text;
  }
}

// Integers that fit a Long stay Long. 2147483648, one past its top, becomes Double, as does the
// largest unsigned 64-bit value, shown with 15 significant digits. Decimal columns with four
// places or fewer become Currency, while six places or 17 integer digits give Double. A zero date,
// month 0, year 0099, 24:00:00 or a negative time stays as its raw String. The .75 second fraction
// does not carry into the next year.
TEST(MySqlValues, EachColumnKindGivesItsSubtype) {
  auto column = [](SqlColumnKind kind, unsigned decimals = 0, bool isUnsigned = false) {
    SqlColumn c;
    c.kind = kind;
    c.decimals = decimals;
    c.isUnsigned = isUnsigned;
    return c;
  };
  struct Case {
    SqlColumn column;
    std::string_view field;
    vbs::VarType type;
    const char* text;  // CStr of the value
  } cases[] = {
      {column(SqlColumnKind::Integer), "-2147483648", vbs::vtLong, "-2147483648"},
      {column(SqlColumnKind::Integer), "2147483648", vbs::vtDouble, "2147483648"},
      {column(SqlColumnKind::Integer, 0, true), "18446744073709551615", vbs::vtDouble, "1.84467440737096E+19"},
      {column(SqlColumnKind::Integer, 0, true), "7", vbs::vtLong, "7"},
      {column(SqlColumnKind::Decimal, 2), "-0.50", vbs::vtCurrency, "-0.5"},
      {column(SqlColumnKind::Decimal, 4), "922337203685476.5807", vbs::vtCurrency, "922337203685476.5807"},
      {column(SqlColumnKind::Decimal, 2), "99999999999999999.99", vbs::vtDouble, "1E+17"},
      {column(SqlColumnKind::Decimal, 0), "12", vbs::vtCurrency, "12"},
      {column(SqlColumnKind::Decimal, 6), "0.000001", vbs::vtDouble, "0.000001"},
      {column(SqlColumnKind::Float), "0.1", vbs::vtSingle, "0.1"},
      {column(SqlColumnKind::Double), "1e300", vbs::vtDouble, "1E+300"},
      {column(SqlColumnKind::Date), "2024-02-29", vbs::vtDate, "2/29/2024"},
      {column(SqlColumnKind::Date), "0000-00-00", vbs::vtString, "0000-00-00"},
      {column(SqlColumnKind::Date), "2024-00-10", vbs::vtString, "2024-00-10"},
      {column(SqlColumnKind::DateTime), "1999-12-31 23:59:59.750000", vbs::vtDate, "12/31/1999 11:59:59 PM"},
      {column(SqlColumnKind::DateTime), "0099-01-01 00:00:00", vbs::vtString, "0099-01-01 00:00:00"},
      {column(SqlColumnKind::Time), "00:00:01", vbs::vtDate, "12:00:01 AM"},
      {column(SqlColumnKind::Time), "24:00:00", vbs::vtString, "24:00:00"},
      {column(SqlColumnKind::Time), "-00:00:01", vbs::vtString, "-00:00:01"},
      {column(SqlColumnKind::Bits), std::string_view("\x01\x00", 2), vbs::vtLong, "256"},  // most significant first
      {column(SqlColumnKind::Text), "12", vbs::vtString, "12"},
      {column(SqlColumnKind::Integer), "not a number", vbs::vtString, "not a number"},
  };
  for (const Case& c : cases) {
    const Value v = zezo::sqlFieldValue(c.column, c.field);
    EXPECT_EQ(v.type(), c.type) << c.field;
    EXPECT_EQ(narrow(vbs::toString(v)), c.text) << c.field;
  }
  // A NULL field gives Null for a number column and a text column alike.
  EXPECT_TRUE(zezo::sqlFieldValue(column(SqlColumnKind::Integer), std::nullopt).isNull());
  EXPECT_TRUE(zezo::sqlFieldValue(column(SqlColumnKind::Text), std::nullopt).isNull());
}

}  // namespace
