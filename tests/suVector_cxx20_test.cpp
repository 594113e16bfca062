// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The vector as C++20 code sees it: a random-access, sized range that the
// std::ranges algorithms take and step, that converts to a std::span asked
// for by name, and that works in constant expressions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <compare>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <numeric>
#include <ranges>
#include <span>
#include <sstream>
#include <type_traits>
#include <utility>
#include <vector>

#include "refusal.h"
#ifdef SUVECTOR_TEST_IMPORT
import suVector;
#else
#include "suVector.h"
#endif

namespace {

using Vector = suVector<float>;
// Random-access and never contiguous: no library may take the iterators for
// pointers, so every algorithm steps them.
static_assert(std::random_access_iterator<Vector::iterator>);
static_assert(std::random_access_iterator<Vector::const_iterator>);
static_assert(!std::contiguous_iterator<Vector::iterator>);
static_assert(!std::contiguous_iterator<Vector::const_iterator>);
static_assert(std::three_way_comparable<Vector::iterator>);
static_assert(std::totally_ordered_with<Vector::iterator, Vector::const_iterator>);
static_assert(!std::ranges::contiguous_range<Vector>);
static_assert(!std::ranges::contiguous_range<const Vector>);
static_assert(std::ranges::sized_range<Vector>);
static_assert(std::ranges::random_access_range<const Vector>);
static_assert(std::is_same_v<const float&, std::ranges::range_reference_t<const Vector>>);
// A std::span when it is named, adding const and never dropping it ...
static_assert(std::is_convertible_v<Vector&, std::span<float>>);
static_assert(std::is_convertible_v<Vector&, std::span<const float>>);
static_assert(std::is_convertible_v<const Vector&, std::span<const float>>);
static_assert(!std::constructible_from<std::span<float>, const Vector&>);
static_assert(!std::constructible_from<std::span<double>, Vector&>);
static_assert(!std::constructible_from<std::span<float, 3>, Vector&>);
// ... and never from an iterator and a count, or deduced.
static_assert(!std::constructible_from<std::span<float>, Vector::iterator, std::size_t>);
static_assert(!std::constructible_from<std::span<const float>, Vector::const_iterator,
                                       Vector::const_iterator>);
template <typename Range>
concept DeducesASpan = requires(Range& range) {
    std::span(range);
};
static_assert(!DeducesASpan<Vector> && !DeducesASpan<suSpan<float>>);
static_assert(DeducesASpan<std::vector<float>>);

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

constexpr bool FillsWhileCompiling() {
    const suVector<int> sevens(3, 7);
    const std::array<int, 3> list = {1, 2, 3};
    const suVector deduced(list.begin(), list.end());
    return sevens == suVector<int>{7, 7, 7} && deduced == suVector<int>{1, 2, 3} &&
           suVector<int>(0, 7).empty();
}
static_assert(FillsWhileCompiling());

constexpr bool ElementsStartAtZeroWhileCompiling() {
    const suVector<double> v(3);
    return std::ranges::all_of(v, [](double e) { return e == 0.0; });
}
static_assert(ElementsStartAtZeroWhileCompiling());

// Three-way comparison as std::vector's: the elements' own <=>, or < where
// they have no other.
struct OnlyLess {
    int value;
    constexpr bool operator<(const OnlyLess& other) const { return value < other.value; }
};
static_assert(std::is_same_v<std::strong_ordering, decltype(std::declval<suVector<int>>() <=>
                                                            std::declval<suVector<int>>())>);
static_assert(std::is_same_v<std::partial_ordering, decltype(std::declval<suVector<float>>() <=>
                                                             std::declval<suVector<float>>())>);
static_assert(std::is_same_v<std::weak_ordering, decltype(std::declval<suVector<OnlyLess>>() <=>
                                                          std::declval<suVector<OnlyLess>>())>);
static_assert(!std::three_way_comparable<suVector<std::span<int>>>);

constexpr bool ComparesThreeWayWhileCompiling() {
    suVector<int> a(3);
    const suVector<int> b(3);
    const suVector<int> prefix(2);
    a[2] = 1;
    suVector<float> nan(1);
    nan[0] = std::numeric_limits<float>::quiet_NaN();
    suVector<OnlyLess> less(1);
    less[0].value = 1;
    const suVector<OnlyLess> zero(1);
    return (a <=> b) == std::strong_ordering::greater && (b <=> b) == std::strong_ordering::equal &&
           (prefix <=> b) == std::strong_ordering::less && a != b && b < a && prefix <= b &&
           (nan <=> nan) == std::partial_ordering::unordered && nan != nan &&
           (less <=> zero) == std::weak_ordering::greater;
}
static_assert(ComparesThreeWayWhileCompiling());

constexpr bool ReversesWhileCompiling() {
    suVector<int> v(4);
    for (int i = 0; i < v.size(); ++i) {
        v[i] = i;
    }
    constexpr std::array backwards = {3, 2, 1, 0};
    // Clang 14 can't compile libstdc++ 12's views for any range, std::vector's
    // included; the reverse iterators below are the same walk.
#if !defined(__clang__) || __clang_major__ >= 15 || defined(_LIBCPP_VERSION)
    if (!std::ranges::equal(std::views::reverse(v), backwards)) {
        return false;
    }
#endif
    return std::ranges::equal(v.crbegin(), v.crend(), backwards.begin(), backwards.end()) &&
           *v.rbegin() == 3 && v.rend() - v.rbegin() == 4 && v.front() == 0 && v.back() == 3;
}
static_assert(ReversesWhileCompiling());

constexpr bool CopiesMovesAndSwapsWhileCompiling() {
    const suVector<int> primes = {2, 3, 5};
    suVector<int> copied(primes);
    copied[0] = 7;
    suVector<int> assigned(3);
    assigned = copied;
    suVector<int> other = {1, 1, 1, 1};
    std::ranges::swap(assigned, other);
    const suVector<int> moved(std::move(copied));
    suVector<int> shorter(1);
    shorter = moved;
    suVector<int> taken;
    taken = std::move(other);
    // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move): each is left empty
    return primes == suVector<int>{2, 3, 5} && assigned == suVector<int>{1, 1, 1, 1} &&
           // cppcheck-suppress knownConditionTrueFalse ; what the copy assignment made is checked
           taken == suVector<int>{7, 3, 5} && moved == taken && shorter == taken && other.empty() &&
           copied.data() == nullptr;
    // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
}
static_assert(CopiesMovesAndSwapsWhileCompiling());

// Empty vectors, with and without an array of none: their ends can't be
// compared while compiling, so nothing may compare them.
constexpr bool EmptyVectorsCopyWhileCompiling() {
    constexpr suVector<int> none;
    static_assert(none.empty() && none.data() == nullptr);
    const suVector<int> zero(0);
    suVector<int> a(0);
    a = zero;
    a.copy_from(zero);
    a.subspan(0).copy_from(zero);
    suVector<int> b;
    b = zero;
    // cppcheck-suppress redundantAssignment ; each assignment is what is tested
    b = suVector<int>();
    b.copy_from(none);
    return a == zero && b == none && a == b && suVector<int>(none).empty();
}
static_assert(EmptyVectorsCopyWhileCompiling());

// Unqualified, as generic code calls it: the vector's own swap, found by
// argument-dependent lookup, through an import as well.
constexpr bool SwapsByArgumentDependentLookup() {
    suVector<int> a = {1, 2};
    suVector<int> b = {3, 4};
    swap(a, b);
    return a == suVector<int>{3, 4} && b == suVector<int>{1, 2};
}
static_assert(SwapsByArgumentDependentLookup());

float FirstOf(std::span<const float> s) { return s[0]; }

TEST(SuVectorCxx20, ASpanAskedForByNameSeesTheSameElements) {
    Vector v(15);
    const std::span<float> all = v;
    EXPECT_EQ(v.data(), all.data());
    EXPECT_EQ(15U, all.size());
    all[3] = 19.5F;
    EXPECT_EQ(19.5F, v[3]);
    const std::span<const float> view(std::as_const(v));
    EXPECT_EQ(v.data(), view.data());
    v[0] = 2.5F;
    EXPECT_EQ(2.5F, FirstOf(v));
    EXPECT_EQ(19.5F, FirstOf(v.subspan(3)));

    // std::to_address has no way around the iterator's check: it reads
    // through operator->, which refuses end().
    EXPECT_EQ(v.data(), std::to_address(v.begin()));
}

#if !defined(__clang__) || __clang_major__ >= 15 || defined(_LIBCPP_VERSION)
// Clang 14 can't compile libstdc++ 12's subrange, which views::counted makes.
// std::views::counted makes a range of the vector's own iterators, not a
// std::span: its end is a step, checked when the range is made, and so is
// every step inside it.
TEST(SuVectorCxx20, ViewsCountedStepsTheCheckedIterators) {
    suVector<int> v = {1, 2, 3, 4};
    const auto middle = std::views::counted(v.begin() + 1, 2);
    static_assert(
        std::is_same_v<const std::ranges::subrange<suVector<int>::iterator>, decltype(middle)>);
    EXPECT_EQ((std::vector<int>{2, 3}), std::vector<int>(middle.begin(), middle.end()));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(std::views::counted(v.begin() + 1, 4)); }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(std::views::counted(v.begin(), -1)); }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(middle.end()[2]); }));
}
#endif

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

