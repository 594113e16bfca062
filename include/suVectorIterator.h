// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// suVectorIterator: the checked iterator that the vector and its views share,
// above the checks. Included by suSpan.h; include suVector.h, which gives
// everything.
#pragma once

#include <cstddef>      // std::ptrdiff_t
#include <iterator>     // iterator tags
#include <type_traits>  // std::remove_cv_t, std::enable_if_t

#include "suVectorChecks.h"
#include "suVectorMacros.h"

SUVECTOR_BEGIN_NAMESPACE
// A position in one vector, always between its first element and its end,
// both included. A step that would leave that range, a read of end(), and
// it[k] outside the elements all throw the double 12.5 and change nothing.
// Iterators of two different vectors compare and subtract by their distances
// from their own ends: a meaningless answer, but one that reads and writes
// nothing.
//
// The position is kept as the count of elements from it to the end, so that
// the end is 0 for every vector. A loop's test against end(), the read's
// check and the step's are then one compare with that 0, which the optimiser
// drops; and a walk back from end(), std::reverse_iterator's, starts at 0
// and only grows, so its reads never meet the end.
template <typename T>
class suVectorIterator {
public:
    // Random-access, and never contiguous: a library may replace a
    // contiguous iterator with a pointer, and nothing would check the
    // pointer's steps. This one every algorithm steps, on every library.
    using iterator_category = std::random_access_iterator_tag;
    using iterator_concept = std::random_access_iterator_tag;
    using value_type = std::remove_cv_t<T>;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    // Belongs to no vector: its one position is its end.
    constexpr suVectorIterator() noexcept = default;

    // Every iterator converts to the const one of the same vector.
    template <typename U,
              typename = std::enable_if_t<std::is_same_v<const U, T> && !std::is_const_v<U>>>
    // cppcheck-suppress noExplicitConstructor ; implicit, as for every container
    constexpr suVectorIterator(const suVectorIterator<U>& other) noexcept
        : first(other.first), count(other.count), left(other.left) {}

    SUVECTOR_INLINE constexpr T& operator*() const { return *element(); }
    constexpr T* operator->() const { return element(); }
    constexpr T& operator[](difference_type k) const { return *(*this + k); }

    SUVECTOR_INLINE constexpr suVectorIterator& operator++() {
        if (left == 0) {
            suVectorDetail::refuseStep(1, false, count, count, first);
        }
        --left;
        return *this;
    }
    SUVECTOR_INLINE constexpr suVectorIterator& operator--() {
        if (left == count) {
            suVectorDetail::refuseStep(1, true, 0, count, first);
        }
        ++left;
        // Never the end after a step back. Told to the optimiser, the read
        // in *--it, std::reverse_iterator's every read, needs no check, and
        // GCC vectorises the loop.
        promise(left > 0);
        return *this;
    }
    constexpr suVectorIterator operator++(int) {
        suVectorIterator before = *this;
        ++*this;
        return before;
    }
    constexpr suVectorIterator operator--(int) {
        suVectorIterator before = *this;
        --*this;
        return before;
    }

    // Compared as the room on each side, which can't overflow for any n.
    constexpr suVectorIterator& operator+=(difference_type n) {
        if (n > left || n < left - count) {
            suVectorDetail::refuseStep(n, false, count - left, count, first);
        }
        left -= n;
        return *this;
    }
    constexpr suVectorIterator& operator-=(difference_type n) {
        if (n > count - left || n < -left) {
            suVectorDetail::refuseStep(n, true, count - left, count, first);
        }
        left += n;
        return *this;
    }
    friend constexpr suVectorIterator operator+(suVectorIterator it, difference_type n) {
        return it += n;
    }
    friend constexpr suVectorIterator operator+(difference_type n, suVectorIterator it) {
        return it += n;
    }
    friend constexpr suVectorIterator operator-(suVectorIterator it, difference_type n) {
        return it -= n;
    }

