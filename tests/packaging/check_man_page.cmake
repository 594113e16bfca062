# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# Renders the man page PAGE with `man -l` and fails on any warning, or on a
# page that lost its sections.
#
#   cmake -DMAN=man -DPAGE=file -P check_man_page.cmake
cmake_minimum_required(VERSION 3.25)
set(ENV{MANWIDTH} 80)
set(ENV{LC_ALL} C.UTF-8)
execute_process(COMMAND ${MAN} --warnings -E UTF-8 -l ${PAGE}
    RESULT_VARIABLE status OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man -l ${PAGE}: status ${status}\n${warnings}")
endif()
foreach(section NAME SYNOPSIS DESCRIPTION OUTPUT PAUSE "EXIT STATUS")
    if(NOT page MATCHES "\n${section}\n")
        message(FATAL_ERROR "the rendered page has no ${section} section:\n${page}")
    endif()
endforeach()
