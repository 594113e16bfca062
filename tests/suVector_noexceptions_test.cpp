// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Built with -fno-exceptions: every refusal, and a length that can't be
// had, writes one line on standard error and ends the program at once with
// a trap (SIGILL), before anything outside is read or written.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <string>

#include "suVector.h"

#if defined(__cpp_exceptions) || defined(_CPPUNWIND)
#error "this test is for builds without exceptions"
#endif
// The mode's own helper macros end with the header too.
#if defined(SUVECTOR_NO_EXCEPTIONS) || defined(SUVECTOR_BEGIN_NAMESPACE)
#error "a helper macro of the header is left defined"
#endif

namespace {

// What each case reaches for, in a vector of four (the case's own, so that
// nothing is left half done in the parent).
struct Refusal {
    const char* what;
    void (*act)();
    std::string line;  // what it writes on standard error before the trap
};

volatile int sink = 0;  // reads that must happen

// std::size_t(-1) at its own width, 32 bits on i386.
const std::string kMax = std::to_string(SIZE_MAX);

const Refusal kRefusals[] = {
    {"v[4]",
     [] {
         suVector<int> v(4);
         v[4] = 1;
     },
     "suVector: refused index 4 outside 0..3 of 4 elements at 0x[0-9a-f]+\n"},
    {"const v[-1]",
     [] {
         const suVector<int> v(4);
         sink = v[-1];
     },
     "refused index -1 outside 0..3 "},
    {"v[size_t(-1)]",
     [] {
         suVector<int> v(4);
         sink = v[SIZE_MAX];
     },
     "refused index " + kMax + " outside 0..3 "},
    {"front() of none",
     [] {
         const suVector<int> v(0);
         sink = v.front();
     },
     "refused index 0 outside no elements "},
    {"*end()",
     [] {
         suVector<int> v(4);
         sink = *v.end();
     },
     "refused index 4 outside 0..3 "},
    {"++end()",
     [] {
         suVector<int> v(4);
         auto it = v.end();
         ++it;
     },
     "refused step 1 from 4 outside 0..4 "},
    {"end() + size_t(-1)",
     [] {
         suVector<int> v(4);
         sink = *(v.end() + SIZE_MAX);
     },
     "refused step " + kMax + " from 4 "},
    {"a view's [size]",
     [] {
         suVector<int> v(6);
         sink = v.subspan(1, 4)[4];
     },
     "refused index 4 outside 0..3 of 4 elements"},
    {"a part outside",
     [] {
         suVector<int> v(4);
         sink = v.subspan(2, 3).size();
     },
     "refused length or offset 3 outside 0..2 "},
    {"copy_from another length",
     [] {
         suVector<int> a(4);
         const suVector<int> b(3);
         a.copy_from(b);
     },
     "refused copy of 3 elements into 4 "},
    {"std::copy into a short vector",
     [] {
         const suVector<int> big(8);
         suVector<int> small(2);
         std::copy(big.begin(), big.end(), small.begin());
     },
     "refused "},
    // a length that can't be had ends the same way
    {"a negative length",
     [] {
         const suVector<int> v(-1);
         sink = v.size();
     },
     "suVector: a length that can't be had\n"},
    {"a length past int",
     [] {
         const suVector<char> v(std::size_t{1} << 31);
         sink = v.size();
     },
     "suVector: a length that can't be had\n"},
};

TEST(SuVectorWithoutExceptions, ARefusalEndsTheProgramWithATrap) {
    for (const Refusal& c : kRefusals) {
        SCOPED_TRACE(c.what);
#ifdef SUVECTOR_NO_REFUSAL_MESSAGE
        // Turned off, nothing is written before the trap.
        static_cast<void>(c.line);
        EXPECT_EXIT(c.act(), testing::KilledBySignal(SIGILL), "^$");
#else
        EXPECT_EXIT(c.act(), testing::KilledBySignal(SIGILL), c.line.c_str());
#endif
    }
}

TEST(SuVectorWithoutExceptions, WhatIsInsideWorksAsWithThem) {
    suVector<int> numbers = {1, 2, 3, 4};
    const suVector<int> source(numbers);
    numbers.copy_from(source);
    numbers.subspan(1, 2).fill(7);
    EXPECT_EQ(7, numbers[2]);
    EXPECT_EQ(4, *(numbers.end() - 1));
    EXPECT_EQ(10, source[0] + source[1] + source[2] + source[3]);
}

}  // namespace
