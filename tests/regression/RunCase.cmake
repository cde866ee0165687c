# Runs one regression folder: cmake -DCASE_DIR=... -DBIN_DIR=... -P RunCase.cmake
#
# The folder's `args` names the program (a program of the build, by name)
# and its arguments, one a line; the program runs headless in the folder and
# its standard output must equal `expected.txt`; its standard error must
# equal `expected-stderr.txt` when there is one, and its exit code the
# number in `exit-code` (0 when there is none). See README.md, "Regression
# folders".
cmake_minimum_required(VERSION 3.25)

file(STRINGS "${CASE_DIR}/args" lines ENCODING UTF-8)
set(args "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  list(APPEND args "${line}")
endforeach()
list(POP_FRONT args program)
if(NOT program MATCHES "^[a-z0-9-]+$" OR NOT EXISTS "${BIN_DIR}/${program}")
  message(FATAL_ERROR "${CASE_DIR}/args: the first line must name a program of ${BIN_DIR}, not \"${program}\"")
endif()

execute_process(
  COMMAND "${BIN_DIR}/${program}" ${args} --headless
  WORKING_DIRECTORY "${CASE_DIR}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE code
  TIMEOUT 60)

set(failed "")
set(wantedCode 0)
if(EXISTS "${CASE_DIR}/exit-code")
  file(READ "${CASE_DIR}/exit-code" wantedCode)
  string(STRIP "${wantedCode}" wantedCode)
endif()
if(NOT code STREQUAL wantedCode)
  string(APPEND failed "exit code ${code}, expected ${wantedCode}\n")
endif()
file(READ "${CASE_DIR}/expected.txt" wantedOut)
if(NOT out STREQUAL wantedOut)
  string(APPEND failed "standard output differs from expected.txt; it was:\n${out}\n")
endif()
if(EXISTS "${CASE_DIR}/expected-stderr.txt")
  file(READ "${CASE_DIR}/expected-stderr.txt" wantedErr)
  if(NOT err STREQUAL wantedErr)
    string(APPEND failed "standard error differs from expected-stderr.txt; it was:\n${err}\n")
  endif()
endif()
if(failed)
  message(FATAL_ERROR "${CASE_DIR}: ${program} ${args} --headless\n${failed}")
endif()
