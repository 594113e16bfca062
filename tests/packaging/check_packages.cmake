# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# Makes the packages of BUILD with CPack in WORK, checks that each holds
# exactly the expected files, that lintian accepts each .deb and that
# SHA256SUMS is right, then unpacks the archive and runs the program from it,
# byte for byte, through cmake/RunProgram.cmake.
#
#   cmake -DBUILD=dir -DWORK=dir -DHOST=Linux|Windows -DOBJDUMP=objdump
#         -DVERSION=x.y.z [-DARCHITECTURE=amd64|i386] [-DLAUNCHER=a|b|c]
#         [-DSHARED_RUNTIME=ON] -DHEADERS=a.h|b.h -P check_packages.cmake
# LAUNCHER is the emulator command, if any, with | between its words.
# SHARED_RUNTIME: the build links the shared C++ runtime, so the program may
# need it (the package then depends on it). HEADERS: the header file set's
# files, relative to the project's source.
cmake_minimum_required(VERSION 3.25)
set(run_program ${CMAKE_CURRENT_LIST_DIR}/../../cmake/RunProgram.cmake)
string(REPLACE "|" ";" launcher "${LAUNCHER}")
file(REMOVE_RECURSE ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

# `listing` holds one entry a line, directories and all, whose path within the
# package `path_pattern` captures; the rest of the arguments are the files.
function(expect_files what listing path_pattern)
    string(REPLACE "\n" ";" entries "${listing}")
    set(files "")
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE "${path_pattern}" "\\1" entry "${entry}")
        if(entry AND NOT entry MATCHES "/$")
            list(APPEND files ${entry})
        endif()
    endforeach()
    list(SORT files)
    set(expected ${ARGN})
    list(SORT expected)
    if(NOT files STREQUAL expected)
        string(REPLACE ";" "\n  " files "${files}")
        string(REPLACE ";" "\n  " expected "${expected}")
        message(FATAL_ERROR "${what} holds\n  ${files}\nbut should hold\n  ${expected}")
    endif()
endfunction()

# A program that was stripped, and loads none of the compiler's libraries.
function(expect_shippable program)
    run(${OBJDUMP} -h -p ${program})
    set(unwanted "\\.debug_|\\.symtab|DLL Name: lib")
    if(NOT SHARED_RUNTIME)
        string(APPEND unwanted "|NEEDED +libstdc")
    endif()
    if(out MATCHES "${unwanted}")
        message(FATAL_ERROR "${program} keeps debug information or needs a compiler library:\n${out}")
    endif()
endfunction()

run(cpack --config ${BUILD}/CPackConfig.cmake -B ${WORK}/packages)

if(HOST STREQUAL "Windows")
    file(GLOB zip ${WORK}/packages/*.zip)
    set(made ${zip})
    run(${CMAKE_COMMAND} -E tar tf ${zip})
    expect_files(${zip} "${out}" "^[^/]*/(.*)$" checked-vector-demo.exe README.md LICENSE)
    file(MAKE_DIRECTORY ${WORK}/unpacked)
    run(${CMAKE_COMMAND} -E chdir ${WORK}/unpacked ${CMAKE_COMMAND} -E tar xf ${zip})
    file(GLOB program ${WORK}/unpacked/*/checked-vector-demo.exe)
else()
    set(program_files
        bin/checked-vector-demo
        share/doc/checked-vector/README.md
        share/doc/checked-vector/changelog.gz
        share/doc/checked-vector/copyright
        share/man/man1/checked-vector-demo.1.gz)
    string(REPLACE "|" ";" development_files "${HEADERS}")
    list(APPEND development_files
        share/checked-vector/suVector.cppm
        share/checked-vector/suVector.natvis
        share/checked-vector/suVector_printers.py
        share/cmake/checked-vector/checked-vector-config.cmake
        share/cmake/checked-vector/checked-vector-config-version.cmake
        share/cmake/checked-vector/checked-vector-module.cmake
        share/cmake/checked-vector/checked-vector-targets.cmake
        share/doc/libchecked-vector-dev/changelog.gz
        share/doc/libchecked-vector-dev/copyright
        share/pkgconfig/checked-vector.pc)

    file(GLOB tgz ${WORK}/packages/*.tar.gz)
    run(${CMAKE_COMMAND} -E tar tf ${tgz})
    expect_files(${tgz} "${out}" "^[^/]*/(.*)$" ${program_files} ${development_files})

    # Each .deb: its files under /usr, its control fields, and nothing that
    # lintian, Debian's own checker, calls an error or a warning.
    find_program(LINTIAN lintian REQUIRED)
    file(GLOB debs ${WORK}/packages/*.deb)
    set(made ${tgz} ${debs})
    foreach(component program development)
        if(component STREQUAL "program")
            set(package checked-vector)
            set(architecture ${ARCHITECTURE})
            set(depends "\nDepends: [^\n]*libc6")
        else()
            set(package libchecked-vector-dev)
            set(architecture all)
            set(depends "")
        endif()
        set(deb ${WORK}/packages/${package}_${VERSION}_${architecture}.deb)
        if(NOT deb IN_LIST debs)
            message(FATAL_ERROR "no ${deb} among\n${debs}")
        endif()
        run(dpkg-deb --contents ${deb})
        set(expected ${${component}_files})
        list(TRANSFORM expected PREPEND usr/)
        expect_files(${deb} "${out}" "^.* \\./(.*)$" ${expected})
        run(dpkg-deb --field ${deb} Package Version Architecture Maintainer Depends)
        string(REPLACE "." "\\." version_pattern "${VERSION}")
        if(NOT out MATCHES "^Package: ${package}\nVersion: ${version_pattern}\nArchitecture: ${architecture}\nMaintainer: [^\n]+ <[^\n]+@[^\n]+>${depends}")
            message(FATAL_ERROR "${deb}: unexpected control fields\n${out}")
        endif()
        run(${LINTIAN} --fail-on error,warning ${deb})
        if(out MATCHES "(^|\n)[EW]: ")
            message(FATAL_ERROR "lintian on ${deb}:\n${out}")
        endif()
    endforeach()

    file(MAKE_DIRECTORY ${WORK}/unpacked)
    run(${CMAKE_COMMAND} -E chdir ${WORK}/unpacked ${CMAKE_COMMAND} -E tar xf ${tgz})
    file(GLOB program ${WORK}/unpacked/*/bin/checked-vector-demo)
endif()

# SHA256SUMS names every package made, and each one's sum is right.
file(STRINGS ${WORK}/packages/SHA256SUMS sums)
list(LENGTH sums listed)
list(LENGTH made count)
if(NOT listed EQUAL count)
    message(FATAL_ERROR "SHA256SUMS lists ${listed} files for ${count} packages:\n${sums}")
endif()
run(${CMAKE_COMMAND} -E chdir ${WORK}/packages sha256sum --strict -c SHA256SUMS)

expect_shippable(${program})
run(${CMAKE_COMMAND} -DHOST=${HOST} -P ${run_program} -- plain ${WORK}/run ${launcher} ${program})
