// The four-line HTML report written when a script in the page engine fails.
#include "interpreter/script_host.h"

#include <string>

#include "interpreter/html_escape.h"
#include "vbscript/text.h"

namespace zezo {

namespace {

// Replaces each lower-case "vb" pair with "QJ", scanning left to right and skipping the pair's
// second character. Example: "vbCrLf" becomes "QJCrLf", and "VB" is left as it is.
std::u16string replaceVb(std::u16string_view text) {
  std::u16string r;
  r.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'v' && i + 1 < text.size() && text[i + 1] == u'b') {
      r += u"QJ";
      ++i;
    } else {
      r.push_back(text[i]);
    }
  }
  return r;
}

}  // namespace

// Builds the heading with the error number, then the description, the line number and the source
// text. Only the description and the source text are HTML-escaped, and the source text is escaped
// after its "vb" replacement.
std::array<std::u16string, 4> ErrorReportLines(const vbs::ErrorInfo& error) {
  std::u16string number = vbs::widen(std::to_string(error.number));
  std::u16string line = vbs::widen(std::to_string(error.line));
  return {
      u"<font size='5' color='#000000' face='Times New Roman'><b>An error occurred while running ZEZoviru2!</b></font>"
      u"<font size='3' color='#000000' face='Times New Roman'><br>#" + number + u"<br></font>",
      u"<font size='3' color='#000000' face='Times New Roman'><b>Description: </b></font>"
      u"<font size='3' color='#ff0000' face='Times New Roman'>" + htmlEscape(error.description) + u"</font><br>",
      u"<font size='3' color='#000000' face='Times New Roman'><b>Line: </b></font>"
      u"<font size='3' color='#ff0000' face='Times New Roman'>" + line + u"</font><br>",
      u"<font size='3' color='#000000' face='Times New Roman'><b>Text: </b></font>"
      u"<font size='3' color='#ff0000' face='Times New Roman'>" + htmlEscape(replaceVb(error.sourceText)) + u"</font><br>",
  };
}

}  // namespace zezo