    // A step of any other integer type, or unscoped enumeration, is checked
    // as the caller passed it, never first cut to a ptrdiff_t: one that
    // doesn't fit a ptrdiff_t leaves every vector. bool, floating point and
    // classes that convert to an integer don't compile, with the reason.
    template <typename Step, typename = std::enable_if_t<suVectorDetail::isIndex<Step>>>
    constexpr T& operator[](Step k) const {
        return (*this)[suVectorDetail::differenceOf(k, first, count, left)];
    }
    template <typename Step, typename = std::enable_if_t<suVectorDetail::isIndex<Step>>>
    constexpr suVectorIterator& operator+=(Step n) {
        return *this += suVectorDetail::differenceOf(n, first, count, left);
    }
    template <typename Step, typename = std::enable_if_t<suVectorDetail::isIndex<Step>>>
    constexpr suVectorIterator& operator-=(Step n) {
        return *this -= suVectorDetail::differenceOf(n, first, count, left, true);
    }
    template <typename Step, typename = std::enable_if_t<suVectorDetail::isIndex<Step>>>
    friend constexpr suVectorIterator operator+(suVectorIterator it, Step n) {
        return it += suVectorDetail::differenceOf(n, it.first, it.count, it.left);
    }
    template <typename Step, typename = std::enable_if_t<suVectorDetail::isIndex<Step>>>
    friend constexpr suVectorIterator operator+(Step n, suVectorIterator it) {
        return it += suVectorDetail::differenceOf(n, it.first, it.count, it.left);
    }
    template <typename Step, typename = std::enable_if_t<suVectorDetail::isIndex<Step>>>
    friend constexpr suVectorIterator operator-(suVectorIterator it, Step n) {
        return it -= suVectorDetail::differenceOf(n, it.first, it.count, it.left, true);
    }
    template <typename Step, typename = std::enable_if_t<suVectorDetail::isRefused<Step>>,
              typename = void>
    T& operator[](const Step& /*refused*/) const {
        suVectorDetail::refuseAtCompileTime<Step>();
        return **this;
    }
    template <typename Step, typename = std::enable_if_t<suVectorDetail::isRefused<Step>>,
              typename = void>
    suVectorIterator& operator+=(const Step& /*refused*/) {
        suVectorDetail::refuseAtCompileTime<Step>();
        return *this;
    }
    template <typename Step, typename = std::enable_if_t<suVectorDetail::isRefused<Step>>,
              typename = void>
    suVectorIterator& operator-=(const Step& /*refused*/) {
        suVectorDetail::refuseAtCompileTime<Step>();
        return *this;
    }
    template <typename Step, typename = std::enable_if_t<suVectorDetail::isRefused<Step>>,
              typename = void>
    friend suVectorIterator operator+(suVectorIterator it, const Step& /*refused*/) {
        suVectorDetail::refuseAtCompileTime<Step>();
        return it;
    }
    template <typename Step, typename = std::enable_if_t<suVectorDetail::isRefused<Step>>,
              typename = void>
    friend suVectorIterator operator+(const Step& /*refused*/, suVectorIterator it) {
        suVectorDetail::refuseAtCompileTime<Step>();
        return it;
    }
    template <typename Step, typename = std::enable_if_t<suVectorDetail::isRefused<Step>>,
              typename = void>
    friend suVectorIterator operator-(suVectorIterator it, const Step& /*refused*/) {
        suVectorDetail::refuseAtCompileTime<Step>();
        return it;
    }
    friend constexpr difference_type operator-(const suVectorIterator& a,
                                               const suVectorIterator& b) noexcept {
        return b.left - a.left;
    }

    SUVECTOR_INLINE friend constexpr bool operator==(const suVectorIterator& a,
                                                     const suVectorIterator& b) noexcept {
        return a.left == b.left;
    }
#if defined(__cpp_lib_three_way_comparison) && __cpp_lib_three_way_comparison >= 201907L
    // != and the orderings come from these two, as for std::vector's.
    friend constexpr std::strong_ordering operator<=>(const suVectorIterator& a,
                                                      const suVectorIterator& b) noexcept {
        return b.left <=> a.left;
    }
#else
    SUVECTOR_INLINE friend constexpr bool operator!=(const suVectorIterator& a,
                                                     const suVectorIterator& b) noexcept {
        return a.left != b.left;
    }
    friend constexpr bool operator<(const suVectorIterator& a, const suVectorIterator& b) noexcept {
        return a.left > b.left;
    }
    friend constexpr bool operator>(const suVectorIterator& a, const suVectorIterator& b) noexcept {
        return a.left < b.left;
    }
    friend constexpr bool operator<=(const suVectorIterator& a,
                                     const suVectorIterator& b) noexcept {
        return a.left >= b.left;
    }
    friend constexpr bool operator>=(const suVectorIterator& a,
                                     const suVectorIterator& b) noexcept {
        return a.left <= b.left;
    }
#endif

private:
    template <typename>
    friend class suVectorIterator;
    friend class suVector<std::remove_const_t<T>>;
    friend class suSpan<T>;

    // The address of the position, end() included, and never a refusal; only
    // a checked read hands it out.
    SUVECTOR_INLINE [[nodiscard]] constexpr T* address() const noexcept {
        // In bounds: left is kept within 0 to count, and first + count is the
        // array's one-past-the-end (or null + 0 with no vector).
        SUVECTOR_UNSAFE_BUFFER_BEGIN
        return first + (count - left);
        SUVECTOR_UNSAFE_BUFFER_END
    }

    // The position `at` of a run of `length` elements from `start`.
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): for the vector alone
    SUVECTOR_INLINE constexpr suVectorIterator(T* start, int length, difference_type at) noexcept
        : first(start), count(length), left(length - at) {
        // A vector's or a view's length, never negative. Told to the
        // optimiser, Clang 14 drops the read's check from a loop that a
        // library function formed before it was inlined, std::fill's or
        // std::for_each's.
        promise(length >= 0);
    }

    // left == 0, the end, is the one place in the range that holds no
    // element. Testing equality, rather than an order, lets the optimiser see
    // that a loop's own test (it != end) has already made the check.
    SUVECTOR_INLINE [[nodiscard]] constexpr T* element() const {
        if (left == 0) {
            suVectorDetail::refuseElement(count, count, first);
        }
        return address();
    }

    // What the iterator's own bounds guarantee, told to the optimiser: never
    // a check. A false promise would be undefined behaviour, so each use says
    // why it holds; UndefinedBehaviorSanitizer traps on one that doesn't, and
    // a constant expression that reached one wouldn't compile.
    SUVECTOR_INLINE static constexpr void promise(bool holds) noexcept {
#ifdef __GNUC__
        if (!holds) {
            __builtin_unreachable();
        }
#else
        static_cast<void>(holds);
#endif
    }

    T* first = nullptr;
    difference_type count = 0;
    // The elements from the position to the end, 0 to count. A ptrdiff_t,
    // like a loop's own index: with an int, Clang 14 keeps the check inside
    // a range-for and doesn't vectorise it.
    difference_type left = 0;
};
SUVECTOR_END_NAMESPACE

#include "suVectorMacrosEnd.h"
