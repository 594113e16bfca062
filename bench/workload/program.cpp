// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The image pipeline as a whole program, built once over the checked grid
// (WORKLOAD_CHECKED) and once over std::vector with at: the two files'
// sizes are the code a user's program pays for the checks. Both print the
// same line.
#include <iostream>

#ifdef WORKLOAD_CHECKED
#include "checked.h"
#else
#include "standard.h"
#endif

namespace {

int pipeline() {
    using namespace workload;
#ifdef WORKLOAD_CHECKED
    auto images = makeChecked(frameRows, frameCols);
    run(images);
    const auto box = bounds(images.mask);
#else
    auto images = makeStd(frameRows, frameCols);
    runAt(images);
    const auto box = bounds(images.mask, frameCols);
#endif
    const auto small = halved(images.blurred);
    const auto part = cropped(small, 10, 20, 100, 200);
    const auto means = rowMeans(part);
    float total = 0;
    for (const float mean : means) {
        total += mean;  // cppcheck-suppress useStlAlgorithm ; as a user writes it
    }
    std::cout << "level " << images.level << ", " << area(images.mask) << " pixels above in rows "
              << box[0] << "-" << box[2] << " and columns " << box[1] << "-" << box[3]
              << ", crop mean " << total / static_cast<float>(means.size()) << "\n";
    return 0;
}

}  // namespace

int main() {
    try {
        return pipeline();
    } catch (...) {
        // A refused index, or no memory for the frame.
        std::cerr << "the pipeline failed\n";
        return 1;
    }
}
