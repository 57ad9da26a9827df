// The parser: tokens to a syntax tree. Throws SyntaxError (lexer.h) with the
// standard compile error number and the position of the offending token.
#pragma once

#include <string_view>

#include "vbscript/ast.h"

namespace vbs {

// Parses a whole text (statements and declarations).
ast::Program parseProgram(std::u16string_view text);

// Parses a single expression (Eval); the whole text must be one expression.
ast::ExprPtr parseExpression(std::u16string_view text);

}  // namespace vbs
