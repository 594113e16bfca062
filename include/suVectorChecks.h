// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The bottom layer of the checked vector and its views: the macros the
// headers share, the one refusal, and the checks of an index that the
// vector, the view and the iterator all make. Included by
// suVectorIterator.h; include suVector.h, which gives everything.
#pragma once

#include <cstddef>      // std::size_t, std::ptrdiff_t
#include <type_traits>  // the index type's traits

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

// Which of the two a type is, for the constraints of the views and the
// comparisons.
template <typename X>
inline constexpr bool isVector = false;
template <typename T>
inline constexpr bool isVector<suVector<T>> = true;
template <typename X>
inline constexpr bool isSpan = false;
template <typename T>
inline constexpr bool isSpan<suSpan<T>> = true;
}  // namespace suVectorDetail
