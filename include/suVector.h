// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// suVector: a fixed-length array whose element access refuses any index
// outside it by throwing, instead of reaching past the storage.
//
// The refusal is a bare double, 12.5, the same for every index and every
// vector. It is deliberately not an exception class: callers tell it apart by
// type alone, and handlers for int or text let it pass.
//
// Its iterators keep the same promise: they can't be stepped outside
// [begin(), end()], and end() can't be read through. Under C++20 they are
// contiguous iterators, so std::span and the std::ranges algorithms take a
// vector, and a vector can be made and used in a constant expression.
#pragma once

// The release this header belongs to, for code that must test it with #if.
// NOLINTBEGIN(*-macro-usage,*-macro-to-enum)
#define SUVECTOR_VERSION_MAJOR 1
#define SUVECTOR_VERSION_MINOR 2
#define SUVECTOR_VERSION_PATCH 0
// NOLINTEND(*-macro-usage,*-macro-to-enum)

#include <algorithm>  // std::fill_n, std::copy_n, std::equal, the lexicographical compares
#if defined(__cpp_impl_three_way_comparison) && __cpp_impl_three_way_comparison >= 201907L
#include <compare>  // the orderings of <=>
#endif
#include <cstddef>      // std::size_t, std::ptrdiff_t
#include <iterator>     // iterator tags, std::reverse_iterator
#include <limits>       // std::numeric_limits, for the largest length
#include <memory>       // std::pointer_traits
#include <new>          // std::bad_array_new_length
#include <type_traits>  // the element type's traits
#include <utility>      // std::declval

#if defined(__cpp_constexpr_dynamic_alloc) && __cpp_constexpr_dynamic_alloc >= 201907L
#define SUVECTOR_CONSTEXPR constexpr
#else
#define SUVECTOR_CONSTEXPR
#endif

// The header's few raw pointer steps sit between these, each with its reason
// beside it, so that code built with Clang's -Wunsafe-buffer-usage is warned
// about its own pointer arithmetic and never about the vector's.
#ifdef __has_warning
#if __has_warning("-Wunsafe-buffer-usage")
#define SUVECTOR_UNSAFE_BUFFER_BEGIN _Pragma("clang unsafe_buffer_usage begin")
#define SUVECTOR_UNSAFE_BUFFER_END _Pragma("clang unsafe_buffer_usage end")
#endif
#endif
#ifndef SUVECTOR_UNSAFE_BUFFER_BEGIN
#define SUVECTOR_UNSAFE_BUFFER_BEGIN
#define SUVECTOR_UNSAFE_BUFFER_END
#endif

template <typename T>
class suVector;

// A position in one vector, always between its first element and its end,
// both included. A step that would leave that range, a read of end(), and
// it[k] outside the elements all throw the double 12.5 and change nothing.
// Iterators of two different vectors compare and subtract by position alone:
// a meaningless answer, but one that reads and writes nothing.
template <typename T>
class suVectorIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
#ifdef __cpp_lib_concepts
    using iterator_concept = std::contiguous_iterator_tag;
