# MySql against a real MariaDB server: the fixture uses the server that
# scripts/services started for the test run, or starts a private one for
# this ctest run and stops it afterwards.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
if(TARGET zezo)
  set(ZEZO_MARIADB_STATE ${CMAKE_BINARY_DIR}/mariadb-fixture)
  add_test(NAME services.mariadb.up
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/mysql/mariadb_fixture.py up ${ZEZO_MARIADB_STATE})
  add_test(NAME services.mariadb.down
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/mysql/mariadb_fixture.py down ${ZEZO_MARIADB_STATE})
  set_tests_properties(services.mariadb.up PROPERTIES FIXTURES_SETUP mariadb TIMEOUT 300)
  set_tests_properties(services.mariadb.down PROPERTIES FIXTURES_CLEANUP mariadb)
  file(GLOB ZEZO_MYSQL_CASES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/mysql/cases/*.txt)
  foreach(case_file ${ZEZO_MYSQL_CASES})
    get_filename_component(case_name ${case_file} NAME_WE)
    add_test(NAME mysql.${case_name}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/mysql/run_mysql.py $<TARGET_FILE:zezo>
                     ${ZEZO_MARIADB_STATE} ${case_file})
    set_tests_properties(mysql.${case_name} PROPERTIES FIXTURES_REQUIRED mariadb TIMEOUT 300)
  endforeach()
endif()
