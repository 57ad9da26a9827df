# The start-up floor for the page benchmarks (bench/run builds it on demand).
add_executable(bench_floor EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/floor.c)
target_link_options(bench_floor PRIVATE -static)
