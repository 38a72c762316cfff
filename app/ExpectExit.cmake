# Runs EXE with ARGS (arguments separated by '|': an escaped ';' reaches here unsplit) and fails unless it exits with EXPECT (and, given MATCH, unless
# its standard output matches that regular expression; given ERRMATCH, its error output).
string(REPLACE "|" ";" ARGS "${ARGS}")
execute_process(COMMAND ${EXE} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL EXPECT)
  message(FATAL_ERROR "exit code ${rc}, expected ${EXPECT}\n${out}\n${err}")
endif()
if(DEFINED MATCH AND NOT out MATCHES "${MATCH}")
  message(FATAL_ERROR "output does not match '${MATCH}'\n${out}\n${err}")
endif()
if(DEFINED ERRMATCH AND NOT err MATCHES "${ERRMATCH}")
  message(FATAL_ERROR "error output does not match '${ERRMATCH}'\n${out}\n${err}")
endif()
