// The "MySql" object: a process-wide connection to a MySQL or MariaDB
// server and the four settings the last Connect was given, shared by every
// script region of the request. The statements each member sends are built
// by the functions below, which the tests check on their own.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "interpreter/object_registry.h"
#include "platform/sql_client.h"
#include "vbscript/value.h"

namespace zezo {

struct MySqlState {
  std::unique_ptr<platform::SqlConnection> connection;  // none until a Connect passes its database check
  std::u16string host;
  std::u16string userName;
  std::u16string password;
  std::u16string database;
};

MySqlState& mySqlState();

// A table name between backticks when it holds a blank, else as it is.
std::u16string quotedTableName(std::u16string_view table);
// An identifier between backticks with every backtick in it doubled.
std::u16string quotedIdentifier(std::u16string_view name);

std::u16string insertStatement(std::u16string_view table, std::u16string_view columns,
                               std::u16string_view values);
// escapedText is already escaped for the inside of a quoted string.
std::u16string searchStatement(std::u16string_view table, std::u16string_view column,
                               std::u16string_view escapedText);
// "Select count(*) as NumRecords From " followed by table as given.
std::u16string countStatement(std::u16string_view table);
// "Select * From " table, with " Limit n " (trailing blank) when limit is set.
std::u16string selectAllStatement(std::u16string_view table, std::optional<int> limit);

// "host" or "host:port" (also "[v6 address]:port"); without a port, 3306.
struct HostAndPort {
  std::u16string host;
  unsigned port = 3306;
};
HostAndPort splitHostAndPort(std::u16string_view text);

// The script value of one field: numbers of the column's kind, dates as
// Date, NULL as Null, everything else as text in the active code page.
vbs::Value sqlFieldValue(const platform::SqlColumn& column, std::optional<std::string_view> field);

}  // namespace zezo
