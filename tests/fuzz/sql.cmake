# libFuzzer target of the native database connection's packet readers, built
# from their own source (no sockets, no client library).
add_executable(fuzz_sql_packets ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_sql_packets.cpp
               ${CMAKE_SOURCE_DIR}/src/platform/sql_packets.cpp)
target_include_directories(fuzz_sql_packets PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_options(fuzz_sql_packets PRIVATE -fsanitize=fuzzer)
