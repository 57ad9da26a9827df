// The "MySql" object (class MySql). No member lets an error reach the
// script: each turns it into its result (the error text "number
// description", "" or Empty, as the member documents). The client library
// is loaded by the first member that needs a connection.
#include "data/mysql.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "interpreter/configuration.h"
#include "interpreter/process.h"
#include "platform/codepage.h"
#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace zezo {

MySqlState& mySqlState() { return moduleState<MySqlState>(); }

std::u16string quotedTableName(std::u16string_view table) {
  if (table.find(u' ') == std::u16string_view::npos) return std::u16string(table);
  std::u16string quoted = u"`";
  quoted.append(table).append(u"`");
  return quoted;
}

std::u16string quotedIdentifier(std::u16string_view name) {
  std::u16string quoted = u"`";
  for (char16_t c : name) {
    if (c == u'`') quoted += u'`';
    quoted += c;
  }
  quoted += u'`';
  return quoted;
}

std::u16string insertStatement(std::u16string_view table, std::u16string_view columns,
                               std::u16string_view values) {
  std::u16string s = u"INSERT INTO ";
  s.append(table).append(u" (").append(columns).append(u") VALUES (").append(values).append(u")");
  return s;
}

std::u16string searchStatement(std::u16string_view table, std::u16string_view column,
                               std::u16string_view escapedText) {
  std::u16string s = u"SELECT * FROM ";
  s.append(table).append(u" WHERE ").append(column).append(u" LIKE '%").append(escapedText).append(u"%'");
  return s;
}

std::u16string countStatement(std::u16string_view table) {
  std::u16string s = u"Select count(*) as NumRecords From ";
  s.append(table);
  return s;
}

std::u16string selectAllStatement(std::u16string_view table, std::optional<int> limit) {
  std::u16string s = u"Select * From ";
  s.append(table);
  if (limit) s.append(u" Limit ").append(vbs::formatInteger(*limit)).append(u" ");
  return s;
}

HostAndPort splitHostAndPort(std::u16string_view text) {
  auto portOf = [](std::u16string_view digits) -> std::optional<unsigned> {
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    unsigned port = 0;
    for (char16_t c : digits) {
      if (c < u'0' || c > u'9') return std::nullopt;
      port = port * 10 + (c - u'0');
    }
    if (port == 0 || port > 65535) return std::nullopt;
    return port;
  };
  if (!text.empty() && text.front() == u'[') {
    const size_t close = text.find(u']');
    if (close != std::u16string_view::npos && close + 1 < text.size() && text[close + 1] == u':')
      if (auto port = portOf(text.substr(close + 2))) return {std::u16string(text.substr(1, close - 1)), *port};
    return {std::u16string(text), 3306};
  }
  const size_t colon = text.find(u':');
  // More than one colon: an IPv6 address without a port.
  if (colon != std::u16string_view::npos && text.find(u':', colon + 1) == std::u16string_view::npos)
    if (auto port = portOf(text.substr(colon + 1))) return {std::u16string(text.substr(0, colon)), *port};
  return {std::u16string(text), 3306};
}

// ---- field values ----

