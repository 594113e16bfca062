# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# `import suVector;` for a consumer's own targets:
#
#     checked_vector_add_module(app [more targets...])
#
# links each target to a module library: a static library holding the
# module's interface (the source file named by the header target's
# CHECKED_VECTOR_MODULE_SOURCE property) in a public CXX_MODULES file set. A
# compiled interface suits only the flags it was made with, so there is one
# such library for each set of flags that can change it: the target's
# standard (CXX_STANDARD and the cxx_std_* features), CXX_EXTENSIONS, its
# language options and the macros its unit reads, its own and those its
# linked libraries pass on, and the directory's CMAKE_CXX_FLAGS. Targets
# that agree on these share one compiled module, so a library and the
# program that links it import the same one and nothing is defined twice; a
# target at another standard gets a library of its own. The module
# library is a target of the consumer's project, which every CMake from 3.28
# on builds with the flags given to it here; an imported one, CMake 3.28 to
# 3.31 would build with the flags its package gave. The target also gets the
# header, and its sources are scanned for imports whatever policy CMP0155
# says. The flags are read at the end of the calling directory, so that
# properties set after the call count too.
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

# Keeps, of a list of flags, those that can change what the module compiles
# to: language and target options (-f..., -m..., -std..., /EH...), and the
# macros that reach its unit, which includes only this project's header and
# the standard library's: SUVECTOR_*, the reserved names
# (_GLIBCXX_ASSERTIONS, _LIBCPP_HARDENING_MODE...) and NDEBUG. A library and
# the program linking it often differ in the rest: warnings, -pthread, their
# own macros, generator expressions.
function(_checked_vector_module_relevant out)
    set(kept "")
    foreach(item IN LISTS ARGN)
        if(item MATCHES "^[-/][DU](.*)$")
            if(NOT CMAKE_MATCH_1 MATCHES "^(SUVECTOR_|_|NDEBUG)")
                continue()
            endif()
        elseif(NOT item MATCHES "^(-f|-m|-std|--target|-target|--sysroot|/EH|/GR|/std|/Zc|/arch)")
            continue()
        endif()
        list(APPEND kept "${item}")
    endforeach()
    set(${out} "${kept}" PARENT_SCOPE)
endfunction()

