// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The bottom layer of the checked vector and its views: the one refusal, and
// the checks of an index that the vector, the view and the iterator all
// make. Included by suVectorIterator.h; include suVector.h, which gives
// everything.
#pragma once

#include <cstddef>      // std::size_t, std::ptrdiff_t
#include <cstdint>      // the record's fixed-width fields, the type classes' width
#include <iosfwd>       // std::basic_ostream, for the record's one line
#include <iterator>     // std::next, along the line's words
#include <limits>       // std::numeric_limits, for the widest step
#include <new>          // std::bad_array_new_length
#include <type_traits>  // the index type's traits
#include <utility>      // std::declval, for the widened type

#include "suVectorMacros.h"

#if defined(SUVECTOR_NO_EXCEPTIONS) && !defined(__GNUC__)
#include <cstdlib>  // std::abort, the end of a refusal without exceptions
#endif
#if defined(SUVECTOR_NO_EXCEPTIONS) && !defined(SUVECTOR_NO_REFUSAL_MESSAGE)
#include <cstdio>  // std::fputc, the line on standard error before the trap
#endif

// What the calling thread's last refusal refused, and where: the thrown
// double carries nothing, so that every catch (double) keeps working, and
// this record sits beside it for a handler or a debugger to read. Written
// only on a refusal's cold path. The same in both modes: files built with
// and without exceptions share it.
struct suRefusal {
    enum class Kind : unsigned char {
        none,     // no refusal yet on this thread
        element,  // an index, or an iterator's read of its end
        step,     // an iterator's step out of [begin, end]
        part,     // first, last or subspan: a length or an offset past the end
        copy,     // copy_from, or a grid's vector, of another length
        row,      // a grid's row(r)
        column,   // a grid's column(c)
        block,    // a grid's block(r0, c0, nr, nc)
    };
    // The grid's axis that refused: for an element of a grid, a row,
    // a column or a block; none for the rest.
    enum class Axis : unsigned char { none, rows, columns };

    Kind kind = Kind::none;
    Axis axis = Axis::none;
    // The value refused, as passed, at its full width: its sign, and its
    // magnitude's low and high 64 bits (the high ones only for the 128-bit
    // integers).
    bool negative = false;
    std::uint64_t magnitude = 0;
    std::uint64_t magnitudeHigh = 0;
    // What it was checked against: the count of elements, rows or columns;
    // for a part, the most it could be; for a copy, the destination's
    // length.
    std::int64_t bound = 0;
    // For a step, the iterator's place before it, 0..bound (bound the end).
    std::int64_t position = 0;
    // The first element of the refusing vector, view or grid: its data(),
    // which a debugger can compare with each candidate's.
    const void* address = nullptr;

    // The record as one line, with no newline, a character at a time to
    // `put`: so that neither the stream nor the line before a trap needs a
    // buffer.
    template <typename Put>
    void write(Put put) const;

    // The one line, e.g. "index 4 outside 0..2 of 3 elements at 0x1234".
    // A template, so that the header needs only <iosfwd>: the stream's
    // members are looked up where it is used, with <ostream> included.
    template <typename Traits>
    friend std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& out,
                                                        const suRefusal& refusal) {
        refusal.write([&out](char c) { out.put(c); });
        return out;
    }
};

