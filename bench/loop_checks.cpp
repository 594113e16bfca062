// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The loops whose generated code loop_checks.py reads: each row alone in its
// own compile (-DROW_name), so that the optimiser's remarks are that loop's,
// once over the checked vector and its views and once, with -DPEER, over
// std::vector and std::span. The indexed rows reach an element through
// get(), which the peer makes raw indexing, at (-DPEER_AT) or the hardened
// operator[] (-DPEER_HARDENED). Never run; only compiled to assembly.
#include <algorithm>
#include <cstddef>
#include <ranges>
#include <span>
#include <vector>

#include "suVector.h"

#ifdef PEER
using Vector = std::vector<float>;
using View = std::span<float>;
#else
using Vector = suVector<float>;
using View = suSpan<float>;
#endif

// An element by an int index, as the benchmark's peers reach it.
template <typename V>
auto& get(V& v, int i) {
#if defined(PEER_AT)
    return v.at(static_cast<std::size_t>(i));
#elif defined(PEER_HARDENED)
    // The benchmark's stand-in for a hardened library: compare, and trap.
    if (__builtin_expect(static_cast<long>(static_cast<std::size_t>(i) >= v.size()), 0) != 0) {
        __builtin_trap();
    }
    return v[static_cast<std::size_t>(i)];
#elif defined(PEER)
    return v[static_cast<std::size_t>(i)];
#else
    return v[i];
#endif
}

template <typename V>
int length(const V& v) {
    return static_cast<int>(v.size());
}

// Clang 14 can't compile libstdc++ 12's views. There the row is what
// views::reverse makes of a common range, a range-for over
// std::reverse_iterator from end() to begin(), and says so.
#if defined(__clang__) && __clang_major__ < 15 && !defined(_LIBCPP_VERSION)
template <typename R>
struct Reversed {
    R& range;
    auto begin() const { return std::make_reverse_iterator(range.end()); }
    auto end() const { return std::make_reverse_iterator(range.begin()); }
};
template <typename R>
Reversed<R> reversed(R& range) {
#pragma message("stand-in for std::views::reverse")
    return {range};
}
#else
template <typename R>
auto reversed(R& range) {
    return range | std::views::reverse;
}
#endif

// NOLINTBEGIN: each loop is written as its users write it

#ifdef ROW_range_for
extern "C" void row(Vector& v, float x) {
    for (float& e : v) {
        e = x;
    }
}
#endif

#ifdef ROW_range_for_view
extern "C" void row(View v, float x) {
    for (float& e : v) {
        e = x;
    }
}
#endif

#ifdef ROW_rbegin
extern "C" void row(Vector& v, float x) {
    for (auto r = v.rbegin(); r != v.rend(); ++r) {
        *r = x;
    }
}
#endif

#ifdef ROW_views_reverse
extern "C" void row(Vector& v, float x) {
    for (float& e : reversed(v)) {
        e = x;
    }
}
#endif

#ifdef ROW_views_reverse_view
extern "C" void row(View v, float x) {
    for (float& e : reversed(v)) {
        e = x;
    }
}
#endif

#ifdef ROW_fill
extern "C" void row(Vector& v, float x) { std::fill(v.begin(), v.end(), x); }
#endif

#ifdef ROW_ranges_fill
extern "C" void row(Vector& v, float x) { std::ranges::fill(v.begin(), v.end(), x); }
#endif

#ifdef ROW_for_each
extern "C" void row(Vector& v, float x) {
    std::for_each(v.begin(), v.end(), [x](float& e) { e = x; });
}
#endif

// A short filter: each output the sum of the taps times the inputs under
// them, three vectors indexed at computed positions.
#ifdef ROW_filter
extern "C" void row(const Vector& input, const Vector& taps, Vector& output) {
    const int n = length(taps);
    for (int i = 0; i + n <= length(input) && i < length(output); ++i) {
        float sum = 0;
        for (int k = 0; k < n; ++k) {
            sum += get(taps, k) * get(input, i + k);
        }
        get(output, i) = sum;
    }
}
#endif

// A small matrix product of flat n-by-n matrices, in the i-k-j order that
// lets the inner loop run along a row of each.
#ifdef ROW_matrix_product
extern "C" void row(const Vector& a, const Vector& b, Vector& c, int n) {
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < n; ++k) {
            const float scale = get(a, i * n + k);
            for (int j = 0; j < n; ++j) {
                get(c, i * n + j) += scale * get(b, k * n + j);
            }
        }
    }
}
#endif

// NOLINTEND
