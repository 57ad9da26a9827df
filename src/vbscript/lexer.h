// The lexer: script text to a token list. The whole text is tokenised before
// parsing, so the parser can look ahead and back up freely (the statement call
// forms need it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vbscript/value.h"

namespace vbs {

enum class Tok : uint8_t {
  End,        // end of text
  Newline,    // end of a line (statement end)
  Colon,      // ':' statement separator
  Ident,      // a name (text in Token::text; bracketed names too)
  Number,     // numeric literal (Token::value)
  String,     // string literal (Token::value)
  Date,       // #date# literal (Token::value)
  Invalid,    // text the lexer could not read (Token::value: the error number);
              // nothing follows it but End

  // punctuation and operators
  LParen, RParen, Comma, Dot, Eq, Ne, Lt, Gt, Le, Ge, Plus, Minus, Star,
  Slash, Backslash, Caret, Amp,
  // Keywords: the reserved words, which the grammar itself uses. Words it
  // needs only in one place (Step, Property, Get, Error, ...) stay names and
  // the parser recognises them there.
  And, ByRef, ByVal, Call, Case, Class, Const, Dim, Do, Each, Else, ElseIf,
  Empty, KwEnd, Eqv, Exit, False, For, Function, If, Imp, In, Is, Loop, Me,
  Mod, New, Next, Not, Nothing, Null, On, Option, Or, Preserve, Private,
  Public, ReDim, Rem, Resume, Select, Set, Stop, Sub, Then, To, True, Until,
  WEnd, While, With, Xor,
};

struct Token {
  Tok kind = Tok::End;
  bool bracketed = false;    // [name]
  bool spaceBefore = false;  // whitespace right before the token
  uint32_t line = 0;         // 0-based line in the text
  uint32_t column = 0;       // 0-based column
  uint32_t offset = 0;       // offset in the text
  std::u16string text;       // identifier text as written; keyword spelling
  Value value;               // literal value
};

// A syntax error found while reading or parsing a text.
struct SyntaxError {
  int32_t number;
  uint32_t line;
  uint32_t column;
};

// Reads text into tokens. Where the text cannot be read, the list ends with
// an Invalid token at the error's position, so a syntax error the parser
// finds earlier in the text is the one reported. Keywords are recognised
// without regard to case; the parser accepts them as member names after '.'.
std::vector<Token> tokenize(std::u16string_view text);

// Spelling of a keyword or operator token, for messages and member names.
std::u16string_view tokenSpelling(Tok t);

// True when name (any case) is a reserved word: it cannot name a variable,
// procedure or class except in brackets. The one list of them is the
// keyword table, so other code that builds script text asks here.
bool isReservedWord(std::u16string_view name);

}  // namespace vbs
