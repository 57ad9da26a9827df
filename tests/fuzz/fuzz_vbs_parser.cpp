// Parser fuzzing: any text either parses or raises a SyntaxError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "vbscript/parser.h"
#include "vbscript/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text = vbs::fromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    // Only SyntaxError is expected here, so any other exception escapes and ends the run.
    vbs::ast::Program prog = vbs::parseProgram(text);
  } catch (const vbs::SyntaxError&) {
  }
  try {
    // The same text is also tried as a single expression.
    vbs::ast::ExprPtr e = vbs::parseExpression(text);
  } catch (const vbs::SyntaxError&) {
  }
  return 0;
}
