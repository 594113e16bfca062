# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# Runs a command of README.md as it is written there, through sh, with only
# the names a reader replaces put in: P (the prefix), build/linux-gcc (the
# build), and this build's cmake and c++.
#
#   cmake -DREADME=file -DWHAT=install|pkg-config|module -DPREFIX=dir -DBUILD=dir
#         -DCXX=compiler [-DCXX_FLAGS=...] -DAPP=app.cpp -DWORK=dir -P readme_commands.cmake
#
# install: the Quick start's `cmake --install` line. pkg-config: the lines
# under "Installed, without CMake:", which compile APP, then run it. module:
# the module section's example consumer, built and run by the line below it.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${README} readme)

if(WHAT STREQUAL "install")
    if(NOT readme MATCHES "`(cmake --install [^`]*)`")
        message(FATAL_ERROR "${README} has no `cmake --install ...`")
    endif()
    set(commands "${CMAKE_MATCH_1}")
elseif(WHAT STREQUAL "pkg-config")
    # The indented lines after the one that introduces them.
    if(NOT readme MATCHES "\nInstalled, without CMake:\n\n((    [^\n]*\n)+)")
        message(FATAL_ERROR "${README} has no commands under 'Installed, without CMake:'")
    endif()
    string(REGEX REPLACE "(^|\n)    " "\\1" commands "${CMAKE_MATCH_1}")
    file(COPY ${APP} DESTINATION ${WORK})
elseif(WHAT STREQUAL "module")
    # The example consumer's two files, and the command that builds and runs
    # it.
    string(FIND "${readme}" "\n## Importing the vector as a module\n" at)
    string(SUBSTRING "${readme}" ${at} -1 section)
    if(NOT section MATCHES "\n```cmake\n([^`]*)\n```\n\n```cpp\n([^`]*)\n```\n\n    ([^\n]+)\n")
        message(FATAL_ERROR "${README}: no example consumer under its module section")
    endif()
    file(WRITE ${WORK}/CMakeLists.txt "${CMAKE_MATCH_1}\n")
    file(WRITE ${WORK}/main.cpp "${CMAKE_MATCH_2}\n")
    set(commands "${CMAKE_MATCH_3}")
else()
    message(FATAL_ERROR "WHAT: install, pkg-config or module")
endif()

# The build first: the prefix may lie inside it.
string(REPLACE "build/linux-gcc" "${BUILD}" commands "${commands}")
string(REGEX REPLACE "(^|[ =])P(/|$| |\n)" "\\1${PREFIX}\\2" commands "${commands}")
string(REGEX REPLACE "(^|\n|&& )cmake " "\\1\"${CMAKE_COMMAND}\" " commands "${commands}")
string(REGEX REPLACE "(^|\n|[ ;&|])c\\+\\+ " "\\1${CXX} ${CXX_FLAGS} " commands "${commands}")
message(STATUS "sh -ec:\n${commands}")
run(sh -ec "${commands}" WORKING_DIRECTORY ${WORK})

if(WHAT STREQUAL "pkg-config")
    run(${WORK}/a.out)
    if(NOT out STREQUAL "refused 12.5, kept 2.5\n")
        message(FATAL_ERROR "a.out: '${out}'")
    endif()
elseif(WHAT STREQUAL "module" AND NOT out MATCHES "\nrefused 12\\.5\n$")
    message(FATAL_ERROR "the example's build and run:\n${out}")
endif()
