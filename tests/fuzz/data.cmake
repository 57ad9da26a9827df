# libFuzzer target of the file members: the multipart body parser.
# Included with the other fuzz fragments when ZEZO_FUZZ is on (needs clang).
add_executable(fuzz_multipart ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_multipart.cpp)
target_link_libraries(fuzz_multipart PRIVATE data interpreter vbscript platform)
target_link_options(fuzz_multipart PRIVATE -fsanitize=fuzzer)
