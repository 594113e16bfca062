// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Views, as a function that takes part of a vector sees them: a suSpan
// against std::span over a std::vector, and, where the index is checked,
// against at and the hardened [] on the std::vector itself, since std::span
// has no checked index of its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

#include "access.h"

namespace {

using bench::At;
using bench::Checked;
using bench::Hardened;
using bench::hide;
using bench::keep;
using bench::length;
using bench::Raw;
using bench::Sizes;

// What each side's loops work on: a view of the vector where the side has
// one, and the std::vector itself for at and the hardened []. Every side
// indexes what it works on in place, by reference: a view copied at each
// access is copied from memory that the loop's stores might reach, as far
// as the optimiser can tell, so its fields would be loaded again at every
// element.
template <typename Access>
struct ViewOf {
    template <typename E>
    static std::vector<E>& of(std::vector<E>& v) {
        return v;
    }
    template <typename E>
    static E& at(std::vector<E>& v, int i) {
        return Access::at(v, i);
    }
};
template <>
struct ViewOf<Checked> {
    template <typename E>
    static suSpan<E> of(suVector<E>& v) {
        return v;
    }
    template <typename E>
    static E& at(const suSpan<E>& view, int i) {
        return view[i];
    }
};
template <>
struct ViewOf<Raw> {
    template <typename E>
    static std::span<E> of(std::vector<E>& v) {
        return v;
    }
    template <typename E>
    static E& at(const std::span<E>& view, int i) {
        return view[static_cast<std::size_t>(i)];
    }
};

template <typename Access>
void ViewWriteInOrder(benchmark::State& state) {
    const int n = length(state);
    auto v = Access::make(n);
    decltype(auto) view = ViewOf<Access>::of(v);
    hide(view);  // as a function handed the view would know it
    float value = 19.5F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        for (int i = 0; i < n; ++i) {
            ViewOf<Access>::at(view, i) = value;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Integers, summed into a local whose copy is handed over once per pass
// (bench::keep), so that the loop can be vectorised and the sum isn't one
// chain of dependent adds.
template <typename Access>
void ViewSumInOrder(benchmark::State& state) {
    const int n = length(state);
    auto v = Access::template make<int>(n);
    decltype(auto) view = ViewOf<Access>::of(v);
    hide(view);
    for (auto _ : state) {
        benchmark::ClobberMemory();  // the elements may have changed
        int sum = 0;
        for (int i = 0; i < n; ++i) {
            sum += ViewOf<Access>::at(view, i);
        }
        keep(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <typename Access>
void ViewRangeForWrite(benchmark::State& state) {
    const int n = length(state);
    auto v = Access::make(n);
    decltype(auto) view = ViewOf<Access>::of(v);
    hide(view);
    float value = 19.5F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        const float stored = value;
        for (float& element : view) {
            element = stored;  // cppcheck-suppress useStlAlgorithm ; the loop is measured
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// copy_from between two views, against std::copy between two std::spans:
// one memmove on both sides.
template <typename Access>
void ViewCopyFrom(benchmark::State& state) {
    const int n = length(state);
    auto from = Access::make(n);
    auto to = Access::make(n);
    decltype(auto) source = ViewOf<Access>::of(from);
    decltype(auto) target = ViewOf<Access>::of(to);
    hide(source);
    hide(target);
    for (auto _ : state) {
        benchmark::ClobberMemory();  // the source may have changed
        if constexpr (std::is_same_v<Access, Checked>) {
            target.copy_from(source);
        } else {
            std::copy(source.begin(), source.end(),
                      target.begin());  // NOLINT(modernize-use-ranges)
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// A sub-view of all but the first and last elements: two checks against
// none, shown with no goal.
template <typename Access>
void MakeSubview(benchmark::State& state) {
    const int n = length(state);
    auto v = Access::make(n);
    decltype(auto) view = ViewOf<Access>::of(v);
    hide(view);
    // As std::span takes them, and any integer is taken by the view.
    const std::size_t inner = n > 1 ? static_cast<std::size_t>(n) - 2 : 0;
    const std::size_t offset = n > 1 ? 1 : 0;
    for (auto _ : state) {
        auto part = view.subspan(offset, inner);
        benchmark::DoNotOptimize(part);
        hide(view);
    }
}

}  // namespace

BENCHMARK_TEMPLATE(ViewWriteInOrder, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(ViewWriteInOrder, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(ViewWriteInOrder, At)->Apply(Sizes);
BENCHMARK_TEMPLATE(ViewWriteInOrder, Hardened)->Apply(Sizes);
BENCHMARK_TEMPLATE(ViewSumInOrder, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(ViewSumInOrder, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(ViewSumInOrder, At)->Apply(Sizes);
BENCHMARK_TEMPLATE(ViewSumInOrder, Hardened)->Apply(Sizes);
BENCHMARK_TEMPLATE(ViewRangeForWrite, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(ViewRangeForWrite, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(ViewCopyFrom, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(ViewCopyFrom, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(MakeSubview, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(MakeSubview, Raw)->Apply(Sizes);
