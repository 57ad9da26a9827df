# The picture codecs are linked from their archives, so that only pages that
# handle pictures touch their code (no shared libraries to load at start-up).
target_link_libraries(platform PUBLIC
  /usr/lib/x86_64-linux-gnu/libturbojpeg.a
  /usr/lib/x86_64-linux-gnu/libpng16.a
  /usr/lib/x86_64-linux-gnu/libgif.a
  /usr/lib/x86_64-linux-gnu/libz.a
  m)
