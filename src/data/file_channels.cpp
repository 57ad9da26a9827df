// The channel members of "File" (class FileRW): fOpen, fClose, fFree,
// fPrint, fLine, fInputAll, fAppend, fLineInput, fLineOutput, FileLines.
// Script channel 1 is channel 127 (the page holds 1). Which members swallow
// failures and which raise script errors follows each member's comment.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "data/channel_table.h"
#include "data/file_errors.h"
#include "interpreter/object_registry.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace zezo {

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

std::u16string decode(std::string_view bytes) { return platform::CodePage::active().decode(bytes); }

// The mode named by fOpen's mode word, compared without regard to case.
bool modeOf(std::u16string_view word, ChannelMode& mode) {
  std::u16string lower(word);
  for (char16_t& c : lower) c = vbs::lowerChar(c);
  if (lower == u"output") mode = ChannelMode::Output;
  else if (lower == u"input") mode = ChannelMode::Input;
  else if (lower == u"append") mode = ChannelMode::Append;
  else return false;
  return true;
}

// fOpen: failures are swallowed; the channel stays closed.
void openMember(std::u16string_view path, std::u16string_view word, int16_t number) {
  ChannelTable& table = channels();
  const int n = scriptChannel(number);
  table.close(n);
  ChannelMode mode;
  if (!modeOf(word, mode)) return;
  try {
    table.open(n, nativePath(path), mode);
  } catch (const vbs::ScriptError&) {
  }
}

// fClose: the whole-number part of any value; empty text, 0 and values that
// are no number close nothing. Failures are swallowed.
void closeMember(const Value& arg) {
  try {
    const Value& v = vbs::defaultValue(arg);
    if (v.isEmpty() || v.isNull() || v.isArray()) return;
    if (v.isString() && v.str().empty()) return;
    double number = std::trunc(vbs::toDouble(v));
    if (number == 0 || number < INT_MIN || number > INT_MAX) return;
    channels().close(scriptChannel(static_cast<int>(number)));
  } catch (const vbs::ScriptError&) {
  }
}

// The text fPrint writes for a value: strings unchanged, Empty nothing,
// Null "Null", numbers, dates and booleans in their CStr form.
std::u16string printText(const Value& arg) {
  const Value& v = arg.deref();
  if (v.isNull()) return u"Null";
  if (v.isObject()) return printText(vbs::defaultValue(v));
  return vbs::toString(v);
}

// fLine: the next line, or Empty when nothing could be read.
Value lineMember(int16_t number) {
  try {
    return Value::string(decode(channels().readLine(scriptChannel(number))));
  } catch (const vbs::ScriptError&) {
    return Value();
  }
}

// fInputAll: every line to the end, each with CR LF; what was gathered when
// a read fails.
Value inputAllMember(int16_t number) {
  ChannelTable& table = channels();
  const int n = scriptChannel(number);
  std::string all;
  try {
    while (!table.atEnd(n)) {
      all += table.readLine(n);
      all += "\r\n";
    }
  } catch (const vbs::ScriptError&) {
  }
  if (all.empty()) return Value();
  return Value::string(decode(all));
}

// fAppend: raises (folder missing, access denied).
void appendMember(std::u16string_view path, std::u16string_view text) {
  ChannelTable& table = channels();
  const int n = table.lowestFree();
  table.open(n, nativePath(path), ChannelMode::Append);
  try {
    table.writeLine(n, text);
  } catch (...) {
    table.close(n);
    throw;
  }
  if (int err = table.close(n)) raiseFileError(err);
}

// fLineInput: line row (counted from 1; 0 and 1 both give the first), or
// Empty when the file cannot be read or is shorter.
Value lineInputMember(std::u16string_view path, int16_t row) {
  ChannelTable& table = channels();
  int n = 0;
  Value result;
  try {
    n = table.lowestFree();
    table.open(n, nativePath(path), ChannelMode::Input);
    for (int i = 1; i < row; ++i) table.readLine(n);
    result = Value::string(decode(table.readLine(n)));
  } catch (const vbs::ScriptError&) {
  }
  if (n) table.close(n);
  return result;
}

