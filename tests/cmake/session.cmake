# The session store across requests: several zezo processes per check (round
# trip, date change, refused names, planted links, 20 concurrent writers).
find_package(Python3 COMPONENTS Interpreter REQUIRED)
if(TARGET zezo)
  add_test(NAME session.store
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/session/run_sessions.py $<TARGET_FILE:zezo>)
endif()
