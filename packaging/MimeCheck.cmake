# The set-up file type as a desktop sees it once the package is installed:
# with the XDG data folders pointing at the installed files alone and the MIME
# and desktop databases built there, xdg-mime gives a set-up (by its suffix,
# and by its first lines without one) the set-up type and names a Corvale
# entry to open it. Under CI (CI=true) a missing tool fails the check; else
# the check is left out with a warning.
#
# corvale_check_setup_type(<share> <work> <app id>): <share> holds the
# installed mime/ and applications/ folders; <work> is a scratch folder.
function(corvale_check_setup_type share work app_id)
  set(missing "")
  foreach(tool_package xdg-mime:xdg-utils mimetype:libfile-mimeinfo-perl
                       update-mime-database:shared-mime-info
                       update-desktop-database:desktop-file-utils)
    string(REPLACE ":" ";" tool_package "${tool_package}")
    list(GET tool_package 0 tool)
    list(GET tool_package 1 package)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
      list(APPEND missing ${package})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing " " missing)
    set(text "the set-up file type is not checked: install the Debian packages: "
             "apt-get install ${missing} (scripts/install-deps does)")
    if("$ENV{CI}" STREQUAL "true")
      message(FATAL_ERROR "CI checks the set-up file type, but ${text}")
    endif()
    message(WARNING "Tools are missing, so ${text}")
    return()
  endif()

  function(checked)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
                    ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0)
      string(REPLACE ";" " " command "${ARGN}")
      message(FATAL_ERROR "${command} failed (${result}):\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
  endfunction()
  checked(update-mime-database "${share}/mime")
  checked(update-desktop-database "${share}/applications")

  # Nothing of this machine's desktop or of the user's settings takes part.
  set(home "${work}/home")
  file(MAKE_DIRECTORY "${home}/data" "${home}/config")
  set(desktop env -i "PATH=$ENV{PATH}" "HOME=${home}" "XDG_DATA_HOME=${home}/data"
      "XDG_DATA_DIRS=${share}" "XDG_CONFIG_HOME=${home}/config" "XDG_CONFIG_DIRS=${home}/config")
  set(setup "# Corvale set-up\ncorvale-setup = 1\nprogram = Dravik\n")
  file(WRITE "${work}/lecture.corvale" "${setup}")
  file(WRITE "${work}/lecture" "${setup}")
  foreach(file lecture.corvale lecture)
    checked(${desktop} xdg-mime query filetype "${work}/${file}")
    if(NOT out STREQUAL "application/x-corvale-setup")
      message(FATAL_ERROR "xdg-mime gives ${file} the type \"${out}\", not application/x-corvale-setup")
    endif()
  endforeach()
  checked(${desktop} xdg-mime query default application/x-corvale-setup)
  if(NOT out STREQUAL "${app_id}.desktop")
    message(FATAL_ERROR "xdg-mime opens set-ups with \"${out}\", not with the launcher's ${app_id}.desktop")
  endif()
  message(STATUS "Set-ups are application/x-corvale-setup, opened with ${out}")
  file(WRITE "${work}/session.corvale-recording" "${setup}end\nrecording = 1\n")
  checked(${desktop} xdg-mime query filetype "${work}/session.corvale-recording")
  if(NOT out STREQUAL "application/x-corvale-recording")
    message(FATAL_ERROR "xdg-mime gives a recording the type \"${out}\", not application/x-corvale-recording")
  endif()
  checked(${desktop} xdg-mime query default application/x-corvale-recording)
  if(NOT out STREQUAL "${app_id}.desktop")
    message(FATAL_ERROR "xdg-mime opens recordings with \"${out}\", not with the launcher's ${app_id}.desktop")
  endif()
endfunction()
