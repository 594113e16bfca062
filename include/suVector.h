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
//
// first(n), last(n) and subspan() give checked views of part of a vector,
// suSpan (suSpan.h, which this header includes).
#pragma once

// The release this header belongs to, for code that must test it with #if.
// NOLINTBEGIN(*-macro-usage,*-macro-to-enum)
#define SUVECTOR_VERSION_MAJOR 2
#define SUVECTOR_VERSION_MINOR 0
#define SUVECTOR_VERSION_PATCH 0
// NOLINTEND(*-macro-usage,*-macro-to-enum)

#include <algorithm>  // std::fill_n, std::copy_n, std::equal, the lexicographical compares
#if defined(__cpp_impl_three_way_comparison) && __cpp_impl_three_way_comparison >= 201907L
#include <compare>  // the orderings of <=>
#endif
#if __cplusplus >= 202002L && defined(__has_include)
#if __has_include(<concepts>)
#include <concepts>  // std::convertible_to
#endif
#endif
#include <cstddef>           // std::size_t, std::ptrdiff_t
#include <initializer_list>  // a vector from a list of values
#include <iterator>          // iterator tags, std::reverse_iterator, std::distance
#include <limits>            // std::numeric_limits, for the largest length
#include <memory>            // std::pointer_traits
#include <new>               // std::bad_array_new_length
#include <type_traits>       // the element type's traits
#include <utility>           // std::declval, std::swap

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

// On what returns a view of a vector, so that Clang warns (-Wdangling) about
// a view of a temporary vector kept past its statement.
#ifdef __has_cpp_attribute
#if __has_cpp_attribute(clang::lifetimebound)
#define SUVECTOR_LIFETIMEBOUND [[clang::lifetimebound]]
#endif
#endif
#ifndef SUVECTOR_LIFETIMEBOUND
#define SUVECTOR_LIFETIMEBOUND
#endif

// The iterator's read, its step back and its promises, inlined wherever
// they are used. GCC inlines them late otherwise, after the passes that drop
// a check the loop's own test has made or that vectorise the loop: at -O2
// GCC 12 then keeps one check in every reverse loop, and at -O3 leaves an
// rbegin() loop scalar in a file that also has a range-for.
#ifdef __GNUC__
#define SUVECTOR_INLINE [[gnu::always_inline]]
#else
#define SUVECTOR_INLINE
#endif

template <typename T>
class suVector;
template <typename T>
class suSpan;

