# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# `import suVector;` for a consumer's own targets:
#
#     checked_vector_add_module(app [more targets...])
#
# adds the module's interface (the source file named by the header target's
# CHECKED_VECTOR_MODULE_SOURCE property) to each target, so that each builds
# it as one of its own sources: with its own standard, extensions, options
# and definitions. A compiled interface suits only the flags it was made
# with, and CMake 3.28 to 3.31 build an imported one with the flags its
# package gave, not the importer's; a source of the target's own is built
# the same way on every CMake from 3.28 on. The target also gets the header,
# and its sources are scanned for imports whatever policy CMP0155 says.
#
# Where the consumer's toolchain can't build modules, the call fails at
# configure time with one line saying what is missing; the header is the way
# in there.

# Sets `out` to why this toolchain can't build a module, or to "".
function(_checked_vector_module_unsupported out)
    set(why "")
    if(CMAKE_VERSION VERSION_LESS 3.28)
        set(why "CMake ${CMAKE_VERSION} builds no modules (3.28 does)")
    elseif(NOT CMAKE_GENERATOR MATCHES "Ninja|Visual Studio")
        set(why "the ${CMAKE_GENERATOR} generator can't order modules (Ninja and Visual Studio can)")
    elseif(NOT CMAKE_CXX_SCANDEP_SOURCE)
        set(why "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} can't scan modules (Clang 16, GCC 14 and MSVC 19.34 can)")
    elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT CMAKE_CXX_COMPILER_CLANG_SCAN_DEPS)
        set(why "clang-scan-deps for Clang ${CMAKE_CXX_COMPILER_VERSION} is not installed")
    endif()
    set(${out} "${why}" PARENT_SCOPE)
endfunction()

function(checked_vector_add_module)
    _checked_vector_module_unsupported(why)
    if(why)
        message(FATAL_ERROR "Can't build the suVector module: ${why}")
    endif()
    get_target_property(source checked-vector::suvector CHECKED_VECTOR_MODULE_SOURCE)
    if(NOT EXISTS "${source}")
        message(FATAL_ERROR "The suVector module's source is missing: ${source}")
    endif()
    foreach(target IN LISTS ARGN)
        if(NOT TARGET ${target})
            message(FATAL_ERROR "No target named ${target} to import suVector")
        endif()
        get_target_property(imported ${target} IMPORTED)
        get_target_property(type ${target} TYPE)
        if(imported OR type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
            message(FATAL_ERROR "${target} compiles nothing of its own to import suVector")
        endif()
        get_target_property(added ${target} CHECKED_VECTOR_MODULE_ADDED)
        if(added)
            continue()
        endif()
        set_property(TARGET ${target} PROPERTY CHECKED_VECTOR_MODULE_ADDED ON)
        # Private: each importer builds its own, and a target that links this
        # one imports nothing through it.
        get_filename_component(base ${source} DIRECTORY)
        target_sources(${target} PRIVATE
            FILE_SET checked_vector_module TYPE CXX_MODULES BASE_DIRS ${base} FILES ${source})
        # Not target_link_libraries, whose keyword and plain forms can't mix
        # on one target.
        set_property(TARGET ${target} APPEND PROPERTY LINK_LIBRARIES checked-vector::suvector)
        # The least a module needs; a higher standard of the target's stays.
        target_compile_features(${target} PRIVATE cxx_std_20)
        set_property(TARGET ${target} PROPERTY CXX_SCAN_FOR_MODULES ON)
    endforeach()
endfunction()
