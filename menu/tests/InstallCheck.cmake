# Installs the build into a fresh folder whose name needs quoting in a desktop
# entry, and checks the launcher's part of the suite layout there.
# Expects BUILD (the build folder), PREFIX (the folder to install into),
# CORVALE_SOURCE_DIR and DEMOS (the demonstrations built, separated by commas).
include("${CORVALE_SOURCE_DIR}/cmake/Corvale.cmake")

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(name Menu corvale-menu.svg corvale-menu.desktop)
  if(NOT EXISTS "${PREFIX}/${name}")
    message(FATAL_ERROR "${name} is not at the top of the suite folder")
  endif()
endforeach()

string(REPLACE "," ";" DEMOS "${DEMOS}")
foreach(demo ${DEMOS})
  corvale_demo_folder(${demo} folder)
  if(NOT EXISTS "${PREFIX}/${folder}/${demo}")
    message(FATAL_ERROR "${demo} is not in ${folder} of the suite folder")
  endif()
endforeach()

file(STRINGS "${PREFIX}/corvale-menu.desktop" lines)
foreach(expected
    "[Desktop Entry]"
    "Type=Application"
    "Path=${PREFIX}"
    "Exec=\"${PREFIX}/Menu\""
    "Icon=${PREFIX}/corvale-menu.svg")
  string(REPLACE "%" "%%" expected_exec "${expected}")
  if(expected MATCHES "^Exec=")
    set(expected "${expected_exec}")
  endif()
  list(FIND lines "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "desktop entry lacks '${expected}':\n${lines}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
