# RegExp runs on PCRE2's 16-bit library, linked statically so the program
# needs no shared PCRE2 at run time.
find_path(PCRE2_INCLUDE_DIR pcre2.h REQUIRED)
find_library(PCRE2_16_STATIC NAMES libpcre2-16.a REQUIRED)
target_include_directories(vbscript PRIVATE ${PCRE2_INCLUDE_DIR})
target_link_libraries(vbscript PUBLIC ${PCRE2_16_STATIC})

# The compact code loop dispatches with computed gotos: keep each handler's
# own dispatch jump instead of merging their tails, which would share one
# indirect jump (and its prediction) between all of them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/compact_code.cpp
                              PROPERTIES COMPILE_OPTIONS "-fno-crossjumping;-fno-gcse")
endif()
