# libFuzzer targets of the script engine: the parser alone, whole runs
# (compile and execute under a short time limit), and whole runs with and
# without compact code compared.
foreach(target fuzz_vbs_parser fuzz_vbs_engine fuzz_vbs_compact)
  add_executable(${target} ${CMAKE_SOURCE_DIR}/tests/fuzz/${target}.cpp)
  target_link_libraries(${target} PRIVATE vbscript platform)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
endforeach()
