// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The image pipeline of image_checked.cpp over std::vector, as its users
// write it: each pixel at r * cols + c through at, and rows handed on as
// std::span from C++20 (a pointer before).
#include <cstddef>
#include <cstdint>
#include <vector>
#if __cplusplus >= 202002L
#include <span>
#endif

#include "standard.h"
#include "standard_pipeline.h"

namespace workload {

namespace {

#if __cplusplus >= 202002L
using Row = std::span<const float>;
// The span covers exactly cols floats and points into in.cells, so it is valid only while that
// vector lives and isn't resized. subspan needs the row to lie wholly inside the cells, so r must
// be in [0, in.rows).
Row rowOf(const FlatImage& in, int r) {
    return Row(in.cells).subspan(offset(in, r, 0), static_cast<std::size_t>(in.cols));
}
#else
using Row = const float*;
Row rowOf(const FlatImage& in, int r) { return &in.cells.at(offset(in, r, 0)); }
#endif

// Both factors are widened before the multiplication, so a large frame's pixel count isn't
// computed in int. resize zeroes the new cells, and the shape is stored beside them because the
// vector knows only its length.
FlatImage image(int rows, int cols) {
    FlatImage made;
    made.cells.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    made.rows = rows;
    made.cols = cols;
    return made;
}

}  // namespace

StdImages makeStd(int rows, int cols) {
    StdImages images;
    images.in = image(rows, cols);
    images.blurred = image(rows, cols);
    // One mask byte per pixel, so an index into the cells also fits the mask.
    images.mask.resize(images.in.cells.size());
    images.histogram.resize(bins);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            images.in.cells.at(offset(images.in, r, c)) = pixel(r, c);
        }
    }
    return images;
}

void runAt(StdImages& images) { runWith<ByAt>(images); }

// Halving rounds down, so an odd last row or column is left out: 5x7 gives 2x3. That also keeps
// top + 1 and left + 1 inside the input. Output pixel (1, 2) is the mean of rows 2-3 and columns
// 4-5.
FlatImage halved(const FlatImage& in) {
    FlatImage out = image(in.rows / 2, in.cols / 2);
    for (int r = 0; r < out.rows; ++r) {
        for (int c = 0; c < out.cols; ++c) {
            const int top = 2 * r;
            const int left = 2 * c;
            out.cells.at(offset(out, r, c)) =
                (in.cells.at(offset(in, top, left)) + in.cells.at(offset(in, top, left + 1)) +
                 in.cells.at(offset(in, top + 1, left)) +
                 in.cells.at(offset(in, top + 1, left + 1))) /
                4;
        }
    }
    return out;
}

// A block's corner and shape, in the order suGrid::block takes them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
FlatImage cropped(const FlatImage& in, int r0, int c0, int rows, int cols) {
    FlatImage out = image(rows, cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            out.cells.at(offset(out, r, c)) = in.cells.at(offset(in, r0 + r, c0 + c));
        }
    }
    return out;
}

// The sum is a pixel count only while the mask holds nothing but 0 and 1.
int area(const std::vector<std::uint8_t>& mask) {
    int pixels = 0;
    for (const std::uint8_t m : mask) {
        pixels += m;  // cppcheck-suppress useStlAlgorithm ; as a user writes it
    }
    return pixels;
}

std::vector<int> bounds(const std::vector<std::uint8_t>& mask, int cols) {
    // The mask carries no shape, so its rows come from its length: 2073600 bytes at 1920 columns
    // are 1080 rows. Zero columns would divide by zero.
    const int rows = cols == 0 ? 0 : static_cast<int>(mask.size()) / cols;
    // The minima start past the last index and the maxima below the first, so the first set pixel
    // replaces all four. Pixels at (1, 5) and (3, 2) give {1, 2, 3, 5}.
    std::vector<int> found = {rows, cols, -1, -1};
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const std::size_t i = (static_cast<std::size_t>(r) * static_cast<std::size_t>(cols)) +
                                  static_cast<std::size_t>(c);
            if (mask.at(i) != 0) {
                found.at(0) = r < found.at(0) ? r : found.at(0);
                found.at(1) = c < found.at(1) ? c : found.at(1);
                // Rows are visited in ascending order, so the latest is the largest; columns start
                // over in each row and need the comparison.
                found.at(2) = r;
                found.at(3) = c > found.at(3) ? c : found.at(3);
            }
        }
    }
    return found;
}

std::vector<float> rowMeans(const FlatImage& in) {
    std::vector<float> means(static_cast<std::size_t>(in.rows));
    for (int r = 0; r < in.rows; ++r) {
        const Row row = rowOf(in, r);
        float sum = 0;
        for (int c = 0; c < in.cols; ++c) {
            sum += row[static_cast<std::size_t>(c)];
        }
        // With no columns the mean is 0, not the NaN of 0 / 0.
        means.at(static_cast<std::size_t>(r)) =
            in.cols == 0 ? 0 : sum / static_cast<float>(in.cols);
    }
    return means;
}

}  // namespace workload
