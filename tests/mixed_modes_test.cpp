// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// One program of two files, one built with exceptions (this one) and one
// without, each using suVector<int>'s same members. Each keeps its own
// refusal: here the double 12.5, caught; there a trap. Were the two modes
// to share the inline functions, the linker would keep one copy for both
// (the file without exceptions is linked first, and built without
// optimisation, as is this one, so that the copies are called, not inlined),
// and the catch below would meet the trap.
#include "mixed_modes.h"

#include <gtest/gtest.h>

#include <csignal>

#include "refusal.h"
#include "suVector.h"

namespace {

TEST(SuVectorMixedModes, EachFileKeepsItsOwnRefusal) {
    EXPECT_TRUE(RejectsWith12_5([] {
        const suVector<int> v(4);
        return v[4];
    }));
    EXPECT_EXIT(ReadPastTheEndWithoutExceptions(4), testing::KilledBySignal(SIGILL), "");
}

}  // namespace
