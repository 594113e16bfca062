// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The image pipeline of checked.h over std::vector, indexed by hand at
// r * cols + c, in two forms: every index through at, or through the raw
// operator[].
#pragma once

#include <cstdint>
#include <vector>

#include "image.h"

namespace workload {

struct FlatImage {
    std::vector<float> cells;
    int rows = 0;
    int cols = 0;
};

struct StdImages {
    FlatImage in;
    FlatImage blurred;
    std::vector<std::uint8_t> mask;
    std::vector<int> histogram;
    float level = 0;
};

StdImages makeStd(int rows, int cols);
// Every step, each index through at (the first) or operator[].
void runAt(StdImages& images);
void runRaw(StdImages& images);
FlatImage halved(const FlatImage& in);
// A block's corner and shape, in the order suGrid::block takes them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
FlatImage cropped(const FlatImage& in, int r0, int c0, int rows, int cols);
int area(const std::vector<std::uint8_t>& mask);
std::vector<int> bounds(const std::vector<std::uint8_t>& mask, int cols);
std::vector<float> rowMeans(const FlatImage& in);

}  // namespace workload
