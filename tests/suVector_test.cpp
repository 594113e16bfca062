#include "suVector.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <exception>
#include <new>
#include <type_traits>

namespace {

constexpr int kCount = 15;

// Passes when `access` throws exactly a double holding 12.5.
template <typename Access>
testing::AssertionResult RejectsWith12_5(Access access) {
    try {
        access();
    } catch (double value) {
        if (value == 12.5) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "threw the double " << value;
    } catch (...) {
        return testing::AssertionFailure() << "threw something other than a double";
    }
    return testing::AssertionFailure() << "threw nothing";
}

// Leaves a freed block of the vector's size full of non-zero bytes, so that a
// vector which skipped zeroing would likely be handed that block and show it.
void DirtyTheHeap() {
    auto* junk = new float[kCount];
    volatile float* writes = junk;  // volatile: the stores must happen
    for (int i = 0; i < kCount; ++i) {
        writes[i] = -1.0F;
    }
    delete[] junk;
}

TEST(SuVectorConstruction, AllElementsStartAtZero) {
    DirtyTheHeap();
    suVector<float> v(kCount);
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(0.0F, v[i]) << "index " << i;
    }
}

TEST(SuVectorConstruction, StorageThatCantBeHadThrowsBadAlloc) {
    for (const int count : {-1, INT_MIN}) {
        EXPECT_THROW({ suVector<float> v(count); }, std::bad_alloc) << "count " << count;
    }
    if constexpr (sizeof(std::size_t) == 4) {
        // INT_MAX floats overflow a 32-bit size.
        EXPECT_THROW({ suVector<float> v(INT_MAX); }, std::bad_alloc);
    }
}

TEST(SuVectorConstruction, CannotBeCopied) {
    // Two vectors must never own one array.
    static_assert(!std::is_copy_constructible_v<suVector<float>>);
    static_assert(!std::is_copy_assignable_v<suVector<float>>);
}

struct IndexCase {
    int index;
    bool accepted;
};

constexpr IndexCase kIndexCases[] = {
    // the ends of the array
    {0, true},
    {kCount - 1, true},
    // just outside
    {kCount, false},
    {-1, false},
    // the program's own write
    {17, false},
    // the extremes of int
    {INT_MIN, false},
    {INT_MAX, false},
};

TEST(SuVectorAccess, AcceptsExactlyTheIndicesInside) {
    suVector<float> v(kCount);
    const suVector<float>& constant = v;
    float* const first = &v[0];
    for (const IndexCase& c : kIndexCases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index);
        if (c.accepted) {
            // The real element, through either accessor.
            EXPECT_EQ(first + c.index, &v[c.index]);
            EXPECT_EQ(first + c.index, &constant[c.index]);
        } else {
            EXPECT_TRUE(RejectsWith12_5([&] { v[c.index] = 19.5F; }));
            EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(constant[c.index]); }));
        }
    }
}

TEST(SuVectorAccess, EmptyVectorRejectsEveryIndex) {
    suVector<float> v(0);
    for (const int index : {0, -1, 1}) {
        EXPECT_TRUE(RejectsWith12_5([&] { v[index] = 1.0F; })) << "index " << index;
    }
}

TEST(SuVectorAccess, WriteReachesOnlyItsElement) {
    suVector<float> v(kCount);
    v[3] = 19.5F;
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(i == 3 ? 19.5F : 0.0F, v[i]) << "index " << i;
    }
}

TEST(SuVectorAccess, RejectionLeavesTheVectorAsItWasAndUsable) {
    suVector<float> v(kCount);
    for (int i = 0; i < kCount; ++i) {
        v[i] = static_cast<float>(i + 1);
    }
    for (const int index : {kCount, 17, -1}) {
        EXPECT_TRUE(RejectsWith12_5([&] { v[index] = 99.0F; })) << "index " << index;
    }
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(static_cast<float>(i + 1), v[i]) << "index " << i;
    }
    v[0] = 7.0F;
    EXPECT_EQ(7.0F, v[0]);
}

TEST(SuVectorAccess, RejectionPassesTextIntegerAndStandardHandlers) {
    suVector<float> v(kCount);
    const char* reached = "nothing";
    try {
        v[17] = 19.5F;
    } catch (const char*) {
        reached = "text handler";
    } catch (int) {
        reached = "integer handler";
    } catch (const std::exception&) {
        reached = "standard exception handler";
    } catch (...) {
        reached = "catch-all";
    }
    EXPECT_STREQ("catch-all", reached);
}

}  // namespace
