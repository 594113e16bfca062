# Runs the program once, as a user would, and checks its standard output and
# exit status byte for byte. Patterns would hide a stray byte or a wrong status.
#
#   cmake -DPROGRAM=exe [-DEMULATOR=launcher] -DCASE=name -DLINE_END=LF|CRLF
#         -DWORK_DIR=dir -P RunProgram.cmake
#
# Cases:
#   plain           no arguments
#   arguments       arguments that must be ignored
#   pause-stand-in  a PAUSE first on PATH that prints a marker and fails:
#                   the report must come before the marker (it was flushed
#                   before the pause began) and the status must stay 1
#   no-pause        PATH holds no PAUSE at all
cmake_minimum_required(VERSION 3.25)

foreach(var PROGRAM CASE LINE_END WORK_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "RunProgram.cmake needs -D${var}=...")
    endif()
endforeach()

if(LINE_END STREQUAL "CRLF")
    set(eol "\r\n")
else()
    set(eol "\n")
endif()
set(report "An unknown exception occured${eol}")

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# One key for a pause that waits for it.
file(WRITE "${WORK_DIR}/key" "\n")

set(arguments "")
set(expected_output "${report}")
set(expected_errors "")
set(check_errors FALSE)

if(CASE STREQUAL "plain")
elseif(CASE STREQUAL "arguments")
    set(arguments one "two words" --help -1 17)
elseif(CASE STREQUAL "pause-stand-in")
    file(WRITE "${WORK_DIR}/bin/PAUSE" "#!/bin/sh\nprintf 'pause ran\\n'\nexit 3\n")
    file(CHMOD "${WORK_DIR}/bin/PAUSE" PERMISSIONS OWNER_READ OWNER_EXECUTE)
    set(ENV{PATH} "${WORK_DIR}/bin:$ENV{PATH}")
    set(expected_output "${report}pause ran\n")
    set(check_errors TRUE)
elseif(CASE STREQUAL "no-pause")
    file(MAKE_DIRECTORY "${WORK_DIR}/empty")
    set(ENV{PATH} "${WORK_DIR}/empty")
else()
    message(FATAL_ERROR "unknown case '${CASE}'")
endif()

execute_process(
    COMMAND ${EMULATOR} "${PROGRAM}" ${arguments}
    INPUT_FILE "${WORK_DIR}/key"
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)

# Shows control characters, so a missing or doubled line end is visible.
function(visible text out)
    string(REPLACE "\r" "\\r" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(failures "")
if(NOT status STREQUAL "1")
    string(APPEND failures "exit status: expected 1, got '${status}'\n")
endif()
if(NOT output STREQUAL expected_output)
    visible("${expected_output}" want)
    visible("${output}" got)
    string(APPEND failures "standard output:\n  expected '${want}'\n  got      '${got}'\n")
endif()
if(check_errors AND NOT errors STREQUAL expected_errors)
    visible("${errors}" got)
    string(APPEND failures "standard error: expected nothing, got '${got}'\n")
endif()

if(failures)
    message(FATAL_ERROR "case ${CASE}:\n${failures}")
endif()
