# SetMeta's client script in a real browser: headless Chromium loads a page
# zezo rendered and the title and meta elements are read back from its DOM.
# Skipped (exit 77) only when no Chromium is installed.
if(TARGET zezo)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME browser.setmeta
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/pages/browser/setmeta_chromium.py $<TARGET_FILE:zezo>)
  set_tests_properties(browser.setmeta PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
