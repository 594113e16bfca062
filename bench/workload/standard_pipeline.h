// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The steps of checked.h over std::vector, each pixel at r * cols + c,
// written once for both ways to index: through at (ByAt) or operator[]
// (ByIndex). Their arithmetic is the checked form's, in its order, so that
// the three give the same bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "standard.h"

namespace workload {

struct ByAt {
    template <typename T>
    static auto& get(T& v, std::size_t i) {
        return v.at(i);
    }
};

struct ByIndex {
    template <typename T>
    static auto& get(T& v, std::size_t i) {
        return v[i];
    }
};

inline std::size_t offset(const FlatImage& image, int r, int c) {
    return (static_cast<std::size_t>(r) * static_cast<std::size_t>(image.cols)) +
           static_cast<std::size_t>(c);
}

template <typename Index>
void blur(const FlatImage& in, FlatImage& out) {
    for (int r = 1; r + 1 < in.rows; ++r) {
        for (int c = 1; c + 1 < in.cols; ++c) {
            float sum = 0;
            for (int dc = -1; dc <= 1; ++dc) {
                sum += Index::get(in.cells, offset(in, r - 1, c + dc)) +
                       Index::get(in.cells, offset(in, r, c + dc)) +
                       Index::get(in.cells, offset(in, r + 1, c + dc));
            }
            Index::get(out.cells, offset(out, r, c)) = sum / 9;
        }
    }
}

template <typename Index>
void count(const FlatImage& in, std::vector<int>& histogram) {
    for (std::size_t b = 0; b < histogram.size(); ++b) {
        Index::get(histogram, b) = 0;
    }
    for (std::size_t i = 0; i < in.cells.size(); ++i) {
        ++Index::get(histogram, static_cast<std::size_t>(binOf(Index::get(in.cells, i))));
    }
}

template <typename Index>
void threshold(const FlatImage& in, float level, std::vector<std::uint8_t>& mask) {
    for (std::size_t i = 0; i < in.cells.size(); ++i) {
        Index::get(mask, i) = Index::get(in.cells, i) > level ? 1 : 0;
    }
}

template <typename Index>
void runWith(StdImages& images) {
    blur<Index>(images.in, images.blurred);
    count<Index>(images.blurred, images.histogram);
    const std::vector<int>& histogram = images.histogram;
    images.level = splitLevel(static_cast<int>(histogram.size()), [&histogram](int b) {
        return Index::get(histogram, static_cast<std::size_t>(b));
    });
    threshold<Index>(images.blurred, images.level, images.mask);
}

}  // namespace workload