namespace suVectorDetail {
// Every refusal in this header: the one place the double 12.5 is thrown.
[[noreturn]] inline void refuse() { throw 12.5; }

// The integer types an index or a length may have; bool is no number.
template <typename I>
inline constexpr bool isInteger =
    std::is_integral_v<I> && !std::is_same_v<std::remove_cv_t<I>, bool>;

// Whether `index`, of any integer type, names one of `count` elements. Both
// are compared unsigned, at the index's width or std::size_t's, whichever is
// wider: a negative index of any type becomes larger than every count, so one
// compare covers both ends, and no value is cut short before it is checked.
// For an int it is the compare at() makes of its sign-extended size_t.
template <typename Index>
constexpr bool isInside(Index index, int count) noexcept {
    using Wide = std::common_type_t<std::make_unsigned_t<Index>, std::size_t>;
    return static_cast<Wide>(index) < static_cast<Wide>(count);
}

// An array's first element, said to be aligned for T, which every T* is, so
// that saying so costs no instruction. It is also a use of the pointer before
// a check that follows: without one, Clang moves the read below the check,
// and Clang 22 -O3 then loads the pointer again at every element of a loop.
template <typename T>
constexpr T* alignedFirst(T* first) noexcept {
#ifdef __GNUC__
    if (!__builtin_is_constant_evaluated()) {
        return static_cast<T*>(__builtin_assume_aligned(first, alignof(T)));
    }
#endif
    return first;
}

// A length of any integer type as the int a vector keeps. One that is
// negative or doesn't fit throws std::bad_array_new_length, a
// std::bad_alloc, as new[] does for a length it can't make.
template <typename Length>
constexpr int lengthOf(Length length) {
    using Wide = std::common_type_t<std::make_unsigned_t<Length>, unsigned>;
    if constexpr (std::is_signed_v<Length>) {
        if (length < 0) {
            throw std::bad_array_new_length();
        }
    }
    if (static_cast<Wide>(length) > static_cast<Wide>(std::numeric_limits<int>::max())) {
        throw std::bad_array_new_length();
    }
    return static_cast<int>(length);
}

template <typename It, typename = void>
inline constexpr bool isForwardIterator = false;
template <typename It>
inline constexpr bool
    isForwardIterator<It, std::void_t<typename std::iterator_traits<It>::iterator_category>> =
        std::is_base_of_v<std::forward_iterator_tag,
                          // NOLINTNEXTLINE(readability-redundant-typename): C++17 needs it
                          typename std::iterator_traits<It>::iterator_category>;

// The parameter type of a special member that the element type switches
// off: nothing converts to it, so the member can never be chosen.
template <int Which>
class Unusable {
public:
    Unusable() = delete;
};
}  // namespace suVectorDetail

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
        : first(other.first), count(other.count), left(other.left) {}

    SUVECTOR_INLINE constexpr T& operator*() const { return *element(); }
    constexpr T* operator->() const { return element(); }
    constexpr T& operator[](difference_type k) const { return *(*this + k); }

    constexpr suVectorIterator& operator++() {
        if (left == 0) {
            suVectorDetail::refuse();
        }
        --left;
        return *this;
    }
    SUVECTOR_INLINE constexpr suVectorIterator& operator--() {
        if (left == count) {
            suVectorDetail::refuse();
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
            suVectorDetail::refuse();
        }
        left -= n;
        return *this;
    }
    constexpr suVectorIterator& operator-=(difference_type n) {
        if (n > count - left || n < -left) {
            suVectorDetail::refuse();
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
    friend constexpr difference_type operator-(const suVectorIterator& a,
                                               const suVectorIterator& b) noexcept {
        return b.left - a.left;
    }

    friend constexpr bool operator==(const suVectorIterator& a,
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
    friend constexpr bool operator!=(const suVectorIterator& a,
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
    friend struct std::pointer_traits<suVectorIterator>;

    // The address of the position, end() included, and never a refusal: this
    // is what std::to_address, std::span and the algorithms that unwrap an
    // iterator use.
    SUVECTOR_INLINE [[nodiscard]] constexpr T* address() const noexcept {
        // In bounds: left is kept within 0 to count, and first + count is the
        // array's one-past-the-end (or null + 0 with no vector).
        SUVECTOR_UNSAFE_BUFFER_BEGIN
        return first + (count - left);
        SUVECTOR_UNSAFE_BUFFER_END
    }

    // The position `at` of a run of `length` elements from `start`.
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): for the vector alone
    constexpr suVectorIterator(T* start, int length, difference_type at) noexcept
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
            suVectorDetail::refuse();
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

// std::to_address (C++20) asks this first; an iterator's operator-> would
// refuse end(). The standard allows this specialisation for a type of ours.
// NOLINTBEGIN(bugprone-std-namespace-modification,cert-dcl58-cpp)
template <typename T>
struct std::pointer_traits<suVectorIterator<T>> {
    using pointer = suVectorIterator<T>;
    using element_type = T;
    using difference_type = std::ptrdiff_t;
    template <typename U>
    using rebind = suVectorIterator<U>;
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
//
// The trait's C++20 default takes any iterator whose iterator_concept is
// contiguous for one, so a standard wrapper that takes on its iterator's
// concept is unwrapped too. In libc++ 14, 19 and 22 that is
// std::counted_iterator alone: std::move_iterator and std::reverse_iterator
// are random-access at most, a reverse_iterator of a reverse_iterator is
// unwrapped only as far as the iterator inside, and libc++'s own wrappers
// (__wrap_iter, __bounded_iter) hold pointers.
#if _LIBCPP_VERSION >= 160000
template <typename T>
struct std::__libcpp_is_contiguous_iterator<suVectorIterator<T>> : std::false_type {};
#ifdef __cpp_lib_concepts
template <typename T>
struct std::__libcpp_is_contiguous_iterator<std::counted_iterator<suVectorIterator<T>>>
    : std::false_type {};
#endif
#else
template <typename T>
struct std::__is_cpp17_contiguous_iterator<suVectorIterator<T>> : std::false_type {};
#ifdef __cpp_lib_concepts
template <typename T>
struct std::__is_cpp17_contiguous_iterator<std::counted_iterator<suVectorIterator<T>>>
    : std::false_type {};
#endif
#endif
#endif
// NOLINTEND(bugprone-std-namespace-modification,cert-dcl58-cpp)

// Its copy constructor and copy assignment take a parameter type that the
// element type chooses, which clang-tidy doesn't see as copy members.
template <typename T>
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions,hicpp-special-member-functions)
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

private:
    // Copies exist where the elements can be copied (copy assignment of T,
    // which a copy uses), and no further: the member that T switches off
    // takes a type nothing converts to, so std::is_copy_constructible and the
    // rest tell the truth, and a std::vector of vectors of move-only elements
    // grows by moving them.
    static constexpr bool copyable = std::is_copy_assignable_v<T>;
    template <int Which>
    using CopyParameter =
        std::conditional_t<copyable, const suVector&, const suVectorDetail::Unusable<Which>&>;
    template <int Which>
    using NoCopyParameter =
        std::conditional_t<!copyable, const suVector&, const suVectorDetail::Unusable<Which>&>;

public:
    // Empty, with no array: every index is refused. This is also what a
    // vector is left as when it is moved from.
    constexpr suVector() noexcept = default;

    // Makes `length` elements, each value-initialised: zero for numbers and
    // pointers, T() for classes. A negative length, or one whose storage
    // can't be had, throws std::bad_alloc (or a type derived from it) and no
    // vector exists. If an element's constructor throws, the elements already
    // made are destroyed, the storage is freed, and the exception goes on
    // unchanged. Even a length of 0 makes an array (of none), so data() is
    // not null, where a default vector's is.
    SUVECTOR_CONSTEXPR explicit suVector(int length)
        : count(length), elements(allocateZeroed(length)) {}

    // A length of any other integer type is taken at its full width: one that
    // is negative or doesn't fit an int throws std::bad_array_new_length.
    template <typename Length, typename = std::enable_if_t<suVectorDetail::isInteger<Length>>>
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init,hicpp-member-init): it delegates
    SUVECTOR_CONSTEXPR explicit suVector(Length length)
        : suVector(suVectorDetail::lengthOf(length)) {}

    // The listed values, in order: suVector<int> primes = {2, 3, 5}. Braces
    // hold elements and parentheses a length, as for std::vector, so
    // suVector<int>{15} is one element and suVector<int>(15) fifteen.
    SUVECTOR_CONSTEXPR suVector(std::initializer_list<T> values)
        : count(suVectorDetail::lengthOf(values.size())),
          elements(allocateCopy(values.begin(), count)) {}

    // A copy of the elements from `first` to `last`, as many as lie between.
    template <typename ForwardIt,
              typename = std::enable_if_t<suVectorDetail::isForwardIterator<ForwardIt>>>
    SUVECTOR_CONSTEXPR suVector(ForwardIt first, ForwardIt last)
        : count(suVectorDetail::lengthOf(std::distance(first, last))),
          elements(allocateCopy(first, count)) {}

    // A new array of the same length with a copy of each element; the two
    // vectors share nothing afterwards. If an element's copy throws, every
    // element made is destroyed, the array is freed and the exception goes
    // on; the source is untouched.
    // cppcheck-suppress noExplicitConstructor ; the copy constructor
    SUVECTOR_CONSTEXPR suVector(CopyParameter<0> other)
        : count(other.count), elements(allocateCopy(other.elements, other.count)) {}
    suVector(NoCopyParameter<1>) = delete;

    // Takes the source's array in constant time, touching no element, for
    // any element type. The source is left empty, as a default vector: it
    // refuses every index and can be given a new value.
    SUVECTOR_CONSTEXPR suVector(suVector&& other) noexcept
        : count(std::exchange(other.count, 0)), elements(std::exchange(other.elements, nullptr)) {}

    // Makes this vector a copy of `other`, its length included, as
    // std::vector's assignment does. Between equal lengths the elements are
    // copied into the array this vector has (basic guarantee: a copy that
    // throws leaves the elements before it copied). Between other lengths a
    // new array is filled before the old one is released, so a copy that
    // throws leaves this vector as it was. Assigning a vector to itself does
    // nothing.
    SUVECTOR_CONSTEXPR suVector& operator=(CopyParameter<2> other) {
        if (other.count == count) {
            if (&other != this) {
                std::copy_n(other.elements, count, elements);
            }
        } else {
            T* const array = allocateCopy(other.elements, other.count);
            delete[] elements;
            elements = array;
            count = other.count;
        }
        return *this;
    }
    suVector& operator=(NoCopyParameter<3>) = delete;

    // Takes the source's array in constant time and releases the one this
    // vector had; the source is left empty. A vector moved onto itself keeps
    // its value, as std::shuffle and other algorithms need.
    SUVECTOR_CONSTEXPR suVector& operator=(suVector&& other) noexcept {
        suVector taken(std::move(other));
        swap(taken);
        return *this;
    }

    SUVECTOR_CONSTEXPR ~suVector() { delete[] elements; }

    // Exchanges the arrays and the lengths, whatever they are: constant
    // time, nothing allocated, no element touched.
    SUVECTOR_CONSTEXPR void swap(suVector& other) noexcept {
        std::swap(count, other.count);
        std::swap(elements, other.elements);
    }

    // Found by argument-dependent lookup alone, so that `using std::swap;
    // swap(a, b)` and std::ranges::swap exchange the arrays instead of
    // making three moves.
    friend SUVECTOR_CONSTEXPR void swap(suVector& a, suVector& b) noexcept { a.swap(b); }

    // The element at `index` when 0 <= index < count; otherwise throws the
    // double 12.5 and reads or writes nothing. An index of any integer type
    // is checked as the caller passed it, never first cut to an int.
    SUVECTOR_CONSTEXPR T& operator[](int index) { return *checked(index); }
    SUVECTOR_CONSTEXPR const T& operator[](int index) const { return *checked(index); }
    template <typename Index, typename = std::enable_if_t<suVectorDetail::isInteger<Index>>>
    SUVECTOR_CONSTEXPR T& operator[](Index index) {
        return *checked(index);
    }
    template <typename Index, typename = std::enable_if_t<suVectorDetail::isInteger<Index>>>
    SUVECTOR_CONSTEXPR const T& operator[](Index index) const {
        return *checked(index);
    }

    // The first and the last element; an empty vector has neither, and
    // throws the double 12.5, as v[0] does.
    [[nodiscard]] SUVECTOR_CONSTEXPR T& front() { return *checked(0); }
    [[nodiscard]] SUVECTOR_CONSTEXPR const T& front() const { return *checked(0); }
    [[nodiscard]] SUVECTOR_CONSTEXPR T& back() { return *checked(count - 1); }
    [[nodiscard]] SUVECTOR_CONSTEXPR const T& back() const { return *checked(count - 1); }

    [[nodiscard]] constexpr int size() const noexcept { return count; }
    [[nodiscard]] constexpr bool empty() const noexcept { return count == 0; }

    // The first element's address, unchecked, for code that needs a raw
    // pointer. It is a way past the checks, as are std::span and
    // std::to_address over the iterators: what they reach is not checked.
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

    // Every element of `source`, a vector or a view of the same length,
    // copied into this vector, with the lengths compared once rather than an
    // iterator checked per element: for numbers it is the one memmove that
    // std::copy between std::vectors is. Lengths that differ throw the
    // double 12.5 and write nothing. w.copy_from(v.subspan(2, 4)) copies
    // part of v into a w of four.
    SUVECTOR_CONSTEXPR void copy_from(suSpan<const T> source) {
        if (source.size() != count) {
            suVectorDetail::refuse();
        }
        // A view as long as this vector is all of it or lies apart from it,
        // so there is no overlap to order the copy for; std::copy_n may not
        // copy onto its own source. Empty, there is nothing to copy, and the
        // two ends may not be compared while compiling: each may be the end
        // of an array of none.
        if (count != 0 && source.data() != elements) {
            std::copy_n(source.data(), count, elements);
        }
    }

    // Views of part of the vector: its first n elements, its last n, and the
    // n (or all the rest) from `offset` on, checked as suSpan's own are. Any
    // part outside the vector throws the double 12.5; n and offset may be of
    // any integer type.
    template <typename Count, typename = std::enable_if_t<suVectorDetail::isInteger<Count>>>
    [[nodiscard]] constexpr suSpan<T> first(Count n) SUVECTOR_LIFETIMEBOUND {
        return suSpan<T>(*this).first(n);
    }
    template <typename Count, typename = std::enable_if_t<suVectorDetail::isInteger<Count>>>
    [[nodiscard]] constexpr suSpan<const T> first(Count n) const SUVECTOR_LIFETIMEBOUND {
        return suSpan<const T>(*this).first(n);
    }
    template <typename Count, typename = std::enable_if_t<suVectorDetail::isInteger<Count>>>
    [[nodiscard]] constexpr suSpan<T> last(Count n) SUVECTOR_LIFETIMEBOUND {
        return suSpan<T>(*this).last(n);
    }
    template <typename Count, typename = std::enable_if_t<suVectorDetail::isInteger<Count>>>
    [[nodiscard]] constexpr suSpan<const T> last(Count n) const SUVECTOR_LIFETIMEBOUND {
        return suSpan<const T>(*this).last(n);
    }
    template <typename Offset, typename = std::enable_if_t<suVectorDetail::isInteger<Offset>>>
    [[nodiscard]] constexpr suSpan<T> subspan(Offset offset) SUVECTOR_LIFETIMEBOUND {
        return suSpan<T>(*this).subspan(offset);
    }
    template <typename Offset, typename = std::enable_if_t<suVectorDetail::isInteger<Offset>>>
    [[nodiscard]] constexpr suSpan<const T> subspan(Offset offset) const SUVECTOR_LIFETIMEBOUND {
        return suSpan<const T>(*this).subspan(offset);
    }
    template <typename Offset, typename Count,
              typename = std::enable_if_t<suVectorDetail::isInteger<Offset> &&
                                          suVectorDetail::isInteger<Count>>>
    [[nodiscard]] constexpr suSpan<T> subspan(Offset offset, Count n) SUVECTOR_LIFETIMEBOUND {
        return suSpan<T>(*this).subspan(offset, n);
    }
    template <typename Offset, typename Count,
              typename = std::enable_if_t<suVectorDetail::isInteger<Offset> &&
                                          suVectorDetail::isInteger<Count>>>
    [[nodiscard]] constexpr suSpan<const T> subspan(Offset offset,
                                                    Count n) const SUVECTOR_LIFETIMEBOUND {
        return suSpan<const T>(*this).subspan(offset, n);
    }

private:
    // new[] would throw for these lengths too, but an optimiser may drop an
    // allocation that is never read, and the failure with it (Clang 14 -O2
    // does), leaving a vector that should not exist.
    static constexpr std::size_t checkedLength(int length) {
        // No object may be larger than PTRDIFF_MAX bytes; said here, GCC
        // also knows that no array it sees made is.
        constexpr std::size_t most =
            static_cast<std::size_t>(std::numeric_limits<std::ptrdiff_t>::max()) / sizeof(T);
        if (length < 0 || static_cast<std::size_t>(length) > most) {
            throw std::bad_array_new_length();
        }
        return static_cast<std::size_t>(length);
    }

    // A new array of `length` elements assigned in turn from `source`: copies,
    // or through move iterators the moved values. If one throws, every element
    // made is destroyed with the array, and the exception goes on.
    template <typename Source>
    static SUVECTOR_CONSTEXPR T* allocateCopy(Source source, int length) {
        T* const array = new T[checkedLength(length)];
        try {
            std::copy_n(source, length, array);
        } catch (...) {
            delete[] array;
            throw;
        }
        return array;
    }

    static SUVECTOR_CONSTEXPR T* allocateZeroed(int length) {
        const std::size_t n = checkedLength(length);
        if constexpr (std::is_scalar_v<T>) {
            // GCC 12 -O2 keeps new T[n]() as a store per element when it sits
            // in a loop, several times slower than the memset it makes of a
            // fill. The zero copied from is one scalar, never a large T.
            T* const array = new T[n];
            std::fill_n(array, n, T());
            return array;
        } else {
            // No temporary and no assignment: any default-constructible T.
            return new T[n]();
        }
    }

    // The one bounds check, shared by every accessor. A single unsigned
    // comparison covers both ends, since a negative index converts to more
    // than any count (and count is never negative): one compare-and-branch
    // for any index, where two signed ones would cost a second branch.
    //
    // The element pointer is read before the check, so that a loop reaching
    // the vector through a pointer loads both fields once, ahead of the loop,
    // as it does for std::vector::at. Read after the check, it can't be moved
    // out of the loop (the object isn't known to exist if the first index is
    // refused) and is reloaded at every access.
    template <typename Index>
    [[nodiscard]] SUVECTOR_CONSTEXPR T* checked(Index index) const {
        T* const start = suVectorDetail::alignedFirst(elements);
        if (!suVectorDetail::isInside(index, count)) {
            suVectorDetail::refuse();
        }
        // In bounds: the check above accepted index, so it fits a ptrdiff_t.
        SUVECTOR_UNSAFE_BUFFER_BEGIN
        // cppcheck-suppress nullPointerArithmetic ; null only with no element, refused above
        return start + static_cast<std::ptrdiff_t>(index);
        SUVECTOR_UNSAFE_BUFFER_END
    }

    // A default or moved-from vector has no array: 0 and null.
    int count = 0;
    T* elements = nullptr;
};

namespace suVectorDetail {
template <typename X>
inline constexpr bool isVector = false;
template <typename T>
inline constexpr bool isVector<suVector<T>> = true;
template <typename X>
inline constexpr bool isSpan = false;
template <typename T>
inline constexpr bool isSpan<suSpan<T>> = true;

// Two operands the comparisons take: vectors or views of one element type,
// const or not, in any mix.
template <typename X>
inline constexpr bool isOperand = isVector<X> || isSpan<X>;
template <typename A, typename B>
constexpr bool operands() {
    if constexpr (isOperand<A> && isOperand<B>) {
        return std::is_same_v<typename A::value_type, typename B::value_type>;
    }
    return false;
}
template <typename A, typename B>
inline constexpr bool areOperands = operands<A, B>();

// Asked first, so that nothing is asked of other types' elements.
template <typename A, typename B>
using IfOperands = std::enable_if_t<areOperands<A, B>>;
template <typename A>
// NOLINTNEXTLINE(readability-redundant-typename): C++17 needs it
using Element = const typename A::value_type&;
}  // namespace suVectorDetail

// Comparisons by the elements, as std::vector's, between any two vectors or
// views of one element type: == compares the lengths and then each element in
// order, and the order is lexicographical. They read only inside both, so
// they never refuse, and they exist only where the elements have the
// operator.
template <typename A, typename B, typename = suVectorDetail::IfOperands<A, B>,
          typename = decltype(std::declval<suVectorDetail::Element<A>>() ==
                              std::declval<suVectorDetail::Element<A>>())>
[[nodiscard]] constexpr bool operator==(const A& a, const B& b) {
    // In bounds: each end is its own one-past-the-end.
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

template <typename A, typename B>
requires suVectorDetail::areOperands<A, B> && suVectorDetail::ThreeWay<typename A::value_type>
[[nodiscard]] constexpr auto operator<=>(const A& a, const B& b) {
    // In bounds: each end is its own one-past-the-end.
    SUVECTOR_UNSAFE_BUFFER_BEGIN
    return std::lexicographical_compare_three_way(a.data(), a.data() + a.size(), b.data(),
                                                  b.data() + b.size(),
                                                  suVectorDetail::SynthThreeWay());
    SUVECTOR_UNSAFE_BUFFER_END
}
#else
template <typename A, typename B, typename = suVectorDetail::IfOperands<A, B>,
          typename = decltype(std::declval<suVectorDetail::Element<A>>() ==
                              std::declval<suVectorDetail::Element<A>>())>
[[nodiscard]] bool operator!=(const A& a, const B& b) {
    return !(a == b);
}

template <typename A, typename B, typename = suVectorDetail::IfOperands<A, B>,
          typename = decltype(std::declval<suVectorDetail::Element<A>>() <
                              std::declval<suVectorDetail::Element<A>>())>
[[nodiscard]] bool operator<(const A& a, const B& b) {
    // In bounds: each end is its own one-past-the-end.
    SUVECTOR_UNSAFE_BUFFER_BEGIN
    return std::lexicographical_compare(a.data(), a.data() + a.size(), b.data(),
                                        b.data() + b.size());
    SUVECTOR_UNSAFE_BUFFER_END
}
template <typename A, typename B, typename = suVectorDetail::IfOperands<A, B>,
          typename = decltype(std::declval<suVectorDetail::Element<A>>() <
                              std::declval<suVectorDetail::Element<A>>())>
[[nodiscard]] bool operator>(const A& a, const B& b) {
    return b < a;
}
template <typename A, typename B, typename = suVectorDetail::IfOperands<A, B>,
          typename = decltype(std::declval<suVectorDetail::Element<A>>() <
                              std::declval<suVectorDetail::Element<A>>())>
[[nodiscard]] bool operator<=(const A& a, const B& b) {
    return !(b < a);
}
template <typename A, typename B, typename = suVectorDetail::IfOperands<A, B>,
          typename = decltype(std::declval<suVectorDetail::Element<A>>() <
                              std::declval<suVectorDetail::Element<A>>())>
[[nodiscard]] bool operator>=(const A& a, const B& b) {
    return !(a < b);
}
#endif

// The views, which the vector's first, last, subspan and copy_from return and
// take: this header gives both.
#include "suSpan.h"  // IWYU pragma: export
