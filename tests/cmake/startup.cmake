# What the program links: libc alone, so that a request loads nothing else.
if(TARGET zezo)
  add_test(NAME startup.linked_libraries
           COMMAND ${CMAKE_SOURCE_DIR}/tests/startup/linked_libraries.sh $<TARGET_FILE:zezo>)
endif()
