// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// suSpan: a view of consecutive elements that it doesn't own, with the
// vector's promise kept: an index, a sub-view or a copy that would reach
// outside the view throws the double 12.5, as the vector does, even where
// the storage around the view has more elements.
//
// A view is two words, trivially copyable and meant to be passed by value.
// suSpan<const T> is read-only. Its iterators are the vector's own,
// confined to the view. suVector.h includes this header and gives the
// vector too.
#pragma once

#if defined(__cpp_impl_three_way_comparison) && __cpp_impl_three_way_comparison >= 201907L
#include <compare>  // the orderings of <=>
#endif
#if __cplusplus >= 202002L && defined(__has_include)
#if __has_include(<concepts>)
#include <concepts>  // std::convertible_to
#endif
#endif
#include <cstddef>      // std::size_t, std::ptrdiff_t
#include <cstdint>      // std::uintptr_t, the order between any two pointers
#include <cstring>      // std::memmove and std::memcmp, for copy_from and ==
#include <iterator>     // std::reverse_iterator, std::data, std::size
#include <limits>       // std::numeric_limits, for the largest length
#include <type_traits>  // the element type's traits
#include <utility>      // std::declval

#include "suVectorIterator.h"

#if __cplusplus >= 202002L && defined(__has_include)
#if __has_include(<span>)
// The conversions to std::span, and std::ranges::enable_view and
// enable_borrowed_range: <span> specialises both for std::span, so it
// declares them, and costs a fraction of <ranges> to parse.
#include <span>
#endif
#endif

#include "suVectorMacros.h"

SUVECTOR_BEGIN_NAMESPACE
template <typename T>
class suStridedSpan;
template <typename T>
class suGridSpan;