// A view as C++20 code sees it: a random-access, sized, borrowed range and a
// view, so std::views pipelines work over it, and a std::span asked for by
// name takes it (the way out of the checks).
using View = suSpan<float>;
static_assert(!std::ranges::contiguous_range<View>);
static_assert(std::ranges::random_access_range<View>);
static_assert(std::ranges::sized_range<View>);
static_assert(std::ranges::borrowed_range<View>);
static_assert(std::ranges::view<View>);
static_assert(std::ranges::view<suSpan<const float>>);
static_assert(std::is_convertible_v<View, std::span<const float>>);
static_assert(std::is_convertible_v<View, std::span<float>>);
static_assert(!std::is_convertible_v<suSpan<const float>, std::span<float>>);
static_assert(std::is_constructible_v<View, std::span<float>&>);
static_assert(!std::is_convertible_v<std::span<float>&, View>);
static_assert(!std::is_constructible_v<View, std::span<const float>&>);
static_assert(std::three_way_comparable<suSpan<int>>);
static_assert(!std::three_way_comparable<suSpan<std::span<int>>>);

// A vector made, a part of it taken and summed, and parts copied over each
// other, all while compiling.
constexpr int SumOfAPart() {
    suVector<int> v(6);
    std::ranges::copy(std::array{1, 2, 3, 4, 5, 6}, v.begin());
    int sum = 0;
    for (const int element : v.subspan(1, 3)) {
        sum += element;  // cppcheck-suppress useStlAlgorithm ; range-for is what is tested
    }
    v.subspan(1).copy_from(v.first(5));  // overlapping, onto a later place
    v.first(2).copy_from(v.last(2));
    return (sum * 100) + (v[0] * 10) + v[5];  // 2 + 3 + 4, then 1 1 2 3 4 5 -> 4 5 2 3 4 5
}
static_assert(SumOfAPart() == 945);

