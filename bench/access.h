// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// What every file of the benchmark shares: the ways to make a vector and
// reach its elements, and the sizes every row is measured at.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "suVector.h"

namespace bench {

// The ways to make a vector of n zeros and reach its element i, by an int
// index or by the std::size_t that most callers hold.
struct Checked {
    template <typename E = float>
    using Vector = suVector<E>;
    template <typename E = float>
    static Vector<E> make(int n) {
        return Vector<E>(n);
    }
    // cppcheck-suppress constParameter ; a const vector gives const elements
    template <typename E>
    static E& at(Vector<E>& v, int i) {
        return v[i];
    }
    // cppcheck-suppress constParameter
    template <typename E>
    static E& at(Vector<E>& v, std::size_t i) {
        return v[i];
    }
    // The members that check once for the whole call.
    static void copyAll(const Vector<>& from, Vector<>& to) { to.copy_from(from); }
    static void fill(Vector<>& v, float value) { v.fill(value); }
};

struct Raw {
    template <typename E = float>
    using Vector = std::vector<E>;
    template <typename E = float>
    static Vector<E> make(int n) {
        return Vector<E>(static_cast<std::size_t>(n));
    }
    template <typename E>
    static E& at(Vector<E>& v, int i) {
        return v[static_cast<std::size_t>(i)];
    }
    template <typename E>
    static E& at(Vector<E>& v, std::size_t i) {
        return v[i];
    }
    // What std::vector's users write; the std::ranges forms are rows of their own.
    static void copyAll(const Vector<>& from, Vector<>& to) {
        std::copy(from.begin(), from.end(), to.begin());  // NOLINT(modernize-use-ranges)
    }
    static void fill(Vector<>& v, float value) {
        std::fill(v.begin(), v.end(), value);  // NOLINT(modernize-use-ranges)
    }
};

struct At : Raw {
    template <typename E>
    static E& at(Vector<E>& v, int i) {
        return v.at(static_cast<std::size_t>(i));
    }
    template <typename E>
    static E& at(Vector<E>& v, std::size_t i) {
        return v.at(i);
    }
};

// A hardened standard library's operator[] (libc++'s hardening modes,
// libstdc++'s assertions): the index checked, and a trap where the vector
// throws. A stand-in, written out: the libraries' own modes would need every
// translation unit built alike, Google Benchmark's included.
struct Hardened : Raw {
    template <typename E>
    static E& at(Vector<E>& v, int i) {
        return at(v, static_cast<std::size_t>(i));
    }
    template <typename E>
    static E& at(Vector<E>& v, std::size_t index) {
        if (__builtin_expect(static_cast<long>(index >= v.size()), 0) != 0) {
            __builtin_trap();
        }
        return v[index];
    }
};

// The array allocation the vector makes, done by hand: its cost is the floor
// for making a vector.
struct NewArray {
    using Array = std::unique_ptr<float[]>;  // NOLINT(*-avoid-c-arrays): the array is the row
    static Array make(int n) { return Array(new float[static_cast<std::size_t>(n)]()); }
};

inline int length(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// Hides what the vector holds from the optimiser, so that no row has its
// bounds proven at compile time and every check really runs.
template <typename Vector>
void hide(Vector& v) {
    benchmark::DoNotOptimize(&v);
}

// Hands a loop's result to the optimiser once, after the loop. Given the
// accumulator itself, Clang takes DoNotOptimize's operand as memory, keeps the
// sum there and stores it at every element; a copy leaves the loop alone.
template <typename T>
void keep(T result) {
    benchmark::DoNotOptimize(result);
}

// Every row from 1 element to past the last-level cache (2^24 floats are
// 64 MiB), in powers of 4, and at 15, the program's own length.
inline void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(15);
    for (std::int64_t n = 1; n <= (std::int64_t{1} << 24); n *= 4) {
        b->Arg(n);
    }
}

}  // namespace bench