# Links `target` to the module library for its flags, making it first.
function(_checked_vector_module_link target)
    get_target_property(standard ${target} CXX_STANDARD)
    get_target_property(required ${target} CXX_STANDARD_REQUIRED)
    get_target_property(extensions ${target} CXX_EXTENSIONS)
    set(features "")
    set(options "")
    set(definitions "")
    foreach(kind FEATURES OPTIONS DEFINITIONS)
        get_target_property(own ${target} COMPILE_${kind})
        if(own)
            string(TOLOWER ${kind} list)
            list(APPEND ${list} ${own})
        endif()
    endforeach()
    # And what the libraries it links pass on, as far as their names lead
    # (a $<LINK_ONLY:...> passes on nothing to compile with).
    get_target_property(todo ${target} LINK_LIBRARIES)
    if(NOT todo)
        set(todo "")
    endif()
    set(seen "")
    while(todo)
        list(POP_FRONT todo linked)
        if(NOT TARGET "${linked}" OR linked IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${linked})
        foreach(kind features options definitions todo)
            set(property INTERFACE_LINK_LIBRARIES)
            if(NOT kind STREQUAL "todo")
                string(TOUPPER INTERFACE_COMPILE_${kind} property)
            endif()
            get_target_property(passed ${linked} ${property})
            if(passed)
                list(APPEND ${kind} ${passed})
            endif()
        endforeach()
    endwhile()
    # The highest standard the features ask for (98 is the lowest).
    set(feature 20)
    foreach(f IN LISTS features)
        if(f MATCHES "^cxx_std_([0-9]+)$" AND NOT CMAKE_MATCH_1 EQUAL 98
           AND CMAKE_MATCH_1 GREATER feature)
            set(feature ${CMAKE_MATCH_1})
        endif()
    endforeach()
    foreach(list standard required extensions)
        if(${list} MATCHES "-NOTFOUND$")
            set(${list} "")
        endif()
    endforeach()
    _checked_vector_module_relevant(options ${options})
    list(TRANSFORM definitions PREPEND -D)
    _checked_vector_module_relevant(definitions ${definitions})
    list(TRANSFORM definitions REPLACE "^-D" "")
    separate_arguments(flags NATIVE_COMMAND "${CMAKE_CXX_FLAGS}")
    _checked_vector_module_relevant(flags ${flags})

    set(effective ${feature})
    if(standard GREATER effective)
        set(effective ${standard})
    endif()
    string(MD5 key "${standard}|${required}|${extensions}|${feature}|${options}|${definitions}|${flags}")
    string(SUBSTRING ${key} 0 8 key)
    set(module suVector-module-c++${effective}-${key})
    if(NOT TARGET ${module})
        get_target_property(source checked-vector::suvector CHECKED_VECTOR_MODULE_SOURCE)
        get_filename_component(base ${source} DIRECTORY)
        add_library(${module} STATIC)
        target_sources(${module} PUBLIC
            FILE_SET CXX_MODULES BASE_DIRS ${base} FILES ${source})
        target_link_libraries(${module} PUBLIC checked-vector::suvector)
        target_compile_features(${module} PRIVATE cxx_std_${feature})
        target_compile_options(${module} PRIVATE ${options})
        target_compile_definitions(${module} PRIVATE ${definitions})
        # Shared libraries link it too; the compiled interface stays the same.
        set_target_properties(${module} PROPERTIES POSITION_INDEPENDENT_CODE ON
            CXX_SCAN_FOR_MODULES ON EXCLUDE_FROM_ALL ON
            COMPATIBLE_INTERFACE_STRING CHECKED_VECTOR_MODULE_FLAGS
            INTERFACE_CHECKED_VECTOR_MODULE_FLAGS ${module})
        foreach(property standard required extensions)
            if(NOT ${property} STREQUAL "")
                string(TOUPPER ${property} name)
                if(name STREQUAL "REQUIRED")
                    set(name STANDARD_REQUIRED)
                endif()
                set_property(TARGET ${module} PROPERTY CXX_${name} ${${property}})
            endif()
        endforeach()
    endif()
    # Not target_link_libraries, whose keyword and plain forms can't mix on
    # one target. A static or object library passes the module on to what
    # links it, as it would a private dependency, so an importer with other
    # flags would meet two modules of one name: CMake's generate step refuses
    # that, naming both targets. A shared library keeps its module inside.
    # An installed library leaves it out, being no target of any export.
    set_property(TARGET ${target} APPEND PROPERTY LINK_LIBRARIES ${module})
    set_property(TARGET ${target} PROPERTY CHECKED_VECTOR_MODULE_FLAGS ${module})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "OBJECT_LIBRARY")
        set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_LIBRARIES
            $<LINK_ONLY:$<BUILD_INTERFACE:${module}>>)
        set_property(TARGET ${target} PROPERTY INTERFACE_CHECKED_VECTOR_MODULE_FLAGS ${module})
        set_property(TARGET ${target} APPEND PROPERTY
            COMPATIBLE_INTERFACE_STRING CHECKED_VECTOR_MODULE_FLAGS)
    endif()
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
        set_property(TARGET ${target} APPEND PROPERTY LINK_LIBRARIES checked-vector::suvector)
        # The least a module needs; a higher standard of the target's stays.
        target_compile_features(${target} PRIVATE cxx_std_20)
        set_property(TARGET ${target} PROPERTY CXX_SCAN_FOR_MODULES ON)
        # The target's name now: a deferred call's arguments are read when it runs.
        cmake_language(EVAL CODE "cmake_language(DEFER CALL _checked_vector_module_link [[${target}]])")
    endforeach()
endfunction()
