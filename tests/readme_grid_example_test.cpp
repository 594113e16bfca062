// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The README's grid example, compiled as it is written there (the build
// copies it out of README.md), against the same blur indexed by hand.
#include <gtest/gtest.h>

#include "refusal.h"
#include "suGrid.h"

namespace {
#include "readme_grid_example.inc"

TEST(ReadmeGridExample, BlursTheInnerCellsAndRefusesASmallerOut) {
    suGrid<float> in(4, 5);
    for (int r = 0; r < in.rows(); ++r) {
        for (int c = 0; c < in.cols(); ++c) {
            in(r, c) = static_cast<float>((r * r) + (3 * c));
        }
    }
    suGrid<float> out(4, 5);
    blur(in, out);
    for (int r = 0; r < in.rows(); ++r) {
        for (int c = 0; c < in.cols(); ++c) {
            float expected = 0;
            const bool inner = r > 0 && r + 1 < in.rows() && c > 0 && c + 1 < in.cols();
            for (int dr = -1; dr <= 1 && inner; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    expected += in(r + dr, c + dc) / 9;
                }
            }
            EXPECT_NEAR(expected, out(r, c), 1e-4) << r << ", " << c;
        }
    }
    suGrid<float> narrow(4, 3);
    EXPECT_TRUE(RejectsWith12_5([&] { blur(in, narrow); }));
    suGrid<float> shallow(2, 5);
    EXPECT_TRUE(RejectsWith12_5([&] { blur(in, shallow); }));
}
}  // namespace