#endif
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
        : first(other.first), count(other.count), position(other.position) {}

    constexpr T& operator*() const { return *element(); }
    constexpr T* operator->() const { return element(); }
    constexpr T& operator[](difference_type k) const { return *(*this + k); }

    constexpr suVectorIterator& operator++() {
        if (position == count) {
            refuse();
        }
        ++position;
        return *this;
    }
    constexpr suVectorIterator& operator--() {
        if (position == 0) {
            refuse();
        }
        --position;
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

    // Compared as the room left on each side, which can't overflow for any n.
    constexpr suVectorIterator& operator+=(difference_type n) {
        if (n > count - position || n < -position) {
            refuse();
        }
        position += n;
        return *this;
    }
    constexpr suVectorIterator& operator-=(difference_type n) {
        if (n > position || n < position - count) {
            refuse();
        }
        position -= n;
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
    friend constexpr difference_type operator-(const suVectorIterator& a,
                                               const suVectorIterator& b) noexcept {
        return a.position - b.position;
    }

    friend constexpr bool operator==(const suVectorIterator& a,
                                     const suVectorIterator& b) noexcept {
        return a.position == b.position;
    }
    friend constexpr bool operator!=(const suVectorIterator& a,
                                     const suVectorIterator& b) noexcept {
        return a.position != b.position;
    }
    friend constexpr bool operator<(const suVectorIterator& a, const suVectorIterator& b) noexcept {
        return a.position < b.position;
    }
    friend constexpr bool operator>(const suVectorIterator& a, const suVectorIterator& b) noexcept {
        return a.position > b.position;
    }
    friend constexpr bool operator<=(const suVectorIterator& a,
                                     const suVectorIterator& b) noexcept {
        return a.position <= b.position;
    }
    friend constexpr bool operator>=(const suVectorIterator& a,
                                     const suVectorIterator& b) noexcept {
        return a.position >= b.position;
    }

private:
    template <typename>
    friend class suVectorIterator;
    friend class suVector<std::remove_const_t<T>>;
    friend struct std::pointer_traits<suVectorIterator>;

    // The address of the position, end() included, and never a refusal: this
    // is what std::to_address, std::span and the algorithms that unwrap an
    // iterator use.
    [[nodiscard]] constexpr T* address() const noexcept {
        // In bounds: position is kept within 0 to count, and first + count is
        // the array's one-past-the-end (or null + 0 with no vector).
        SUVECTOR_UNSAFE_BUFFER_BEGIN
        return first + position;
        SUVECTOR_UNSAFE_BUFFER_END
    }

    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): for the vector alone
    constexpr suVectorIterator(T* start, int length, difference_type at) noexcept
        : first(start), count(length), position(at) {}

    // position == count is the one place in the range that holds no element.
    // Testing equality, rather than an order, lets the optimiser see that a
    // loop's own test (it != end) has already made the check.
    [[nodiscard]] constexpr T* element() const {
        if (position == count) {
            refuse();
        }
        return address();
    }

    [[noreturn]] static void refuse() { throw 12.5; }

    T* first = nullptr;
    difference_type count = 0;
    // A ptrdiff_t, like the loop's own index: with an int here, Clang 14
    // keeps the check inside a range-for and doesn't vectorise it.
    difference_type position = 0;
};

// std::to_address (C++20) asks this first; an iterator's operator-> would
// refuse end(). The standard allows this specialisation for a type of ours.
// NOLINTBEGIN(bugprone-std-namespace-modification,cert-dcl58-cpp)
template <typename T>
struct std::pointer_traits<suVectorIterator<T>> {
    using pointer = suVectorIterator<T>;
    using element_type = T;
    using difference_type = std::ptrdiff_t;
    static constexpr T* to_address(const pointer& it) noexcept { return it.address(); }
};

#ifdef _LIBCPP_VERSION
// libc++ takes any contiguous iterator for a pointer in its algorithms: it
// copies, moves and compares through std::to_address, from the ends of the
// first range, and never steps the other iterators, so a destination or
// second source too short would be written or read past its end, with no
// refusal. Marked as not one to unwrap, the iterators are stepped, and
// checked, as with any random-access iterator; std::span, std::to_address and
// the contiguous_iterator concept still see them as contiguous. The trait is
// libc++'s own: renamed in libc++ 16, and kept through 22.
#if _LIBCPP_VERSION >= 160000
template <typename T>
struct std::__libcpp_is_contiguous_iterator<suVectorIterator<T>> : std::false_type {};
#else
template <typename T>
struct std::__is_cpp17_contiguous_iterator<suVectorIterator<T>> : std::false_type {};
#endif
#endif
// NOLINTEND(bugprone-std-namespace-modification,cert-dcl58-cpp)

template <typename T>
class suVector {
    static_assert(std::is_default_constructible_v<T>,
                  "suVector<T> needs a default-constructible T: every element starts as T()");

public:
    using value_type = T;
    using size_type = int;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = suVectorIterator<T>;
    using const_iterator = suVectorIterator<const T>;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    // Makes `length` elements, each value-initialised: zero for numbers and
    // pointers, T() for classes. A negative length, or one whose storage
    // can't be had, throws std::bad_alloc (or a type derived from it) and no
    // vector exists. If an element's constructor throws, the elements already
    // made are destroyed, the storage is freed, and the exception goes on
    // unchanged.
    SUVECTOR_CONSTEXPR explicit suVector(int length)
        : count(length), elements(allocateZeroed(length)) {}

    SUVECTOR_CONSTEXPR ~suVector() { delete[] elements; }

    // Each vector owns its array alone; copies would share it or free it twice.
    suVector(const suVector&) = delete;
    suVector& operator=(const suVector&) = delete;
    suVector(suVector&&) = delete;
    suVector& operator=(suVector&&) = delete;

