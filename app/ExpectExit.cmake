# Runs EXE with ARGS (arguments separated by '|': an escaped ';' reaches here unsplit) and fails unless it exits with EXPECT (and, given MATCH, unless
# its standard output matches that regular expression; given ERROR_MATCH, unless its standard error matches that one).
string(REPLACE "|" ";" ARGS "${ARGS}")
execute_process(COMMAND ${EXE} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL EXPECT)
  message(FATAL_ERROR "exit code ${rc}, expected ${EXPECT}\n${out}\n${err}")
endif()
if(DEFINED MATCH AND NOT out MATCHES "${MATCH}")
  message(FATAL_ERROR "output does not match '${MATCH}'\n${out}\n${err}")
endif()
if(DEFINED ERROR_MATCH AND NOT err MATCHES "${ERROR_MATCH}")
  message(FATAL_ERROR "standard error does not match '${ERROR_MATCH}'\n${out}\n${err}")
endif()
