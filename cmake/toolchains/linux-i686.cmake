# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# 32-bit Linux programs from the 64-bit compilers (Debian: g++-multilib).
# They run natively, so this is not a cross build.
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
# Where Debian keeps the i386 libraries (libbenchmark-dev:i386, say).
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
