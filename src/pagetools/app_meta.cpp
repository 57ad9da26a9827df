// SetMeta, javaSetMeta, Enc and CsereData of "App".
#include "pagetools/app_meta.h"

#include <string>

#include "interpreter/object_registry.h"
#include "pagetools/members.h"
#include "interpreter/output.h"
#include "interpreter/base64_codec.h"
#include "pagetools/text_utils.h"
#include "platform/codepage.h"
#include "vbscript/text.h"

namespace zezo {

std::u16string cleanMetaText(std::u16string_view text) {
  std::u16string joined;
  joined.reserve(text.size());
  for (char16_t c : text)
    if (c != u'\n') joined.push_back(c == u'\r' ? u' ' : c);
  joined = replaceAll(joined, u"\\n", u" ");
  // Repeated halving of double spaces ends with single spaces: collapse at once.
  std::u16string cleaned;
  cleaned.reserve(joined.size());
  for (char16_t c : joined)
    if (c != u' ' || cleaned.empty() || cleaned.back() != u' ') cleaned.push_back(c);
  return cleaned;
}

namespace {

// The client script around the values "E1|E2|E3|E4|E5": it decodes each
// value from Base64 through the code page it was encoded in, trims the
// padding, and sets the title and the four meta elements (creating those the
// page lacks). The values hold only Base64 letters and "|", so they are safe
// inside the single-quoted string.
std::u16string scriptBefore() {
  std::string codePage = "windows-" + std::to_string(platform::CodePage::active().id());
  return vbs::widen(
      "(function(v){var d=function(s){var b=atob(s),u=new Uint8Array(b.length),t;"
      "for(var i=0;i<b.length;i++)u[i]=b.charCodeAt(i);"
      "try{t=new TextDecoder('" + codePage + "').decode(u)}catch(e){t=b}"
      "return t.replace(/^ +| +$/g,'')};"
      "var x=v.split('|').map(d),n=['keywords','description','author','generator'];"
      "document.title=x[0];"
      "for(var k=0;k<4;k++){var m=document.querySelector('meta[name=\"'+n[k]+'\"]');"
      "if(!m){m=document.createElement('meta');m.setAttribute('name',n[k]);"
      "(document.head||document.documentElement).appendChild(m)}"
      "m.setAttribute('content',x[k+1])}})('");
}

constexpr std::u16string_view kScriptAfter = u"');";

}  // namespace

std::u16string metaScript(const std::array<std::u16string, 5>& values) {
  std::u16string script = scriptBefore();
  for (size_t i = 0; i < values.size(); ++i) {
    std::u16string value = cleanMetaText(values[i].empty() ? std::u16string(u" ") : values[i]);
    if (i == 1)
      for (char16_t& c : value) c = vbs::lowerChar(c);
    if (i > 0) script.push_back(u'|');
    script.append(base64EncodeText(value));
  }
  script.append(kScriptAfter);
  return script;
}

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

std::array<std::u16string, 5> metaValues(Args& a) {
  return {a.text(0), a.text(1), a.text(2), a.text(3), a.text(4)};
}

}  // namespace

constexpr vbs::Param kText{ArgKind::Text};

constexpr vbs::MemberArray kAppMetaMembers({
    {"SetMeta", {kText, kText, kText, kText, kText},
     [](HostObject&, Args& a) {
       SendLine(u"<script charset='windows-1250'>\r\n" + metaScript(metaValues(a)) + u"\r\n</script>");
       return Value();
     }},
    {"javaSetMeta", {kText, kText, kText, kText, kText},
     [](HostObject&, Args& a) {
       SendLine(u"\r\n" + metaScript(metaValues(a)) + u"\r\n");
       return Value();
     }},
    {"Enc", {kText}, [](HostObject&, Args& a) { return Value::string(base64EncodeText(a.text(0))); }},
    {"CsereData", {kText}, [](HostObject&, Args& a) { return Value::string(cleanMetaText(a.text(0))); }},
});
constinit const vbs::MemberSet appMetaMembers = kAppMetaMembers;

namespace {

ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("App", kAppMetaMembers);

}  // namespace

}  // namespace zezo
