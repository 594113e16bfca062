// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Two accesses in one function, the second refused: the debugger must stop
// at the second's line, however the build is optimised, with or without
// exceptions.
#include "suGrid.h"

#ifdef __cpp_exceptions
namespace {
// The debugger stops here, after the refusal was caught.
[[gnu::noinline]] void stopHere(const suGrid<int>& grid) {
    // Kept, and the grid with it, however the call is optimised.
    asm volatile("" : : "r"(&grid) : "memory");
}
}  // namespace
#endif

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the newcomer's own function
[[gnu::noinline]] int pick(const suVector<int>& a, const suVector<int>& b, int i, int j) {
    const int x = a[i];
    const int y = b[j];  // refused
    return x + y;
}

// NOLINTNEXTLINE(bugprone-exception-escape): a vector not made ends it
int main(int argc, char** /*argv*/) {
    const suVector<int> a = {1, 2, 3};
    const suVector<int> b = {4, 5, 6};
    suGrid<int> grid(2, 3);
    grid(1, 2) = 12;
#ifdef __cpp_exceptions
    try {
        return pick(a, b, 1, argc + 3);  // j = 4, past b's three
    } catch (double) {
        stopHere(grid);
    }
    return 0;
#else
    static_cast<void>(grid);
    return pick(a, b, 1, argc + 3);
#endif
}
