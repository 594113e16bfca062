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
namespace suVectorDetail {
// The position, steps and comparisons that the vector's iterator and a
// column's share: a place among `count` elements, kept as the count from it
// to the end, so that the end is 0 for every range. A loop's test against
// end(), the read's check and the step's are then one compare with that 0,
// which the optimiser drops; and a walk back from end(),
// std::reverse_iterator's, starts at 0 and only grows, so its reads never
// meet the end. A step that would leave [begin, end], a read of end(), and
// it[k] outside all throw the double 12.5 and change nothing. Iterators of
// two different ranges compare and subtract by their distances from their
// own ends: a meaningless answer, but one that reads and writes nothing.
// Derived gives the read, from offset().
template <typename Derived, typename T>
class Position {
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

    constexpr T& operator[](difference_type k) const { return *(self() + k); }

    SUVECTOR_INLINE constexpr Derived& operator++() {
        if (left == 0) {
            refuseStep(1, false, count, count, first);
        }
        --left;
        return self();
    }
    SUVECTOR_INLINE constexpr Derived& operator--() {
        if (left == count) {
            refuseStep(1, true, 0, count, first);
        }
        ++left;
        // Never the end after a step back. Told to the optimiser, the read
        // in *--it, std::reverse_iterator's every read, needs no check, and
        // GCC vectorises the loop.
        promise(left > 0);
        return self();
    }
    constexpr Derived operator++(int) {
        Derived before = self();
        ++*this;
        return before;
    }
    constexpr Derived operator--(int) {
        Derived before = self();
        --*this;
        return before;
    }

    // Compared as the room on each side, which can't overflow for any n.
    constexpr Derived& operator+=(difference_type n) {
        if (n > left || n < left - count) {
            refuseStep(n, false, count - left, count, first);
        }
        left -= n;
        return self();
    }
    constexpr Derived& operator-=(difference_type n) {
        if (n > count - left || n < -left) {
            refuseStep(n, true, count - left, count, first);
        }
        left += n;
        return self();
    }
    friend constexpr Derived operator+(Derived it, difference_type n) { return it += n; }
    friend constexpr Derived operator+(difference_type n, Derived it) { return it += n; }
    friend constexpr Derived operator-(Derived it, difference_type n) { return it -= n; }

    // A step of any other integer type, or unscoped enumeration, is checked
    // as the caller passed it, never first cut to a ptrdiff_t: one that
    // doesn't fit a ptrdiff_t leaves every range. bool, floating point,
    // classes that convert to an integer and every other type that is no
    // index don't compile, with the reason.
    template <typename Step, typename = std::enable_if_t<isIndex<Step>>>
    constexpr T& operator[](Step k) const {
        return (*this)[differenceOf(k, first, count, left)];
    }
    template <typename Step, typename = std::enable_if_t<isIndex<Step>>>
    constexpr Derived& operator+=(Step n) {
        return *this += differenceOf(n, first, count, left);
    }
    template <typename Step, typename = std::enable_if_t<isIndex<Step>>>
    constexpr Derived& operator-=(Step n) {
        return *this -= differenceOf(n, first, count, left, true);
    }
    template <typename Step, typename = std::enable_if_t<isIndex<Step>>>
    friend constexpr Derived operator+(Derived it, Step n) {
        return it += differenceOf(n, it.first, it.count, it.left);
    }
    template <typename Step, typename = std::enable_if_t<isIndex<Step>>>
    friend constexpr Derived operator+(Step n, Derived it) {
        return it += differenceOf(n, it.first, it.count, it.left);
    }
    template <typename Step, typename = std::enable_if_t<isIndex<Step>>>
    friend constexpr Derived operator-(Derived it, Step n) {
        return it -= differenceOf(n, it.first, it.count, it.left, true);
    }
    template <typename Step, typename = std::enable_if_t<isRefused<Step>>, typename = void>
    T& operator[](const Step& /*refused*/) const {
        refuseAtCompileTime<Step>();
        return *self();
    }
    template <typename Step, typename = std::enable_if_t<isRefused<Step>>, typename = void>
    Derived& operator+=(const Step& /*refused*/) {
        refuseAtCompileTime<Step>();
        return self();
    }
    template <typename Step, typename = std::enable_if_t<isRefused<Step>>, typename = void>
    Derived& operator-=(const Step& /*refused*/) {
        refuseAtCompileTime<Step>();
        return self();
    }
    template <typename Step, typename = std::enable_if_t<isRefused<Step>>, typename = void>
    friend Derived operator+(Derived it, const Step& /*refused*/) {
        refuseAtCompileTime<Step>();
        return it;
    }
    template <typename Step, typename = std::enable_if_t<isRefused<Step>>, typename = void>
    friend Derived operator+(const Step& /*refused*/, Derived it) {
        refuseAtCompileTime<Step>();
        return it;
    }
    template <typename Step, typename = std::enable_if_t<isRefused<Step>>, typename = void>
    friend Derived operator-(Derived it, const Step& /*refused*/) {
        refuseAtCompileTime<Step>();
        return it;
    }
    friend constexpr difference_type operator-(const Derived& a, const Derived& b) noexcept {
        return b.left - a.left;
    }

