# Makes the packages of BUILD with CPack in WORK, checks that each holds
# exactly the expected files, unpacks each archive and runs the program from
# it, byte for byte, through cmake/RunProgram.cmake.
#
#   cmake -DBUILD=dir -DWORK=dir -DHOST=Linux|Windows -DOBJDUMP=objdump
#         [-DLAUNCHER=a|b|c] [-DSHARED_RUNTIME=ON] -P check_packages.cmake
# LAUNCHER is the emulator command, if any, with | between its words.
# SHARED_RUNTIME: the build links the shared C++ runtime, so the program may
# need it (the package then depends on it).
cmake_minimum_required(VERSION 3.25)
set(run_program ${CMAKE_CURRENT_LIST_DIR}/../../cmake/RunProgram.cmake)
string(REPLACE "|" ";" launcher "${LAUNCHER}")
file(REMOVE_RECURSE ${WORK})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN}: status ${status}\n${out}${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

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
    run(${CMAKE_COMMAND} -E tar tf ${zip})
    expect_files(${zip} "${out}" "^[^/]*/(.*)$" checked-vector-demo.exe README.md)
    file(MAKE_DIRECTORY ${WORK}/unpacked)
    run(${CMAKE_COMMAND} -E chdir ${WORK}/unpacked ${CMAKE_COMMAND} -E tar xf ${zip})
    file(GLOB program ${WORK}/unpacked/*/checked-vector-demo.exe)
else()
    set(development
        include/suVector.h
        share/checked-vector/suVector.natvis
        share/checked-vector/suVector_printers.py
        share/cmake/checked-vector/checked-vector-config.cmake
        share/cmake/checked-vector/checked-vector-config-version.cmake
        share/cmake/checked-vector/checked-vector-targets.cmake
        share/pkgconfig/checked-vector.pc)
    set(all bin/checked-vector-demo share/doc/checked-vector/README.md ${development})

    file(GLOB tgz ${WORK}/packages/*.tar.gz)
    run(${CMAKE_COMMAND} -E tar tf ${tgz})
    expect_files(${tgz} "${out}" "^[^/]*/(.*)$" ${all})

    file(GLOB deb ${WORK}/packages/*.deb)
    run(dpkg-deb --contents ${deb})
    list(TRANSFORM all PREPEND usr/)
    expect_files(${deb} "${out}" "^.* \\./(.*)$" ${all})
    run(dpkg-deb --field ${deb} Package Version Depends)
    if(NOT out MATCHES "Package: checked-vector\nVersion: 1\\.0\\.0\nDepends: [^\n]*libc6")
        message(FATAL_ERROR "${deb}: unexpected control fields\n${out}")
    endif()

    file(MAKE_DIRECTORY ${WORK}/unpacked)
    run(${CMAKE_COMMAND} -E chdir ${WORK}/unpacked ${CMAKE_COMMAND} -E tar xf ${tgz})
    file(GLOB program ${WORK}/unpacked/*/bin/checked-vector-demo)
endif()

expect_shippable(${program})
run(${CMAKE_COMMAND} -DHOST=${HOST} -P ${run_program} -- plain ${WORK}/run ${launcher} ${program})