// FileLines: the number of lines; after a failure the count read so far.
std::u16string fileLinesMember(std::u16string_view path) {
  ChannelTable& table = channels();
  int n = 0;
  int64_t count = 0;
  try {
    n = table.lowestFree();
    table.open(n, nativePath(path), ChannelMode::Input);
    while (!table.atEnd(n)) {
      ++count;
      table.readLine(n);
    }
  } catch (const vbs::ScriptError&) {
  }
  if (n) table.close(n);
  return vbs::formatInteger(count);
}

// fLineOutput: raises (file missing, more than 32000 lines, access denied).
// The lines are read on channel 20; the new content goes to a private file
// beside the old one that then replaces it, so a failure at any step leaves
// the file as it was.
constexpr size_t kMaxRewriteLines = 32000;

void rewriteLine(std::u16string_view path, std::u16string_view text, int16_t row) {
  ChannelTable& table = channels();
  constexpr int kChannel = 20;
  const std::string native = nativePath(path);
  table.close(kChannel);
  table.open(kChannel, native, ChannelMode::Input);
  std::vector<std::string> lines;
  try {
    while (!table.atEnd(kChannel)) {
      if (lines.size() == kMaxRewriteLines)
        vbs::raise(vbs::errSubscript, u"The file has more than 32000 lines");
      lines.push_back(table.readLine(kChannel));
    }
  } catch (...) {
    table.close(kChannel);
    throw;
  }
  table.close(kChannel);

  const std::string replacement = platform::CodePage::active().encode(text);
  std::string content;
  for (size_t i = 0; i < lines.size(); ++i) {
    content += (static_cast<int>(i) + 1 == row) ? replacement : lines[i];
    content += "\r\n";
  }
  if (int err = platform::replaceContent(native, content)) raiseFileError(err, native);
}

}  // namespace

constexpr vbs::MemberArray kChannelMembers({
    {"fOpen", {{ArgKind::Text}, {ArgKind::Text}, {ArgKind::Int16}},
     [](HostObject&, Args& a) { openMember(a.text(0), a.text(1), a.i16(2)); return Value(); }},
    {"fClose", {vbs::optional(ArgKind::Any)}, [](HostObject&, Args& a) { closeMember(a.any(0)); return Value(); }},
    {"fFree", {}, [](HostObject&, Args&) { return Value::integer(static_cast<int16_t>(channels().lowestFree())); }},
    {"fPrint", {{ArgKind::Int16}, {ArgKind::Any}},
     [](HostObject&, Args& a) {
       channels().writeLine(scriptChannel(a.i16(0)), printText(a.any(1)));
       return Value();
     }},
    {"fLine", {{ArgKind::Int16}}, [](HostObject&, Args& a) { return lineMember(a.i16(0)); }},
    {"fInputAll", {{ArgKind::Int16}}, [](HostObject&, Args& a) { return inputAllMember(a.i16(0)); }},
    {"fAppend", {{ArgKind::Text}, {ArgKind::Text}},
     [](HostObject&, Args& a) { appendMember(a.text(0), a.text(1)); return Value(); }},
    {"fLineInput", {{ArgKind::Text}, {ArgKind::Int16}},
     [](HostObject&, Args& a) { return lineInputMember(a.text(0), a.i16(1)); }},
    {"fLineOutput", {{ArgKind::Text}, {ArgKind::Text}, {ArgKind::Int16}},
     [](HostObject&, Args& a) { rewriteLine(a.text(0), a.text(1), a.i16(2)); return Value(); }},
    {"FileLines", {{ArgKind::Text}}, [](HostObject&, Args& a) { return Value::string(fileLinesMember(a.text(0))); }},
});

ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("File", kChannelMembers);

}  // namespace zezo
