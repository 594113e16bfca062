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
#define SUVECTOR_VERSION_MINOR 1
#define SUVECTOR_VERSION_PATCH 0
// NOLINTEND(*-macro-usage,*-macro-to-enum)

#include <algorithm>  // std::fill_n
#include <cstddef>    // std::size_t, std::ptrdiff_t
#include <iterator>   // iterator tags
#include <limits>
#include <memory>  // std::pointer_traits
#include <new>     // std::bad_array_new_length
#include <type_traits>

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
