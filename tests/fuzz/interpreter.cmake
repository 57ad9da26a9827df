# libFuzzer targets of the request host: page lines and URL decoding.
# Included from fuzz.cmake when ZEZO_FUZZ is on (needs clang).
foreach(target fuzz_page_lines fuzz_url_decode)
  add_executable(${target} ${CMAKE_SOURCE_DIR}/tests/fuzz/${target}.cpp)
  target_link_libraries(${target} PRIVATE interpreter vbscript platform)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
endforeach()