    // The element at `index` when 0 <= index < count; otherwise throws the
    // double 12.5 and reads or writes nothing.
    SUVECTOR_CONSTEXPR T& operator[](int index) { return *checked(index); }
    SUVECTOR_CONSTEXPR const T& operator[](int index) const { return *checked(index); }

    // The first and the last element; an empty vector has neither, and
    // throws the double 12.5, as v[0] does.
    [[nodiscard]] SUVECTOR_CONSTEXPR T& front() { return *checked(0); }
    [[nodiscard]] SUVECTOR_CONSTEXPR const T& front() const { return *checked(0); }
    [[nodiscard]] SUVECTOR_CONSTEXPR T& back() { return *checked(count - 1); }
    [[nodiscard]] SUVECTOR_CONSTEXPR const T& back() const { return *checked(count - 1); }

    [[nodiscard]] constexpr int size() const noexcept { return count; }
    [[nodiscard]] constexpr bool empty() const noexcept { return count == 0; }

    // The first element's address, unchecked: the one way past the checks,
    // for code that needs a raw pointer.
    [[nodiscard]] constexpr T* data() noexcept { return elements; }
    [[nodiscard]] constexpr const T* data() const noexcept { return elements; }

    // In index order; a const vector gives const elements.
    [[nodiscard]] constexpr iterator begin() noexcept { return {elements, count, 0}; }
    [[nodiscard]] constexpr iterator end() noexcept { return {elements, count, count}; }
    [[nodiscard]] constexpr const_iterator begin() const noexcept { return {elements, count, 0}; }
    [[nodiscard]] constexpr const_iterator end() const noexcept { return {elements, count, count}; }
    [[nodiscard]] constexpr const_iterator cbegin() const noexcept { return begin(); }
    [[nodiscard]] constexpr const_iterator cend() const noexcept { return end(); }

    // Last to first. They step the iterators above, so every refusal holds:
    // *rend(), a step past rend() or before rbegin(), and r[k] outside.
    [[nodiscard]] constexpr reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
    [[nodiscard]] constexpr reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
    [[nodiscard]] constexpr const_reverse_iterator rbegin() const noexcept {
        return const_reverse_iterator(end());
    }
    [[nodiscard]] constexpr const_reverse_iterator rend() const noexcept {
        return const_reverse_iterator(begin());
    }
    [[nodiscard]] constexpr const_reverse_iterator crbegin() const noexcept { return rbegin(); }
    [[nodiscard]] constexpr const_reverse_iterator crend() const noexcept { return rend(); }

    // Every element set to `value`, as std::array::fill does.
    SUVECTOR_CONSTEXPR void fill(const T& value) { std::fill_n(elements, count, value); }

    // Every element of `source` copied into this vector, with the lengths
    // compared once rather than an iterator checked per element: for numbers
    // it is the one memmove that std::copy between std::vectors is. Lengths
    // that differ throw the double 12.5 and write nothing.
    SUVECTOR_CONSTEXPR void copy_from(const suVector& source) {
        if (source.count != count) {
            throw 12.5;
        }
        if (&source != this) {  // std::copy_n may not copy onto its own source
            std::copy_n(source.elements, count, elements);
        }
    }

private:
    // new[] would throw for these lengths too, but an optimiser may drop an
    // allocation that is never read, and the failure with it (Clang 14 -O2
    // does), leaving a vector that should not exist.
    static constexpr std::size_t checkedLength(int length) {
        constexpr std::size_t most = std::numeric_limits<std::size_t>::max() / sizeof(T);
        if (length < 0 || static_cast<std::size_t>(length) > most) {
            throw std::bad_array_new_length();
        }
        return static_cast<std::size_t>(length);
    }

    static SUVECTOR_CONSTEXPR T* allocateZeroed(int length) {
        const std::size_t n = checkedLength(length);
        if constexpr (std::is_scalar_v<T>) {
            // GCC 12 -O2 keeps new T[n]() as a store per element when it sits
            // in a loop, several times slower than the memset it makes of a
            // fill. The zero copied from is one scalar, never a large T.
            T* const first = new T[n];
            std::fill_n(first, n, T());
            return first;
        } else {
            // No temporary and no assignment: any default-constructible T.
            return new T[n]();
        }
    }

