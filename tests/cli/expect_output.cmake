# Runs one ruvodim-cli command and compares its exit code, standard output and standard
# error byte for byte with what is expected.
#   -DCOMMAND=<program and arguments, |-separated>   (with the emulator first, when there is one)
#   -DEXPECTED_RC=<exit code>
#   -DEXPECTED_STDOUT_FILE=<file holding the exact output>   or   -DEXPECTED_STDOUT=<text>
#   -DEXPECTED_STDERR=<text>
string(REPLACE "|" ";" COMMAND "${COMMAND}")
execute_process(COMMAND ${COMMAND}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(DEFINED EXPECTED_STDOUT_FILE)
  file(READ "${EXPECTED_STDOUT_FILE}" EXPECTED_STDOUT)
endif()
if(NOT rc STREQUAL EXPECTED_RC)
  message(SEND_ERROR "exit code ${rc}, expected ${EXPECTED_RC}")
endif()
if(NOT out STREQUAL EXPECTED_STDOUT)
  message(SEND_ERROR "standard output differs:\n${out}")
endif()
if(NOT err STREQUAL EXPECTED_STDERR)
  message(SEND_ERROR "standard error differs:\n${err}")
endif()
