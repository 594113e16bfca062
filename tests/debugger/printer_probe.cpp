// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Built without optimisation, with vectors for the debugger to show.
#include "suGrid.h"

namespace {
// The debugger stops here, once the vectors are as its test expects.
void stopHere() {}
}  // namespace

int main() {  // NOLINT(bugprone-exception-escape): a vector not made ends the probe
    suVector<float> values(15);
    values[3] = 19.5F;
    const suVector<int> empty(0);
    static_cast<void>(empty);
    const suSpan<float> part = values.subspan(2, 3);
    const suSpan<const int> none = empty;
    static_cast<void>(none);
    suGrid<int> grid(2, 3);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            grid(r, c) = (10 * r) + c;
        }
    }
    const suGrid<int> noGrid;
    const suGridSpan<const int> block = noGrid.view();
    static_cast<void>(block);
    const suGridSpan<int> corner = grid.block(0, 1, 2, 2);
    const suStridedSpan<int> column = grid.column(2);
    stopHere();
    return part[1] == 19.5F && corner(1, 1) == 12 && column[1] == 12 ? 0 : 1;
}
