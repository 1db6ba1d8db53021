# Helpers shared by every program folder.

# corvale_add_tests(<target> SOURCES <files...> LIBS <libs...>)
# Builds one GoogleTest binary that runs with a QApplication on the offscreen
# platform (one 1280 x 800 screen) and registers each of its tests with CTest,
# named after the folder ("ardenwick.ObjectRun.Start"), so "ctest -R ardenwick" runs a program's tests.
# They carry the label "window" ("ctest -L window").
function(corvale_add_tests target)
  if(NOT CORVALE_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} corvale_test_support)
  include(GoogleTest)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  gtest_discover_tests(${target}
    TEST_PREFIX "${folder}."
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CORVALE_SOURCE_DIR}/tests/offscreen.json"
      LABELS window
      TIMEOUT 300)
endfunction()

# corvale_add_model(<target> SOURCES <files...> [LIBS <libs...>] [NO_CORE] [INCLUDE_DIR <dir>])
# A program's model: a static library of plain C++ that links no Qt. It gets
# the shell's toolkit-free pieces (shell/core) unless NO_CORE, and no Qt
# include path, so a model source that includes a Qt header does not compile;
# the sources are also checked here, for a clear message at configure time.
function(corvale_add_model target)
  cmake_parse_arguments(ARG "NO_CORE" "INCLUDE_DIR" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_INCLUDE_DIR)
    set(ARG_INCLUDE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  foreach(source ${ARG_SOURCES})
    get_filename_component(path ${source} ABSOLUTE)
    file(STRINGS ${path} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt)")
    if(qt_includes)
      message(FATAL_ERROR "${target} is a model and links no Qt, but ${source} includes a "
                          "Qt header: ${qt_includes}")
    endif()
  endforeach()
  add_library(${target} STATIC ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_include_directories(${target} PUBLIC ${ARG_INCLUDE_DIR})
  if(NOT ARG_NO_CORE)
    target_link_libraries(${target} PUBLIC corvale_core)
  endif()
  foreach(lib ${ARG_LIBS})
    if(lib MATCHES "^Qt")
      message(FATAL_ERROR "${target} is a model and may not link ${lib}")
    endif()
    target_link_libraries(${target} PUBLIC ${lib})
  endforeach()
endfunction()

# corvale_add_model_tests(<target> SOURCES <files...> LIBS <model libs...>)
# Tests of a model alone: plain GoogleTest, no Qt and no window; label "model".
function(corvale_add_model_tests target)
  if(NOT CORVALE_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  include(GoogleTest)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  gtest_discover_tests(${target} TEST_PREFIX "${folder}." DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 PROPERTIES LABELS model TIMEOUT 300)
endfunction()

# corvale_read_program_list(<file> <out>)
# Reads a list of programs written one a line as "<Name> <chapter-section>"
# (blank lines and lines starting with '#' are skipped): <out> gets the names in
# the file's order and <out>_<Name> each one's section. A malformed line, a
# name or a section given twice stops the configuration. A change of the file
# configures the build again.
function(corvale_read_program_list file out)
  file(STRINGS ${file} lines)
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  endif()
  set(names "")
  set(sections "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*(#|$)")
      continue()
    endif()
    if(NOT line MATCHES "^([A-Z][A-Za-z0-9]*)[ \t]+([0-9]+-[0-9]+)[ \t]*$")
      message(FATAL_ERROR "${file}:${number}: expected \"<Name> <chapter>-<section>\", "
                          "found \"${line}\"")
    endif()
    set(name ${CMAKE_MATCH_1})
    set(section ${CMAKE_MATCH_2})
    # (list(FIND), not IN_LIST: the package and install checks include this
    # file in script mode, where IN_LIST is not known.)
    list(FIND names ${name} name_found)
    list(FIND sections ${section} section_found)
    if(NOT name_found EQUAL -1 OR NOT section_found EQUAL -1)
      message(FATAL_ERROR "${file}:${number}: ${name} ${section} repeats a name or a section")
    endif()
    list(APPEND names ${name})
    list(APPEND sections ${section})
    set(${out}_${name} ${section} PARENT_SCOPE)
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# corvale_programs(<out>)
# The suite's own demonstration programs, read from programs.list: <out> gets
# their names, <out>_<Name> each one's section.
macro(corvale_programs out)
  corvale_read_program_list(${CORVALE_SOURCE_DIR}/programs.list ${out})
endmacro()

# corvale_program_folders(<out>)
# The source folders of the listed programs (each name in lower case), each of
# which must hold a CMakeLists.txt.
function(corvale_program_folders out)
  corvale_programs(listed)
  set(folders "")
  foreach(name ${listed})
    string(TOLOWER ${name} folder)
    if(NOT EXISTS ${CORVALE_SOURCE_DIR}/${folder}/CMakeLists.txt)
      message(FATAL_ERROR "programs.list names ${name}, but ${folder}/CMakeLists.txt does not exist")
    endif()
    list(APPEND folders ${folder})
  endforeach()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# corvale_built_programs(<out>)
# The names of the listed programs this build builds (their folders are in
# CORVALE_PROGRAMS), in the list's order.
function(corvale_built_programs out)
  corvale_programs(listed)
  set(built "")
  foreach(name ${listed})
    string(TOLOWER ${name} folder)
    if(folder IN_LIST CORVALE_PROGRAMS)
      list(APPEND built ${name})
    endif()
  endforeach()
  set(${out} ${built} PARENT_SCOPE)
endfunction()

# corvale_program_windows(<namespace> <libs out>)
# Generates ${CMAKE_CURRENT_BINARY_DIR}/generated/ProgramWindows.h (from
# tests/ProgramWindows.h.in): the main window of every program this build
# builds, as its MakeMainWindow() makes it, in a table of <namespace>; and
# sets <libs out> to the programs' libraries, for the target that includes it.
function(corvale_program_windows namespace libs_out)
  corvale_built_programs(programs)
  set(includes "")
  set(rows "")
  set(libs "")
  foreach(name ${programs})
    string(TOLOWER ${name} folder)
    list(APPEND includes "#include \"${folder}/Program.h\"")
    list(APPEND rows "    {\"${name}\", &${folder}::MakeMainWindow},")
    list(APPEND libs ${folder}_lib)
  endforeach()
  list(JOIN includes "\n" CORVALE_PROGRAM_INCLUDES)
  list(JOIN rows "\n" CORVALE_PROGRAM_ROWS)
  set(CORVALE_PROGRAM_NAMESPACE ${namespace})
  configure_file(${CORVALE_SOURCE_DIR}/tests/ProgramWindows.h.in
                 ${CMAKE_CURRENT_BINARY_DIR}/generated/ProgramWindows.h @ONLY)
  set(${libs_out} ${libs} PARENT_SCOPE)
endfunction()

# corvale_builds_every_program(<out>)
# TRUE when this build builds the launcher and every listed program.
function(corvale_builds_every_program out)
  corvale_programs(listed)
  corvale_built_programs(built)
  if("menu" IN_LIST CORVALE_PROGRAMS AND built STREQUAL listed)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# corvale_demo_folder(<program name> <out variable>)
# The suite sub-folder the launcher looks in for a program ("Demo3-1-Morrowfen"),
# from the program's section in programs.list, as the launcher's table has it.
function(corvale_demo_folder name out)
  corvale_programs(listed)
  list(FIND listed "${name}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${name} is not in programs.list")
  endif()
  set(${out} "Demo${listed_${name}}-${name}" PARENT_SCOPE)
endfunction()

# corvale_add_program(<Name> SOURCES <window sources...> LIBS <libs...>)
# A demonstration program: <folder>_lib (its windows, with <folder>::MakeMainWindow()
# generated from its TMainForm in MainForm.h, declared in "<folder>/Program.h"),
# and the executable <Name>, whose main() is the shell's RunDemo, installed
# where the launcher finds it with the program's icon.
function(corvale_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  string(TOLOWER ${name} folder)
  set(CORVALE_NAME ${name})
  set(CORVALE_FOLDER ${folder})
  set(generated ${CMAKE_BINARY_DIR}/programs)
  configure_file(${CORVALE_SOURCE_DIR}/cmake/Program.h.in ${generated}/${folder}/Program.h @ONLY)
  configure_file(${CORVALE_SOURCE_DIR}/cmake/Program.cpp.in ${generated}/${folder}/Program.cpp @ONLY)
  configure_file(${CORVALE_SOURCE_DIR}/cmake/ProgramMain.cpp.in ${generated}/${folder}/main.cpp @ONLY)
  add_library(${folder}_lib STATIC ${ARG_SOURCES} ${generated}/${folder}/Program.cpp)
  target_include_directories(${folder}_lib PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${generated})
  target_link_libraries(${folder}_lib PUBLIC ${ARG_LIBS} corvale_shell Qt6::Widgets)
  add_executable(${name} ${generated}/${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${folder}_lib)
  corvale_install_demo(${name})
endfunction()

# corvale_install_demo(<executable target>)
# Places a demonstration where the launcher looks for it in the installed suite,
# and gives its windows the program's icon (resources/<program>/corvale-<program>.svg).
function(corvale_install_demo target)
  corvale_demo_folder(${target} folder)
  install(TARGETS ${target} RUNTIME DESTINATION ${folder})
  string(TOLOWER ${target} program)
  corvale_embed_icon(${target} ${CORVALE_SOURCE_DIR}/resources/${program}/corvale-${program}.svg)
endfunction()

# corvale_embed_icon(<target> <icon.svg>)
# Embeds a program's icon as the resource ":/icons/<icon.svg>", which its main()
# sets as the application's window icon. Qt draws it with its SVG image plugin.
function(corvale_embed_icon target icon)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "no icon ${icon} for ${target}")
  endif()
  get_filename_component(folder ${icon} DIRECTORY)
  qt_add_resources(${target} "${target}_icon" PREFIX "/icons" BASE ${folder} FILES ${icon})
endfunction()

# corvale_embed_instructions(<library target> <document>)
# Embeds a program's Instructions document as the resource ":/INSTRUCT", and
# its translations beside it (INSTRUCT.de, INSTRUCT.pt_BR, ...) as
# ":/INSTRUCT.<language>".
function(corvale_embed_instructions target document)
  get_filename_component(name ${document} NAME)
  get_filename_component(folder ${document} DIRECTORY)
  if(NOT name STREQUAL "INSTRUCT")
    message(FATAL_ERROR "the Instructions document must be a file named INSTRUCT")
  endif()
  file(GLOB translated CONFIGURE_DEPENDS ${folder}/INSTRUCT.*)
  qt_add_resources(${target} "${target}_instruct" PREFIX "/" BASE ${folder}
    FILES ${document} ${translated})
endfunction()

# corvale_precompile_qt_headers()
# Most of a window or test source's compile time is parsing Qt's headers (and
# GoogleTest's). Every target that links Qt therefore compiles with one
# precompiled header of them, built once and reused: one for tests (with
# GoogleTest), one for everything else. A precompiled header is valid only
# where every macro defined when it was built is defined alike, so each is
# built in a target of its own that has just the macros every user has (Qt's
# Core, Gui and Widgets); a user's other macros (QtTest's, a test's folders)
# are not read by these headers. Called once, after every target is defined.
function(corvale_precompile_qt_headers)
  set(stub ${CMAKE_BINARY_DIR}/corvale_pch_stub.cpp)
  file(WRITE ${stub} "// Builds the precompiled header only.\n")
  add_library(corvale_qt_headers STATIC ${stub})
  target_link_libraries(corvale_qt_headers PRIVATE Qt6::Widgets)
  target_precompile_headers(corvale_qt_headers PRIVATE <QtWidgets/QtWidgets> <algorithm>
                            <cmath> <functional> <memory> <string> <vector>)
  set(providers corvale_qt_headers)
  if(CORVALE_TESTS)
    add_library(corvale_qt_test_headers STATIC ${stub})
    target_link_libraries(corvale_qt_test_headers PRIVATE Qt6::Widgets GTest::gtest)
    target_precompile_headers(corvale_qt_test_headers PRIVATE <QtWidgets/QtWidgets> <algorithm>
                              <cmath> <functional> <memory> <string> <vector> <gtest/gtest.h>)
    list(APPEND providers corvale_qt_test_headers)
  endif()
  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      get_target_property(libs ${target} LINK_LIBRARIES)
      if(target IN_LIST providers OR NOT libs
         OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
        continue()
      endif()
      set(provider "")
      foreach(lib ${libs})
        if(lib MATCHES "^(Qt6::|corvale_shell$|corvale_bench_|.*_lib$)" AND NOT provider)
          set(provider corvale_qt_headers)
        endif()
        if(lib STREQUAL "corvale_test_support")
          set(provider corvale_qt_test_headers)
        endif()
      endforeach()
      if(provider)
        target_precompile_headers(${target} REUSE_FROM ${provider})
      endif()
    endforeach()
  endwhile()
endfunction()
