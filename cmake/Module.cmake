# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# The vector as a C++20 named module, `import suVector;`, built from the
# header (module/suVector.cppm includes it and exports its names), where
# CMake and the compiler can build one: CMake 3.28 or later, a generator that
# orders modules (Ninja 1.11, Visual Studio), and a compiler that scans them
# (Clang 16, GCC 14, MSVC 19.34 on). Anywhere else the module is skipped,
# with one line saying why, and the header is the way in, as ever.
option(REQUIRE_MODULE "Fail to configure where the module can't be built" OFF)

set(module_skipped "")
if(CMAKE_VERSION VERSION_LESS 3.28)
    set(module_skipped "CMake ${CMAKE_VERSION} builds no modules (3.28 does)")
elseif(NOT CMAKE_GENERATOR MATCHES "Ninja|Visual Studio")
    set(module_skipped "the ${CMAKE_GENERATOR} generator can't order modules")
elseif(NOT CMAKE_CXX_SCANDEP_SOURCE)
    set(module_skipped
        "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} can't scan modules for CMake")
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT CMAKE_CXX_COMPILER_CLANG_SCAN_DEPS)
    set(module_skipped "clang-scan-deps for Clang ${CMAKE_CXX_COMPILER_VERSION} is not installed")
endif()

if(module_skipped)
    if(REQUIRE_MODULE)
        message(FATAL_ERROR "The suVector module can't be built: ${module_skipped}")
    endif()
    message(STATUS "The suVector module is skipped: ${module_skipped}")
    return()
endif()

# A static library, as CMake wants for a module (an INTERFACE library can't
# have one), though its object holds only an initialiser that has nothing to
# do, and that no importer calls. Importers get the module alone, not the
# header's include path.
add_library(suvector-module STATIC)
add_library(checked-vector::suvector-module ALIAS suvector-module)
target_sources(suvector-module PUBLIC
    FILE_SET CXX_MODULES BASE_DIRS module FILES module/suVector.cppm)
target_link_libraries(suvector-module PRIVATE suvector)
target_compile_features(suvector-module PUBLIC cxx_std_20)
# A project that adds this one builds the module only if it links it.
if(NOT PROJECT_IS_TOP_LEVEL)
    set_property(TARGET suvector-module PROPERTY EXCLUDE_FROM_ALL ON)
endif()
