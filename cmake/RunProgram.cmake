# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# Runs the program once, as a user would, and checks its standard output and
# exit status byte for byte. Patterns would hide a stray byte or a wrong status.
#
#   cmake -DHOST=Linux|Windows -P RunProgram.cmake -- CASE WORK_DIR COMMAND...
#
# COMMAND is the program, after its emulator if it has one. HOST sets the line
# end (CRLF on Windows) and what the pause shows: a POSIX shell has no PAUSE
# and writes nothing to standard output; Windows' interpreter writes its
# prompt, and the one key in standard input ends its wait.
#
# Cases:
#   plain           no arguments
#   arguments       arguments, which must be ignored
#   pause-stand-in  a PAUSE first on PATH that prints a marker and fails:
#                   the report comes before the marker (it was flushed before
#                   the pause began), the status stays 1, stderr stays empty
#   no-pause        PATH holds no PAUSE at all
# and faults around it, POSIX only, each still ending with status 1:
#   stdout-closed   standard output closed: nothing can be written
#   stdout-full     standard output on /dev/full: every write fails
#   stdin-closed    standard input closed
#   pause-killed    the stand-in PAUSE is killed by a signal
#   empty-environment  no variables at all, so no PATH to find PAUSE on
#   many-arguments  thousands of arguments
cmake_minimum_required(VERSION 3.25)

set(argv "")
set(seen_separator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
    if(seen_separator)
        list(APPEND argv "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(seen_separator TRUE)
    endif()
endforeach()
list(POP_FRONT argv case work_dir)
if(NOT DEFINED HOST OR NOT argv)
    message(FATAL_ERROR "usage: cmake -DHOST=... -P RunProgram.cmake -- CASE WORK_DIR COMMAND...")
endif()

if(HOST STREQUAL "Windows")
    set(eol "\r\n")
    set(pause_prompt "Press any key to continue")
else()
    set(eol "\n")
    set(pause_prompt "")
endif()
set(report "An unknown exception occured${eol}")

file(REMOVE_RECURSE "${work_dir}")
file(MAKE_DIRECTORY "${work_dir}")
file(WRITE "${work_dir}/key" "\n")

# A PAUSE first on PATH, in place of the missing one.
function(stand_in_pause script)
    file(WRITE "${work_dir}/bin/PAUSE" "#!/bin/sh\n${script}\n")
    file(CHMOD "${work_dir}/bin/PAUSE" PERMISSIONS OWNER_READ OWNER_EXECUTE)
    set(ENV{PATH} "${work_dir}/bin:$ENV{PATH}")
endfunction()

set(expected_output "${report}")
set(check_errors FALSE)
if(case STREQUAL "plain")
elseif(case STREQUAL "arguments")
    list(APPEND argv one "two words" --help -1 17)
elseif(case STREQUAL "pause-stand-in")
    stand_in_pause("printf 'pause ran\\n'\nexit 3")
    string(APPEND expected_output "pause ran\n")
    set(check_errors TRUE)
elseif(case STREQUAL "no-pause")
    file(MAKE_DIRECTORY "${work_dir}/empty")
    set(ENV{PATH} "${work_dir}/empty")
elseif(case STREQUAL "stdout-closed")
    list(PREPEND argv sh -c [[exec "$@" >&-]] sh)
    set(expected_output "")
elseif(case STREQUAL "stdout-full")
    list(PREPEND argv sh -c [[exec "$@" >/dev/full]] sh)
    set(expected_output "")
elseif(case STREQUAL "stdin-closed")
    list(PREPEND argv sh -c [[exec "$@" <&-]] sh)
elseif(case STREQUAL "pause-killed")
    stand_in_pause("printf 'pause ran\\n'\nkill -KILL $$")
    string(APPEND expected_output "pause ran\n")
elseif(case STREQUAL "empty-environment")
    list(PREPEND argv env -i)
elseif(case STREQUAL "many-arguments")
    foreach(i RANGE 1 5000)
        list(APPEND argv "argument-${i}")
    endforeach()
else()
    message(FATAL_ERROR "unknown case '${case}'")
endif()

# Bytes, as hex: CMake's text reading drops the \r of a CRLF.
execute_process(
    COMMAND ${argv}
    INPUT_FILE "${work_dir}/key"
    OUTPUT_FILE "${work_dir}/out"
    ERROR_FILE "${work_dir}/err"
    RESULT_VARIABLE status
    TIMEOUT 120)
file(READ "${work_dir}/out" output HEX)
file(READ "${work_dir}/err" errors HEX)
string(HEX "${expected_output}" expected)

# Hex back to text, with line ends shown, so a missing or doubled one is seen.
function(visible hex out)
    set(text "")
    string(LENGTH "${hex}" length)
    set(i 0)
    while(i LESS length)
        string(SUBSTRING "${hex}" ${i} 2 byte)
        if(byte STREQUAL "0d")
            string(APPEND text "\\r")
        elseif(byte STREQUAL "0a")
            string(APPEND text "\\n")
        else()
            math(EXPR code "0x${byte}")
            string(ASCII ${code} char)
            string(APPEND text "${char}")
        endif()
        math(EXPR i "${i} + 2")
    endwhile()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The program's own bytes come first; what the interpreter's pause printed
# follows, and is checked for its start only, since its wording is the
# interpreter's.
string(LENGTH "${expected}" own_length)
string(SUBSTRING "${output}" 0 ${own_length} own)
string(SUBSTRING "${output}" ${own_length} -1 pause_hex)
visible("${pause_hex}" pause_output)

set(failures "")
if(NOT status STREQUAL "1")
    string(APPEND failures "exit status: expected 1, got '${status}'\n")
endif()
if(NOT own STREQUAL expected
        OR (pause_prompt STREQUAL "" AND NOT pause_output STREQUAL "")
        OR (NOT pause_prompt STREQUAL "" AND NOT pause_output MATCHES "^${pause_prompt}"))
    visible("${expected}" want)
    visible("${output}" got)
    string(APPEND failures "standard output:\n  expected '${want}'")
    if(pause_prompt)
        string(APPEND failures " then '${pause_prompt}...'")
    endif()
    string(APPEND failures "\n  got      '${got}'\n")
endif()
if(check_errors AND NOT errors STREQUAL "")
    visible("${errors}" got)
    string(APPEND failures "standard error: expected nothing, got '${got}'\n")
endif()

if(failures)
    message(FATAL_ERROR "case ${case}:\n${failures}")
endif()
