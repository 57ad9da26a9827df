# libFuzzer targets (ZEZO_FUZZ=ON, clang). Each area keeps its targets in its
# own fragment beside this file.
file(GLOB ZEZO_FUZZ_FRAGMENTS ${CMAKE_SOURCE_DIR}/tests/fuzz/*.cmake)
list(REMOVE_ITEM ZEZO_FUZZ_FRAGMENTS ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz.cmake)
foreach(fragment ${ZEZO_FUZZ_FRAGMENTS})
  include(${fragment})
endforeach()