namespace suVectorDetail {
// The grid's views, whose data() begins no run of size() elements.
template <typename X>
inline constexpr bool isStrided = false;
template <typename T>
inline constexpr bool isStrided<suStridedSpan<T>> = true;
template <typename T>
inline constexpr bool isStrided<suGridSpan<T>> = true;

// Converts to ArrayPointer<T> only where a U* may be used as a T* for a
// whole array: adding const, never a derived class's elements.
template <typename U>
using ArrayPointer = U (*)[];  // NOLINT(*-avoid-c-arrays): of unknown bound

// The few algorithms the vector and the view need, here rather than from
// <algorithm>, which costs every including file more to parse than <vector>
// does. Each is the loop or the memmove and memcmp that the standard
// library's own makes for these element types.
constexpr bool isEvaluatedAtCompileTime() noexcept {
#ifdef __cpp_lib_is_constant_evaluated
    return std::is_constant_evaluated();
#else
    return false;
#endif
}

// A walk of one pointer to the end, as std::fill's: at -O0 an index would
// cost each element a load, a shift and an add more.
template <typename T>
SUVECTOR_CONSTEXPR void fillN(T* to, std::size_t n, const T& value) {
    // In bounds: the caller's array holds n elements.
    SUVECTOR_UNSAFE_BUFFER_BEGIN
    T* const end = to + n;
    if constexpr (std::is_scalar_v<T>) {
        // A copy, which no store of the loop can alias.
        const T copy = value;
        for (; to != end; ++to) {
            *to = copy;
        }
    } else {
        for (; to != end; ++to) {
            *to = value;
        }
    }
    SUVECTOR_UNSAFE_BUFFER_END
}

// n elements from `from`, an iterator or a pointer, assigned onto `to` in
// order; between arrays of one trivially copyable type, one memmove.
template <typename Source, typename T>
SUVECTOR_CONSTEXPR void copyN(Source from, int n, T* to) {
    // In bounds: the caller's array holds n elements, and from gives n.
    SUVECTOR_UNSAFE_BUFFER_BEGIN
    if constexpr (std::is_trivially_copyable_v<T> &&
                  std::is_same_v<std::remove_cv_t<std::remove_pointer_t<Source>>, T> &&
                  std::is_pointer_v<Source>) {
        if (!isEvaluatedAtCompileTime()) {
            if (n != 0) {
                std::memmove(to, from, sizeof(T) * static_cast<std::size_t>(n));
            }
            return;
        }
    }
    for (int i = 0; i < n; ++i, ++from) {
        to[i] = *from;
    }
    SUVECTOR_UNSAFE_BUFFER_END
}

// The same, last element first, for a `to` that starts inside `from`.
template <typename T>
SUVECTOR_CONSTEXPR void copyBackward(const T* from, int n, T* to) {
    // In bounds: both hold n elements.
    SUVECTOR_UNSAFE_BUFFER_BEGIN
    for (int i = n; i-- > 0;) {
        to[i] = from[i];
    }
    SUVECTOR_UNSAFE_BUFFER_END
}

template <typename V>
constexpr bool equalN(const V* a, const V* b, int n) {
    // In bounds: both hold n elements.
    SUVECTOR_UNSAFE_BUFFER_BEGIN
    if constexpr (std::is_integral_v<V> || std::is_pointer_v<V>) {
        if (!isEvaluatedAtCompileTime()) {
            return n == 0 || std::memcmp(a, b, sizeof(V) * static_cast<std::size_t>(n)) == 0;
        }
    }
    for (int i = 0; i < n; ++i) {
        if (!(a[i] == b[i])) {
            return false;
        }
    }
    SUVECTOR_UNSAFE_BUFFER_END
    return true;
}

// Pointers into different arrays have no order of their own; at run time
// this is the one that the standard library's std::less gives them.
inline bool addressBefore(const void* a, const void* b) noexcept {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the address as a number
    return reinterpret_cast<std::uintptr_t>(a) < reinterpret_cast<std::uintptr_t>(b);
}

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
    !isStrided<std::remove_cv_t<Storage>> &&
    isIndex<decltype(std::size(std::declval<Storage&>()))> &&
    std::is_convertible_v<
        ArrayPointer<std::remove_pointer_t<decltype(std::data(std::declval<Storage&>()))>>,
        ArrayPointer<T>>;

// Whether X is a vector or a view of elements V, const or not.
template <typename X, typename V>
constexpr bool operandOf() {
    if constexpr (isVector<X> || isSpan<X>) {
        return std::is_same_v<typename X::value_type, V>;
    }
    return false;
}
// Asked first, so that nothing is asked of other types' elements: the
// element is named only once both operands are known to hold V.
template <typename A, typename B, typename V>
using Element = const std::enable_if_t<operandOf<A, V>() && operandOf<B, V>(), V>&;
template <typename A, typename B, typename V>
using IfEqualityOf =
    decltype(std::declval<Element<A, B, V>>() == std::declval<Element<A, B, V>>(), bool());
template <typename A, typename B, typename V>
using IfOrderOf =
    decltype(std::declval<Element<A, B, V>>() < std::declval<Element<A, B, V>>(), bool());

#if defined(__cpp_lib_three_way_comparison) && __cpp_lib_three_way_comparison >= 201907L
template <typename T>
concept ThreeWay = std::three_way_comparable<T> || requires(const T& x) {
    { x < x } -> std::convertible_to<bool>;
};

struct SynthThreeWay {
    template <typename T>
    constexpr auto operator()(const T& a, const T& b) const {
        if constexpr (std::three_way_comparable<T>) {
            return a <=> b;
        } else {
            if (a < b) {
                return std::weak_ordering::less;
            }
            if (b < a) {
                return std::weak_ordering::greater;
            }
            return std::weak_ordering::equivalent;
        }
    }
};
#endif

// The comparisons by the elements, as std::vector's, between any two vectors
// or views of elements V, const or not, in any mix: == compares the lengths
// and then each element in order, and the order is lexicographical. They
// read only inside both, so they never refuse, and they exist only where
// the elements have the operator. Hidden friends of a base that the vector
// and the view share, they are found by argument-dependent lookup alone and
// are defined once for each V; the return types, which name V, keep the
// friends of two element types apart.
template <typename V>
class Compared {
    template <typename A, typename B>
    [[nodiscard]] friend constexpr IfEqualityOf<A, B, V> operator==(const A& a, const B& b) {
        return a.size() == b.size() && equalN(a.data(), b.data(), a.size());
    }

#if defined(__cpp_lib_three_way_comparison) && __cpp_lib_three_way_comparison >= 201907L
    // Under C++20, != comes from == and the four orderings from <=>, which
    // uses the elements' own <=> where they have one and < otherwise.
    template <typename A, typename B>
    requires(operandOf<A, V>() && operandOf<B, V>() && ThreeWay<V>)
        [[nodiscard]] friend constexpr auto
        operator<=>(const A& a, const B& b) {
        using Order = decltype(SynthThreeWay()(std::declval<const V&>(), std::declval<const V&>()));
        const int n = a.size() < b.size() ? a.size() : b.size();
        // In bounds: n is within both.
        SUVECTOR_UNSAFE_BUFFER_BEGIN
        for (int i = 0; i < n; ++i) {
            if (const Order order = SynthThreeWay()(a.data()[i], b.data()[i]); std::is_neq(order)) {
                return order;
            }
        }
        SUVECTOR_UNSAFE_BUFFER_END
        return Order(a.size() <=> b.size());
    }
#else
    template <typename A, typename B>
    [[nodiscard]] friend IfEqualityOf<A, B, V> operator!=(const A& a, const B& b) {
        return !(a == b);
    }
    template <typename A, typename B>
    [[nodiscard]] friend IfOrderOf<A, B, V> operator<(const A& a, const B& b) {
        const int n = a.size() < b.size() ? a.size() : b.size();
        // In bounds: n is within both.
        SUVECTOR_UNSAFE_BUFFER_BEGIN
        for (int i = 0; i < n; ++i) {
            if (a.data()[i] < b.data()[i]) {
                return true;
            }
            if (b.data()[i] < a.data()[i]) {
                return false;
            }
        }
        SUVECTOR_UNSAFE_BUFFER_END
        return a.size() < b.size();
    }
    template <typename A, typename B>
    [[nodiscard]] friend IfOrderOf<A, B, V> operator>(const A& a, const B& b) {
        return b < a;
    }
    template <typename A, typename B>
    [[nodiscard]] friend IfOrderOf<A, B, V> operator<=(const A& a, const B& b) {
        return !(b < a);
    }
    template <typename A, typename B>
    [[nodiscard]] friend IfOrderOf<A, B, V> operator>=(const A& a, const B& b) {
        return !(a < b);
    }
#endif
};
}  // namespace suVectorDetail

