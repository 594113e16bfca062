# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# Runs a program that must end abnormally, with EXPECT (a regular
# expression) on its standard error.
#
#   cmake -DEXPECT=regex -P expect_stderr.cmake -- program [arguments...]
cmake_minimum_required(VERSION 3.25)
set(command "")
set(after_dashes FALSE)
foreach(i RANGE ${CMAKE_ARGC})
    if(after_dashes)
        list(APPEND command "${CMAKE_ARGV${i}}")
    elseif("${CMAKE_ARGV${i}}" STREQUAL "--")
        set(after_dashes TRUE)
    endif()
endforeach()
execute_process(COMMAND ${command} RESULT_VARIABLE result ERROR_VARIABLE err OUTPUT_QUIET)
if(result EQUAL 0)
    message(FATAL_ERROR "${command} ended normally; its standard error:\n${err}")
endif()
if(NOT err MATCHES "${EXPECT}")
    message(FATAL_ERROR "${command} (${result}) wrote on standard error:\n${err}\nnot matching ${EXPECT}")
endif()
