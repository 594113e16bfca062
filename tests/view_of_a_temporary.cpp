// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Views of a temporary vector or grid, and a std::span of a vector, kept past the
// statement that made them: Clang must warn of each (the build test turns the
// warning into an error). A view cut from a view isn't marked, or Clang
// would warn of v.first(3).last(1) on a vector that lives on; so
// Sample().view().row(0) and Sample().block(0, 0, 1, 1).column(1) escape it.
#include <span>

#include "suGrid.h"

namespace {
suVector<float> Measure() { return suVector<float>(4); }
suGrid<float> Sample() { return suGrid<float>(2, 2); }
}  // namespace

int main() {
    const suSpan<const float> whole = Measure();
    const suSpan<float> part = Measure().subspan(1, 2);
    const std::span<const float> unchecked = Measure();
    const suStridedSpan<float> column = Sample().column(1);
    const suGridSpan<float> block = Sample().block(0, 0, 1, 1);
    // Not warned of: the vector lives on.
    suVector<float> living(4);
    const suSpan<float> kept = living.first(3).last(1);
    return static_cast<int>(static_cast<std::size_t>(whole.size() + part.size() + column.size() +
                                                     block.size() + kept.size()) +
                            unchecked.size());
}