    SUVECTOR_INLINE friend constexpr bool operator==(const Derived& a, const Derived& b) noexcept {
        return a.left == b.left;
    }
#if defined(__cpp_lib_three_way_comparison) && __cpp_lib_three_way_comparison >= 201907L
    // != and the orderings come from these two, as for std::vector's.
    friend constexpr std::strong_ordering operator<=>(const Derived& a, const Derived& b) noexcept {
        return b.left <=> a.left;
    }
#else
    SUVECTOR_INLINE friend constexpr bool operator!=(const Derived& a, const Derived& b) noexcept {
        return a.left != b.left;
    }
    friend constexpr bool operator<(const Derived& a, const Derived& b) noexcept {
        return a.left > b.left;
    }
    friend constexpr bool operator>(const Derived& a, const Derived& b) noexcept {
        return a.left < b.left;
    }
    friend constexpr bool operator<=(const Derived& a, const Derived& b) noexcept {
        return a.left >= b.left;
    }
    friend constexpr bool operator>=(const Derived& a, const Derived& b) noexcept {
        return a.left <= b.left;
    }
#endif

private:
    // Made by Derived alone.
    friend Derived;

    // Belongs to no range: its one position is its end.
    constexpr Position() noexcept = default;

    // The position `at` of a run of `length` elements from `start`.
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): for the iterators alone
    SUVECTOR_INLINE constexpr Position(T* start, difference_type length,
                                       difference_type at) noexcept
        : first(start), count(length), left(length - at) {
        // A range's length, never negative. Told to the optimiser, Clang 14
        // drops the read's check from a loop that a library function formed
        // before it was inlined, std::fill's or std::for_each's.
        promise(length >= 0);
    }

    // The same position, of elements that this one shows as const.
    template <typename OtherDerived, typename U>
    constexpr explicit Position(const Position<OtherDerived, U>& other) noexcept
        : first(other.first), count(other.count), left(other.left) {}

protected:
    // The elements from the first to the position, which a read takes after
    // its check; never a refusal.
    SUVECTOR_INLINE [[nodiscard]] constexpr difference_type offset() const noexcept {
        return count - left;
    }

    // left == 0, the end, is the one place in the range that holds no
    // element. Testing equality, rather than an order, lets the optimiser see
    // that a loop's own test (it != end) has already made the check.
    SUVECTOR_INLINE constexpr void checkRead() const {
        if (left == 0) {
            refuseElement(count, count, first);
        }
    }

    SUVECTOR_INLINE [[nodiscard]] constexpr T* origin() const noexcept { return first; }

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

private:
    template <typename, typename>
    friend class Position;

    [[nodiscard]] constexpr Derived& self() noexcept { return static_cast<Derived&>(*this); }
    [[nodiscard]] constexpr const Derived& self() const noexcept {
        return static_cast<const Derived&>(*this);
    }

    T* first = nullptr;
    difference_type count = 0;
    // The elements from the position to the end, 0 to count. A ptrdiff_t,
    // like a loop's own index: with an int, Clang 14 keeps the check inside
    // a range-for and doesn't vectorise it.
    difference_type left = 0;
};
}  // namespace suVectorDetail

// A position in one vector or view, always between its first element and
// its end, both included, with the steps and checks above.
template <typename T>
class suVectorIterator : public suVectorDetail::Position<suVectorIterator<T>, T> {
    using Base = suVectorDetail::Position<suVectorIterator<T>, T>;

public:
    // Belongs to no vector: its one position is its end.
    constexpr suVectorIterator() noexcept = default;

    // Every iterator converts to the const one of the same vector.
    template <typename U,
              typename = std::enable_if_t<std::is_same_v<const U, T> && !std::is_const_v<U>>>
    // cppcheck-suppress noExplicitConstructor ; implicit, as for every container
    constexpr suVectorIterator(const suVectorIterator<U>& other) noexcept : Base(other) {}

    SUVECTOR_INLINE constexpr T& operator*() const { return *element(); }
    constexpr T* operator->() const { return element(); }

private:
    friend class suVector<std::remove_const_t<T>>;
    friend class suSpan<T>;

    // The address of the position, end() included, and never a refusal; only
    // a checked read hands it out.
    SUVECTOR_INLINE [[nodiscard]] constexpr T* address() const noexcept {
        // In bounds: the position is kept within 0 to count, and first +
        // count is the array's one-past-the-end (or null + 0 with no vector).
        SUVECTOR_UNSAFE_BUFFER_BEGIN
        return this->origin() + this->offset();
        SUVECTOR_UNSAFE_BUFFER_END
    }

    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): for the vector alone
    SUVECTOR_INLINE constexpr suVectorIterator(T* start, int length, std::ptrdiff_t at) noexcept
        : Base(start, length, at) {}

    SUVECTOR_INLINE [[nodiscard]] constexpr T* element() const {
        this->checkRead();
        return address();
    }
};
SUVECTOR_END_NAMESPACE

#include "suVectorMacrosEnd.h"
