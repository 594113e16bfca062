# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# find_package(checked-vector) gives the target checked-vector::suvector and,
# for `import suVector;`, checked_vector_add_module(target), which has the
# consumer's build compile the installed module's source with its flags.
include(${CMAKE_CURRENT_LIST_DIR}/checked-vector-targets.cmake)

get_filename_component(_checked_vector_module
    ${CMAKE_CURRENT_LIST_DIR}/../../checked-vector/suVector.cppm ABSOLUTE)
set_property(TARGET checked-vector::suvector PROPERTY
    CHECKED_VECTOR_MODULE_SOURCE ${_checked_vector_module})
unset(_checked_vector_module)
include(${CMAKE_CURRENT_LIST_DIR}/checked-vector-module.cmake)
