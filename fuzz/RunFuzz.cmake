# A short fuzzing run for the tests: the seed corpus copied into the build
# folder (libFuzzer adds what it finds to its corpus, and the source tree is
# left alone), then RUNS inputs. Expects FUZZER, CORPUS, DICT, WORK and RUNS.
file(REMOVE_RECURSE "${WORK}")
file(COPY "${CORPUS}/" DESTINATION "${WORK}/corpus")
execute_process(
  COMMAND "${FUZZER}" -runs=${RUNS} -dict=${DICT} -artifact_prefix=${WORK}/
          -print_final_stats=1 "${WORK}/corpus"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} found a fault (${result}); the input is in ${WORK}")
endif()
