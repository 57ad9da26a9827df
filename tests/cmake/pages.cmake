# Page tests: every tests/pages/cases/*.txt is one ctest test run through the
# table-driven runner against the built zezo binary.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
if(TARGET zezo)
  file(GLOB ZEZO_PAGE_CASES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/pages/cases/*.txt)
  foreach(case_file ${ZEZO_PAGE_CASES})
    get_filename_component(case_name ${case_file} NAME_WE)
    add_test(NAME pages.${case_name}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/pages/run_pages.py $<TARGET_FILE:zezo> ${case_file})
  endforeach()
endif()

# Deployment: lighttpd with mod_cgi runs zezo for real HTTP requests.
find_program(LIGHTTPD_EXECUTABLE lighttpd PATHS /usr/sbin /sbin)
if(TARGET zezo AND LIGHTTPD_EXECUTABLE)
  add_test(NAME deploy.lighttpd
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/pages/deploy/run_deploy.py $<TARGET_FILE:zezo>)
  set_tests_properties(deploy.lighttpd PROPERTIES RUN_SERIAL TRUE)
endif()
