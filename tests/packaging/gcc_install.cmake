# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# The project built by GCC, which makes no module: installed into
# WORK/prefix, and its libchecked-vector-dev .deb unpacked into WORK/deb.
#
#   cmake -DSOURCE=dir -DCXX=g++ -DGENERATOR=Ninja -DWORK=dir -P gcc_install.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
file(REMOVE_RECURSE ${WORK})

run(${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF)
run(${CMAKE_COMMAND} --build ${WORK}/build)
run(${CMAKE_COMMAND} --install ${WORK}/build --prefix ${WORK}/prefix)
run(cpack --config ${WORK}/build/CPackConfig.cmake -G DEB -B ${WORK}/packages)
file(GLOB deb ${WORK}/packages/libchecked-vector-dev_*_all.deb)
run(dpkg-deb -x ${deb} ${WORK}/deb)
