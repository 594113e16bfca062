// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// What both forms of the image pipeline share: the image's shape, the
// histogram's bins and the test image. Each form has a header of its own,
// so that a file of one form includes nothing of the other's.
#pragma once

#include <cstdint>

namespace workload {

// A frame of full HD video, one float a pixel.
constexpr int frameRows = 1080;
constexpr int frameCols = 1920;
constexpr int bins = 256;

// A pixel of the test image, in [0, 1): a gradient with a noise that hashes
// the position, so that no two rows are alike and the threshold splits it.
inline float pixel(int r, int c) {
    auto hash =
        (static_cast<std::uint32_t>(r) * 2654435761U) ^ (static_cast<std::uint32_t>(c) * 40503U);
    hash ^= hash >> 15;
    const float noise = static_cast<float>(hash & 0xFFFFU) / 65536.0F;
    return (0.5F * noise) + (0.5F * static_cast<float>(c) / static_cast<float>(frameCols + 1));
}

// Which bin a value in [0, 1] falls in; 1 and more in the last.
inline int binOf(float value) {
    const int bin = static_cast<int>(value * static_cast<float>(bins));
    return bin < bins ? bin : bins - 1;
}

// The level that best splits a histogram in two (Otsu's): the one that
// makes the two sides' means furthest apart, weighted by their counts.
// count(b) is bin b's count, reached the way the caller's form reaches it.
template <typename Count>
float splitLevel(int binCount, Count count) {
    double total = 0;
    double weighted = 0;
    for (int b = 0; b < binCount; ++b) {
        total += count(b);
        weighted += static_cast<double>(b) * count(b);
    }
    double countBelow = 0;
    double sumBelow = 0;
    double best = -1;
    int chosen = 0;
    for (int b = 0; b < binCount; ++b) {
        countBelow += count(b);
        sumBelow += static_cast<double>(b) * count(b);
        const double countAbove = total - countBelow;
        if (countBelow == 0 || countAbove == 0) {
            continue;
        }
        const double apart = (sumBelow / countBelow) - ((weighted - sumBelow) / countAbove);
        const double between = countBelow * countAbove * apart * apart;
        if (between > best) {
            best = between;
            chosen = b;
        }
    }
    return static_cast<float>(chosen + 1) / static_cast<float>(bins);
}

}  // namespace workload
