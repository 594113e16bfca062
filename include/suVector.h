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
// [begin(), end()], and end() can't be read through. They are random-access
// and not contiguous, so that every algorithm steps them, and checks each
// step, on every standard library. Under C++20 the std::ranges algorithms
// take a vector, a std::span<T> is had by naming it, and a vector can be
// made and used in a constant expression.
//
// first(n), last(n) and subspan() give checked views of part of a vector,
// suSpan (suSpan.h, which this header includes).
#pragma once

// The release this header belongs to, for code that must test it with #if.
// NOLINTBEGIN(*-macro-usage,*-macro-to-enum)
#define SUVECTOR_VERSION_MAJOR 4
#define SUVECTOR_VERSION_MINOR 0
#define SUVECTOR_VERSION_PATCH 0
// NOLINTEND(*-macro-usage,*-macro-to-enum)

#include <cstddef>           // std::size_t, std::ptrdiff_t
#include <initializer_list>  // a vector from a list of values
#include <iterator>          // iterator tags, std::reverse_iterator, std::distance, moves
#include <limits>            // std::numeric_limits, for the largest length
#include <new>               // std::bad_array_new_length
#include <type_traits>       // the element type's traits
#include <utility>           // std::declval, std::swap

// The views, which the vector's first, last, subspan and copy_from return and
// take, and the iterators: this header gives everything.
#include "suSpan.h"  // IWYU pragma: export
#include "suVectorMacros.h"

SUVECTOR_BEGIN_NAMESPACE
namespace suVectorDetail {
// A length of any integer type as the int a vector keeps. One that is
// negative or doesn't fit throws std::bad_array_new_length, a
// std::bad_alloc, as new[] does for a length it can't make.
template <typename Length>
constexpr int lengthOf(Length length) {
    if (!isWithin(length, std::numeric_limits<int>::max())) {
        refuseLength();
    }
    return static_cast<int>(integerOf(length));
}

template <typename It, typename = void>
inline constexpr bool isForwardIterator = false;
template <typename It>
inline constexpr bool
    isForwardIterator<It, std::void_t<typename std::iterator_traits<It>::iterator_category>> =
        std::is_base_of_v<std::forward_iterator_tag,
                          // NOLINTNEXTLINE(readability-redundant-typename): C++17 needs it
                          typename std::iterator_traits<It>::iterator_category>;

// Whether a vector of T copies, as far as can be known where the vector is
// first named: where T is complete, when T's elements can be made and
// assigned; where it isn't yet (struct Node { suVector<Node> kids; }), yes,
// as for std::vector, since T's own copies are then worked out from the
// vector's. A copy of such a vector checks T when it is compiled.
template <typename T, typename = void>
inline constexpr bool copiesElements = true;
template <typename T>
inline constexpr bool copiesElements<T, std::void_t<decltype(sizeof(T))>> =
    std::is_default_constructible_v<T>&& std::is_copy_assignable_v<T>;

// The parameter type of a special member that the element type switches
// off: nothing converts to it, so the member can never be chosen.
template <int Which>
class Unusable {
public:
    Unusable() = delete;
};
}  // namespace suVectorDetail

// Its copy constructor and copy assignment take a parameter type that the
// element type chooses, which clang-tidy doesn't see as copy members. T may
// be incomplete where the vector is named: what each member needs of T is
// asked where that member is compiled.
template <typename T>
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions,hicpp-special-member-functions)
class suVector : suVectorDetail::Compared<T> {
    static_assert(!std::is_const_v<T> && !std::is_volatile_v<T> && !std::is_reference_v<T>,
                  "suVector<T> holds elements of a plain object type, not const, volatile or a "
                  "reference: a const suVector<T> gives const elements, and suSpan<T> shows "
                  "elements that live elsewhere");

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
    // Copies exist where the elements can be copied (a new element and copy
    // assignment of T, which a copy uses), and no further: the member that T
    // switches off takes a type nothing converts to, so
    // std::is_copy_constructible and the rest tell the truth, and a
    // std::vector of vectors of move-only elements grows by moving them.
    static constexpr bool copyable = suVectorDetail::copiesElements<T>;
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

