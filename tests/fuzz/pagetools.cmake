# libFuzzer target of the page tools. Included from fuzz.cmake when ZEZO_FUZZ is on.
add_executable(fuzz_page_tools ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_page_tools.cpp)
target_link_libraries(fuzz_page_tools PRIVATE pagetools interpreter vbscript platform)
target_link_options(fuzz_page_tools PRIVATE -fsanitize=fuzzer)
