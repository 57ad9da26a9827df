// The tags that frame the client-side scripts zezo writes into pages.
#pragma once

#include <string_view>

namespace zezo {

inline constexpr std::u16string_view kScriptOpen = u"<script language='JavaScript' type='text/javascript'>";
inline constexpr std::u16string_view kScriptClose = u"</script>";

}  // namespace zezo
