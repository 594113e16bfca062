# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# The vector as a C++20 named module, `import suVector;`, made from the
# header: module/suVector.cppm includes it and exports its names. It is
# handed over as source, here and in every install, and the importing
# project builds it, once for each set of its targets' flags, through
# checked_vector_add_module(target), which the package's config file defines
# too.
set_property(TARGET suvector PROPERTY
    CHECKED_VECTOR_MODULE_SOURCE ${PROJECT_SOURCE_DIR}/module/suVector.cppm)
include(${CMAKE_CURRENT_LIST_DIR}/checked-vector-module.cmake)

if(NOT PROJECT_IS_TOP_LEVEL)
    return()
endif()
# This project's own test of the module runs where the toolchain can build
# one (CMake 3.28, a generator that orders modules, a compiler that scans
# them); anywhere else it is skipped, with one line saying why.
option(REQUIRE_MODULE "Fail to configure where the module can't be built" OFF)
_checked_vector_module_unsupported(module_skipped)
if(module_skipped)
    if(REQUIRE_MODULE)
        message(FATAL_ERROR "The suVector module can't be built: ${module_skipped}")
    endif()
    message(STATUS "The suVector module is skipped: ${module_skipped}")
endif()
