# gumbo parses HTML for HTML2TextDecode and SourceURLinBrowser; linked from its
# archive so that pages that never call them do not pay for loading a shared
# library. A download writes its file through the file layer (its paths and
# error numbers). libcurl is not linked: it is loaded when a page first fetches.
target_link_libraries(pagetools PUBLIC /usr/lib/x86_64-linux-gnu/libgumbo.a data)
