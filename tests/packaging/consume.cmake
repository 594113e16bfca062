# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# Builds the consumer project in WORK one way and runs it, as another project
# would use the installed or source checked vector.
#
#   cmake -DHOW=find_package|add_subdirectory|FetchContent|pkg-config
#         -DWORK=dir -DPREFIX=install-prefix -DSOURCE=project-source
#         -DCXX=compiler [-DCXX_FLAGS=...] [-DGENERATOR=...] [-DTOOLCHAIN=file]
#         [-DVERSION=1.0] [-DEXPECT=refused -DFOUND=x.y.z] [-DIMPORT=ON] -P consume.cmake
cmake_minimum_required(VERSION 3.25)
set(consumer ${CMAKE_CURRENT_LIST_DIR}/consumer)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(status ${status} PARENT_SCOPE)
    set(out "${out}" PARENT_SCOPE)
endfunction()

if(HOW STREQUAL "pkg-config")
    set(ENV{PKG_CONFIG_PATH} ${PREFIX}/share/pkgconfig)
    run(pkg-config --cflags checked-vector)
    string(STRIP "${out}" cflags)
    if(NOT status EQUAL 0 OR NOT cflags MATCHES "^-I[^ ]+$")
        message(FATAL_ERROR "pkg-config --cflags: status ${status}, '${out}'")
    endif()
    separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS} ${cflags}")
    run(${CXX} -std=c++17 -Wall -Wextra -Werror ${flags} ${consumer}/app.cpp -o ${WORK}/app)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "compile with ${cflags}:\n${out}")
    endif()
else()
    set(configure ${CMAKE_COMMAND} -S ${consumer} -B ${WORK} -G ${GENERATOR}
        -DCMAKE_CXX_COMPILER=${CXX} -DHOW=${HOW} -DCHECKED_VECTOR_SOURCE=${SOURCE}
        -DCMAKE_PREFIX_PATH=${PREFIX} -DCHECKED_VECTOR_VERSION=${VERSION})
    if(TOOLCHAIN)
        list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
    endif()
    if(IMPORT)
        list(APPEND configure -DIMPORT=ON)
    endif()
    run(${configure})
    if(EXPECT STREQUAL "refused")
        string(REPLACE "." "\\." found "${FOUND}")
        if(status EQUAL 0 OR NOT out MATCHES "checked-vector-config.cmake, version: ${found}")
            message(FATAL_ERROR "version ${VERSION} should be refused, with the version found:\n${out}")
        endif()
        return()
    endif()
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "configure:\n${out}")
    endif()
    run(${CMAKE_COMMAND} --build ${WORK})
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "build:\n${out}")
    endif()
    # Nothing but the library: none of the project's programs or tests.
    file(GLOB_RECURSE extras ${WORK}/*checked-vector-demo* ${WORK}/*suVector_test*)
    if(extras)
        message(FATAL_ERROR "the consumer built the project's own targets: ${extras}")
    endif()
endif()

run(${WORK}/app)
if(NOT status EQUAL 0 OR NOT out STREQUAL "refused 12.5, kept 2.5\n")
    message(FATAL_ERROR "app: status ${status}, output '${out}'")
endif()
