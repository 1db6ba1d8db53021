# Helpers shared by every program folder.

# corvale_add_tests(<target> SOURCES <files...> LIBS <libs...>)
# Builds one GoogleTest binary that runs with a QApplication on the offscreen
# platform (one 1280 x 800 screen) and registers each of its tests with CTest.
function(corvale_add_tests target)
  if(NOT CORVALE_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} corvale_test_support)
  include(GoogleTest)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CORVALE_SOURCE_DIR}/tests/offscreen.json"
      TIMEOUT 300)
endfunction()

# corvale_install_demo(<executable target> <suite sub-folder>)
# Places a demonstration where the launcher looks for it in the installed suite.
function(corvale_install_demo target folder)
  install(TARGETS ${target} RUNTIME DESTINATION ${folder})
endfunction()
