// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The same work as uses_every_member.cpp, written with std::vector (and
// std::span for the views, or iterators before C++20), so that
// include_cost.py compares two files that do as much.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>
#if __cplusplus >= 202002L
#include <compare>
#include <span>
#endif

// Runs one std::vector<int> through element access, fills, iteration in both directions, value
// operations, partial views and comparisons, adding what each step reads to one returned total, so
// every result is used. The steps build on each other: constant is a reference to v and sees every
// write to it, and other keeps the old contents for the comparisons at the end. length must be at
// least 2, because part covers the first two elements; a length of 3 returns 54.
int UseEveryMember(int length) {
    const auto n = static_cast<std::size_t>(length);
    std::vector<int> v(n);
    const std::vector<int>& constant = v;
    std::vector<int> other(n);
    v.at(0) = 1;
    v.front() = constant.back();
    v.back() = constant.front() + constant.at(0);
    std::fill(v.begin(), v.end(), 2);
    std::copy(v.begin(), v.end(), other.begin());
    int total = static_cast<int>(v.size()) + (v.empty() ? 1 : 0) + *v.data() + *constant.data();
    for (int& e : v) {
        total += e;
    }
    for (auto it = constant.cbegin(); it != constant.cend(); ++it) {
        total += *it;
    }
    for (auto r = v.rbegin(); r != v.rend(); ++r) {
        total += *r;
    }
    for (auto r = constant.crbegin(); r != constant.crend(); ++r) {
        total += r[0];
    }
    total += static_cast<int>(constant.end() - constant.begin());
    // Copies, moves, swap, a list of values and a range, and views.
    std::vector<int> copy(v);
    std::vector<int> moved(std::move(copy));
    // Assigning gives the moved-from copy a known value again before it is moved from below.
    copy = moved;
    moved = std::move(copy);
    // Unqualified, so argument-dependent lookup finds std::swap.
    swap(moved, other);
    const std::vector<int> listed = {1, 2, 3};
    const std::vector<int> ranged(listed.begin(), listed.end());
#if __cplusplus >= 202002L
    // The const fixes which elements the span covers, not their values, so the fill below still
    // writes through it into v.
    const std::span<int> view = std::span<int>(v).subspan(1);
    const std::span<const int> part = std::span<const int>(constant).first(2);
    std::ranges::copy(part.last(1), view.first(1).begin());
    std::ranges::fill(view, 3);
    // v is now 2, 3, 3 and so on, so this adds 3 + 2 + 3 + 2 + 3 = 13.
    total += view[0] + part.front() + part.back() + ranged.at(1) + v.back();
    for (const int e : view.subspan(0, 1)) {
        total += e;
    }
    total +=
        (std::ranges::equal(view, part) ? 1 : 0) +
        (std::lexicographical_compare(part.begin(), part.end(), constant.begin(), constant.end())
             ? 1
             : 0);
#else
    const auto view = v.begin() + 1;
    const auto part = constant.begin();
    std::copy(part + 1, part + 2, view);
    std::fill(view, v.end(), 3);
    total += view[0] + part[0] + part[1] + ranged.at(1) + v.back();
    for (auto e = view; e != view + 1; ++e) {
        total += *e;
    }
    // The four-iterator std::equal also compares lengths, so ranges of different size are unequal.
    total +=
        (std::equal(view, v.end(), part, part + 2) ? 1 : 0) +
        (std::lexicographical_compare(part, part + 2, constant.begin(), constant.end()) ? 1 : 0);
#endif
    // v is greater than other, whose elements are all 2, so !=, > and >= add 3.
    total += (v == other ? 1 : 0) + (v != other ? 1 : 0) + (v < other ? 1 : 0) +
             (v <= other ? 1 : 0) + (v > other ? 1 : 0) + (v >= other ? 1 : 0);
#if __cplusplus >= 202002L
    total += (v <=> other) == 0 ? 1 : 0;
#endif
    return total;
}
