// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The checked vector against raw indexing, std::vector::at and std::vector's
// own loops and algorithms, side by side. C++20, for std::ranges.
// Each body is a template over how an element is reached, so the rows of one
// benchmark differ in that alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <ranges>
#include <vector>

#include "access.h"
#include "suVector.h"

namespace {

using bench::At;
using bench::Checked;
using bench::Hardened;
using bench::hide;
using bench::keep;
using bench::length;
using bench::NewArray;
using bench::Raw;
using bench::Sizes;

template <typename Access>
void WriteInOrder(benchmark::State& state) {
    const int n = length(state);
    auto v = Access::make(n);
    hide(v);
    float value = 19.5F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);  // a new value every pass, as far as the optimiser knows
        for (int i = 0; i < n; ++i) {
            Access::at(v, i) = value;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The same loop with the vector reached through a pointer, as when it is held
// by a std::unique_ptr: the optimiser no longer knows the object it reaches.
template <typename Access>
void WriteInOrderThroughPointer(benchmark::State& state) {
    const int n = length(state);
    auto v = Access::make(n);
    auto* pointer = &v;
    benchmark::DoNotOptimize(pointer);
    float value = 19.5F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        for (int i = 0; i < n; ++i) {
            Access::at(*pointer, i) = value;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The loops a container's users write first, with no index in sight.
template <typename Access>
void RangeForWrite(benchmark::State& state) {
    const int n = length(state);
    auto v = Access::make(n);
    hide(v);
    float value = 19.5F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        const float stored = value;  // a copy no store can overlap
        for (float& element : v) {
            element = stored;  // cppcheck-suppress useStlAlgorithm ; the loop is measured
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <typename Access>
void RangeForSum(benchmark::State& state) {
    const int n = length(state);
    auto v = Access::template make<int>(n);
    hide(v);
    for (auto _ : state) {
        benchmark::ClobberMemory();  // the elements may have changed
        int sum = 0;
        for (const int element : v) {
            sum += element;  // cppcheck-suppress useStlAlgorithm ; the loop is measured
        }
        keep(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <typename Access>
void ReverseRangeForWrite(benchmark::State& state) {
    const int n = length(state);
    auto v = Access::make(n);
    hide(v);
    float value = 19.5F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        const float stored = value;
        // The rbegin() loop; std::views::reverse is a row of its own.
        for (auto r = v.rbegin(); r != v.rend(); ++r) {  // NOLINT(modernize-loop-convert)
            *r = stored;  // cppcheck-suppress useStlAlgorithm ; the loop is measured
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The standard algorithms, handed the vectors' iterators as a user would.
template <typename Access>
void CopyAlgorithm(benchmark::State& state) {
    const int n = length(state);
    const auto from = Access::make(n);
    auto to = Access::make(n);
    hide(from);
    hide(to);
    for (auto _ : state) {
        benchmark::ClobberMemory();  // the source may have changed
        std::copy(from.begin(), from.end(), to.begin());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <typename Access>
void RangesCopy(benchmark::State& state) {
    const int n = length(state);
    const auto from = Access::make(n);
    auto to = Access::make(n);
    hide(from);
    hide(to);
    for (auto _ : state) {
        benchmark::ClobberMemory();
        std::ranges::copy(from, to.begin());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <typename Access>
void FillAlgorithm(benchmark::State& state) {
    const int n = length(state);
    auto v = Access::make(n);
    hide(v);
    float value = 19.5F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        std::fill(v.begin(), v.end(), value);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <typename Access>
void EqualAlgorithm(benchmark::State& state) {
    const int n = length(state);
    const auto a = Access::template make<int>(n);
    const auto b = Access::template make<int>(n);
    hide(a);
    hide(b);
    for (auto _ : state) {
        benchmark::ClobberMemory();
        bool same = std::equal(a.begin(), a.end(), b.begin(), b.end());
        benchmark::DoNotOptimize(same);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The vector's own whole-vector members, against the same done for
// std::vector by the standard algorithms.
template <typename Access>
void BulkCopy(benchmark::State& state) {
    const int n = length(state);
    const auto from = Access::make(n);
    auto to = Access::make(n);
    hide(from);
    hide(to);
    for (auto _ : state) {
        benchmark::ClobberMemory();
        Access::copyAll(from, to);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <typename Access>
void FillMember(benchmark::State& state) {
    const int n = length(state);
    auto v = Access::make(n);
    hide(v);
    float value = 19.5F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        Access::fill(v, value);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <typename Access>
void Equals(benchmark::State& state) {
    const int n = length(state);
    const auto a = Access::template make<int>(n);
    const auto b = Access::template make<int>(n);
    hide(a);
    hide(b);
    for (auto _ : state) {
        benchmark::ClobberMemory();
        bool same = a == b;
        benchmark::DoNotOptimize(same);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Ints, so that the sum is no chain of float additions, each waiting for the
// one before: the loop's own work sets its pace.
template <typename Access>
void SumInOrder(benchmark::State& state) {
    const int n = length(state);
    auto v = Access::template make<int>(n);
    hide(v);
    for (auto _ : state) {
        benchmark::ClobberMemory();
        int sum = 0;
        for (int i = 0; i < n; ++i) {
            sum += Access::at(v, i);
        }
        keep(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The memory's own limit: the same bytes written, or copied, by the C
// library, with no loop of ours.
void MemoryWrite(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<float> v(n);
    hide(v);
    int byte = 0x41;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's idiom
        benchmark::DoNotOptimize(byte);
        std::memset(v.data(), byte, n * sizeof(float));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void MemoryCopy(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::vector<float> from(n);
    std::vector<float> to(n);
    hide(from);
    hide(to);
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's idiom
        benchmark::ClobberMemory();
        std::memcpy(to.data(), from.data(), n * sizeof(float));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// n indices anywhere in [0, n), the same for every row. Made once per size:
// at 2^24 making them took longer than the reads.
const std::vector<int>& randomIndices(int n) {
    static std::map<int, std::vector<int>> made;
    auto& indices = made[n];
    if (indices.empty()) {
        indices.resize(static_cast<std::size_t>(n));
        // A fixed seed, so that every row reads the same indices.
        // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp,bugprone-random-generator-seed)
        std::mt19937 random(1);
        std::uniform_int_distribution<int> anywhere(0, n - 1);
        std::ranges::generate(indices, [&] { return anywhere(random); });
    }
    return indices;
}

// Bound by latency, not by the check: a chain of float additions in the
// caches, and past them the memory's. Reported, with no goal.
template <typename Access>
void ReadAtRandom(benchmark::State& state) {
    const int n = length(state);
    auto v = Access::make(n);
    hide(v);
    const std::vector<int>& indices = randomIndices(n);
    for (auto _ : state) {
        float sum = 0;
        for (const int index : indices) {
            sum += Access::at(v, index);
        }
        keep(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Built without exceptions a refusal ends the program: there is nothing to
// catch, and no row.
#ifdef __cpp_exceptions
template <typename Access>
void RejectAndCatch(benchmark::State& state) {
    auto v = Access::make(15);
    hide(v);
    int past = 17;
    for (auto _ : state) {
        benchmark::DoNotOptimize(past);
        try {
            Access::at(v, past) = 19.5F;
        } catch (...) {
            benchmark::DoNotOptimize(past);
        }
    }
}
#endif

template <typename Access>
void Make(benchmark::State& state) {
    const int n = length(state);
    for (auto _ : state) {
        auto v = Access::make(n);
        benchmark::DoNotOptimize(&v);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK_TEMPLATE(WriteInOrder, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(WriteInOrder, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(WriteInOrder, At)->Apply(Sizes);
BENCHMARK_TEMPLATE(WriteInOrder, Hardened)->Apply(Sizes);
BENCHMARK_TEMPLATE(WriteInOrderThroughPointer, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(WriteInOrderThroughPointer, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(WriteInOrderThroughPointer, At)->Apply(Sizes);
BENCHMARK_TEMPLATE(WriteInOrderThroughPointer, Hardened)->Apply(Sizes);
BENCHMARK_TEMPLATE(SumInOrder, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(SumInOrder, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(SumInOrder, At)->Apply(Sizes);
BENCHMARK_TEMPLATE(SumInOrder, Hardened)->Apply(Sizes);
BENCHMARK_TEMPLATE(ReadAtRandom, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(ReadAtRandom, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(ReadAtRandom, At)->Apply(Sizes);
BENCHMARK_TEMPLATE(ReadAtRandom, Hardened)->Apply(Sizes);
BENCHMARK_TEMPLATE(RangeForWrite, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(RangeForWrite, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(RangeForSum, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(RangeForSum, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(ReverseRangeForWrite, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(ReverseRangeForWrite, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(CopyAlgorithm, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(CopyAlgorithm, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(RangesCopy, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(RangesCopy, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(FillAlgorithm, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(FillAlgorithm, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(EqualAlgorithm, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(EqualAlgorithm, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(BulkCopy, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(BulkCopy, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(FillMember, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(FillMember, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(Equals, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(Equals, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(Make, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(Make, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(Make, NewArray)->Apply(Sizes);
BENCHMARK(MemoryWrite)->Apply(Sizes);
BENCHMARK(MemoryCopy)->Apply(Sizes);
#ifdef __cpp_exceptions
BENCHMARK_TEMPLATE(RejectAndCatch, Checked);
BENCHMARK_TEMPLATE(RejectAndCatch, At);
#endif

BENCHMARK_MAIN();
