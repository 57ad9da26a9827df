# Script tests: every tests/scripts/**/*.vbs is one ctest test, run by
# script_tests against the expectations written in its comments.
add_executable(script_tests ${CMAKE_SOURCE_DIR}/tests/script_runner.cpp)
target_link_libraries(script_tests PRIVATE vbscript platform)
file(GLOB_RECURSE ZEZO_SCRIPT_CASES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scripts/*.vbs)
foreach(case_file ${ZEZO_SCRIPT_CASES})
  file(RELATIVE_PATH case_name ${CMAKE_SOURCE_DIR}/tests/scripts ${case_file})
  string(REGEX REPLACE "\\.vbs$" "" case_name ${case_name})
  string(REPLACE "/" "." case_name ${case_name})
  add_test(NAME scripts.${case_name} COMMAND script_tests ${case_file})
  # The corpus programs also run with every procedure through the node tree:
  # both ways of running code must print the same.
  if(case_name MATCHES "^corpus\\.")
    add_test(NAME scripts.${case_name}.tree COMMAND script_tests --tree ${case_file})
  endif()
endforeach()
