// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// suSpan: a view of consecutive elements that it doesn't own, with the
// vector's promise kept: an index, a sub-view or a copy that would reach
// outside the view throws the double 12.5, as the vector does, even where
// the storage around the view has more elements.
//
// A view is two words, trivially copyable and meant to be passed by value.
// suSpan<const T> is read-only. Its iterators are the vector's own,
// confined to the view. suVector.h includes this header; either one gives
// both.
#pragma once

#include <cstring>     // std::memmove, for copy_from
#include <functional>  // std::less, the one order between any two pointers

#include "suVector.h"

#if __cplusplus >= 202002L && defined(__has_include)
#if __has_include(<ranges>)
#include <ranges>  // std::ranges::enable_view and enable_borrowed_range
#endif
#endif

namespace suVectorDetail {
// Whether `n`, of any integer type, lies between 0 and `count`, both
// included: a length to take of `count` elements, or a place among them.
// Compared as isInside compares, at the wider width, so a negative n is
// larger than any count and no value is cut short.
template <typename Count>
constexpr bool isWithin(Count n, int count) noexcept {
    using Wide = std::common_type_t<std::make_unsigned_t<Count>, unsigned>;
    return static_cast<Wide>(n) <= static_cast<Wide>(count);
}

// A length of any integer type as a view's int; one that is negative or
// doesn't fit is refused.
template <typename Length>
constexpr int viewLength(Length length) {
    if (!isWithin(length, std::numeric_limits<int>::max())) {
        refuse();
    }
    return static_cast<int>(length);
}

// Converts to ArrayPointer<T> only where a U* may be used as a T* for a
// whole array: adding const, never a derived class's elements.
template <typename U>
using ArrayPointer = U (*)[];  // NOLINT(*-avoid-c-arrays): of unknown bound

// Storage with data() and size() whose elements a suSpan<T> may show: those
// of type T, or T less const. Vectors and views convert by their own
// constructors.
template <typename Storage, typename T, typename = void>
inline constexpr bool isStorageOf = false;
template <typename Storage, typename T>
inline constexpr bool isStorageOf<Storage, T,
                                  std::void_t<decltype(std::data(std::declval<Storage&>())),
                                              decltype(std::size(std::declval<Storage&>()))>> =
    !isVector<std::remove_cv_t<Storage>> && !isSpan<std::remove_cv_t<Storage>> &&
    isInteger<decltype(std::size(std::declval<Storage&>()))> &&
    std::is_convertible_v<
        ArrayPointer<std::remove_pointer_t<decltype(std::data(std::declval<Storage&>()))>>,
        ArrayPointer<T>>;

}  // namespace suVectorDetail

template <typename T>
class suSpan {
public:
    using element_type = T;
    using value_type = std::remove_cv_t<T>;
    using size_type = int;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using const_pointer = const T*;
    using reference = T&;
    using const_reference = const T&;
    using iterator = suVectorIterator<T>;
    using const_iterator = suVectorIterator<const T>;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

private:
    // A suSpan<const T> shows a const vector; a suSpan<T> needs one it may
    // write.
    using Vector =
        std::conditional_t<std::is_const_v<T>, const suVector<value_type>, suVector<value_type>>;

public:
    // Shows nothing: empty, with no storage.
    constexpr suSpan() noexcept = default;

    // All of a vector, as its own iterators see it.
    // cppcheck-suppress noExplicitConstructor ; a vector is taken wherever a view is
    constexpr suSpan(Vector& vector SUVECTOR_LIFETIMEBOUND) noexcept
        : elements(vector.data()), count(vector.size()) {}

    // A view of T converts to one of const T, and never the other way.
    template <typename U,
              typename = std::enable_if_t<std::is_same_v<const U, T> && !std::is_const_v<U>>>
    // cppcheck-suppress noExplicitConstructor ; adding const, as std::span does
    constexpr suSpan(const suSpan<U>& other) noexcept
        : elements(other.data()), count(other.size()) {}