constexpr bool ComparesPartsWhileCompiling() {
    suVector<int> v(4);
    v[3] = 1;
    const suVector<int>& c = v;
    return (v.first(2) <=> c.last(2)) == std::strong_ordering::less &&
           v.first(2) == c.subspan(1, 2) && (v <=> v.first(3)) == std::strong_ordering::greater &&
           v.first(1) < v;
}
static_assert(ComparesPartsWhileCompiling());

TEST(SuSpanCxx20, SpanAndViewsSeeTheViewsElements) {
    suVector<float> v(10);
    std::iota(v.begin(), v.end(), 0.0F);
    const View part = v.subspan(2, 5);
    const std::span<const float> unchecked = part;
    // cppcheck-suppress knownConditionTrueFalse ; what the test shows
    EXPECT_EQ(part.data(), unchecked.data());
    EXPECT_EQ(5U, unchecked.size());
    EXPECT_EQ(part.data(), std::ranges::data(part));

    std::vector<float> out;
#if !defined(__clang__) || __clang_major__ >= 15 || defined(_LIBCPP_VERSION)
    // Clang 14 can't compile libstdc++ 12's views for any range.
    std::ranges::copy(part | std::views::drop(1) | std::views::take(3) | std::views::reverse,
                      std::back_inserter(out));
    EXPECT_EQ((std::vector<float>{5, 4, 3}), out);
    const auto twice = part | std::views::transform([](float x) { return 2 * x; });
    EXPECT_EQ(4.0F, *twice.begin());
#endif
    std::ranges::sort(part, std::ranges::greater());
    EXPECT_EQ((std::vector<float>{0, 1, 6, 5, 4, 3, 2, 7, 8, 9}),
              std::vector<float>(v.begin(), v.end()));
    std::span<float> storage(v);
    EXPECT_EQ(&v[9], &View(storage).back());
}

