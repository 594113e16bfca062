// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The bottom layer of the checked vector and its views: the one refusal, and
// the checks of an index that the vector, the view and the iterator all
// make. Included by suVectorIterator.h; include suVector.h, which gives
// everything.
#pragma once

#include <cstddef>      // std::size_t, std::ptrdiff_t
#include <type_traits>  // the index type's traits

#include "suVectorMacros.h"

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

#include "suVectorMacrosEnd.h"