    // All of other contiguous storage with data() and size(): a std::vector,
    // std::array, std::span, C array. Explicit, since nothing checks that
    // storage before the view does. A size that doesn't fit an int throws the
    // double 12.5.
    template <typename Storage,
              typename = std::enable_if_t<suVectorDetail::isStorageOf<Storage, T>>>
    constexpr explicit suSpan(Storage& storage SUVECTOR_LIFETIMEBOUND)
        : elements(std::data(storage)), count(suVectorDetail::viewLength(std::size(storage))) {}

    [[nodiscard]] constexpr int size() const noexcept { return count; }
    [[nodiscard]] constexpr bool empty() const noexcept { return count == 0; }
    // The first element's address, unchecked: a way past the checks.
    [[nodiscard]] constexpr T* data() const noexcept { return elements; }

    // The element at `index`, of any integer type, when 0 <= index < size();
    // otherwise throws the double 12.5 and reads or writes nothing. A view's
    // constness is its element type's, as for std::span: a const suSpan<T>
    // still writes.
    constexpr T& operator[](int index) const { return *checked(index); }
    template <typename Index, typename = std::enable_if_t<suVectorDetail::isInteger<Index>>>
    constexpr T& operator[](Index index) const {
        return *checked(index);
    }

    // An empty view has neither, and throws the double 12.5.
    [[nodiscard]] constexpr T& front() const { return *checked(0); }
    [[nodiscard]] constexpr T& back() const { return *checked(count - 1); }

    // The vector's iterators, confined to the view: a step outside the view
    // throws the double 12.5, whatever lies beyond it.
    [[nodiscard]] constexpr iterator begin() const noexcept { return {elements, count, 0}; }
    [[nodiscard]] constexpr iterator end() const noexcept { return {elements, count, count}; }
    [[nodiscard]] constexpr const_iterator cbegin() const noexcept { return begin(); }
    [[nodiscard]] constexpr const_iterator cend() const noexcept { return end(); }
    [[nodiscard]] constexpr reverse_iterator rbegin() const noexcept {
        return reverse_iterator(end());
    }
    [[nodiscard]] constexpr reverse_iterator rend() const noexcept {
        return reverse_iterator(begin());
    }

    // Parts of the view: its first n elements, its last n, and the n (or all
    // the rest) from `offset` on. Any part outside the view, a negative or
    // too large value of any integer type, throws the double 12.5. The
    // second check compares n with what is left after the offset, so no sum
    // can overflow: subspan(1, INT_MAX) is refused.
    template <typename Count, typename = std::enable_if_t<suVectorDetail::isInteger<Count>>>
    [[nodiscard]] constexpr suSpan first(Count n) const {
        return {elements, 0, within(n, count)};
    }
    template <typename Count, typename = std::enable_if_t<suVectorDetail::isInteger<Count>>>
    [[nodiscard]] constexpr suSpan last(Count n) const {
        const int length = within(n, count);
        return {elements, count - length, length};
    }
    template <typename Offset, typename = std::enable_if_t<suVectorDetail::isInteger<Offset>>>
    [[nodiscard]] constexpr suSpan subspan(Offset offset) const {
        const int from = within(offset, count);
        return {elements, from, count - from};
    }
    template <typename Offset, typename Count,
              typename = std::enable_if_t<suVectorDetail::isInteger<Offset> &&
                                          suVectorDetail::isInteger<Count>>>
    [[nodiscard]] constexpr suSpan subspan(Offset offset, Count n) const {
        const int from = within(offset, count);
        return {elements, from, within(n, count - from)};
    }

    // Every element set to `value`.
    template <typename U = T, typename = std::enable_if_t<!std::is_const_v<U>>>
    SUVECTOR_CONSTEXPR void fill(const value_type& value) const {
        std::fill_n(elements, count, value);
    }

