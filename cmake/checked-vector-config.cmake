# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# find_package(checked-vector) gives the target checked-vector::suvector.
include(${CMAKE_CURRENT_LIST_DIR}/checked-vector-targets.cmake)

# And checked-vector::suvector-module, for `import suVector;`, where the
# module's source was installed and this CMake builds modules (3.28 on). The
# consumer's build compiles the interface, with its own compiler and flags:
# a compiled one suits no other. CMake's own export of a module would need an
# archive of the module's object, which no importer calls (it initialises
# nothing) and which would make the package depend on the architecture.
get_filename_component(_checked_vector_module
    ${CMAKE_CURRENT_LIST_DIR}/../../checked-vector/suVector.cppm ABSOLUTE)
if(NOT CMAKE_VERSION VERSION_LESS 3.28 AND EXISTS ${_checked_vector_module}
   AND NOT TARGET checked-vector::suvector-module)
    add_library(checked-vector::suvector-module INTERFACE IMPORTED)
    set_target_properties(checked-vector::suvector-module PROPERTIES
        INTERFACE_COMPILE_FEATURES cxx_std_20
        IMPORTED_CXX_MODULES_COMPILE_FEATURES cxx_std_20
        IMPORTED_CXX_MODULES_LINK_LIBRARIES checked-vector::suvector
        IMPORTED_CXX_MODULES_NOCONFIG suVector=${_checked_vector_module})
    get_filename_component(_checked_vector_module_dir ${_checked_vector_module} DIRECTORY)
    target_sources(checked-vector::suvector-module INTERFACE FILE_SET CXX_MODULES
        BASE_DIRS ${_checked_vector_module_dir} FILES ${_checked_vector_module})
    unset(_checked_vector_module_dir)
endif()
unset(_checked_vector_module)