// The standard algorithms, handed a destination or a second source shorter
// than the first range. A library may work on raw pointers for contiguous
// iterators and never step them, so each case is one a library could take
// past the short vector's end. The long vector holds 1 to 8 and the short one
// 1 to 4, its prefix, so that readers go on comparing up to its end. Writers
// copy 6 elements from the long one, from 3 on.
constexpr int kLong = 8;
constexpr int kShort = 4;
using Longer = std::array<int, kLong>;
using Shorter = std::array<int, kShort>;
constexpr Longer kLonger = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr Shorter kShorter = {1, 2, 3, 4};

// Each case runs over two whole vectors, as views of all of each (whose
// iterators are the vectors' own), and over views in the middle of longer
// vectors, which must keep the algorithm inside the view.
struct AlgorithmCase {
    const char* what = nullptr;
    void (*run)(suSpan<int>& longer, suSpan<int>& shorter) = nullptr;
    Shorter shorterAfter{};  // the steps taken before the refusal stay taken
    Longer longerAfter{};
    // A library may step to the end of the range before it writes, and be
    // refused with nothing written: libstdc++'s fill_n does.
    bool mayWriteNothing = false;
};

constexpr AlgorithmCase kAlgorithmCases[] = {
    // writing past the end of a short destination
    // A library may also step the destination by the whole count first.
    {"copy",
     [](auto& l, auto& s) { std::copy(l.begin() + 2, l.end(), s.begin()); },
     {3, 4, 5, 6},
     kLonger,
     true},
    {"copy_n",
     [](auto& l, auto& s) { std::copy_n(l.begin() + 2, 6, s.begin()); },
     {3, 4, 5, 6},
     kLonger},
    {"copy_if",
     [](auto& l, auto& s) {
         std::copy_if(l.begin() + 2, l.end(), s.begin(), [](int) { return true; });
     },
     {3, 4, 5, 6},
     kLonger},
    {"move",
     [](auto& l, auto& s) { std::move(l.begin() + 2, l.end(), s.begin()); },
     {3, 4, 5, 6},
     kLonger},
    {"transform",
     [](auto& l, auto& s) { std::transform(l.begin() + 2, l.end(), s.begin(), std::negate<>()); },
     {-3, -4, -5, -6},
     kLonger},
    {"reverse_copy",
     [](auto& l, auto& s) { std::reverse_copy(l.begin() + 2, l.end(), s.begin()); },
     {8, 7, 6, 5},
     kLonger},
    {"fill_n",
     [](auto& l, auto& s) { std::fill_n(s.begin(), l.size() - 2, 9); },
     {9, 9, 9, 9},
     kLonger,
     true},
    {"swap_ranges",
     [](auto& l, auto& s) { std::swap_ranges(l.begin() + 2, l.end(), s.begin()); },
     {3, 4, 5, 6},
     {1, 2, 1, 2, 3, 4, 7, 8}},
    // ... and before the start, backwards from its end
    {"copy_backward",
     [](auto& l, auto& s) { std::copy_backward(l.begin(), l.end() - 2, s.end()); },
     {3, 4, 5, 6},
     kLonger},
    {"move_backward",
     [](auto& l, auto& s) { std::move_backward(l.begin(), l.end() - 2, s.end()); },
     {3, 4, 5, 6},
     kLonger},
    // the std::ranges forms
    {"ranges::copy",
     [](auto& l, auto& s) { std::ranges::copy(l.begin() + 2, l.end(), s.begin()); },
     {3, 4, 5, 6},
     kLonger},
    {"ranges::copy_n",
     [](auto& l, auto& s) { std::ranges::copy_n(l.begin() + 2, 6, s.begin()); },
     {3, 4, 5, 6},
     kLonger},
    {"ranges::move",
     [](auto& l, auto& s) { std::ranges::move(l.begin() + 2, l.end(), s.begin()); },
     {3, 4, 5, 6},
     kLonger},
    {"ranges::copy_backward",
     [](auto& l, auto& s) { std::ranges::copy_backward(l.begin(), l.end() - 2, s.end()); },
     {3, 4, 5, 6},
     kLonger},
    {"ranges::transform",
     [](auto& l, auto& s) {
         std::ranges::transform(l.begin() + 2, l.end(), s.begin(), std::negate<>());
     },
     {-3, -4, -5, -6},
     kLonger},
    {"ranges::fill_n",
     [](auto& l, auto& s) { std::ranges::fill_n(s.begin(), l.size() - 2, 9); },
     {9, 9, 9, 9},
     kLonger},
    // reading past the end of a short second source
    {"equal",
     [](auto& l, auto& s) { static_cast<void>(std::equal(l.begin(), l.end(), s.begin())); },
     kShorter, kLonger},
    {"mismatch",
     [](auto& l, auto& s) { static_cast<void>(std::mismatch(l.begin(), l.end(), s.begin())); },
     kShorter, kLonger},
    {"is_permutation",
     [](auto& l, auto& s) {
         static_cast<void>(std::is_permutation(l.begin(), l.end(), s.begin()));
     },
     kShorter, kLonger},
    {"inner_product",
     [](auto& l, auto& s) {
         static_cast<void>(std::inner_product(l.begin(), l.end(), s.begin(), 0));
     },
     kShorter, kLonger},
    {"binary transform",
     [](auto& l, auto& s) {
         std::vector<int> sums(kLong);
         std::transform(l.begin(), l.end(), s.begin(), sums.begin(), std::plus<>());
     },
     kShorter, kLonger},
    // the short one's iterator inside a standard wrapper: a wrapper that
    // takes on its contiguity must not be unwrapped past the checks either
    {"copy into a counted_iterator",
     [](auto& l, auto& s) {
         std::copy(l.begin() + 2, l.end(), std::counted_iterator(s.begin(), 6));
     },
     {3, 4, 5, 6},
     kLonger},
    {"copy_backward into a counted_iterator",
     [](auto& l, auto& s) {
         std::copy_backward(l.begin(), l.end() - 2, std::counted_iterator(s.end(), 0));
     },
     {3, 4, 5, 6},
     kLonger},
    {"ranges::copy into a counted_iterator",
     [](auto& l, auto& s) {
         std::ranges::copy(l.begin() + 2, l.end(), std::counted_iterator(s.begin(), 6));
     },
     {3, 4, 5, 6},
     kLonger},
    {"equal against a counted_iterator",
     [](auto& l, auto& s) {
         static_cast<void>(std::equal(l.begin(), l.end(), std::counted_iterator(s.begin(), kLong)));
     },
     kShorter, kLonger},
    {"mismatch against a counted_iterator",
     [](auto& l, auto& s) {
         static_cast<void>(
             std::mismatch(l.begin(), l.end(), std::counted_iterator(s.begin(), kLong)));
     },
     kShorter, kLonger},
    {"equal against a move_iterator",
     [](auto& l, auto& s) {
         static_cast<void>(std::equal(l.begin(), l.end(), std::make_move_iterator(s.begin())));
     },
     kShorter, kLonger},
    {"copy into a reverse_iterator",
     [](auto& l, auto& s) {
         std::copy(l.begin() + 2, l.end(), std::make_reverse_iterator(s.end()));
     },
     {6, 5, 4, 3},
     kLonger},
    {"copy into a counted_iterator of a counted_iterator",
     [](auto& l, auto& s) {
         std::copy(l.begin() + 2, l.end(),
                   std::counted_iterator(std::counted_iterator(s.begin(), 6), 6));
     },
     {3, 4, 5, 6},
     kLonger},
    {"ranges::copy into a counted_iterator of a counted_iterator",
     [](auto& l, auto& s) {
         std::ranges::copy(l.begin() + 2, l.end(),
                           std::counted_iterator(std::counted_iterator(s.begin(), 6), 6));
     },
     {3, 4, 5, 6},
     kLonger},
    {"equal against a counted_iterator of a counted_iterator",
     [](auto& l, auto& s) {
         static_cast<void>(std::equal(
             l.begin(), l.end(), std::counted_iterator(std::counted_iterator(s.begin(), 8), 8)));
     },
     kShorter, kLonger},
#if !defined(__clang__) || __clang_major__ >= 15 || defined(_LIBCPP_VERSION)
    // Clang 14 can't compile libstdc++ 12's views for any range.
    {"copy into take | take",
     [](auto& l, auto& s) {
         auto out = std::ranges::subrange(s.begin(), std::unreachable_sentinel) |
                    std::views::take(6) | std::views::take(6);
         std::copy(l.begin() + 2, l.end(), out.begin());
     },
     {3, 4, 5, 6},
     kLonger},
    {"ranges::copy into take | take",
     [](auto& l, auto& s) {
         auto out = std::ranges::subrange(s.begin(), std::unreachable_sentinel) |
                    std::views::take(6) | std::views::take(6);
         std::ranges::copy(l.begin() + 2, l.end(), out.begin());
     },
     {3, 4, 5, 6},
     kLonger},
    // views::counted makes its end by a checked step: nothing is written
    {"copy into views::counted",
     [](auto& l, auto& s) {
         std::ranges::copy(l.begin() + 2, l.end(), std::views::counted(s.begin(), 6).begin());
     },
     kShorter, kLonger},
#endif
    {"copy into a reverse_iterator of a reverse_iterator",
     [](auto& l, auto& s) {
         std::copy(l.begin() + 2, l.end(),
                   std::make_reverse_iterator(std::make_reverse_iterator(s.begin())));
     },
     {3, 4, 5, 6},
     kLonger},
};

