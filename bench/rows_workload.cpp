// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// A real workload at its real size: a 3x3 box blur, a histogram, the
// threshold it gives and the mask above it, over a full HD frame of floats
// (workload/). The checked grid as its README writes it, against the same
// steps over std::vector indexed by hand at r * cols + c, with at and raw.
// Before timing, each form's results are compared with the raw form's,
// bit for bit: a form that computes anything else is reported as an error.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "access.h"
#include "workload/checked.h"
#include "workload/standard.h"

namespace {

using bench::At;
using bench::Checked;
using bench::hide;
using bench::Raw;

// The frame's rows, frameCols wide, from the row's size, its pixel count.
int rowsOf(const benchmark::State& state) {
    return static_cast<int>(state.range(0) / workload::frameCols);
}

template <typename Access>
struct Form {
    using Images = workload::StdImages;
    static Images make(int rows, int cols) { return workload::makeStd(rows, cols); }
    static void run(Images& images) {
        if constexpr (std::is_same_v<Access, At>) {
            workload::runAt(images);
        } else {
            workload::runRaw(images);
        }
    }
    static const float* blurred(const Images& images) { return images.blurred.cells.data(); }
    static const std::uint8_t* mask(const Images& images) { return images.mask.data(); }
    static const int* histogram(const Images& images) { return images.histogram.data(); }
};
template <>
struct Form<Checked> {
    using Images = workload::CheckedImages;
    static Images make(int rows, int cols) { return workload::makeChecked(rows, cols); }
    static void run(Images& images) { workload::run(images); }
    static const float* blurred(const Images& images) { return images.blurred.data(); }
    static const std::uint8_t* mask(const Images& images) { return images.mask.data(); }
    static const int* histogram(const Images& images) { return images.histogram.data(); }
};

// Whether a form's outputs are the raw form's, bit for bit. Out of line, so
// that the row's code (disassembly.py --sizes) is the form's alone.
template <typename Access>
[[gnu::noinline]] bool sameAsRaw(const typename Form<Access>::Images& images, int rows, int cols) {
    auto reference = workload::makeStd(rows, cols);
    workload::runRaw(reference);
    const auto pixels = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    return images.level == reference.level &&
           std::memcmp(Form<Access>::blurred(images), reference.blurred.cells.data(),
                       pixels * sizeof(float)) == 0 &&
           std::memcmp(Form<Access>::mask(images), reference.mask.data(), pixels) == 0 &&
           std::memcmp(Form<Access>::histogram(images), reference.histogram.data(),
                       workload::bins * sizeof(int)) == 0;
}

template <typename Access>
void ImagePipeline(benchmark::State& state) {
    const int cols = workload::frameCols;
    const int rows = rowsOf(state);
    auto images = Form<Access>::make(rows, cols);
    Form<Access>::run(images);
    if (!sameAsRaw<Access>(images, rows, cols)) {
        state.SkipWithError("the pipeline's results differ from the raw form's");
        return;
    }
    for (auto _ : state) {
        hide(images);
        Form<Access>::run(images);
        benchmark::ClobberMemory();
    }
    // No SetItemsProcessed: the frame is one size, and its time says enough.
}

constexpr std::int64_t frame = std::int64_t{workload::frameRows} * workload::frameCols;

}  // namespace

BENCHMARK_TEMPLATE(ImagePipeline, Checked)->Arg(frame);
BENCHMARK_TEMPLATE(ImagePipeline, At)->Arg(frame);
BENCHMARK_TEMPLATE(ImagePipeline, Raw)->Arg(frame);
