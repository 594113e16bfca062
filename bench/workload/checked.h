// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The image pipeline over the checked grid and vector: a 3x3 box blur, a
// histogram, the threshold it gives (Otsu's) and the mask of the pixels
// above it, with the steps around them that such code has.
#pragma once

#include <cstdint>

#include "image.h"
#include "suGrid.h"

namespace workload {

struct CheckedImages {
    suGrid<float> in;
    suGrid<float> blurred;
    suGrid<std::uint8_t> mask;
    suVector<int> histogram;
    float level = 0;
};

// The test image at rows x cols, and the pipeline's outputs, zeroed.
CheckedImages makeChecked(int rows, int cols);
// Every step, from in to the mask.
void run(CheckedImages& images);
// The steps that the pipeline doesn't run, used by the program.
suGrid<float> halved(const suGrid<float>& in);
// A block's corner and shape, in the order suGrid::block takes them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
suGrid<float> cropped(const suGrid<float>& in, int r0, int c0, int rows, int cols);
int area(const suGrid<std::uint8_t>& mask);
suVector<int> bounds(const suGrid<std::uint8_t>& mask);
suVector<float> rowMeans(const suGrid<float>& in);

}  // namespace workload