template <typename Range>
std::vector<int> Elements(const Range& range) {
    return {std::ranges::begin(range), std::ranges::end(range)};
}

// What lies around the views: elements the algorithms must never reach.
constexpr int kAround = 3;
constexpr int kUntouched = -100;

TEST(SuVectorAlgorithms, ATooShortDestinationOrSecondSourceIsRefused) {
    for (const bool inViews : {false, true}) {
        for (const AlgorithmCase& c : kAlgorithmCases) {
            SCOPED_TRACE(testing::Message() << c.what << (inViews ? ", in views" : ""));
            const int around = inViews ? kAround : 0;
            suVector<int> longVector(kLong + (2 * around));
            suVector<int> shortVector(kShort + (2 * around));
            longVector.fill(kUntouched);
            shortVector.fill(kUntouched);
            suSpan<int> longer = longVector.subspan(around, kLong);
            suSpan<int> shorter = shortVector.subspan(around, kShort);
            std::ranges::copy(kLonger, longer.begin());
            std::ranges::copy(kShorter, shorter.begin());
            EXPECT_TRUE(RejectsWith12_5([&] { c.run(longer, shorter); }));
            if (!c.mayWriteNothing || Elements(shorter) != Elements(kShorter)) {
                EXPECT_EQ(Elements(c.shorterAfter), Elements(shorter));
            }
            EXPECT_EQ(Elements(c.longerAfter), Elements(longer));
            for (const suVector<int>* v : {&longVector, &shortVector}) {
                EXPECT_EQ(around, std::ranges::count(v->first(around), kUntouched));
                EXPECT_EQ(around, std::ranges::count(v->last(around), kUntouched));
            }
        }
    }
}

