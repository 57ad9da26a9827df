# The start-up floor for the page benchmarks (bench/run builds it on demand).
add_executable(bench_floor EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/floor.c)
target_link_options(bench_floor PRIVATE -static)
# Runs two programs alternately and reports medians of wall time, CPU time and
# page faults (bench/startup).
add_executable(bench_start_stop EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/start_stop.c)
