# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# Builds the consumer project in WORK one way and runs it, as another project
# would use the installed or source checked vector.
#
#   cmake -DHOW=find_package|add_subdirectory|FetchContent
#         -DWORK=dir -DPREFIX=install-prefix -DSOURCE=project-source
#         -DCXX=compiler [-DGENERATOR=...] [-DTOOLCHAIN=file] [-DVERSION=1.0]
#         [-DEXPECT=refused -DFOUND=x.y.z]
#         [-DIMPORT=ON [-DSTANDARDS=20|23] [-DIMPORT_INTO=target] [-DIMPORT_STD=gate]
#          [-DLIBRARIES=20|23 [-DAPP_STANDARD=23]]
#          [-DEXPECT=refused-import -DWHY=text]] [-DWITHOUT=file] -P consume.cmake
#
# IMPORT: the consumer imports the module into one program for each of
# STANDARDS, with extensions and without, and each is run. IMPORT_INTO names
# another target to add the module to; refused-import expects the configure
# to fail with WHY, CMake's line wrapping aside. WITHOUT: a file of PREFIX to
# leave out of a copy of it, which the consumer uses instead. IMPORT_STD:
# one C++23 program that imports std too, through CMake's experimental
# support, IMPORT_STD being the value of its gate. LIBRARIES: instead, at
# each of those standards, a program linking a static, an object and a
# shared library, all importing (the programs at APP_STANDARD if given),
# and a program without exceptions.
# CMake reports some errors of modules and goes on with status 0: any
# "CMake Error" in the output fails.
cmake_minimum_required(VERSION 3.25)
set(consumer ${CMAKE_CURRENT_LIST_DIR}/consumer)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(status ${status} PARENT_SCOPE)
    set(out "${out}" PARENT_SCOPE)
endfunction()

# A copy of the install that lacks one file.
if(WITHOUT)
    file(COPY ${PREFIX}/ DESTINATION ${WORK}/prefix)
    file(REMOVE ${WORK}/prefix/${WITHOUT})
    set(PREFIX ${WORK}/prefix)
endif()

set(configure ${CMAKE_COMMAND} -S ${consumer} -B ${WORK} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX} -DHOW=${HOW} -DCHECKED_VECTOR_SOURCE=${SOURCE}
    -DCMAKE_PREFIX_PATH=${PREFIX} -DCHECKED_VECTOR_VERSION=${VERSION})
if(TOOLCHAIN)
    list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
if(IMPORT)
    list(APPEND configure -DIMPORT=ON -DIMPORT_INTO=${IMPORT_INTO} -DIMPORT_STD=${IMPORT_STD}
        -DLIBRARIES=${LIBRARIES} -DAPP_STANDARD=${APP_STANDARD})
endif()
run(${configure})
if(EXPECT STREQUAL "refused")
    string(REPLACE "." "\\." found "${FOUND}")
    if(status EQUAL 0 OR NOT out MATCHES "checked-vector-config.cmake, version: ${found}")
        message(FATAL_ERROR "version ${VERSION} should be refused, with the version found:\n${out}")
    endif()
    return()
elseif(EXPECT STREQUAL "refused-import")
    # The whole of the error is WHY, as CMake wraps it.
    set(said "")
    if(out MATCHES "CMake Error at [^\n]*\n((  [^\n]*\n)+)")
        string(REPLACE "\n  " " " said "${CMAKE_MATCH_1}")
        string(STRIP "${said}" said)
    elseif(out MATCHES "CMake Error: ([^\n]+(\n[^\n]+)*)")
        # The generate step's errors: no location, lines not indented.
        string(REPLACE "\n" " " said "${CMAKE_MATCH_1}")
    endif()
    if(status EQUAL 0 OR NOT said STREQUAL WHY)
        message(FATAL_ERROR "the import should be refused with\n  ${WHY}\n${out}")
    endif()
    return()
endif()
if(NOT status EQUAL 0 OR out MATCHES "CMake Error")
    message(FATAL_ERROR "configure:\n${out}")
endif()
run(${CMAKE_COMMAND} --build ${WORK})
if(NOT status EQUAL 0 OR out MATCHES "CMake Error")
    message(FATAL_ERROR "build:\n${out}")
endif()
# Nothing but the library: none of the project's programs or tests.
file(GLOB_RECURSE extras ${WORK}/*checked-vector-demo* ${WORK}/*suVector_test*)
if(extras)
    message(FATAL_ERROR "the consumer built the project's own targets: ${extras}")
endif()

set(apps app)
if(IMPORT_STD)
    set(apps app-import-std)
elseif(LIBRARIES)
    set(apps "")
    string(REPLACE "|" ";" standards "${LIBRARIES}")
    foreach(standard IN LISTS standards)
        foreach(type STATIC OBJECT SHARED)
            list(APPEND apps app-${type}-c++${standard})
        endforeach()
    endforeach()
elseif(IMPORT)
    set(apps "")
    string(REPLACE "|" ";" standards "${STANDARDS}")
    foreach(standard IN LISTS standards)
        list(APPEND apps app-c++${standard}-extensions-ON app-c++${standard}-extensions-OFF)
    endforeach()
endif()
foreach(app IN LISTS apps)
    run(${WORK}/${app})
    if(NOT status EQUAL 0 OR NOT out STREQUAL "refused 12.5, kept 2.5\n")
        message(FATAL_ERROR "${app}: status ${status}, output '${out}'")
    endif()
endforeach()
if(LIBRARIES)
    run(${WORK}/app-without-exceptions)
    if(NOT status EQUAL 0 OR NOT out STREQUAL "kept 2.5\n")
        message(FATAL_ERROR "app-without-exceptions: status ${status}, output '${out}'")
    endif()
endif()