    // The one bounds check, shared by both accessors. A single unsigned
    // comparison covers both ends, since a negative index converts to more
    // than any count (and count is never negative): one compare-and-branch
    // for any index, where two signed ones would cost a second branch.
    //
    // The element pointer is read before the check, so that a loop reaching
    // the vector through a pointer loads both fields once, ahead of the loop,
    // as it does for std::vector::at. Read after the check, it can't be moved
    // out of the loop (the object isn't known to exist if the first index is
    // refused) and is reloaded at every access.
    [[nodiscard]] SUVECTOR_CONSTEXPR T* checked(int index) const {
        T* const first = firstElement();
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(count)) {
            throw 12.5;
        }
        // In bounds: the check above accepted index.
        SUVECTOR_UNSAFE_BUFFER_BEGIN
        return first + index;
        SUVECTOR_UNSAFE_BUFFER_END
    }

    // Array new gives this alignment, so saying so holds for every vector and
    // costs no instruction. It is also a use of the pointer before the check:
    // without one, Clang moves the read below the check again.
    [[nodiscard]] SUVECTOR_CONSTEXPR T* firstElement() const {
#ifdef __cpp_lib_is_constant_evaluated
        if (std::is_constant_evaluated()) {
            return elements;
        }
#endif
#ifdef __GNUC__
        return static_cast<T*>(__builtin_assume_aligned(elements, alignof(T)));
#else
        return elements;
#endif
    }

    int count;
    T* elements;
};

// Comparisons by the elements, as std::vector's: == compares the lengths and
// then each element in order, and the order is lexicographical. They read
// only inside both vectors, so they never refuse, and they exist only where
// the elements have the operator.
template <typename T, typename = decltype(std::declval<const T&>() == std::declval<const T&>())>
[[nodiscard]] SUVECTOR_CONSTEXPR bool operator==(const suVector<T>& a, const suVector<T>& b) {
    // In bounds: each end is its vector's own one-past-the-end.
    SUVECTOR_UNSAFE_BUFFER_BEGIN
    return a.size() == b.size() && std::equal(a.data(), a.data() + a.size(), b.data());
    SUVECTOR_UNSAFE_BUFFER_END
}

#if defined(__cpp_lib_three_way_comparison) && __cpp_lib_three_way_comparison >= 201907L
// Under C++20, != comes from == and the four orderings from <=>, which uses
// the elements' own <=> where they have one and < otherwise.
namespace suVectorDetail {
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
}  // namespace suVectorDetail

template <suVectorDetail::ThreeWay T>
[[nodiscard]] constexpr auto operator<=>(const suVector<T>& a, const suVector<T>& b) {
    // In bounds: each end is its vector's own one-past-the-end.
    SUVECTOR_UNSAFE_BUFFER_BEGIN
    return std::lexicographical_compare_three_way(a.data(), a.data() + a.size(), b.data(),
                                                  b.data() + b.size(),
                                                  suVectorDetail::SynthThreeWay());
    SUVECTOR_UNSAFE_BUFFER_END
}
#else
template <typename T, typename = decltype(std::declval<const T&>() == std::declval<const T&>())>
[[nodiscard]] bool operator!=(const suVector<T>& a, const suVector<T>& b) {
    return !(a == b);
}

template <typename T, typename = decltype(std::declval<const T&>() < std::declval<const T&>())>
[[nodiscard]] bool operator<(const suVector<T>& a, const suVector<T>& b) {
    // In bounds: each end is its vector's own one-past-the-end.
    SUVECTOR_UNSAFE_BUFFER_BEGIN
    return std::lexicographical_compare(a.data(), a.data() + a.size(), b.data(),
                                        b.data() + b.size());
    SUVECTOR_UNSAFE_BUFFER_END
}
template <typename T, typename = decltype(std::declval<const T&>() < std::declval<const T&>())>
[[nodiscard]] bool operator>(const suVector<T>& a, const suVector<T>& b) {
    return b < a;
}
template <typename T, typename = decltype(std::declval<const T&>() < std::declval<const T&>())>
[[nodiscard]] bool operator<=(const suVector<T>& a, const suVector<T>& b) {
    return !(b < a);
}
template <typename T, typename = decltype(std::declval<const T&>() < std::declval<const T&>())>
[[nodiscard]] bool operator>=(const suVector<T>& a, const suVector<T>& b) {
    return !(a < b);
}
#endif
