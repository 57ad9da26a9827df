// The address and path cuts of the "App" object, as pure functions of the
// CGI values (app.cpp reads those at call time). Paths use "/" as the
// separator; a backslash in PATH_TRANSLATED is taken as one.
#pragma once

#include <string>
#include <string_view>

namespace zezo {

// PATH_INFO without a leading "/" (then at most 10000 characters).
std::u16string urlPathOf(std::u16string_view pathInfo);
// REQUEST_URI without its first character, at most 100000 characters.
std::u16string requestUriOf(std::u16string_view requestUri);
// The page's folder: up to the last "/", or the whole value without one.
std::u16string pageFolderOf(std::u16string_view pathTranslated);
// The page's name: at most 100 characters after the last "/", "" without one.
std::u16string pageFileNameOf(std::u16string_view pathTranslated);
// "http://" + server + "/" + the URL path with "/" + the page's name removed.
std::u16string pageFolderUrlOf(std::u16string_view serverName, std::u16string_view pathInfo,
                               std::u16string_view pathTranslated);

}  // namespace zezo