namespace {

using platform::SqlColumnKind;
using vbs::Value;

// The number the whole text spells (server texts use "." and no groups).
template <class T>
std::optional<T> parseAll(std::string_view text) {
  T n{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

Value wholeNumber(double asDouble, int64_t whole, bool exact) {
  if (exact && whole >= std::numeric_limits<int32_t>::min() && whole <= std::numeric_limits<int32_t>::max())
    return Value::long_(static_cast<int32_t>(whole));
  return Value::dbl(asDouble);
}

std::optional<Value> integerValue(const platform::SqlColumn& column, std::string_view text) {
  if (column.isUnsigned) {
    auto n = parseAll<uint64_t>(text);
    if (!n) return std::nullopt;
    return wholeNumber(static_cast<double>(*n), static_cast<int64_t>(*n & 0x7fffffff), *n <= 0x7fffffff);
  }
  auto n = parseAll<int64_t>(text);
  if (!n) return std::nullopt;
  return wholeNumber(static_cast<double>(*n), *n, true);
}

// A DECIMAL with at most 4 digits after the point is exact as Currency
// (scaled by 10 000) while it fits; wider ones become Double.
std::optional<Value> decimalValue(const platform::SqlColumn& column, std::string_view text) {
  if (column.decimals <= 4) {
    std::string_view digits = text;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    const size_t point = digits.find('.');
    std::string_view whole = digits.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
    auto w = whole.empty() ? std::optional<int64_t>(0) : parseAll<int64_t>(whole);
    auto f = fraction.empty() ? std::optional<int64_t>(0) : parseAll<int64_t>(fraction);
    if (w && f && fraction.size() <= 4 && *w <= std::numeric_limits<int64_t>::max() / 10000 - 1) {
      int64_t scaled = *f;
      for (size_t i = fraction.size(); i < 4; ++i) scaled *= 10;
      scaled += *w * 10000;
      return Value::currency(negative ? -scaled : scaled);
    }
  }
  auto d = parseAll<double>(text);
  if (!d) return std::nullopt;
  return Value::dbl(*d);
}

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS[.ffffff]" or "HH:MM:SS" as a Date;
// none for the zero date and anything a Date cannot hold (fractions of a
// second are dropped).
std::optional<Value> dateValue(SqlColumnKind kind, std::string_view text) {
  auto number = [&](size_t at, size_t length) -> std::optional<int> {
    if (at + length > text.size()) return std::nullopt;
    return parseAll<int>(text.substr(at, length));
  };
  int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
  size_t timeAt = 0;
  if (kind != SqlColumnKind::Time) {
    auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
    if (!y || !m || !d || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (*y < 100 || *m < 1 || *m > 12 || *d < 1 || *d > 31) return std::nullopt;
    year = *y, month = *m, day = *d;
    if (kind == SqlColumnKind::Date) {
      if (text.size() != 10) return std::nullopt;
      return Value::date(vbs::makeDate(year, month, day).value_or(0));
    }
    if (text.size() < 19 || text[10] != ' ') return std::nullopt;
    timeAt = 11;
  }
  auto h = number(timeAt, 2), mi = number(timeAt + 3, 2), s = number(timeAt + 6, 2);
  if (!h || !mi || !s || text[timeAt + 2] != ':' || text[timeAt + 5] != ':') return std::nullopt;
  const size_t end = timeAt + 8;
  if (end < text.size() && text[end] != '.') return std::nullopt;
  if (*h < 0 || *h > 23 || *mi < 0 || *mi > 59 || *s < 0 || *s > 59) return std::nullopt;
  hour = *h, minute = *mi, second = *s;
  auto serial = vbs::makeDate(year, month, day, hour, minute, second);
  if (!serial) return std::nullopt;
  return Value::date(*serial);
}

Value bitsValue(std::string_view bytes) {
  uint64_t n = 0;
  for (unsigned char b : bytes) n = (n << 8) | b;
  return wholeNumber(static_cast<double>(n), static_cast<int64_t>(n & 0x7fffffff), n <= 0x7fffffff);
}

}  // namespace

Value sqlFieldValue(const platform::SqlColumn& column, std::optional<std::string_view> field) {
  if (!field) return Value::null();
  std::optional<Value> value;
  switch (column.kind) {
    case SqlColumnKind::Integer: value = integerValue(column, *field); break;
    case SqlColumnKind::Decimal: value = decimalValue(column, *field); break;
    case SqlColumnKind::Float:
      if (auto f = parseAll<float>(*field)) value = Value::single(*f);
      break;
    case SqlColumnKind::Double:
      if (auto d = parseAll<double>(*field)) value = Value::dbl(*d);
      break;
    case SqlColumnKind::Date:
    case SqlColumnKind::DateTime:
    case SqlColumnKind::Time: value = dateValue(column.kind, *field); break;
    case SqlColumnKind::Bits: return bitsValue(*field);
    case SqlColumnKind::Text: break;
  }
  // Text, and whatever does not read as its column's kind (a zero date,
  // a time beyond a day), keeps the server's text.
  return value ? *value : Value::string(platform::CodePage::active().decode(*field));
}

// ---- members ----

namespace {

using platform::SqlConnection;
using platform::SqlError;
using platform::SqlResult;
using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;

std::string bytesOf(std::u16string_view text) { return platform::CodePage::active().encode(text); }
std::u16string textOf(std::string_view bytes) { return platform::CodePage::active().decode(bytes); }

// "number description": the form every member reports a failure in.
std::u16string errorText(int64_t number, std::u16string_view description) {
  std::u16string text = vbs::formatInteger(number);
  text += u' ';
  text.append(description);
  return text;
}
std::u16string errorText(const SqlError& e) { return errorText(e.number, textOf(e.message)); }
std::u16string errorText(const vbs::ScriptError& e) {
  return errorText(e.number, e.description.empty() ? vbs::standardMessage(e.number) : e.description);
}

std::u16string trimBlanks(std::u16string_view s) {
  size_t first = s.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) return {};
  size_t last = s.find_last_not_of(u' ');
  return std::u16string(s.substr(first, last - first + 1));
}

// Runs body; an error of the library, the server or a step of the member
// comes back as its error text.
template <class Body>
std::optional<std::u16string> failureOf(Body&& body) {
  try {
    body();
    return std::nullopt;
  } catch (const SqlError& e) {
    return errorText(e);
  } catch (const vbs::ScriptError& e) {
    return errorText(e);
  }
}

SqlConnection& connection() {
  MySqlState& state = mySqlState();
  if (!state.connection) vbs::raise(vbs::errObjectVarNotSet);
  return *state.connection;
}

platform::SqlServer serverSettings(const MySqlState& state, std::optional<std::u16string_view> database) {
  const HostAndPort where = splitHostAndPort(state.host);
  platform::SqlServer server;
  server.host = bytesOf(where.host);
  server.port = where.port;
  server.user = bytesOf(state.userName);
  server.password = bytesOf(state.password);
  if (database) server.database = bytesOf(*database);
  server.characterSet = platform::sqlCharacterSetOf(platform::CodePage::active().id());
  // The script timeout in whole seconds, rounded up (the library counts
  // seconds); a timeout that sets no limit gives the default of 10.
  const double timeout = std::ceil(configuration().timeoutValue);
  server.timeoutSeconds = timeout <= 0 ? 10u : timeout > 86400 ? 86400u : static_cast<unsigned>(timeout);
  return server;
}

std::unique_ptr<SqlResult> execute(std::u16string_view statement) {
  return connection().execute(bytesOf(statement));
}

// The result's current row must exist and have the column.
Value fieldAt(const SqlResult& result, int64_t index) {
  if (result.atEnd() || index < 0 || index >= static_cast<int64_t>(result.columnCount()))
    vbs::raise(vbs::errSubscript);
  const size_t i = static_cast<size_t>(index);
  return sqlFieldValue(result.column(i), result.field(i));
}

// Appends what `&` makes of field index of the current row (Null adds
// nothing). Text columns are decoded straight into out: joined results of
// many rows pass through here.
void appendFieldText(std::u16string& out, const SqlResult& result, size_t index) {
  const std::optional<std::string_view> field = result.field(index);
  if (!field) return;
  const platform::SqlColumn& column = result.column(index);
  if (column.kind == SqlColumnKind::Text) {
    platform::CodePage::active().decodeAppend(*field, out);
    return;
  }
  out += vbs::toConcatString(sqlFieldValue(column, field));
}

// Reads column index of every row, joined by ","; stops at the first error
// and keeps what it had. A comma goes before a value only when something was
// gathered already, so Null and empty values at the start leave no trace.
std::u16string joinColumn(SqlResult* result, int64_t index, bool inApostrophes) {
  std::u16string out;
  if (!result || index < 0 || index >= static_cast<int64_t>(result->columnCount())) return out;
  try {
    while (!result->atEnd()) {
      if (!out.empty()) out += u',';
      if (inApostrophes) out += u'\'';
      appendFieldText(out, *result, static_cast<size_t>(index));
      if (inApostrophes) out += u'\'';
      result->moveNext();
    }
  } catch (const SqlError&) {
  }
  return out;
}

// Runs statement and joins column index of its rows; "" when it fails.
std::u16string joinedRows(std::u16string_view statement, int64_t index, bool inApostrophes, bool pump) {
  std::unique_ptr<SqlResult> result;
  auto failed = failureOf([&] { result = execute(statement); });
  if (pump) PumpEvents();
  if (failed) return {};
  return joinColumn(result.get(), index, inApostrophes);
}

// The value of the column named NumRecords in the first row as a number;
// 0 when the count cannot be read.
double recordCount(std::u16string_view table) {
  double count = 0;
  failureOf([&] {
    auto result = execute(countStatement(quotedTableName(table)));
    if (!result || result->atEnd()) return;
    for (size_t i = 0; i < result->columnCount(); ++i)
      if (vbs::foldName(textOf(result->column(i).name)) == u"numrecords")
        count = vbs::toDouble(sqlFieldValue(result->column(i), result->field(i)));
  });
  return count;
}

// The first rows of a table: at most 4 when it has more (a column count or
// the headers need no more).
std::unique_ptr<SqlResult> firstRows(std::u16string_view table) {
  const double count = recordCount(table);
  return execute(selectAllStatement(quotedTableName(table), count <= 4 ? std::nullopt : std::optional<int>(4)));
}

std::u16string connectMember(Args& a) {
  MySqlState& state = mySqlState();
  state.host = a.text(0);
  state.userName = a.text(1);
  state.password = a.text(2);
  state.database = a.text(3);
  if (trimBlanks(state.database).empty()) return u"You must select a Database.";
  bool opened = false;
  auto failed = failureOf([&] {
    auto fresh = std::make_unique<SqlConnection>();
    state.connection = std::move(fresh);  // the previous connection closes here
    opened = state.connection->open(serverSettings(state, state.database));
  });
  if (failed) return *failed;
  if (!opened) return u"Unable to establish the connection. Check your settings and try again.";
  return u"Success!";
}

std::u16string newDbMember(Args& a) {
  const MySqlState& state = mySqlState();
  const std::u16string name = trimBlanks(a.textView(0));
  std::u16string answer;
  auto failed = failureOf([&] {
    SqlConnection server;
    if (!server.open(serverSettings(state, std::nullopt))) {
      answer = u"Cannot establish a connection to the Server. Check your Host and login credentials.";
      return;
    }
    if (name.empty()) return;
    answer = u"Success!";  // also when the server refuses to create it
    std::u16string statement = u"CREATE DATABASE ";
    statement += quotedIdentifier(name);
    server.execute(bytesOf(statement));
  });
  if (failed && answer.empty())
    return u"Cannot establish a connection to the Server. Check your Host and login credentials.";
  return answer;
}

Value executeMember(Args& a) {
  Value value;
  failureOf([&] {
    auto result = execute(a.textView(0));
    if (result) value = fieldAt(*result, 0);
  });
  return value;
}

std::u16string addItemMember(Args& a) {
  auto failed = failureOf([&] { execute(insertStatement(a.textView(0), a.textView(1), a.textView(2))); });
  return failed ? *failed : u"Success!";
}

std::u16string searchMember(Args& a) {
  std::u16string statement;
  auto failed = failureOf([&] {
    const std::u16string escaped = textOf(connection().escape(bytesOf(a.textView(2))));
    statement = searchStatement(a.textView(0), a.textView(1), escaped);
  });
  if (failed) return {};
  return joinedRows(statement, static_cast<int64_t>(a.i16(3)) - 1, false, false);
}

Value getRowsMember(Args& a) {
  Value count;
  auto failed = failureOf([&] {
    auto result = execute(countStatement(a.textView(0)));
    if (!result) vbs::raise(vbs::errSubscript);
    count = fieldAt(*result, 0);
  });
  return failed ? Value::string(*failed) : count;
}

std::u16string getColsMember(Args& a) {
  std::u16string out;
  failureOf([&] {
    auto result = firstRows(a.textView(0));
    if (result) out = vbs::formatInteger(static_cast<int64_t>(result->columnCount()));
  });
  return out;
}

std::u16string getHeadersMember(Args& a) {
  std::u16string out;
  failureOf([&] {
    auto result = firstRows(a.textView(0));
    if (!result) return;
    for (size_t i = 0; i < result->columnCount(); ++i) {
      if (!out.empty()) out += u',';
      out.append(u"'").append(textOf(result->column(i).name)).append(u"'");
    }
  });
  return out;
}

std::u16string getDataPosMember(Args& a) {
  const std::u16string_view table = a.textView(0);
  const int64_t column = static_cast<int64_t>(a.i16(1)) - 1;
  const int64_t row = static_cast<int64_t>(a.i16(2)) - 1;
  // The row limit comes from the table name as given; more rows than a
  // 16-bit count, or a count that cannot be read, make it 0.
  int limit = 0;
  failureOf([&] {
    auto result = execute(countStatement(table));
    if (!result) return;
    const double n = vbs::toDouble(fieldAt(*result, 0));
    if (n >= 0 && n <= std::numeric_limits<int16_t>::max()) limit = static_cast<int>(n);
  });
  std::optional<std::u16string> failed;
  double count = 0;
  failed = failureOf([&] {
    auto result = execute(countStatement(quotedTableName(table)));
    if (result && !result->atEnd()) count = vbs::toDouble(fieldAt(*result, 0));
  });
  std::u16string text;
  auto read = failureOf([&] {
    const std::optional<int> rows = count <= limit ? std::nullopt : std::optional<int>(limit);
    auto result = execute(selectAllStatement(quotedTableName(table), rows));
    if (!result || row < 0) vbs::raise(vbs::errSubscript);
    for (int64_t i = 0; i < row && !result->atEnd(); ++i) result->moveNext();
    text = vbs::toConcatString(fieldAt(*result, column));
  });
  if (read) failed = read;
  return failed ? *failed : text;
}

// A value of the connection; before any Connect, or when the connection
// could not be opened, the error text.
template <class Read>
Value propertyMember(Read&& read) {
  Value value;
  auto failed = failureOf([&] { value = read(connection()); });
  return failed ? Value::string(*failed) : value;
}

}  // namespace

constexpr vbs::Param kText{ArgKind::Text};
constexpr vbs::Param kInt16{ArgKind::Int16};

constexpr vbs::MemberArray kMySqlMembers({
    {"Connect", {kText, kText, kText, kText}, [](HostObject&, Args& a) { return Value::string(connectMember(a)); }},
    {"NewDB", {kText}, [](HostObject&, Args& a) { return Value::string(newDbMember(a)); }},
    {"Execute", {kText}, [](HostObject&, Args& a) { return executeMember(a); }},
    {"AddItem", {kText, kText, kText}, [](HostObject&, Args& a) { return Value::string(addItemMember(a)); }},
    {"Query", {kText},
     [](HostObject&, Args& a) { return Value::string(joinedRows(a.textView(0), 0, false, true)); }},
    {"Search", {kText, kText, kText, kInt16}, [](HostObject&, Args& a) { return Value::string(searchMember(a)); }},
    {"GetTables", {}, [](HostObject&, Args&) { return Value::string(joinedRows(u"SHOW TABLES", 0, true, false)); }},
    {"GetRows", {kText}, [](HostObject&, Args& a) { return getRowsMember(a); }},
    {"GetCols", {kText}, [](HostObject&, Args& a) { return Value::string(getColsMember(a)); }},
    {"GetHeaders", {kText}, [](HostObject&, Args& a) { return Value::string(getHeadersMember(a)); }},
    {"GetDataPos", {kText, kInt16, kInt16}, [](HostObject&, Args& a) { return Value::string(getDataPosMember(a)); }},
    {"dbName", {},
     [](HostObject&, Args&) {
       return propertyMember([](SqlConnection& c) {
         c.requireOpen();
         return Value::string(textOf(c.server().database.value_or("")));
       });
     }},
    {"DefaultDatabase", {},
     [](HostObject&, Args&) {
       return propertyMember([](SqlConnection& c) {
         auto result = c.execute("SELECT DATABASE()");
         return Value::string(result ? vbs::toConcatString(fieldAt(*result, 0)) : std::u16string());
       });
     }},
    {"HostName", {},
     [](HostObject&, Args&) {
       return propertyMember([](SqlConnection& c) {
         c.requireOpen();
         return Value::string(textOf(c.server().host));
       });
     }},
    {"Password", {},
     [](HostObject&, Args&) {
       return propertyMember([](SqlConnection& c) {
         c.requireOpen();
         return Value::string(textOf(c.server().password));
       });
     }},
    {"State", {}, [](HostObject&, Args&) {
       return propertyMember([](SqlConnection& c) { return Value::long_(static_cast<int32_t>(c.ping())); });
     }},
});

namespace {

ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("MySql", kMySqlMembers);

}  // namespace

}  // namespace zezo
