# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# What `cmake --install` puts where, and the packages CPack makes of it. Two
# components: the program (with its README, man page and licence), and what
# a developer builds on: the header, its CMake package, its pkg-config file
# and debugger support.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(CHECKED_VECTOR_MAINTAINER "The checked-vector authors <checked-vector@example.org>" CACHE STRING
    "The Debian packages' Maintainer, as name <address>; packagers set their own")

# The release date, from this version's section of CHANGELOG.md, for the man
# page and the Debian changelogs.
file(STRINGS CHANGELOG.md release REGEX "^## \\[${PROJECT_VERSION}\\] - ")
if(NOT release MATCHES "([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "CHANGELOG.md has no dated section for ${PROJECT_VERSION}")
endif()
set(year ${CMAKE_MATCH_1})
math(EXPR month "${CMAKE_MATCH_2}")
math(EXPR day "${CMAKE_MATCH_3}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
math(EXPR month_index "${month} - 1")
list(GET months ${month_index} month_name)
# The day of the week, by Zeller's congruence (0 is Saturday).
if(month LESS 3)
    math(EXPR m "${month} + 12")
    math(EXPR y "${year} - 1")
else()
    set(m ${month})
    set(y ${year})
endif()
math(EXPR weekday "(${day} + (13 * (${m} + 1)) / 5 + ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400) % 7")
set(weekdays Sat Sun Mon Tue Wed Thu Fri)
list(GET weekdays ${weekday} weekday_name)
set(CHECKED_VECTOR_RELEASE_DATE "${year}-${CMAKE_MATCH_2}-${CMAKE_MATCH_3}")
set(debian_date "${weekday_name}, ${day} ${month_name} ${year} 12:00:00 +0000")

set(program_package checked-vector)
set(development_package libchecked-vector-dev)
if(WIN32)
    # A Windows download: the .exe, its README and its licence side by side.
    install(TARGETS checked-vector-demo RUNTIME DESTINATION . COMPONENT program)
    install(FILES README.md LICENSE DESTINATION . COMPONENT program)
else()
    install(TARGETS checked-vector-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
    install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${program_package}
        COMPONENT program)

    # Compressed as Debian asks: gzip -9, without a name or time inside.
    find_program(GZIP_PROGRAM gzip REQUIRED)
    function(install_gzipped source name destination component)
        set(out ${PROJECT_BINARY_DIR}/${component}/${name}.gz)
        file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${component})
        execute_process(COMMAND ${GZIP_PROGRAM} -9nc ${source} OUTPUT_FILE ${out}
            COMMAND_ERROR_IS_FATAL ANY)
        install(FILES ${out} DESTINATION ${destination} COMPONENT ${component})
    endfunction()

    configure_file(man/checked-vector-demo.1.in checked-vector-demo.1 @ONLY)
    install_gzipped(${PROJECT_BINARY_DIR}/checked-vector-demo.1 checked-vector-demo.1
        ${CMAKE_INSTALL_MANDIR}/man1 program)

    # Each package's machine-readable copyright file and Debian changelog.
    file(READ LICENSE licence)
    string(STRIP "${licence}" licence)
    string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
    string(REPLACE "\n" "\n " licence "${licence}")
    foreach(component program development)
        set(package ${${component}_package})
        set(doc ${CMAKE_INSTALL_DATADIR}/doc/${package})
        file(WRITE ${PROJECT_BINARY_DIR}/${component}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}

Files: *
Copyright: 2026 The checked-vector authors
License: BSL-1.0
 ${licence}
")
        install(FILES ${PROJECT_BINARY_DIR}/${component}/copyright DESTINATION ${doc}
            COMPONENT ${component})
        file(WRITE ${PROJECT_BINARY_DIR}/${component}/changelog
"${package} (${PROJECT_VERSION}) unstable; urgency=medium

  * Release ${PROJECT_VERSION}; what changed is in the project's CHANGELOG.md.

 -- ${CHECKED_VECTOR_MAINTAINER}  ${debian_date}
")
        install_gzipped(${PROJECT_BINARY_DIR}/${component}/changelog changelog ${doc} ${component})
    endforeach()
endif()

# Header only, so nothing here depends on the architecture: all of it goes
# under share/.
set(package_dir ${CMAKE_INSTALL_DATADIR}/cmake/checked-vector)
install(TARGETS suvector EXPORT checked-vector-targets FILE_SET HEADERS COMPONENT development)
install(EXPORT checked-vector-targets NAMESPACE checked-vector::
    DESTINATION ${package_dir} COMPONENT development)
write_basic_package_version_file(checked-vector-config-version.cmake
    COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES cmake/checked-vector-config.cmake cmake/checked-vector-module.cmake
    ${PROJECT_BINARY_DIR}/checked-vector-config-version.cmake
    DESTINATION ${package_dir} COMPONENT development)

# The module's source, in every install whatever built it: the importing
# project compiles it (checked_vector_add_module), so a GCC or CMake 3.25 build
# serves a Clang 22 consumer too.
install(FILES module/suVector.cppm
    DESTINATION ${CMAKE_INSTALL_DATADIR}/checked-vector COMPONENT development)

configure_file(cmake/checked-vector.pc.in checked-vector.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/checked-vector.pc
    DESTINATION ${CMAKE_INSTALL_DATADIR}/pkgconfig COMPONENT development)

install(FILES debugger/suVector_printers.py debugger/suVector.natvis
    DESTINATION ${CMAKE_INSTALL_DATADIR}/checked-vector COMPONENT development)

set(CPACK_PACKAGE_NAME checked-vector)
set(CPACK_PACKAGE_VENDOR "The checked-vector authors")
set(CPACK_PACKAGE_CONTACT "${CHECKED_VECTOR_MAINTAINER}")
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# Every packaging run writes SHA256SUMS beside what it made.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/Checksums.cmake)

# Each .deb's description starts with a synopsis line of its own, which CPack
# would put the project's description above.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
# Debian: the program for its architecture, and the header-only library,
# the same on every architecture, as lib...-dev.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CHECKED_VECTOR_MAINTAINER}")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME ${program_package})
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "exception handling around a bounds-checked vector
checked-vector-demo makes a vector of 15 floats and writes at index 17.
The vector refuses the index by throwing a bare double, 12.5, which only
the program's catch-all handler receives. It reports the refusal on
standard output, hands PAUSE to the command interpreter and ends with
status 1.")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${development_package})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "fixed-length C++ array and grid whose every access is bounds-checked
suVector is a header-only C++17 class template: a fixed-length array whose
elements start at zero, and whose operator[] and iterators refuse any index
outside it by throwing a bare double, 12.5. suGrid holds rows x cols
elements in one array and checks the row and the column each on its own
axis. Under C++20 both are random-access ranges that the std::ranges
algorithms take; a std::span of the vector is had only by naming it.
.
This package holds the header, its C++20 module's source (import suVector;),
its CMake package and pkg-config file, and pretty-printers for gdb and
Visual Studio.")
if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND NOT WIN32)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE i386)  # dpkg would name the build host's
endif()

# The source archive: exactly what git tracks. Whatever git doesn't (the
# build trees and anything else untracked or ignored) is left out.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION})
# .git is a file in a worktree of git's, a folder elsewhere.
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git(/|$)" "${PROJECT_SOURCE_DIR}/build/")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} -c core.quotePath=false ls-files --others --directory
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE untracked COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" untracked "${untracked}")
    foreach(path IN LISTS untracked)
        if(path)
            string(REGEX REPLACE "([][+.*?()^$\\\\|])" "\\\\\\1" path "${path}")
            list(APPEND CPACK_SOURCE_IGNORE_FILES "^${PROJECT_SOURCE_DIR}/${path}")
        endif()
    endforeach()
endif()

if(WIN32)
    # Whoever downloads the Windows program wants the program.
    set(CPACK_GENERATOR ZIP)
    set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};program;/")
else()
    set(CPACK_GENERATOR TGZ DEB)
endif()
include(CPack)
