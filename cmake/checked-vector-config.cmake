# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# find_package(checked-vector) gives the target checked-vector::suvector.
include(${CMAKE_CURRENT_LIST_DIR}/checked-vector-targets.cmake)
