# Run as a test (cmake -P): every catalogue holds every text of the sources
# and translates every one. The catalogues are copied, brought up to date
# with the sources as lupdate finds them, and released: the release tool
# must report nothing unfinished and nothing untranslated.
# -DLUPDATE=... -DLRELEASE=... -DSOURCE_DIR=... -DWORK_DIR=... -DLANGUAGES="de;es;..."
set(sources)
foreach(folder shell menu ardenwick morrowfen fenwold galdony kelvane zolkin dravik)
  file(GLOB folder_sources ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  list(APPEND sources ${folder_sources})
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})
set(faults "")
foreach(language ${LANGUAGES})
  set(copy ${WORK_DIR}/corvale_${language}.ts)
  file(COPY_FILE ${SOURCE_DIR}/translations/corvale_${language}.ts ${copy})
  execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none ${sources} -ts ${copy}
                  RESULT_VARIABLE updated OUTPUT_QUIET ERROR_VARIABLE update_errors)
  if(NOT updated EQUAL 0)
    string(APPEND faults "${language}: lupdate failed: ${update_errors}\n")
    continue()
  endif()
  execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK_DIR}/corvale_${language}.qm
                  OUTPUT_VARIABLE report ERROR_VARIABLE report_errors)
  string(APPEND report "${report_errors}")
  message(STATUS "${language}: ${report}")
  if(NOT report MATCHES "\\(([0-9]+) finished and 0 unfinished\\)" OR report MATCHES "Ignored")
    string(APPEND faults "${language}: ${report}")
  endif()
endforeach()
if(NOT faults STREQUAL "")
  message(FATAL_ERROR "Catalogues not complete (scripts/update-translation <language>):\n${faults}")
endif()
