# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# Makes the source archive of BUILD, checks that it holds exactly what git
# tracks in SOURCE, then unpacks it and runs the README's test command in it,
# as someone with only the archive would.
#
#   cmake -DBUILD=dir -DSOURCE=dir -DGIT=git -DWORK=dir -DNAME=name-version
#         -P check_source_archive.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

run(cpack --config ${BUILD}/CPackSourceConfig.cmake -B ${WORK})
set(archive ${WORK}/${NAME}.tar.gz)

run(${CMAKE_COMMAND} -E tar tf ${archive})
string(REPLACE "\n" ";" entries "${out}")
set(files "")
foreach(entry IN LISTS entries)
    if(entry AND NOT entry MATCHES "/$")
        string(REGEX REPLACE "^${NAME}/" "" entry "${entry}")
        list(APPEND files ${entry})
    endif()
endforeach()
run(${GIT} -C ${SOURCE} ls-files)
string(REPLACE "\n" ";" tracked "${out}")
list(FILTER tracked EXCLUDE REGEX "^$")
list(SORT files)
list(SORT tracked)
if(NOT files STREQUAL tracked)
    set(extra ${files})
    list(REMOVE_ITEM extra ${tracked})
    set(missing ${tracked})
    list(REMOVE_ITEM missing ${files})
    message(FATAL_ERROR "${archive} is not what git tracks.\nExtra: ${extra}\nMissing: ${missing}")
endif()

file(MAKE_DIRECTORY ${WORK}/unpacked)
run(${CMAKE_COMMAND} -E chdir ${WORK}/unpacked ${CMAKE_COMMAND} -E tar xf ${archive})
execute_process(COMMAND ${CMAKE_COMMAND} --workflow --preset linux-gcc
    WORKING_DIRECTORY ${WORK}/unpacked/${NAME} RESULT_VARIABLE status
    OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the unpacked archive's own workflow failed (status ${status}):\n${out}")
endif()
