# RegExp runs on PCRE2's 16-bit library, linked statically so the program
# needs no shared PCRE2 at run time.
find_path(PCRE2_INCLUDE_DIR pcre2.h REQUIRED)
find_library(PCRE2_16_STATIC NAMES libpcre2-16.a REQUIRED)
target_include_directories(vbscript PRIVATE ${PCRE2_INCLUDE_DIR})
target_link_libraries(vbscript PUBLIC ${PCRE2_16_STATIC})
