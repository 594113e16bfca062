# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# Clang 22 with its own standard library, libc++, in the extensive hardening
# mode, which checks every index and traps.
#
# Debian's libc++-22-dev pairs the 22 headers with the 19 shared runtime, so a
# program linked to libc++.so fails on symbols new in 22. libc++ is therefore
# linked in statically, for every program built here and for GoogleTest (built
# from its sources with these same flags).
set(CMAKE_C_COMPILER clang-22)
set(CMAKE_CXX_COMPILER clang++-22)
set(CMAKE_CXX_FLAGS_INIT "-stdlib=libc++ -D_LIBCPP_HARDENING_MODE=_LIBCPP_HARDENING_MODE_EXTENSIVE")
set(CMAKE_EXE_LINKER_FLAGS_INIT -nostdlib++)
# After the objects, where the linker looks for what they need.
set(CMAKE_CXX_STANDARD_LIBRARIES_INIT "-Wl,-Bstatic -lc++ -lc++abi -Wl,-Bdynamic -pthread")