template <typename T>
class suSpan : suVectorDetail::Compared<std::remove_cv_t<T>> {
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

    // A column or a block isn't consecutive elements: no view of them.
    template <typename U>
    explicit suSpan(const suStridedSpan<U>&) = delete;  // a column's elements aren't consecutive
    template <typename U>
    explicit suSpan(const suGridSpan<U>&) = delete;  // a block's rows aren't consecutive: row(r)

    // Assigning rebinds a view that is kept in a variable. A temporary view,
    // such as v.first(2), is refused: the statement would copy no element.
    constexpr suSpan(const suSpan&) noexcept = default;
    constexpr suSpan& operator=(const suSpan&) & noexcept = default;
    constexpr suSpan(suSpan&&) noexcept = default;
    constexpr suSpan& operator=(suSpan&&) & noexcept = default;
    suSpan& operator=(const suSpan&) && = delete;  // a temporary view: use copy_from
    ~suSpan() = default;

    // All of other contiguous storage with data() and size(): a std::vector,
    // std::array, std::span, C array. Explicit, since nothing checks that
    // storage before the view does. A size that doesn't fit an int throws the
    // double 12.5.
    template <typename Storage,
              typename = std::enable_if_t<suVectorDetail::isStorageOf<Storage, T>>>
    constexpr explicit suSpan(Storage& storage SUVECTOR_LIFETIMEBOUND)
        : elements(std::data(storage)),
          count(suVectorDetail::within(std::size(storage), std::numeric_limits<int>::max(),
                                       std::data(storage))) {}

