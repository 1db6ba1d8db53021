# Builds the Debian package from a build folder and checks it: its layout, the
# `corvale` command, the desktop entries, icons and metadata, the set-up file
# type (MimeCheck.cmake), its control fields, and what desktop-file-validate,
# appstreamcli and lintian say of it.
# Expects CPACK (the cpack command), BUILD (the build folder), WORK (a scratch
# folder), CORVALE_SOURCE_DIR, APP_ID, VERSION, SUITE (the suite folder in the
# package), DEMOS (the demonstrations, separated by commas), and HOMEPAGE and
# SCREENSHOTS (the web addresses the build was given, empty when none).
include("${CORVALE_SOURCE_DIR}/cmake/Corvale.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/MimeCheck.cmake")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command} failed (${result}):\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# require(<condition as if() takes it> <message>)
function(require condition text)
  cmake_language(EVAL CODE "if(${condition})\nset(holds TRUE)\nelse()\nset(holds FALSE)\nendif()")
  if(NOT holds)
    message(FATAL_ERROR "${text}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
run("${CPACK}" -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${WORK}")
file(GLOB debs "${WORK}/*.deb")
list(LENGTH debs count)
require("count EQUAL 1" "expected one package in ${WORK}, found: ${debs}")
message(STATUS "Built ${debs}")

# The contents, as paths without the leading "." of dpkg-deb's listing.
run(dpkg-deb -c "${debs}")
string(REGEX REPLACE "\n$" "" listing "${out}")
string(REPLACE "\n" ";" listing "${listing}")
set(paths "")
set(modes "")
foreach(line ${listing})
  if(line MATCHES "^([-dl][-rwxsStT]+) [^ ]+ +[0-9]+ [0-9-]+ [0-9:]+ \\.(/.*)$")
    set(mode "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "/$" "" path "${CMAKE_MATCH_2}")
    list(APPEND paths "${path}")
    set(mode_${path} "${mode}")
  endif()
endforeach()
function(expect_file path mode)
  list(FIND paths "${path}" found)
  require("NOT found EQUAL -1" "the package lacks ${path}")
  require("\"${mode_${path}}\" MATCHES \"^${mode}$\"" "${path} has mode ${mode_${path}}, expected ${mode}")
endfunction()

# The suite folder: the launcher at its top, each demonstration in its folder.
expect_file(${SUITE}/Menu "-rwxr-xr-x")
string(REPLACE "," ";" DEMOS "${DEMOS}")
foreach(demo ${DEMOS})
  corvale_demo_folder(${demo} folder)
  expect_file(${SUITE}/${folder}/${demo} "-rwxr-xr-x")
endforeach()
# Nothing of the build or of the tests is shipped.
foreach(path ${paths})
  require("NOT path MATCHES \"probe|test|bench|/usr/local|_CPack\"" "unexpected ${path} in the package")
endforeach()

# The command, the entries, the icons, the metadata and the Debian documents.
expect_file(/usr/bin/corvale "-rwxr-xr-x")
set(entries ${APP_ID})
set(icons corvale-menu)
foreach(demo ${DEMOS})
  list(APPEND entries ${APP_ID}.${demo})
  string(TOLOWER ${demo} program)
  list(APPEND icons corvale-${program})
endforeach()
foreach(entry ${entries})
  expect_file(/usr/share/applications/${entry}.desktop "-rw-r--r--")
endforeach()
foreach(icon ${icons})
  expect_file(/usr/share/icons/hicolor/scalable/apps/${icon}.svg "-rw-r--r--")
endforeach()
expect_file(/usr/share/metainfo/${APP_ID}.metainfo.xml "-rw-r--r--")
expect_file(/usr/share/mime/packages/corvale.xml "-rw-r--r--")
expect_file(/usr/share/doc/corvale/copyright "-rw-r--r--")
expect_file(/usr/share/doc/corvale/changelog.gz "-rw-r--r--")
expect_file(/usr/share/man/man1/corvale.1.gz "-rw-r--r--")

# Control fields: name, version from the project, maintainer, description and
# the libraries dpkg-shlibdeps found, beside the plugins Qt loads itself, and
# Qt's Wayland plugin recommended.
run(dpkg-deb -f "${debs}")
set(control "${out}")
foreach(field "Package: corvale" "Version: ${VERSION}" "Maintainer: [^<\n]+ <[^>\n]+@[^>\n]+>"
              "Description: [a-z]" "Depends: .*libc6 " "Depends: .*libqt6widgets6 "
              "Depends: .*libqt6svg6" "Depends: .*libjpeg" "Depends: .*fonts-liberation"
              "Recommends: ([^\n]*[ ,])?qt6-wayland[,\n]")
  require("control MATCHES \"${field}\"" "control fields lack '${field}':\n${control}")
endforeach()

# Unpacked: the command starts the launcher from the suite folder, and every
# demonstration's entry starts its program from its own folder; each entry
# opens set-up files.
set(root "${WORK}/root")
run(dpkg-deb -x "${debs}" "${root}")
file(READ "${root}/usr/bin/corvale" script)
require("script MATCHES \"\ncd ${SUITE} [^\n]*\nexec ./Menu\"" "/usr/bin/corvale does not start ${SUITE}/Menu:\n${script}")
# `corvale FILE` hands the launcher the file's absolute path (it changes to the
# suite folder first): run against a stand-in launcher that writes its arguments.
set(stand_in "${WORK}/stand-in suite")
file(MAKE_DIRECTORY "${stand_in}" "${WORK}/lectures/week 3")
file(WRITE "${stand_in}/Menu" "#!/bin/sh\nprintf '%s|' \"$@\" > \"${WORK}/arguments\"\n")
string(REPLACE "cd ${SUITE} " "cd '${stand_in}' " stand_in_script "${script}")
file(WRITE "${WORK}/corvale" "${stand_in_script}")
file(CHMOD "${stand_in}/Menu" "${WORK}/corvale" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
function(expect_launcher_arguments expected)  # ARGN: what `corvale` is given
  execute_process(COMMAND "${WORK}/corvale" ${ARGN} WORKING_DIRECTORY "${WORK}/lectures"
                  RESULT_VARIABLE result)
  file(READ "${WORK}/arguments" arguments)
  if(NOT result EQUAL 0 OR NOT arguments STREQUAL expected)
    message(FATAL_ERROR "corvale ${ARGN} (${result}) started the launcher with "
                        "'${arguments}', expected '${expected}'")
  endif()
endfunction()
expect_launcher_arguments("${WORK}/lectures/week 3/a.corvale|" "week 3/a.corvale")
expect_launcher_arguments("${WORK}/b.corvale|" "${WORK}/b.corvale")
expect_launcher_arguments("${WORK}/c.corvale-recording|" "${WORK}/c.corvale-recording")
expect_launcher_arguments("--version|" "--version")
expect_launcher_arguments("|")  # (printf writes its format once for no argument)
set(applications "${root}/usr/share/applications")
set(mime_type "MimeType=application/x-corvale-setup;application/x-corvale-recording;")
foreach(demo ${DEMOS})
  corvale_demo_folder(${demo} folder)
  string(TOLOWER ${demo} program)
  file(STRINGS "${applications}/${APP_ID}.${demo}.desktop" lines)
  foreach(expected "Path=${SUITE}/${folder}" "Exec=${SUITE}/${folder}/${demo} %f"
                   "Icon=corvale-${program}" "Categories=Education;Science;")
    list(FIND lines "${expected}" found)
    require("NOT found EQUAL -1" "${APP_ID}.${demo}.desktop lacks '${expected}'")
  endforeach()
  # Only the launcher's entry claims set-ups: it starts the program a file
  # names, where a program's own entry would refuse another's set-up.
  list(FIND lines "${mime_type}" found)
  require("found EQUAL -1" "${APP_ID}.${demo}.desktop claims set-ups, which the launcher's entry opens")
endforeach()
file(STRINGS "${applications}/${APP_ID}.desktop" lines)
foreach(expected "Exec=corvale %f" "${mime_type}" "Icon=corvale-menu" "Categories=Education;Science;")
  list(FIND lines "${expected}" found)
  require("NOT found EQUAL -1" "${APP_ID}.desktop lacks '${expected}'")
endforeach()

# The only web addresses in the control fields, the entries and the metadata
# are those the build was given: by default the package names no site at all.
function(expect_given_addresses text where)
  string(REGEX MATCHALL "[a-z]+://[^ \"<>\n]*" urls "${text}")
  foreach(url ${urls})
    set(known FALSE)
    foreach(prefix "${HOMEPAGE}" "${SCREENSHOTS}")
      string(FIND "${url}" "${prefix}" at)
      if(NOT prefix STREQUAL "" AND at EQUAL 0)
        set(known TRUE)
      endif()
    endforeach()
    require("known" "${where} names ${url}, an address the build was not given")
  endforeach()
endfunction()
expect_given_addresses("${control}" "the control fields")
file(READ "${root}/usr/share/metainfo/${APP_ID}.metainfo.xml" text)
expect_given_addresses("${text}" "${APP_ID}.metainfo.xml")
foreach(entry ${entries})
  file(READ "${applications}/${entry}.desktop" text)
  expect_given_addresses("${text}" "${entry}.desktop")
endforeach()

# The validators: entries, metadata, and lintian on the whole package.
foreach(entry ${entries})
  # Hints pass: Education and Science are both main categories on purpose.
  run(desktop-file-validate "${applications}/${entry}.desktop")
  require("NOT out MATCHES \"(error|warning):\"" "desktop-file-validate on ${entry}.desktop:\n${out}")
endforeach()
run(appstreamcli validate --no-net "${root}/usr/share/metainfo/${APP_ID}.metainfo.xml")
# The file type as a desktop sees it, with the unpacked package as the system's data.
corvale_check_setup_type("${root}/usr/share" "${WORK}/desktop" "${APP_ID}")
# lintian exits non-zero both when it reports errors and when it cannot run.
execute_process(COMMAND lintian --no-cfg "${debs}"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "lintian:\n${out}")
require("NOT out MATCHES \"(^|\n)E: \"" "lintian reports errors")
require("result EQUAL 0" "lintian did not run (${result}): ${err}")
file(REMOVE_RECURSE "${WORK}")
