// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The bottom layer of the checked vector and its views: the one refusal, and
// the checks of an index that the vector, the view and the iterator all
// make. Included by suVectorIterator.h; include suVector.h, which gives
// everything.
#pragma once

#include <cstddef>      // std::size_t, std::ptrdiff_t
#include <cstdint>      // std::uint8_t, the type classes' width
#include <limits>       // std::numeric_limits, for the widest step
#include <new>          // std::bad_array_new_length
#include <type_traits>  // the index type's traits

#include "suVectorMacros.h"

#if defined(SUVECTOR_NO_EXCEPTIONS) && !defined(__GNUC__)
#include <cstdlib>  // std::abort, the end of a refusal without exceptions
#endif

SUVECTOR_BEGIN_NAMESPACE
template <typename T>
class suVector;
template <typename T>
class suSpan;

namespace suVectorDetail {
// Every refusal in the headers: the one place the double 12.5 is thrown.
// Built without exceptions, a refusal ends the program at once with a trap
// (__builtin_verbose_trap where the compiler has it, which names the reason
// in a debugger), as hardened standard libraries do: one instruction in
// line, where the index was refused, with nothing of the program run after
// it, neither handlers nor atexit functions that could touch the state the
// refused access found. Either way it is no constant expression, so a
// refusal while compiling is a compile error.
[[noreturn]] inline void refuse() {
#ifndef SUVECTOR_NO_EXCEPTIONS
    throw 12.5;
#elif defined(__has_builtin) && defined(__clang__)
#if __has_builtin(__builtin_verbose_trap)
    __builtin_verbose_trap("suVector", "an index, length or step outside the elements");
#else
    __builtin_trap();
#endif
#elif defined(__GNUC__)
    __builtin_trap();
#else
    std::abort();
#endif
}

// A length that can't be had: std::bad_array_new_length, a std::bad_alloc,
// as new[] throws; without exceptions, the same end as a refusal.
[[noreturn]] inline void refuseLength() {
#ifndef SUVECTOR_NO_EXCEPTIONS
    throw std::bad_array_new_length();
#else
    refuse();
#endif
}

#ifdef __SIZEOF_INT128__
// Named so, -Wpedantic is quiet about them.
__extension__ using Int128 = __int128;
__extension__ using Uint128 = unsigned __int128;
#endif

// The standard's integer types, bool aside: each made signed is one of the
// five signed ones. A bit-precise _BitInt(N), which one library calls
// integral and another doesn't, stays itself, and is no index on either.
template <typename I, typename = void>
inline constexpr bool isStandardInteger = false;
template <typename I>
inline constexpr bool
    isStandardInteger<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> =
        std::is_same_v<std::make_signed_t<I>, signed char> ||
        std::is_same_v<std::make_signed_t<I>, short> ||
        std::is_same_v<std::make_signed_t<I>, int> || std::is_same_v<std::make_signed_t<I>, long> ||
        std::is_same_v<std::make_signed_t<I>, long long>;

// The types an index, a length, an offset, a count or a step may have, and
// the integer each is taken as: the standard's integer types, bool aside (no
// number); the 128-bit pair wherever the compiler has them, which the
// standard library calls integers in GNU modes only, so that strict
// -std=c++17 gives the same answer; and unscoped enumerations, as their
// underlying type. Nothing else: every other type of the compiler's own is
// refused below.
template <typename I, typename = void>
struct IndexTraits {
    static constexpr bool valid = false;
};
template <typename I>
struct IndexTraits<I, std::enable_if_t<isStandardInteger<I>>> {
    static constexpr bool valid = true;
    using Integer = I;
    using Unsigned = std::make_unsigned_t<I>;
};
#ifdef __SIZEOF_INT128__
template <>
struct IndexTraits<Int128> {
    static constexpr bool valid = true;
    using Integer = Int128;
    using Unsigned = Uint128;
};
template <>
struct IndexTraits<Uint128> {
    static constexpr bool valid = true;
    using Integer = Uint128;
    using Unsigned = Uint128;
};
#endif
// A scoped enumeration converts to nothing, std::byte among them.
template <typename E>
struct IndexTraits<
    E, std::enable_if_t<std::is_enum_v<E> && std::is_convertible_v<E, std::underlying_type_t<E>>>>
    : IndexTraits<std::underlying_type_t<E>> {};

template <typename I>
inline constexpr bool isIndex = IndexTraits<std::remove_cv_t<I>>::valid;
// The integer an index type is taken as, and that integer made unsigned.
template <typename I>
using IntegerOf = typename IndexTraits<I>::Integer;  // NOLINT(readability-redundant-typename)
template <typename I>
using UnsignedOf = typename IndexTraits<I>::Unsigned;  // NOLINT(readability-redundant-typename)

// What reaches an int parameter by a conversion and isn't an index: a type
// that the overloads below refuse with a reason, rather than let the value be
// cut or rounded to an int on its way in. Never an index, so that the two
// sets of overloads never overlap.
template <typename I>
inline constexpr bool isRefused =
    !isIndex<I> && (std::is_convertible_v<const I&, int> || std::is_enum_v<I>);

// Two values of which one is refused, the other an index or refused too.
template <typename A, typename B>
inline constexpr bool refusesEither = (isRefused<A> && (isIndex<B> || isRefused<B>)) ||
                                      (isIndex<A> && isRefused<B>);

// How the compiler classes a type that the standard library may not name:
// real for every floating-point type (_Float16, __float128 in strict modes,
// __bf16), complex for _Complex ones; unknown where it doesn't say.
enum class TypeClass : std::uint8_t { Unknown, Real, Complex };
template <typename I>
constexpr TypeClass typeClassOf() noexcept {
#ifdef __GNUC__
    // The compilers' own numbering, the same on GCC and Clang.
    constexpr int real = 8;
    constexpr int complex = 9;
    constexpr int which = __builtin_classify_type(I());
    if (which == real) {
        return TypeClass::Real;
    }
    if (which == complex) {
        return TypeClass::Complex;
    }
    return TypeClass::Unknown;
#else
    return TypeClass::Unknown;
#endif
}

template <typename>
inline constexpr bool neverAnIndex = false;

// Called by the overloads that refuse a type, so that the reason is given in
// one place. For every type that is no index exactly one assertion fails,
// whatever the type is, so no refusing overload's body is ever compiled into
// a program.
template <typename I>
constexpr void refuseAtCompileTime() {
    using Type = std::remove_cv_t<I>;
    if constexpr (isIndex<Type>) {
        // the other of two values is refused
    } else if constexpr (std::is_same_v<Type, bool>) {
        static_assert(neverAnIndex<I>, "suVector: bool is no index, length, offset, count or step");
    } else if constexpr (std::is_enum_v<Type>) {
        if constexpr (std::is_convertible_v<Type, std::underlying_type_t<Type>>) {
            refuseAtCompileTime<std::underlying_type_t<Type>>();  // an unscoped one over bool
        } else {
            static_assert(neverAnIndex<I>,
                          "suVector: a scoped enumeration (std::byte among them) is no index, "
                          "length, offset, count or step; static_cast it to an integer type");
        }
    } else if constexpr (std::is_class_v<Type> || std::is_union_v<Type>) {
        static_assert(neverAnIndex<I>,
                      "suVector: a class that converts to an integer is no index, length, "
                      "offset, count or step: its conversion would choose the width and cut "
                      "the value; convert it to an integer type first");
    } else if constexpr (std::is_floating_point_v<Type> || typeClassOf<Type>() == TypeClass::Real) {
        static_assert(neverAnIndex<I>,
                      "suVector: a floating-point value is no index, length, offset, count or "
                      "step; round it to an integer type first, the way you mean");
    } else if constexpr (typeClassOf<Type>() == TypeClass::Complex) {
        static_assert(neverAnIndex<I>,
                      "suVector: a complex value is no index, length, offset, count or step; "
                      "take the part you mean as an integer type first");
    } else {
        static_assert(neverAnIndex<I>,
                      "suVector: a type of the compiler's own (_BitInt(N) among them) is no "
                      "index, length, offset, count or step: only the standard integer types "
                      "but bool, the 128-bit integers and unscoped enumerations are; "
                      "static_cast it to one of those first");
    }
}

// A value of an index type as its integer.
template <typename I>
constexpr auto integerOf(I value) noexcept {
    return static_cast<IntegerOf<I>>(value);
}

// Whether a value of an index type is below zero.
template <typename I>
constexpr bool isNegative(I value) noexcept {
    using Integer = IntegerOf<I>;
    if constexpr (static_cast<Integer>(-1) < static_cast<Integer>(0)) {
        return integerOf(value) < 0;
    } else {
        return false;
    }
}

// The one width check: a value of any index type as an unsigned number at
// its full width, or std::size_t's where that is wider. A negative value
// becomes larger than every count, so that one compare covers both ends, and
// no value is cut short before it is checked. For an int it is the
// sign-extended size_t that at() compares.
template <typename I>
constexpr auto widened(I value) noexcept {
    using Unsigned = UnsignedOf<I>;
    using Wide =
        std::conditional_t<(sizeof(Unsigned) > sizeof(std::size_t)), Unsigned, std::size_t>;
    return static_cast<Wide>(integerOf(value));
}

// Whether `index` names one of `count` elements.
template <typename Index>
constexpr bool isInside(Index index, int count) noexcept {
    return widened(index) < static_cast<std::size_t>(count);
}

// Whether `n` lies between 0 and `most`, both included: a length to take of
// `most` elements, or a place among them.
template <typename Count>
constexpr bool isWithin(Count n, int most) noexcept {
    return widened(n) <= static_cast<std::size_t>(most);
}

// n as an int, when it lies between 0 and `most`; otherwise the refusal.
template <typename Count>
constexpr int within(Count n, int most) {
    if (!isWithin(n, most)) {
        refuse();
    }
    return static_cast<int>(integerOf(n));
}

// A step of any index type as a std::ptrdiff_t, or the refusal where it
// doesn't fit one: no vector has room for such a step, and cut to fit, it
// would land inside. Free for the types that always fit.
template <typename Step>
constexpr std::ptrdiff_t differenceOf(Step step) {
    using Integer = IntegerOf<Step>;
    constexpr bool isSigned = static_cast<Integer>(-1) < static_cast<Integer>(0);
    const Integer n = integerOf(step);
    if constexpr (sizeof(Integer) < sizeof(std::ptrdiff_t) ||
                  (isSigned && sizeof(Integer) == sizeof(std::ptrdiff_t))) {
        return static_cast<std::ptrdiff_t>(n);
    } else {
        constexpr std::ptrdiff_t most = std::numeric_limits<std::ptrdiff_t>::max();
        if (isNegative(n) ? widened(-(n + 1)) > static_cast<std::size_t>(most)
                          : widened(n) > static_cast<std::size_t>(most)) {
            refuse();
        }
        return static_cast<std::ptrdiff_t>(n);
    }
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

// The one element check, of the vector's and the view's accessors: the
// element at `index` of `count` from `first`, or the refusal. A single
// unsigned compare covers both ends, since a negative index converts to more
// than any count (and count is never negative): one compare-and-branch for
// any index, where two signed ones would cost a second branch.
//
// The caller reads `first` and `count` before the check, so that a loop
// reaching the vector through a pointer loads both fields once, ahead of the
// loop, as it does for std::vector::at. Read after the check, they can't be
// moved out of the loop (the object isn't known to exist if the first index
// is refused) and are reloaded at every access.
template <typename T, typename Index>
[[nodiscard]] constexpr T* elementAt(T* first, int count, Index index) {
    T* const start = alignedFirst(first);
    if (!isInside(index, count)) {
        refuse();
    }
    // In bounds: the check above accepted index, so it fits a ptrdiff_t.
    SUVECTOR_UNSAFE_BUFFER_BEGIN
    // cppcheck-suppress nullPointerArithmetic ; an accepted index has elements
    return start + static_cast<std::ptrdiff_t>(integerOf(index));
    SUVECTOR_UNSAFE_BUFFER_END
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
SUVECTOR_END_NAMESPACE

#include "suVectorMacrosEnd.h"