namespace suRefusalDetail {
// Constant-initialised and trivially destroyed: no thread pays for it until
// it refuses, and no guard is needed where thread_local is emulated.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): each refusal writes it
inline thread_local suRefusal last;

// The line's pieces, each character handed to `put`.
template <typename Put>
struct Writer {
    Put put;
    void text(const char* s) const {
        for (; *s != '\0'; s = std::next(s)) {
            put(*s);
        }
    }
    // high:low, a magnitude of up to 128 bits, in decimal: the digits above
    // the last first, by division from the top 32 bits down.
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the halves, high first
    void number(std::uint64_t high, std::uint64_t low) const {
        constexpr std::uint64_t half = 0xFFFFFFFFU;
        std::uint64_t rest = high >> 32U;
        const std::uint64_t q3 = rest / 10;
        rest = ((rest % 10) << 32U) | (high & half);
        const std::uint64_t q2 = rest / 10;
        rest = ((rest % 10) << 32U) | (low >> 32U);
        const std::uint64_t q1 = rest / 10;
        rest = ((rest % 10) << 32U) | (low & half);
        const std::uint64_t q0 = rest / 10;
        const std::uint64_t highAbove = (q3 << 32U) | q2;
        const std::uint64_t lowAbove = (q1 << 32U) | q0;
        if (highAbove != 0 || lowAbove != 0) {
            number(highAbove, lowAbove);
        }
        put(static_cast<char>('0' + (rest % 10)));
    }
    void value(const suRefusal& r) const {
        if (r.negative) {
            put('-');
        }
        number(r.magnitudeHigh, r.magnitude);
    }
    void signedNumber(std::int64_t value) const {
        if (value < 0) {
            put('-');
        }
        number(0, value < 0 ? 0 - static_cast<std::uint64_t>(value)
                            : static_cast<std::uint64_t>(value));
    }
    void address(const void* at) const {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the address as a number
        const auto bits = reinterpret_cast<std::uintptr_t>(at);
        text("0x");
        bool leading = true;
        for (int shift = (8 * static_cast<int>(sizeof bits)) - 4; shift >= 0; shift -= 4) {
            const auto digit = static_cast<unsigned>((bits >> static_cast<unsigned>(shift)) & 15U);
            if (digit != 0 || !leading || shift == 0) {
                leading = false;
                put(static_cast<char>(digit < 10 ? '0' + digit : 'a' + (digit - 10)));
            }
        }
    }
};
}  // namespace suRefusalDetail

// The calling thread's last refusal; kind none before its first.
inline const suRefusal& suLastRefusal() noexcept { return suRefusalDetail::last; }

template <typename Put>
void suRefusal::write(Put put) const {
    const suRefusalDetail::Writer<Put> w{put};
    const char* const axisName = axis == Axis::columns ? "column " : "row ";
    const char* const counted = axis == Axis::columns ? " columns" : " rows";
    switch (kind) {
        case Kind::none:
            w.text("no refusal");
            return;
        case Kind::step:
            w.text("step ");
            w.value(*this);
            w.text(" from ");
            w.signedNumber(position);
            w.text(" outside 0..");
            w.signedNumber(bound);
            w.text(" of ");
            w.signedNumber(bound);
            w.text(" elements");
            break;
        case Kind::copy:
            w.text("copy of ");
            w.value(*this);
            w.text(" elements into ");
            w.signedNumber(bound);
            break;
        default: {
            // A value outside 0..most: an index below its count, a part up to
            // its most.
            const bool inclusive = kind == Kind::part || kind == Kind::block;
            if (kind == Kind::part) {
                w.text("length or offset ");
            } else if (kind == Kind::block) {
                w.text("block's ");
                w.text(axisName);
            } else if (kind == Kind::element && axis != Axis::none) {
                w.text(axisName);
                w.text("index ");
            } else {
                w.text(kind == Kind::element ? "index " : axisName);
            }
            w.value(*this);
            const char* const counts = axis == Axis::none ? " elements" : counted;
            if (inclusive) {
                w.text(" outside 0..");
                w.signedNumber(bound);
            } else if (bound == 0) {
                w.text(" outside no");
                w.text(counts);
            } else {
                w.text(" outside 0..");
                w.signedNumber(bound - 1);
                w.text(" of ");
                w.signedNumber(bound);
                w.text(counts);
            }
            break;
        }
    }
    w.text(" at ");
    w.address(address);
}

SUVECTOR_BEGIN_NAMESPACE
template <typename T>
class suVector;
template <typename T>
class suSpan;

