// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The loops whose generated code loop_checks.py reads: each row alone in its
// own compile (-DROW_name), so that the optimiser's remarks are that loop's,
// once over the checked vector and its views and once, with -DPEER, over
// std::vector and std::span. Never run; only compiled to assembly.
#include <algorithm>
#include <ranges>
#include <span>
#include <vector>

#include "reversed.h"
#include "suVector.h"

#ifdef PEER
using Vector = std::vector<float>;
using View = std::span<float>;
#else
using Vector = suVector<float>;
using View = suSpan<float>;
#endif

using bench::reversed;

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

// The rbegin() loop alone, and in a file that also has a range-for, as a
// program's files do: the order in which GCC meets the iterator's members
// is then not the same.
#ifdef ROW_rbegin_after_range_for
extern "C" void range_for(Vector& v, float x) {
    for (float& e : v) {
        e = x;
    }
}
#endif
#if defined(ROW_rbegin) || defined(ROW_rbegin_after_range_for)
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

// NOLINTEND
