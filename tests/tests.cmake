# Test targets. Each area adds its own fragment in tests/cmake/*.cmake.
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)

# All GoogleTest unit tests in one binary.
file(GLOB_RECURSE ZEZO_UNIT_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
if(ZEZO_UNIT_SRC)
  add_executable(unit_tests ${ZEZO_UNIT_SRC})
  target_link_libraries(unit_tests PRIVATE -Wl,--whole-archive pagetools data media -Wl,--no-whole-archive
                        interpreter vbscript platform GTest::gtest GTest::gtest_main Threads::Threads)
  # Where tests find fixture files of the source tree.
  target_compile_definitions(unit_tests PRIVATE ZEZO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  include(GoogleTest)
  gtest_discover_tests(unit_tests DISCOVERY_TIMEOUT 60)
endif()

file(GLOB ZEZO_TEST_FRAGMENTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/cmake/*.cmake)
foreach(fragment ${ZEZO_TEST_FRAGMENTS})
  include(${fragment})
endforeach()
