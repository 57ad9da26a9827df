# libFuzzer target of the file members: the multipart body parser, which
# depends on nothing else and is built from its own source.
add_executable(fuzz_multipart ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_multipart.cpp
               ${CMAKE_SOURCE_DIR}/src/data/multipart.cpp)
target_include_directories(fuzz_multipart PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_options(fuzz_multipart PRIVATE -fsanitize=fuzzer)
