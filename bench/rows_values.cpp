// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The vector as a value: copied, assigned, moved and swapped, against std::vector
// doing the same; and indexed by a std::size_t, the index most callers hold.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <utility>

#include "access.h"

namespace {

using bench::At;
using bench::Checked;
using bench::Hardened;
using bench::hide;
using bench::length;
using bench::Raw;
using bench::Sizes;

template <typename Access>
void WriteInOrderWide(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(length(state));
    auto v = Access::make(length(state));
    hide(v);
    float value = 19.5F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        for (std::size_t i = 0; i < n; ++i) {
            Access::at(v, i) = value;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A new array and a copy of every element: for numbers one allocation and
// one memcpy, on both sides.
template <typename Access>
void CopyConstruct(benchmark::State& state) {
    const auto from = Access::make(length(state));
    hide(from);
    for (auto _ : state) {
        auto copy = from;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

// Into an empty vector, so that every pass assigns between two lengths on
// both sides: std::vector's keeps its capacity, and assigned again into
// the same one it would copy without allocating, where the vector replaces
// its array. Each pass is then one allocation and one memmove on both
// sides, and the target's release as it goes.
template <typename Access>
void CopyAssign(benchmark::State& state) {
    const auto from = Access::make(length(state));
    hide(from);
    for (auto _ : state) {
        typename Access::template Vector<> to;
        hide(to);
        to = from;
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

// Moved out and moved back, so that every pass starts from the same vector:
// a move construction and a move assignment, each handing the array over.
template <typename Access>
void MoveConstruct(benchmark::State& state) {
    auto v = Access::make(length(state));
    hide(v);
    for (auto _ : state) {
        auto moved = std::move(v);
        benchmark::DoNotOptimize(moved.data());
        v = std::move(moved);
        benchmark::ClobberMemory();
    }
}

// Two move assignments a pass, the array going to the other vector and back.
template <typename Access>
void MoveAssign(benchmark::State& state) {
    auto a = Access::make(length(state));
    decltype(a) b;
    hide(a);
    hide(b);
    for (auto _ : state) {
        b = std::move(a);
        benchmark::DoNotOptimize(b.data());
        a = std::move(b);
        benchmark::ClobberMemory();
    }
}

// Equal lengths: an exchange of arrays on both sides.
template <typename Access>
void Swap(benchmark::State& state) {
    auto a = Access::make(length(state));
    auto b = Access::make(length(state));
    hide(a);
    hide(b);
    for (auto _ : state) {
        using std::swap;
        swap(a, b);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK_TEMPLATE(WriteInOrderWide, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(WriteInOrderWide, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(WriteInOrderWide, At)->Apply(Sizes);
BENCHMARK_TEMPLATE(WriteInOrderWide, Hardened)->Apply(Sizes);
BENCHMARK_TEMPLATE(CopyConstruct, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(CopyConstruct, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(CopyAssign, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(CopyAssign, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(MoveConstruct, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(MoveConstruct, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(MoveAssign, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(MoveAssign, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(Swap, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(Swap, Raw)->Apply(Sizes);
