// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The vector as C++20 code sees it: a contiguous, sized range that std::span
// and the std::ranges algorithms take, and that works in constant
// expressions.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <numeric>
#include <ranges>
#include <span>
#include <vector>

#include "suVector.h"

namespace {

using Vector = suVector<float>;
static_assert(std::contiguous_iterator<Vector::iterator>);
static_assert(std::contiguous_iterator<Vector::const_iterator>);
static_assert(std::ranges::contiguous_range<Vector>);
static_assert(std::ranges::contiguous_range<const Vector>);
static_assert(std::ranges::sized_range<Vector>);
static_assert(std::ranges::random_access_range<const Vector>);
static_assert(std::is_same_v<const float&, std::ranges::range_reference_t<const Vector>>);
static_assert(std::constructible_from<std::span<float>, Vector&>);
static_assert(std::constructible_from<std::span<const float>, const Vector&>);
static_assert(!std::constructible_from<std::span<float>, const Vector&>);

// Made, written, read by index and by iterator, and destroyed, all while
// compiling.
constexpr int SumOfSquaresBelow(int n) {
    suVector<int> v(n);
    for (int i = 0; i < n; ++i) {
        v[i] = i * i;
    }
    int sum = 0;
    for (const int element : v) {
        sum += element;  // cppcheck-suppress useStlAlgorithm ; range-for is what is tested
    }
    return sum;
}
static_assert(SumOfSquaresBelow(0) == 0);
static_assert(SumOfSquaresBelow(4) == 14);

constexpr bool SortsWhileCompiling() {
    suVector<int> v(4);
    constexpr int unsorted[] = {3, 1, 4, 1};
    std::ranges::copy(unsorted, v.begin());
    std::ranges::sort(v);
    return v[0] == 1 && v[1] == 1 && v[2] == 3 && v[3] == 4 && v.end() - v.begin() == 4;
}
static_assert(SortsWhileCompiling());

constexpr bool ElementsStartAtZeroWhileCompiling() {
    const suVector<double> v(3);
    return std::ranges::all_of(v, [](double e) { return e == 0.0; });
}
static_assert(ElementsStartAtZeroWhileCompiling());

TEST(SuVectorCxx20, SpanSeesTheSameElements) {
    Vector v(15);
    const std::span<float> all(v);
    EXPECT_EQ(v.data(), all.data());
    EXPECT_EQ(15U, all.size());
    all[3] = 19.5F;
    EXPECT_EQ(19.5F, v[3]);
    const std::span<const float> view(std::as_const(v));
    EXPECT_EQ(v.data(), view.data());

    // An iterator's address, end() included, is had without a refusal.
    EXPECT_EQ(v.data(), std::to_address(v.begin()));
    EXPECT_EQ(all.data() + all.size(), std::to_address(v.end()));
}

TEST(SuVectorCxx20, RangesAlgorithmsWork) {
    suVector<int> v(5);
    std::ranges::copy(std::vector<int>{4, -1, 7, 0, 2}, v.begin());
    std::ranges::sort(v);
    EXPECT_TRUE(std::ranges::equal(v, std::vector<int>{-1, 0, 2, 4, 7}));
    EXPECT_EQ(5, std::ranges::size(v));
    EXPECT_EQ(v.begin() + 3, std::ranges::find(v, 4));
    std::ranges::reverse(v);
    std::vector<int> out;
    std::ranges::copy(v, std::back_inserter(out));
    EXPECT_EQ((std::vector<int>{7, 4, 2, 0, -1}), out);
}

}  // namespace
