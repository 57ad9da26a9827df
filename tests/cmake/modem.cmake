# SMS and USSD against a scripted modem on a pseudo-terminal that the runner
# opens for each case.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
if(TARGET zezo)
  add_test(NAME modem.sms_ussd
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/modem/run_modem.py $<TARGET_FILE:zezo>)
  set_tests_properties(modem.sms_ussd PROPERTIES TIMEOUT 300)
endif()
