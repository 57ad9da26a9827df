# The reference pages against the registered objects' member tables.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
if(TARGET zezo)
  add_executable(reference_check ${CMAKE_SOURCE_DIR}/tests/reference/reference_check.cpp)
  # Every module's contributions, as the zezo binary has them.
  target_link_libraries(reference_check PRIVATE -Wl,--whole-archive pagetools data media -Wl,--no-whole-archive
                        interpreter vbscript platform)
  add_test(NAME reference.members COMMAND reference_check ${CMAKE_SOURCE_DIR}/docs/reference)
  add_test(NAME reference.checker
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/reference/check_reference_check.py
                   $<TARGET_FILE:reference_check> ${CMAKE_SOURCE_DIR}/docs/reference)
endif()

# The examples of the reference pages and of the README run as shown; the
# README's first page is examples/first.qjs.
if(TARGET zezo)
  file(GLOB ZEZO_REFERENCE_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/reference/*.md)
  add_test(NAME reference.examples
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/reference/run_examples.py $<TARGET_FILE:zezo>
                   ${CMAKE_SOURCE_DIR}/examples ${CMAKE_SOURCE_DIR}/README.md ${ZEZO_REFERENCE_PAGES})
  # Every example page compiles.
  file(GLOB ZEZO_EXAMPLE_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*.qjs ${CMAKE_SOURCE_DIR}/examples/inc/*.qjs)
  foreach(page ${ZEZO_EXAMPLE_PAGES})
    file(RELATIVE_PATH page_name ${CMAKE_SOURCE_DIR}/examples ${page})
    add_test(NAME examples.check.${page_name} COMMAND zezo --check ${page})
  endforeach()
endif()