    SUVECTOR_INLINE [[nodiscard]] constexpr int size() const noexcept { return count; }
    [[nodiscard]] constexpr bool empty() const noexcept { return count == 0; }
    // The first element's address, unchecked: a way past the checks.
    SUVECTOR_INLINE [[nodiscard]] constexpr T* data() const noexcept { return elements; }

#ifdef __cpp_lib_span
    // The same elements as a std::span<T> or std::span<const T>, where one
    // is asked for by name; a way past the checks, as data() is.
    template <typename U,
              typename = std::enable_if_t<std::is_same_v<U, T> || std::is_same_v<U, const T>>>
    // cppcheck-suppress noExplicitConstructor ; taken wherever a span is
    constexpr operator std::span<U>() const noexcept {
        // In bounds: the view's own elements and length.
        SUVECTOR_UNSAFE_BUFFER_BEGIN
        return {elements, static_cast<std::size_t>(count)};
        SUVECTOR_UNSAFE_BUFFER_END
    }
#endif

    // The element at `index`, of any integer type or unscoped enumeration,
    // when 0 <= index < size(); otherwise throws the double 12.5 and reads or
    // writes nothing. A view's constness is its element type's, as for
    // std::span: a const suSpan<T> still writes. bool, floating point and
    // classes that convert to an integer don't compile, with the reason.
    SUVECTOR_INLINE constexpr T& operator[](int index) const { return *checked(index); }
    template <typename Index, typename = std::enable_if_t<suVectorDetail::isIndex<Index>>>
    SUVECTOR_INLINE constexpr T& operator[](Index index) const {
        return *checked(index);
    }
    template <typename Index, typename = std::enable_if_t<suVectorDetail::isRefused<Index>>,
              typename = void>
    T& operator[](const Index& /*refused*/) const {
        suVectorDetail::refuseAtCompileTime<Index>();
        return *elements;
    }

    // An empty view has neither, and throws the double 12.5.
    [[nodiscard]] constexpr T& front() const { return *checked(0); }
    [[nodiscard]] constexpr T& back() const { return *checked(count - 1); }

    // The vector's iterators, confined to the view: a step outside the view
    // throws the double 12.5, whatever lies beyond it.
    SUVECTOR_INLINE [[nodiscard]] constexpr iterator begin() const noexcept {
        return {elements, count, 0};
    }
    SUVECTOR_INLINE [[nodiscard]] constexpr iterator end() const noexcept {
        return {elements, count, count};
    }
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
    // can overflow: subspan(1, INT_MAX) is refused. The types an index
    // refuses don't compile here either.
    template <typename Count, typename = std::enable_if_t<suVectorDetail::isIndex<Count>>>
    [[nodiscard]] constexpr suSpan first(Count n) const {
        return {elements, 0, suVectorDetail::within(n, count, elements)};
    }
    template <typename Count, typename = std::enable_if_t<suVectorDetail::isIndex<Count>>>
    [[nodiscard]] constexpr suSpan last(Count n) const {
        const int length = suVectorDetail::within(n, count, elements);
        return {elements, count - length, length};
    }
    template <typename Offset, typename = std::enable_if_t<suVectorDetail::isIndex<Offset>>>
    [[nodiscard]] constexpr suSpan subspan(Offset offset) const {
        const int from = suVectorDetail::within(offset, count, elements);
        return {elements, from, count - from};
    }
    template <typename Offset, typename Count,
              typename = std::enable_if_t<suVectorDetail::isIndex<Offset> &&
                                          suVectorDetail::isIndex<Count>>>
    [[nodiscard]] constexpr suSpan subspan(Offset offset, Count n) const {
        const int from = suVectorDetail::within(offset, count, elements);
        return {elements, from, suVectorDetail::within(n, count - from, elements)};
    }
    template <typename Count, typename = std::enable_if_t<suVectorDetail::isRefused<Count>>,
              typename = void>
    suSpan first(const Count& /*refused*/) const {
        suVectorDetail::refuseAtCompileTime<Count>();
        return {};
    }
    template <typename Count, typename = std::enable_if_t<suVectorDetail::isRefused<Count>>,
              typename = void>
    suSpan last(const Count& /*refused*/) const {
        suVectorDetail::refuseAtCompileTime<Count>();
        return {};
    }
    template <typename Offset, typename = std::enable_if_t<suVectorDetail::isRefused<Offset>>,
              typename = void>
    suSpan subspan(const Offset& /*refused*/) const {
        suVectorDetail::refuseAtCompileTime<Offset>();
        return {};
    }
    template <typename Offset, typename Count,
              typename = std::enable_if_t<suVectorDetail::refusesEither<Offset, Count>>,
              typename = void>
    suSpan subspan(const Offset& /*refused*/, const Count& /*refused*/) const {
        suVectorDetail::refuseAtCompileTime<Offset>();
        suVectorDetail::refuseAtCompileTime<Count>();
        return {};
    }

