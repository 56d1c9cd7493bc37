# Runs joltscope-gen (GEN) with ARGS, OUT standing for the output file, and expects exit
# code 2, a message on stderr and no output file.
string(REPLACE "OUT" "${OUT}" arguments "${ARGS}")
file(REMOVE "${OUT}")
execute_process(COMMAND "${GEN}" ${arguments} RESULT_VARIABLE code ERROR_VARIABLE message
                OUTPUT_QUIET)
if(NOT code EQUAL 2)
    message(FATAL_ERROR "exit code ${code} for '${arguments}', expected 2")
endif()
if(NOT message MATCHES "^joltscope-gen: [^\n]+\n")
    message(FATAL_ERROR "no message on stderr for '${arguments}': ${message}")
endif()
if(EXISTS "${OUT}")
    message(FATAL_ERROR "'${arguments}' wrote ${OUT}")
endif()
