// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The image pipeline over the checked grid, written as the README shows
// its fast ways: rows taken as views once per row, whole grids walked with
// range-for, and every other index checked.
#include <cstdint>

#include "checked.h"

namespace workload {

CheckedImages makeChecked(int rows, int cols) {
    CheckedImages images;
    images.in = suGrid<float>(rows, cols);
    images.blurred = suGrid<float>(rows, cols);
    images.mask = suGrid<std::uint8_t>(rows, cols);
    images.histogram = suVector<int>(bins);
    for (int r = 0; r < rows; ++r) {
        const suSpan<float> row = images.in.row(r);
        for (int c = 0; c < cols; ++c) {
            row[c] = pixel(r, c);
        }
    }
    return images;
}

namespace {

// The inner pixels, each the mean of the 3x3 around it; the border stays.
void blur(const suGrid<float>& in, suGrid<float>& out) {
    for (int r = 1; r + 1 < in.rows(); ++r) {
        const suSpan<const float> above = in.row(r - 1);
        const suSpan<const float> here = in.row(r);
        const suSpan<const float> below = in.row(r + 1);
        const suSpan<float> to = out.row(r);
        for (int c = 1; c + 1 < in.cols(); ++c) {
            float sum = 0;
            for (int dc = -1; dc <= 1; ++dc) {
                sum += above[c + dc] + here[c + dc] + below[c + dc];
            }
            to[c] = sum / 9;
        }
    }
}

void count(const suGrid<float>& in, suVector<int>& histogram) {
    histogram.fill(0);
    for (const float value : in) {
        ++histogram[binOf(value)];
    }
}

void threshold(const suGrid<float>& in, float level, suGrid<std::uint8_t>& mask) {
    for (int r = 0; r < in.rows(); ++r) {
        const suSpan<const float> from = in.row(r);
        const suSpan<std::uint8_t> to = mask.row(r);
        for (int c = 0; c < from.size(); ++c) {
            to[c] = from[c] > level ? 1 : 0;
        }
    }
}

}  // namespace

void run(CheckedImages& images) {
    blur(images.in, images.blurred);
    count(images.blurred, images.histogram);
    const suVector<int>& histogram = images.histogram;
    images.level = splitLevel(histogram.size(), [&histogram](int b) { return histogram[b]; });
    threshold(images.blurred, images.level, images.mask);
}

// Every 2x2 square's mean: a grid of half the rows and columns.
suGrid<float> halved(const suGrid<float>& in) {
    suGrid<float> out(in.rows() / 2, in.cols() / 2);
    for (int r = 0; r < out.rows(); ++r) {
        const suSpan<const float> upper = in.row(2 * r);
        const suSpan<const float> lower = in.row((2 * r) + 1);
        const suSpan<float> to = out.row(r);
        for (int c = 0; c < to.size(); ++c) {
            const int left = 2 * c;
            to[c] = (upper[left] + upper[left + 1] + lower[left] + lower[left + 1]) / 4;
        }
    }
    return out;
}

// A copy of the rows x cols from (r0, c0): a part outside throws.
// A block's corner and shape, in the order suGrid::block takes them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
suGrid<float> cropped(const suGrid<float>& in, int r0, int c0, int rows, int cols) {
    suGrid<float> out(rows, cols);
    out.view().copy_from(in.block(r0, c0, rows, cols));
    return out;
}

int area(const suGrid<std::uint8_t>& mask) {
    int pixels = 0;
    for (const std::uint8_t m : mask) {
        pixels += m;  // cppcheck-suppress useStlAlgorithm ; as a user writes it
    }
    return pixels;
}

// The first and last row and column that hold a pixel of the mask, or
// {rows, cols, -1, -1} where none does.
suVector<int> bounds(const suGrid<std::uint8_t>& mask) {
    suVector<int> found = {mask.rows(), mask.cols(), -1, -1};
    for (int r = 0; r < mask.rows(); ++r) {
        const suSpan<const std::uint8_t> row = mask.row(r);
        for (int c = 0; c < row.size(); ++c) {
            if (row[c] != 0) {
                found[0] = r < found[0] ? r : found[0];
                found[1] = c < found[1] ? c : found[1];
                found[2] = r;
                found[3] = c > found[3] ? c : found[3];
            }
        }
    }
    return found;
}

suVector<float> rowMeans(const suGrid<float>& in) {
    suVector<float> means(in.rows());
    int r = 0;
    for (const suSpan<const float> row : in.each_row()) {
        float sum = 0;
        for (const float value : row) {
            sum += value;  // cppcheck-suppress useStlAlgorithm ; as a user writes it
        }
        means[r] = row.empty() ? 0 : sum / static_cast<float>(row.size());
        ++r;
    }
    return means;
}

}  // namespace workload