    // Every element set to `value`.
    template <typename U = T, typename = std::enable_if_t<!std::is_const_v<U>>>
    SUVECTOR_CONSTEXPR void fill(const value_type& value) const {
        suVectorDetail::fillN(elements, static_cast<std::size_t>(count), value);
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
            suVectorDetail::refuseCopy(source.size(), count, elements);
        }
        const value_type* const from = source.data();
        // Onto itself, which needs no copy; or empty, when the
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
            suVectorDetail::copyBackward(from, count, elements);
        } else {
            suVectorDetail::copyN(from, count, elements);
        }
        SUVECTOR_UNSAFE_BUFFER_END
    }

    // Every element of a column (suGrid.h) of the same length, copied into
    // this view, as a column's copy_from copies: another length throws the
    // double 12.5 and writes nothing; runs that share elements copy as if
    // through a temporary.
    template <typename U, typename V = T,
              typename = std::enable_if_t<!std::is_const_v<V> &&
                                          std::is_same_v<std::remove_const_t<U>, value_type>>>
    SUVECTOR_CONSTEXPR void copy_from(const suStridedSpan<U>& source) const;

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

    // The one element check, the vector's.
    template <typename Index>
    SUVECTOR_INLINE [[nodiscard]] constexpr T* checked(Index index) const {
        return suVectorDetail::elementAt(elements, count, index);
    }

    static constexpr bool isConstantEvaluated() noexcept {
        return suVectorDetail::isEvaluatedAtCompileTime();
    }

    // Whether this view's first element lies inside `from`'s count
    // elements, after its first. Pointers into different arrays have no
    // order of their own; suVectorDetail::addressBefore gives them one at run time, and while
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
        return suVectorDetail::addressBefore(from, elements) &&
               suVectorDetail::addressBefore(elements, from + count);
        SUVECTOR_UNSAFE_BUFFER_END
    }

    T* elements = nullptr;
    int count = 0;
};

SUVECTOR_END_NAMESPACE

#if defined(__cpp_lib_span) && defined(__cpp_lib_ranges)
// A view refers to storage it doesn't own, so its iterators outlive it
// (borrowed), and it copies in constant time (a view): std::views
// pipelines take it. The standard allows these two for a type of ours.
// NOLINTBEGIN(bugprone-std-namespace-modification,cert-dcl58-cpp)
template <typename T>
inline constexpr bool std::ranges::enable_borrowed_range<suSpan<T>> = true;
template <typename T>
inline constexpr bool std::ranges::enable_view<suSpan<T>> = true;
// NOLINTEND(bugprone-std-namespace-modification,cert-dcl58-cpp)
#endif

#include "suVectorMacrosEnd.h"