    // A length of any other integer type or unscoped enumeration is taken at
    // its full width: one that is negative or doesn't fit an int throws
    // std::bad_array_new_length. bool, floating point and classes that
    // convert to an integer don't compile, with the reason.
    template <typename Length, typename = std::enable_if_t<suVectorDetail::isIndex<Length>>>
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init,hicpp-member-init): it delegates
    SUVECTOR_CONSTEXPR explicit suVector(Length length)
        : suVector(suVectorDetail::lengthOf(length)) {}
    template <typename Length, typename = std::enable_if_t<suVectorDetail::isRefused<Length>>,
              typename = void>
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init,hicpp-member-init): never compiles
    explicit suVector(const Length& /*refused*/) : suVector(0) {
        suVectorDetail::refuseAtCompileTime<Length>();
    }

    // `length` copies of `value`, the length checked as above: suVector<int>
    // v(3, 7) is three 7s, where suVector<int>{3, 7} is the two listed. If a
    // copy throws, the array is freed and the exception goes on. It exists
    // where the elements can be copied.
    template <typename Length, typename U = T,
              typename =
                  std::enable_if_t<suVectorDetail::isIndex<Length> && std::is_copy_assignable_v<U>>>
    SUVECTOR_CONSTEXPR suVector(Length length, const T& value)
        : count(suVectorDetail::lengthOf(length)), elements(allocateFilled(count, value)) {}
    template <typename Length, typename = std::enable_if_t<suVectorDetail::isRefused<Length>>,
              typename = void>
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init,hicpp-member-init): never compiles
    suVector(const Length& /*refused*/, const T& value) : suVector(0, value) {
        suVectorDetail::refuseAtCompileTime<Length>();
    }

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
        : count(other.count), elements(allocateCopy(other.elements, other.count)) {
        static_assert(std::is_copy_assignable_v<T>,
                      "suVector<T> copies need a copy-assignable T: each element of the copy "
                      "is assigned from the source's");
    }
    suVector(NoCopyParameter<1>) = delete;

    // Takes the source's array in constant time, touching no element, for
    // any element type. The source is left empty, as a default vector: it
    // refuses every index and can be given a new value.
    SUVECTOR_CONSTEXPR suVector(suVector&& other) noexcept
        : count(std::exchange(other.count, 0)), elements(std::exchange(other.elements, nullptr)) {}

    // Makes this vector a copy of `other`, its length included, as
    // std::vector's assignment does. Everything is read from `other` before
    // anything of this vector is released or overwritten: `other` may belong
    // to one of its elements (a tree's node assigned one of its children's
    // vectors), and go with it. Between equal lengths the elements end in
    // the array this vector has; others than trivially copyable ones are
    // copied aside first, then moved in (a copy that throws changes
    // nothing). Between other lengths a new array is filled before the old
    // one is released, so a copy that throws leaves this vector as it was.
    // Assigning a vector to itself does nothing.
    SUVECTOR_CONSTEXPR suVector& operator=(CopyParameter<2> other) {
        if (&other == this) {
            return *this;
        }
        if constexpr (std::is_trivially_copyable_v<T>) {
            // Assigning such elements runs no code, so can't release other.
            if (other.count == count) {
                suVectorDetail::copyN(other.elements, count, elements);
                return *this;
            }
        }
        suVector copy(other);
        takeElements(copy);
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
    // double 12.5 and reads or writes nothing. An index of any integer type,
    // or unscoped enumeration, is checked as the caller passed it, never
    // first cut to an int. bool, floating point and classes that convert to
    // an integer don't compile, with the reason.
    SUVECTOR_INLINE SUVECTOR_CONSTEXPR T& operator[](int index) { return *checked(index); }
    SUVECTOR_INLINE SUVECTOR_CONSTEXPR const T& operator[](int index) const {
        return *checked(index);
    }
    template <typename Index, typename = std::enable_if_t<suVectorDetail::isIndex<Index>>>
    SUVECTOR_INLINE SUVECTOR_CONSTEXPR T& operator[](Index index) {
        return *checked(index);
    }
    template <typename Index, typename = std::enable_if_t<suVectorDetail::isIndex<Index>>>
    SUVECTOR_INLINE SUVECTOR_CONSTEXPR const T& operator[](Index index) const {
        return *checked(index);
    }
    template <typename Index, typename = std::enable_if_t<suVectorDetail::isRefused<Index>>,
              typename = void>
    T& operator[](const Index& /*refused*/) {
        suVectorDetail::refuseAtCompileTime<Index>();
        return *elements;
    }
    template <typename Index, typename = std::enable_if_t<suVectorDetail::isRefused<Index>>,
              typename = void>
    const T& operator[](const Index& /*refused*/) const {
        suVectorDetail::refuseAtCompileTime<Index>();
        return *elements;
    }

    // The first and the last element; an empty vector has neither, and
    // throws the double 12.5, as v[0] does.
    [[nodiscard]] SUVECTOR_CONSTEXPR T& front() { return *checked(0); }
    [[nodiscard]] SUVECTOR_CONSTEXPR const T& front() const { return *checked(0); }
    [[nodiscard]] SUVECTOR_CONSTEXPR T& back() { return *checked(count - 1); }
    [[nodiscard]] SUVECTOR_CONSTEXPR const T& back() const { return *checked(count - 1); }

    SUVECTOR_INLINE [[nodiscard]] constexpr int size() const noexcept { return count; }
    [[nodiscard]] constexpr bool empty() const noexcept { return count == 0; }

    // The first element's address, unchecked, for code that needs a raw
    // pointer. It is a way past the checks, as is a std::span of the vector:
    // what they reach is not checked.
    SUVECTOR_INLINE [[nodiscard]] constexpr T* data() noexcept { return elements; }
    SUVECTOR_INLINE [[nodiscard]] constexpr const T* data() const noexcept { return elements; }

#ifdef __cpp_lib_span
    // All of the vector as a std::span, where one is asked for by name:
    // std::span<const float> s = v, or a call of f(std::span<const float>).
    // std::span(v) deduces nothing, as the iterators aren't contiguous. A
    // span of a temporary vector kept past its statement is warned of.
    // cppcheck-suppress noExplicitConstructor ; taken wherever a span is
    constexpr operator std::span<T>() noexcept SUVECTOR_LIFETIMEBOUND {
        // In bounds: the vector's own array and length.
        SUVECTOR_UNSAFE_BUFFER_BEGIN
        return {elements, static_cast<std::size_t>(count)};
        SUVECTOR_UNSAFE_BUFFER_END
    }
    // cppcheck-suppress noExplicitConstructor ; taken wherever a span is
    constexpr operator std::span<const T>() const noexcept SUVECTOR_LIFETIMEBOUND {
        // In bounds: the vector's own array and length.
        SUVECTOR_UNSAFE_BUFFER_BEGIN
        return {elements, static_cast<std::size_t>(count)};
        SUVECTOR_UNSAFE_BUFFER_END
    }
#endif

    // In index order; a const vector gives const elements.
    SUVECTOR_INLINE [[nodiscard]] constexpr iterator begin() noexcept {
        return {elements, count, 0};
    }
    SUVECTOR_INLINE [[nodiscard]] constexpr iterator end() noexcept {
        return {elements, count, count};
    }
    SUVECTOR_INLINE [[nodiscard]] constexpr const_iterator begin() const noexcept {
        return {elements, count, 0};
    }
    SUVECTOR_INLINE [[nodiscard]] constexpr const_iterator end() const noexcept {
        return {elements, count, count};
    }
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
    SUVECTOR_CONSTEXPR void fill(const T& value) {
        suVectorDetail::fillN(elements, static_cast<std::size_t>(count), value);
    }

    // Every element of `source`, a vector or a view of the same length,
    // copied into this vector, with the lengths compared once rather than an
    // iterator checked per element: for numbers it is the one memmove that
    // std::copy between std::vectors is. Lengths that differ throw the
    // double 12.5 and write nothing. w.copy_from(v.subspan(2, 4)) copies
    // part of v into a w of four.
    SUVECTOR_CONSTEXPR void copy_from(suSpan<const T> source) {
        if (source.size() != count) {
            suVectorDetail::refuseCopy(source.size(), count, elements);
        }
        // A view as long as this vector is all of it or lies apart from it,
        // so there is no overlap to order the copy for, nor a need to
        // copy onto its own source. Empty, there is nothing to copy, and the
        // two ends may not be compared while compiling: each may be the end
        // of an array of none.
        if (count == 0 || source.data() == elements) {
            return;
        }
        if constexpr (std::is_trivially_copyable_v<T>) {
            suVectorDetail::copyN(source.data(), count, elements);
        } else {
            // Read whole first, as assignment reads its source: the view's
            // elements may belong to one of this vector's.
            suVector copy(source.begin(), source.end());
            takeElements(copy);
        }
    }

    // Views of part of the vector: its first n elements, its last n, and the
    // n (or all the rest) from `offset` on, checked as suSpan's own are. Any
    // part outside the vector throws the double 12.5; n and offset may be of
    // any integer type.
    template <typename Count, typename = std::enable_if_t<suVectorDetail::isIndex<Count>>>
    [[nodiscard]] constexpr suSpan<T> first(Count n) SUVECTOR_LIFETIMEBOUND {
        return suSpan<T>(*this).first(n);
    }
    template <typename Count, typename = std::enable_if_t<suVectorDetail::isIndex<Count>>>
    [[nodiscard]] constexpr suSpan<const T> first(Count n) const SUVECTOR_LIFETIMEBOUND {
        return suSpan<const T>(*this).first(n);
    }
    template <typename Count, typename = std::enable_if_t<suVectorDetail::isIndex<Count>>>
    [[nodiscard]] constexpr suSpan<T> last(Count n) SUVECTOR_LIFETIMEBOUND {
        return suSpan<T>(*this).last(n);
    }
    template <typename Count, typename = std::enable_if_t<suVectorDetail::isIndex<Count>>>
    [[nodiscard]] constexpr suSpan<const T> last(Count n) const SUVECTOR_LIFETIMEBOUND {
        return suSpan<const T>(*this).last(n);
    }
    template <typename Offset, typename = std::enable_if_t<suVectorDetail::isIndex<Offset>>>
    [[nodiscard]] constexpr suSpan<T> subspan(Offset offset) SUVECTOR_LIFETIMEBOUND {
        return suSpan<T>(*this).subspan(offset);
    }
    template <typename Offset, typename = std::enable_if_t<suVectorDetail::isIndex<Offset>>>
    [[nodiscard]] constexpr suSpan<const T> subspan(Offset offset) const SUVECTOR_LIFETIMEBOUND {
        return suSpan<const T>(*this).subspan(offset);
    }
    template <typename Offset, typename Count,
              typename = std::enable_if_t<suVectorDetail::isIndex<Offset> &&
                                          suVectorDetail::isIndex<Count>>>
    [[nodiscard]] constexpr suSpan<T> subspan(Offset offset, Count n) SUVECTOR_LIFETIMEBOUND {
        return suSpan<T>(*this).subspan(offset, n);
    }
    template <typename Offset, typename Count,
              typename = std::enable_if_t<suVectorDetail::isIndex<Offset> &&
                                          suVectorDetail::isIndex<Count>>>
    [[nodiscard]] constexpr suSpan<const T> subspan(Offset offset,
                                                    Count n) const SUVECTOR_LIFETIMEBOUND {
        return suSpan<const T>(*this).subspan(offset, n);
    }
    // The types an index refuses don't compile here either: the view's
    // overloads give the reason.
    template <typename Count, typename = std::enable_if_t<suVectorDetail::isRefused<Count>>,
              typename = void>
    suSpan<const T> first(const Count& n) const {
        return suSpan<const T>(*this).first(n);
    }
    template <typename Count, typename = std::enable_if_t<suVectorDetail::isRefused<Count>>,
              typename = void>
    suSpan<const T> last(const Count& n) const {
        return suSpan<const T>(*this).last(n);
    }
    template <typename Offset, typename = std::enable_if_t<suVectorDetail::isRefused<Offset>>,
              typename = void>
    suSpan<const T> subspan(const Offset& offset) const {
        return suSpan<const T>(*this).subspan(offset);
    }
    template <typename Offset, typename Count,
              typename = std::enable_if_t<suVectorDetail::refusesEither<Offset, Count>>,
              typename = void>
    suSpan<const T> subspan(const Offset& offset, const Count& n) const {
        return suSpan<const T>(*this).subspan(offset, n);
    }

private:
    // `copy`, made from a source that is no longer read, as this vector's
    // value: moved (copied, where T has no move) into the array this vector
    // has where the lengths agree, so that iterators and views stay valid,
    // and otherwise exchanged, the old array released with `copy`.
    SUVECTOR_CONSTEXPR void takeElements(suVector& copy) {
        if (copy.count != count) {
            swap(copy);
        } else if constexpr (std::is_move_assignable_v<T>) {
            suVectorDetail::copyN(std::make_move_iterator(copy.elements), count, elements);
        } else {
            suVectorDetail::copyN(copy.elements, count, elements);
        }
    }

    // Every array is made from here, so this is where T must have a default
    // constructor. new[] would throw for these lengths too, but an optimiser
    // may drop an allocation that is never read, and the failure with it
    // (Clang 14 -O2 does), leaving a vector that should not exist.
    static constexpr std::size_t checkedLength(int length) {
        static_assert(std::is_default_constructible_v<T>,
                      "suVector<T> needs a default-constructible T to make elements: every "
                      "element starts as T()");
        // No object may be larger than PTRDIFF_MAX bytes; said here, GCC
        // also knows that no array it sees made is.
        constexpr std::size_t most =
            static_cast<std::size_t>(std::numeric_limits<std::ptrdiff_t>::max()) / sizeof(T);
        if (length < 0 || static_cast<std::size_t>(length) > most) {
            suVectorDetail::refuseLength();
        }
        return static_cast<std::size_t>(length);
    }

    // A new array of `length` elements assigned in turn from `source`: copies,
    // or through move iterators the moved values. If one throws, every element
    // made is destroyed with the array, and the exception goes on.
    template <typename Source>
    static SUVECTOR_CONSTEXPR T* allocateCopy(Source source, int length) {
        T* const array = new T[checkedLength(length)];
#ifndef SUVECTOR_NO_EXCEPTIONS
        try {
            suVectorDetail::copyN(source, length, array);
        } catch (...) {
            delete[] array;
            throw;
        }
#else
        suVectorDetail::copyN(source, length, array);                           // nothing can throw
#endif
        return array;
    }

    static SUVECTOR_CONSTEXPR T* allocateFilled(int length, const T& value) {
        T* const array = new T[checkedLength(length)];
#ifndef SUVECTOR_NO_EXCEPTIONS
        try {
            suVectorDetail::fillN(array, static_cast<std::size_t>(length), value);
        } catch (...) {
            delete[] array;
            throw;
        }
#else
        suVectorDetail::fillN(array, static_cast<std::size_t>(length), value);  // nothing can throw
#endif
        return array;
    }

    static SUVECTOR_CONSTEXPR T* allocateZeroed(int length) {
        const std::size_t n = checkedLength(length);
        if constexpr (std::is_scalar_v<T>) {
            // GCC 12 -O2 keeps new T[n]() as a store per element when it sits
            // in a loop, several times slower than the memset it makes of a
            // fill. The zero copied from is one scalar, never a large T.
            T* const array = new T[n];
            suVectorDetail::fillN(array, n, T());
            return array;
        } else {
            // No temporary and no assignment: any default-constructible T.
            return new T[n]();
        }
    }

    // The one element check, the view's too.
    template <typename Index>
    SUVECTOR_INLINE [[nodiscard]] SUVECTOR_CONSTEXPR T* checked(Index index) const {
        return suVectorDetail::elementAt(elements, count, index);
    }

    // A default or moved-from vector has no array: 0 and null.
    int count = 0;
    T* elements = nullptr;
};

// suVector v(list.begin(), list.end()) takes the iterators' value type.
template <typename ForwardIt,
          typename = std::enable_if_t<suVectorDetail::isForwardIterator<ForwardIt>>>
suVector(ForwardIt, ForwardIt) -> suVector<typename std::iterator_traits<ForwardIt>::value_type>;

SUVECTOR_END_NAMESPACE

#include "suVectorMacrosEnd.h"