// Ranges that mean nothing: two vectors' iterators, or one vector's in
// reverse order. No step of the iterators can leave their own vector, so
// every algorithm either answers or refuses with 12.5, on every library; it
// never reads or writes outside, which the sanitizer and memcheck presets
// check (the vectors are whole allocations, so any read past one is
// reported). Bytes, as libraries hand byte ranges to memcmp and memmove.
using Byte = unsigned char;
using ByteIterator = suVector<Byte>::iterator;

struct MeaninglessCase {
    const char* what = nullptr;
    void (*run)(ByteIterator first, ByteIterator last, suVector<Byte>& other) = nullptr;
    // Takes a temporary buffer of a length worked out from the iterators'
    // distances. libc++ writes into it through a raw pointer, never through
    // the iterators: see the run below.
    bool buffered = false;
};

constexpr MeaninglessCase kMeaninglessCases[] = {
    // reading
    {"lexicographical_compare_three_way",
     [](auto f, auto l, auto& o) {
         static_cast<void>(std::lexicographical_compare_three_way(f, l, o.begin(), o.end()));
     }},
    {"lexicographical_compare",
     [](auto f, auto l, auto& o) {
         static_cast<void>(std::lexicographical_compare(f, l, o.begin(), o.end()));
     }},
    {"equal of four",
     [](auto f, auto l, auto& o) { static_cast<void>(std::equal(f, l, o.begin(), o.end())); }},
    {"equal", [](auto f, auto l, auto& o) { static_cast<void>(std::equal(f, l, o.begin())); }},
    {"mismatch",
     [](auto f, auto l, auto& o) { static_cast<void>(std::mismatch(f, l, o.begin(), o.end())); }},
    {"count", [](auto f, auto l, auto&) { static_cast<void>(std::count(f, l, Byte{0})); }},
    {"find", [](auto f, auto l, auto&) { static_cast<void>(std::find(f, l, Byte{7})); }},
    {"ranges::lexicographical_compare",
     [](auto f, auto l, auto& o) {
         static_cast<void>(std::ranges::lexicographical_compare(f, l, o.begin(), o.end()));
     }},
    {"ranges::equal",
     [](auto f, auto l, auto& o) {
         static_cast<void>(std::ranges::equal(f, l, o.begin(), o.end()));
     }},
    // writing
    {"copy", [](auto f, auto l, auto& o) { std::copy(f, l, o.begin()); }},
    {"copy_backward", [](auto f, auto l, auto& o) { std::copy_backward(f, l, o.end()); }},
    {"move", [](auto f, auto l, auto& o) { std::move(f, l, o.begin()); }},
    {"copy into it", [](auto f, auto l, auto& o) { std::copy(o.begin(), o.end(), f + (l - l)); }},
    {"fill", [](auto f, auto l, auto&) { std::fill(f, l, Byte{9}); }},
    {"reverse", [](auto f, auto l, auto&) { std::reverse(f, l); }},
    {"sort", [](auto f, auto l, auto&) { std::sort(f, l); }},
    {"ranges::copy", [](auto f, auto l, auto& o) { std::ranges::copy(f, l, o.begin()); }},
    {"ranges::fill", [](auto f, auto l, auto&) { std::ranges::fill(f, l, Byte{9}); }},
    {"ranges::sort", [](auto f, auto l, auto&) { std::ranges::sort(f, l); }},
    // writing through a temporary buffer
    {"stable_sort", [](auto f, auto l, auto&) { std::stable_sort(f, l); }, true},
    {"stable_partition",
     [](auto f, auto l, auto&) { std::stable_partition(f, l, [](Byte x) { return x % 2 != 0; }); },
     true},
    {"inplace_merge, middle at first", [](auto f, auto l, auto&) { std::inplace_merge(f, f, l); },
     true},
    {"inplace_merge, middle at last", [](auto f, auto l, auto&) { std::inplace_merge(f, l, l); },
     true},
    {"ranges::stable_sort", [](auto f, auto l, auto&) { std::ranges::stable_sort(f, l); }, true},
#if !defined(__clang__) || __clang_major__ >= 15 || defined(_LIBCPP_VERSION)
    // Clang 14 can't compile the subrange it returns from libstdc++ 12.
    {"ranges::stable_partition",
     [](auto f, auto l, auto&) {
         std::ranges::stable_partition(f, l, [](Byte x) { return x % 2 != 0; });
     },
     true},
#endif
    {"ranges::inplace_merge, middle at first",
     [](auto f, auto l, auto&) { std::ranges::inplace_merge(f, f, l); }, true},
};

