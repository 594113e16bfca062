# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# `import suVector;` from what users get: this build's install, the source
# tree, and an install and a .deb made with GCC, which builds no module of
# its own. Each consumer makes one program for each standard this compiler
# has from C++20 on, with GNU extensions and without, under -Werror -Wall
# -Wextra in CMAKE_CXX_FLAGS, all in one project, and runs each; and
# libraries that import, linked by programs that import.
set(standards "")
foreach(standard 20 23 26)
    if(cxx_std_${standard} IN_LIST CMAKE_CXX_COMPILE_FEATURES)
        list(APPEND standards ${standard})
    endif()
endforeach()
# Libraries and their programs at the first two.
list(SUBLIST standards 0 2 library_standards)
string(JOIN "|" library_standards ${library_standards})
string(JOIN "|" standards ${standards})
set(import ${consume} -DIMPORT=ON -DSTANDARDS=${standards} -DHOW=find_package
    -DVERSION=${PROJECT_VERSION_MAJOR}.0)

add_test(NAME consumer.import-installed
    COMMAND ${import} -DWORK=${work}/import-installed -P ${script})
set_tests_properties(consumer.import-installed PROPERTIES FIXTURES_REQUIRED installed)
# The README's example, built and run as it says.
add_test(NAME consumer.import-readme-example
    COMMAND ${readme} -DWHAT=module -DWORK=${work}/import-readme-example -P ${readme_script})
set_tests_properties(consumer.import-readme-example PROPERTIES FIXTURES_REQUIRED installed)
add_test(NAME consumer.import-add_subdirectory
    COMMAND ${import} -DHOW=add_subdirectory -DWORK=${work}/import-add_subdirectory -P ${script})

# A library and the program that links it, both importing, for each kind
# of library, at two standards in one project: one module for each
# standard, none defined twice, and no error of CMake's, which some
# disagreements of modules print without failing.
add_test(NAME consumer.import-libraries
    COMMAND ${import} -DLIBRARIES=${library_standards} -DWORK=${work}/import-libraries -P ${script})
set_tests_properties(consumer.import-libraries PROPERTIES FIXTURES_REQUIRED installed)
add_test(NAME consumer.import-libraries-add_subdirectory
    COMMAND ${import} -DHOW=add_subdirectory -DLIBRARIES=${library_standards}
        -DWORK=${work}/import-libraries-add_subdirectory -P ${script})

find_program(GCC_FOR_TESTS g++)
if(GCC_FOR_TESTS)
    add_test(NAME install.made-by-gcc
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DCXX=${GCC_FOR_TESTS}
            -DGENERATOR=${CMAKE_GENERATOR} -DWORK=${work}/gcc -P ${CMAKE_CURRENT_SOURCE_DIR}/gcc_install.cmake)
    set_tests_properties(install.made-by-gcc PROPERTIES FIXTURES_SETUP gcc-installed)
    add_test(NAME consumer.import-gcc-install
        COMMAND ${import} -DPREFIX=${work}/gcc/prefix -DWORK=${work}/import-gcc-install -P ${script})
    add_test(NAME consumer.import-gcc-deb
        COMMAND ${import} -DPREFIX=${work}/gcc/deb/usr -DWORK=${work}/import-gcc-deb -P ${script})
    set_tests_properties(consumer.import-gcc-install consumer.import-gcc-deb PROPERTIES
        FIXTURES_REQUIRED gcc-installed)
endif()

# Where the module can't be built, or the target can't take it, the configure
# fails with one line that says why.
set(refusal "Can't build the suVector module:")
set(refusals
    "generator|-DGENERATOR=Unix Makefiles|${refusal} the Unix Makefiles generator can't order modules (Ninja and Visual Studio can)"
    "no-such-target|-DIMPORT_INTO=nothing|No target named nothing to import suVector"
    "header-target|-DIMPORT_INTO=checked-vector::suvector|checked-vector::suvector compiles nothing of its own to import suVector"
    "no-source|-DWITHOUT=share/checked-vector/suVector.cppm|The suVector module's source is missing: ${work}/import-refused-no-source/prefix/share/checked-vector/suVector.cppm")
# A program that links a static library importing at another standard.
if(library_standards MATCHES "^([0-9]+)[|]([0-9]+)$")
    list(APPEND refusals "other-standard-library|-DLIBRARIES=${CMAKE_MATCH_1},-DAPP_STANDARD=${CMAKE_MATCH_2}|Property CHECKED_VECTOR_MODULE_FLAGS on target \"app-STATIC-c++${CMAKE_MATCH_2}\" does not match the INTERFACE_CHECKED_VECTOR_MODULE_FLAGS property requirement of dependency \"lib-STATIC-c++${CMAKE_MATCH_1}\".")
endif()
if(GCC_FOR_TESTS)
    execute_process(COMMAND ${GCC_FOR_TESTS} -dumpfullversion OUTPUT_VARIABLE gcc_version
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(gcc_version VERSION_LESS 14)
        list(APPEND refusals "compiler|-DCXX=${GCC_FOR_TESTS}|${refusal} GNU ${gcc_version} can't scan modules (Clang 16, GCC 14 and MSVC 19.34 can)")
    endif()
endif()
foreach(row IN LISTS refusals)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 name)
    list(GET row 1 argument)
    string(REPLACE "," ";" argument "${argument}")  # more than one
    list(GET row 2 why)
    add_test(NAME consumer.import-refused-${name}
        COMMAND ${import} ${argument} -DTOOLCHAIN= -DEXPECT=refused-import "-DWHY=${why}"
            -DWORK=${work}/import-refused-${name} -P ${script})
    set_tests_properties(consumer.import-refused-${name} PROPERTIES FIXTURES_REQUIRED installed)
endforeach()

# `import std;` beside `import suVector;`, with libc++ at C++23, through CMake
# 3.31's experimental support (the gate's value is that release's). Debian's
# libc++-22-dev has two libc++.modules.json: Clang finds the copy in
# /usr/lib/<triplet> first, whose relative paths to std.cppm lead nowhere,
# where the one in Clang's own lib folder leads to the files. COMPILER_PATH
# makes Clang look there first when CMake asks it for the file.
include(CheckCXXSymbolExists)
check_cxx_symbol_exists(_LIBCPP_VERSION cstddef HAVE_LIBCXX)
if(HAVE_LIBCXX AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND cxx_std_23 IN_LIST CMAKE_CXX_COMPILE_FEATURES
   AND CMAKE_VERSION VERSION_GREATER_EQUAL 3.31 AND CMAKE_VERSION VERSION_LESS 3.32)
    file(REAL_PATH ${CMAKE_CXX_COMPILER} clang)
    get_filename_component(clang_lib ${clang}/../../lib ABSOLUTE)
    add_test(NAME consumer.import-std-beside
        COMMAND ${CMAKE_COMMAND} -E env COMPILER_PATH=${clang_lib}
            ${import} -DIMPORT_STD=0e5b6991-d74f-4b3d-a41c-cf096e0b2508
            -DWORK=${work}/import-std-beside -P ${script})
    set_tests_properties(consumer.import-std-beside PROPERTIES FIXTURES_REQUIRED installed)
endif()