    // Every element of `source`, a view (or a vector) of the same length,
    // copied into this one. The lengths are compared once; then numbers and
    // other trivially copyable elements move as one memmove, and others are
    // assigned one by one. Views that overlap, parts of one vector, copy as
    // if through a temporary, in either direction. A different length throws
    // the double 12.5 and writes nothing.
    template <typename U = T, typename = std::enable_if_t<!std::is_const_v<U>>>
    SUVECTOR_CONSTEXPR void copy_from(suSpan<const value_type> source) const {
        if (source.size() != count) {
            suVectorDetail::refuse();
        }
        const value_type* const from = source.data();
        // Onto itself, which std::copy_n may not be given; or empty, when the
        // two may be ends of arrays of none, which can't be compared while
        // compiling.
        if (count == 0 || from == elements) {
            return;
        }
        // In bounds: both views hold count elements, just compared.
        SUVECTOR_UNSAFE_BUFFER_BEGIN
        if constexpr (std::is_trivially_copyable_v<value_type>) {
            if (!isConstantEvaluated()) {
                std::memmove(elements, from, sizeof(value_type) * static_cast<std::size_t>(count));
                return;
            }
        }
        if (startsInside(from)) {
            // Forward, the first writes would land on elements still to read.
            std::copy_backward(from, from + count, elements + count);
        } else {
            std::copy_n(from, count, elements);
        }
        SUVECTOR_UNSAFE_BUFFER_END
    }

private:
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): for the view's parts alone
    constexpr suSpan(T* start, int from, int length) noexcept
        : elements(advanced(start, from)), count(length) {}

    static constexpr T* advanced(T* start, int by) noexcept {
        // In bounds: the callers checked that by lies within the view, its
        // end included (null + 0 with no storage).
        SUVECTOR_UNSAFE_BUFFER_BEGIN
        return start + by;
        SUVECTOR_UNSAFE_BUFFER_END
    }

    // n as an int, when it lies between 0 and `most`; otherwise a refusal.
    template <typename Count>
    static constexpr int within(Count n, int most) {
        if (!suVectorDetail::isWithin(n, most)) {
            suVectorDetail::refuse();
        }
        return static_cast<int>(n);
    }

    // The one bounds check of the view's element access, as the vector's.
    template <typename Index>
    [[nodiscard]] constexpr T* checked(Index index) const {
        T* const start = suVectorDetail::alignedFirst(elements);
        if (!suVectorDetail::isInside(index, count)) {
            suVectorDetail::refuse();
        }
        // In bounds: the check above accepted index.
        SUVECTOR_UNSAFE_BUFFER_BEGIN
        return start + static_cast<std::ptrdiff_t>(index);
        SUVECTOR_UNSAFE_BUFFER_END
    }

    static constexpr bool isConstantEvaluated() noexcept {
#ifdef __cpp_lib_is_constant_evaluated
        return std::is_constant_evaluated();
#else
        return false;
#endif
    }

    // Whether this view's first element lies inside `from`'s count
    // elements, after its first. Pointers into different arrays have no
    // order of their own; std::less gives them one at run time, and while
    // compiling they are compared for equality alone, element by element.
    [[nodiscard]] constexpr bool startsInside(const value_type* from) const {
        // In bounds: from holds count elements.
        SUVECTOR_UNSAFE_BUFFER_BEGIN
        if (isConstantEvaluated()) {
            for (int i = 1; i < count; ++i) {
                if (from + i == elements) {
                    return true;
                }
            }
            return false;
        }
        constexpr std::less<const value_type*> before{};
        return before(from, elements) && before(elements, from + count);
        SUVECTOR_UNSAFE_BUFFER_END
    }

    T* elements = nullptr;
    int count = 0;
};

#ifdef __cpp_lib_ranges
// A view refers to storage it doesn't own, so its iterators outlive it
// (borrowed), and it copies in constant time (a view): std::views
// pipelines take it, and std::span<const T> s = view works.
// NOLINTBEGIN(bugprone-std-namespace-modification,cert-dcl58-cpp)
template <typename T>
inline constexpr bool std::ranges::enable_borrowed_range<suSpan<T>> = true;
template <typename T>
inline constexpr bool std::ranges::enable_view<suSpan<T>> = true;
// NOLINTEND(bugprone-std-namespace-modification,cert-dcl58-cpp)
#endif