namespace suVectorDetail {
#ifdef SUVECTOR_NO_EXCEPTIONS
// The end without exceptions: the line on standard error, unless
// SUVECTOR_NO_REFUSAL_MESSAGE is defined, then the trap.
[[noreturn]] inline void trapAfter(const char* what, const suRefusal* refusal) {
#ifndef SUVECTOR_NO_REFUSAL_MESSAGE
    // As the standard library's assertions do: what failed, then the end.
    auto put = [](char c) { static_cast<void>(std::fputc(c, stderr)); };
    suRefusalDetail::Writer<decltype(put)>{put}.text(what);
    if (refusal != nullptr) {
        refusal->write(put);
    }
    static_cast<void>(std::fputc('\n', stderr));
#else
    static_cast<void>(what);
    static_cast<void>(refusal);
#endif
#if defined(__has_builtin) && defined(__clang__)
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
#endif

// Every refusal in the headers ends here: the one place the double 12.5 is
// thrown, after the caller has written the record. Built without
// exceptions, the record's line goes to standard error and the program ends
// at once with a trap (__builtin_verbose_trap where the compiler has it,
// which names the reason in a debugger), as hardened standard libraries do,
// with nothing of the program run after it, neither handlers nor atexit
// functions that could touch the state the refused access found. Either way
// it is no constant expression, so a refusal while compiling is a compile
// error. In line in the recording functions below, so that a refusal
// unwinds one frame more than at()'s throw, no further.
[[noreturn]] SUVECTOR_INLINE inline void refuse() {
#ifndef SUVECTOR_NO_EXCEPTIONS
    throw 12.5;
#else
    trapAfter("suVector: refused ", &suLastRefusal());
#endif
}

// A length that can't be had: std::bad_array_new_length, a std::bad_alloc,
// as new[] throws; without exceptions, the same end as a refusal.
[[noreturn]] inline void refuseLength() {
#ifndef SUVECTOR_NO_EXCEPTIONS
    throw std::bad_array_new_length();
#else
    trapAfter("suVector: a length that can't be had", nullptr);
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
SUVECTOR_INLINE constexpr auto integerOf(I value) noexcept {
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
SUVECTOR_INLINE constexpr auto widened(I value) noexcept {
    using Unsigned = UnsignedOf<I>;
    using Wide =
        std::conditional_t<(sizeof(Unsigned) > sizeof(std::size_t)), Unsigned, std::size_t>;
    return static_cast<Wide>(integerOf(value));
}

// The type widened() makes of an index type's value.
template <typename I>
using Widened = decltype(widened(std::declval<I>()));

// The value of an index type as the record's sign and magnitude.
template <typename I>
void record(suRefusal& r, I value) noexcept {
    using Unsigned = UnsignedOf<I>;
    // Promoted, a char's value is an int's, whatever char's signedness.
    const auto n = +integerOf(value);
    r.negative = isNegative(value);
    // -(n + 1) can't overflow, not even for the most negative value.
    const Unsigned magnitude = r.negative
                                   ? static_cast<Unsigned>(static_cast<Unsigned>(-(n + 1)) + 1U)
                                   : static_cast<Unsigned>(n);
    r.magnitude = static_cast<std::uint64_t>(magnitude);
    if constexpr (sizeof(Unsigned) > sizeof(std::uint64_t)) {
        r.magnitudeHigh = static_cast<std::uint64_t>(magnitude >> 64U);
    } else {
        r.magnitudeHigh = 0;
    }
}

// The refusal of one value of type I against its bound: the record
// written, then the refusal. Out of line and cold, so that a check in a hot
// loop costs its compare and a call of a few moves, and each site passes its
// own values, which keeps the sites of one function apart for the debugger.
// The value comes as the check compared it, widened, and is narrowed back to
// I here: passed as I, it is a second value the loop keeps, and Clang can no
// longer check a read-only loop's last index once before it. With
// refuseStep, the functions a debugger can stop at (break
// suVectorDetail::refuseValue), with or without exceptions.
template <typename I>
[[noreturn]] SUVECTOR_COLD void refuseValue(suRefusal::Kind kind, suRefusal::Axis axis,
                                            Widened<I> value, std::ptrdiff_t bound,
                                            const void* at) {
    suRefusal& r = suRefusalDetail::last;
    r.kind = kind;
    r.axis = axis;
    record(r, static_cast<IntegerOf<I>>(value));
    r.bound = bound;
    r.position = 0;
    r.address = at;
    refuse();
}

// An element, or an iterator's read of its end.
template <typename I>
[[noreturn]] SUVECTOR_INLINE inline void refuseElement(I index, std::ptrdiff_t count,
                                                       const void* at) {
    refuseValue<I>(suRefusal::Kind::element, suRefusal::Axis::none, widened(index), count, at);
}

// A copy of `length` elements into `count`.
[[noreturn]] SUVECTOR_INLINE inline void refuseCopy(int length, int count, const void* at) {
    refuseValue<int>(suRefusal::Kind::copy, suRefusal::Axis::none, widened(length), count, at);
}

// A step of an iterator at `position` of `count`; `backward` for a step
// taken back (-=, --), so that the record shows the step as it moves.
template <typename I>
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the iterators' own fields
[[noreturn]] SUVECTOR_COLD void refuseStep(I step, bool backward, std::ptrdiff_t position,
                                           std::ptrdiff_t count, const void* at) {
    suRefusal& r = suRefusalDetail::last;
    r.kind = suRefusal::Kind::step;
    r.axis = suRefusal::Axis::none;
    record(r, step);
    if (backward && (r.magnitude != 0 || r.magnitudeHigh != 0)) {
        r.negative = !r.negative;
    }
    r.bound = count;
    r.position = position;
    r.address = at;
    refuse();
}

// Whether `index` names one of `count` elements.
template <typename Index>
SUVECTOR_INLINE constexpr bool isInside(Index index, int count) noexcept {
    return widened(index) < static_cast<std::size_t>(count);
}

// Whether `n` lies between 0 and `most`, both included: a length to take of
// `most` elements, or a place among them.
template <typename Count>
constexpr bool isWithin(Count n, int most) noexcept {
    return widened(n) <= static_cast<std::size_t>(most);
}

// n as an int, when it lies between 0 and `most`; otherwise the refusal of
// a part of the elements at `at` (or of the grid's block, on one axis).
template <typename Count>
constexpr int within(Count n, int most, const void* at,
                     suRefusal::Kind kind = suRefusal::Kind::part,
                     suRefusal::Axis axis = suRefusal::Axis::none) {
    if (!isWithin(n, most)) {
        refuseValue<Count>(kind, axis, widened(n), most, at);
    }
    return static_cast<int>(integerOf(n));
}

// A step of any index type as a std::ptrdiff_t, or the refusal where it
// doesn't fit one: no vector has room for such a step, and cut to fit, it
// would land inside. Free for the types that always fit. The iterator's
// `first`, `count` and `left` are for the record.
template <typename Step>
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the iterators' own fields
constexpr std::ptrdiff_t differenceOf(Step step, const void* first, std::ptrdiff_t count,
                                      std::ptrdiff_t left, bool backward = false) {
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
            refuseStep(n, backward, count - left, count, first);
        }
        return static_cast<std::ptrdiff_t>(n);
    }
}

// An array's first element, said to be aligned for T, which every T* is, so
// that saying so costs no instruction. It is also a use of the pointer before
// a check that follows: without one, Clang moves the read below the check,
// and Clang 22 -O3 then loads the pointer again at every element of a loop.
template <typename T>
SUVECTOR_INLINE constexpr T* alignedFirst(T* first) noexcept {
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
SUVECTOR_INLINE [[nodiscard]] constexpr T* elementAt(T* first, int count, Index index) {
    T* const start = alignedFirst(first);
    if (!isInside(index, count)) {
        refuseValue<Index>(suRefusal::Kind::element, suRefusal::Axis::none, widened(index), count,
                           start);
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