// Answered, or refused with 12.5.
void AnswersOrRefuses(const MeaninglessCase& c, ByteIterator first, ByteIterator last) {
    suVector<Byte> other = {4, 3, 2, 1};
    try {
        c.run(first, last, other);
    } catch (double refusal) {
        EXPECT_EQ(12.5, refusal);
    }
}

TEST(SuVectorAlgorithms, AMeaninglessRangeAnswersOrIsRefused) {
    suVector<Byte> a = {1, 2, 3, 4};
    suVector<Byte> b = {1, 2, 3, 4, 5, 6, 7, 8};
    struct Range {
        const char* what = nullptr;
        ByteIterator first;
        ByteIterator last;
    };
    const Range ranges[] = {
        {"from a short vector to a long one's begin", a.begin(), b.begin()},
        {"from a long vector to a short one's begin", b.begin(), a.begin()},
        {"from a vector's end to its begin", b.end(), b.begin()},
        {"backwards inside a vector", b.begin() + 5, b.begin() + 2},
    };
    for (const Range& range : ranges) {
        for (const MeaninglessCase& c : kMeaninglessCases) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << range.what);
#ifdef _LIBCPP_VERSION
            // libc++ asks for a buffer of a negative distance, gets none,
            // and writes to its null start: hardened, its own check traps
            // first; unhardened, nothing can stop the write, so the case
            // isn't run there.
            if (c.buffered) {
#if defined(_LIBCPP_HARDENING_MODE) && _LIBCPP_HARDENING_MODE != _LIBCPP_HARDENING_MODE_NONE
                EXPECT_EXIT(
                    {
                        AnswersOrRefuses(c, range.first, range.last);
                        std::_Exit(testing::Test::HasFailure() ? 1 : 0);
                    },
                    [](int status) {
                        return testing::ExitedWithCode(0)(status) ||
                               testing::KilledBySignal(SIGILL)(status) ||
                               testing::KilledBySignal(SIGTRAP)(status);
                    },
                    "");
#endif
                continue;
            }
#endif
            AnswersOrRefuses(c, range.first, range.last);
        }
    }
}

