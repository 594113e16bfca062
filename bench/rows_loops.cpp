// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Loops that reach the elements through the standard library's wrappers and
// algorithms, and an indexed loop over three vectors at once.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "access.h"
#include "reversed.h"

namespace {

using bench::At;
using bench::Checked;
using bench::Hardened;
using bench::hide;
using bench::length;
using bench::Raw;
using bench::reversed;
using bench::Sizes;

template <typename Access>
void ReverseViewWrite(benchmark::State& state) {
    const int n = length(state);
    auto v = Access::make(n);
    hide(v);
    float value = 19.5F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        const float stored = value;
        for (float& element : reversed(v)) {
            element = stored;  // cppcheck-suppress useStlAlgorithm ; the loop is measured
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <typename Access>
void RangesFillAlgorithm(benchmark::State& state) {
    const int n = length(state);
    auto v = Access::make(n);
    hide(v);
    float value = 19.5F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        std::ranges::fill(v.begin(), v.end(), value);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// A short filter, as signal code writes it: each output the sum of eight taps
// times the inputs under them, three vectors indexed at computed positions.
constexpr int taps = 8;

template <typename Access>
void FilterInOrder(benchmark::State& state) {
    const int n = length(state);
    auto input = Access::make(n + taps - 1);
    auto weights = Access::make(taps);
    auto output = Access::make(n);
    hide(input);
    hide(weights);
    hide(output);
    for (auto _ : state) {
        benchmark::ClobberMemory();  // the inputs may have changed
        for (int i = 0; i < n; ++i) {
            float sum = 0;
            for (int k = 0; k < taps; ++k) {
                sum += Access::at(weights, k) * Access::at(input, i + k);
            }
            Access::at(output, i) = sum;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK_TEMPLATE(ReverseViewWrite, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(ReverseViewWrite, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(RangesFillAlgorithm, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(RangesFillAlgorithm, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(FilterInOrder, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(FilterInOrder, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(FilterInOrder, At)->Apply(Sizes);
BENCHMARK_TEMPLATE(FilterInOrder, Hardened)->Apply(Sizes);
