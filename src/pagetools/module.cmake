# gumbo parses HTML for HTML2TextDecode; linked from its archive so that pages
# that never call it do not pay for loading a shared library.
target_link_libraries(pagetools PUBLIC /usr/lib/x86_64-linux-gnu/libgumbo.a)