// The review's cases, by name: a copy through take of take (a
// counted_iterator of a counted_iterator, which a library unwrapped to a
// pointer when the iterator inside was contiguous), and libstdc++'s byte
// compare, which took last1 - first1 for memcmp's length.
TEST(SuVectorAlgorithms, TheReviewsCasesStayInside) {
    suVector<int> big = {1, 2, 3, 4, 5, 6, 7, 8};
    suVector<int> small(2);
#if !defined(__clang__) || __clang_major__ >= 15 || defined(_LIBCPP_VERSION)
    // Clang 14 can't compile libstdc++ 12's views for any range.
    auto out = std::ranges::subrange(small.begin(), std::unreachable_sentinel) |
               std::views::take(8) | std::views::take(8);
    // NOLINTNEXTLINE(modernize-use-ranges): the review's own std::copy
    EXPECT_TRUE(RejectsWith12_5([&] { std::copy(big.begin(), big.end(), out.begin()); }));
    EXPECT_EQ((std::vector<int>{1, 2}), std::vector<int>(small.begin(), small.end()));
#endif
    suVector<unsigned char> a(4);
    suVector<unsigned char> b(8);
    suVector<unsigned char> c(4);
    // Any answer, or the refusal: libc++ compares the distance, -4, with c's
    // length and answers less; libstdc++ steps a's iterator until c ends.
    // What matters is that nothing outside the three is read (the sanitizer
    // and memcheck presets).
    try {
        static_cast<void>(
            std::lexicographical_compare_three_way(a.begin(), b.begin(), c.begin(), c.end()));
    } catch (double refusal) {
        EXPECT_EQ(12.5, refusal);
    }
}

// The record is the module's too: imported, a refusal is read as included.
TEST(SuVectorRefusal, TheRecordIsReadThroughTheModule) {
    const Vector v(3);
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(v[5]); }));
    const suRefusal& refusal = suLastRefusal();
    EXPECT_EQ(suRefusal::Kind::element, refusal.kind);
    EXPECT_EQ(5U, refusal.magnitude);
    EXPECT_EQ(3, refusal.bound);
    std::ostringstream line;
    line << refusal;
    EXPECT_EQ(0U, line.str().find("index 5 outside 0..2 of 3 elements at 0x"));
}

}  // namespace
