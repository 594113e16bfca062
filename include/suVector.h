// suVector: a fixed-length array whose element access refuses any index
// outside it by throwing, instead of reaching past the storage.
//
// The refusal is a bare double, 12.5, the same for every index and every
// vector. It is deliberately not an exception class: callers tell it apart by
// type alone, and handlers for int or text let it pass.
#pragma once

#include <algorithm>  // std::fill_n
#include <cstddef>    // std::size_t
#include <limits>
#include <new>  // std::bad_array_new_length
#include <type_traits>

template <typename T>
class suVector {
    static_assert(std::is_default_constructible_v<T>,
                  "suVector<T> needs a default-constructible T: every element starts as T()");

public:
    // Makes `length` elements, each value-initialised: zero for numbers and
    // pointers, T() for classes. A negative length, or one whose storage
    // can't be had, throws std::bad_alloc (or a type derived from it) and no
    // vector exists. If an element's constructor throws, the elements already
    // made are destroyed, the storage is freed, and the exception goes on
    // unchanged.
    explicit suVector(int length) : count(length), elements(allocateZeroed(length)) {}

    ~suVector() { delete[] elements; }

    // Each vector owns its array alone; copies would share it or free it twice.
    suVector(const suVector&) = delete;
    suVector& operator=(const suVector&) = delete;
    suVector(suVector&&) = delete;
    suVector& operator=(suVector&&) = delete;

    // The element at `index` when 0 <= index < count; otherwise throws the
    // double 12.5 and reads or writes nothing.
    T& operator[](int index) { return *checked(index); }
    const T& operator[](int index) const { return *checked(index); }

private:
    // new[] would throw for these lengths too, but an optimiser may drop an
    // allocation that is never read, and the failure with it (Clang 14 -O2
    // does), leaving a vector that should not exist.
    static std::size_t checkedLength(int length) {
        constexpr std::size_t most = std::numeric_limits<std::size_t>::max() / sizeof(T);
        if (length < 0 || static_cast<std::size_t>(length) > most) {
            throw std::bad_array_new_length();
        }
        return static_cast<std::size_t>(length);
    }

    static T* allocateZeroed(int length) {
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
    [[nodiscard]] T* checked(int index) const {
        T* const first = firstElement();
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(count)) {
            throw 12.5;
        }
        return first + index;
    }

    // Array new gives this alignment, so saying so holds for every vector and
    // costs no instruction. It is also a use of the pointer before the check:
    // without one, Clang moves the read below the check again.
    [[nodiscard]] T* firstElement() const {
#if defined(__GNUC__)
        return static_cast<T*>(__builtin_assume_aligned(elements, alignof(T)));
#else
        return elements;
#endif
    }

    int count;
    T* elements;
};
