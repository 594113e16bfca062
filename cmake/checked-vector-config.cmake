# find_package(checked-vector) gives the target checked-vector::suvector.
include(${CMAKE_CURRENT_LIST_DIR}/checked-vector-targets.cmake)
