// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
#include "suVector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <numeric>
#include <string>
#include <type_traits>
#include <vector>

#include "refusal.h"
#include "suGrid.h"

// The header's helper macros end with it; only the version's outlive it.
#if defined(SUVECTOR_CONSTEXPR) || defined(SUVECTOR_INLINE) || defined(SUVECTOR_LIFETIMEBOUND) || \
    defined(SUVECTOR_UNSAFE_BUFFER_BEGIN) || defined(SUVECTOR_UNSAFE_BUFFER_END) ||               \
    defined(SUVECTOR_NO_EXCEPTIONS) || defined(SUVECTOR_BEGIN_NAMESPACE) ||                       \
    defined(SUVECTOR_END_NAMESPACE)
#error "a helper macro of the header is left defined"
#endif

namespace {

// Tests a checked fixed-length vector at compile time and at run time. Static assertions pin which
// copies, moves and deductions exist; the GoogleTest cases build vectors, use them through
// indices, iterators and algorithms, and hand out-of-range actions as lambdas to RejectsWith12_5.
// A typed suite runs the same bodies over very different element types, with Element<T>
// translating "zero", "store" and "is stored" for each. The iterator checks are templates, so that
// vectors, grid columns and grid blocks go through the same tables. Counted and Copied keep their
// tallies in static members, which a test must reset before it counts.
constexpr int kCount = 15;

// Leaves freed blocks of the size that `length` T take, full of non-zero
// bytes, so that a vector which skipped zeroing would likely be handed one of
// them and show it. Two sizes: with and without the count that new[] may keep
// in front of the elements.
template <typename T>
void DirtyTheHeapFor(int length) {
    constexpr auto alignment = std::align_val_t{alignof(T)};
    // Above this limit a new-expression calls the operator new[] that takes an alignment. The junk
    // block goes through the same overload, so that it comes from where the vector's own storage
    // probably will.
    constexpr bool overAligned = alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    const std::size_t bytes = sizeof(T) * static_cast<std::size_t>(length);
    // For 15 floats and an 8-byte size_t these are blocks of 68 and then 60 bytes.
    for (const std::size_t size : {bytes + sizeof(std::size_t), bytes}) {
        void* junk = overAligned ? ::operator new[](size, alignment) : ::operator new[](size);
        // The block is freed unread, so a compiler may drop plain stores to it as dead; volatile
        // keeps them.
        volatile auto* writes = static_cast<unsigned char*>(junk);  // the stores must happen
        for (std::size_t i = 0; i < size; ++i) {
            writes[i] = 0xA5;
        }
        // A block must go back through the form of operator delete[] that matches its operator
        // new[], alignment included; mixing the two is undefined behaviour.
        if (overAligned) {
            ::operator delete[](junk, alignment);
        } else {
            ::operator delete[](junk);
        }
    }
}

TEST(SuVectorConstruction, AllElementsStartAtZero) {
    // This has to run before the vector is made, or there would be no dirty block for the
    // allocator to hand out again.
    DirtyTheHeapFor<float>(kCount);
    suVector<float> v(kCount);
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(0.0F, v[i]) << "index " << i;
    }
}

TEST(SuVectorConstruction, StorageThatCantBeHadThrowsBadAlloc) {
    // A negative length must end in bad_alloc like an allocation that failed, and not be turned
    // into a huge unsigned size.
    for (const int count : {-1, INT_MIN}) {
        EXPECT_THROW({ suVector<float> v(count); }, std::bad_alloc) << "count " << count;
    }
    // INT_MAX floats take 8,589,934,588 bytes. That is past 2^32, so a 32-bit size would wrap to a
    // small number; on a 64-bit target the request might really succeed, so nothing is expected
    // there.
    if constexpr (sizeof(std::size_t) == 4) {
        // INT_MAX floats overflow a 32-bit size.
        EXPECT_THROW({ suVector<float> v(INT_MAX); }, std::bad_alloc);
    }
}

// A vector copies where its elements do, so that the types around it
// (std::vector's growth above all) choose what really compiles; it moves and
// swaps whatever they are, without a throw, since that touches no element.
static_assert(std::is_copy_constructible_v<suVector<float>>);
static_assert(std::is_copy_assignable_v<suVector<float>>);
// These two must be false, not merely fail to compile when used: the copy operations have to drop
// out of overload resolution. A class that declared them unconditionally would answer true here
// and break only inside their bodies.
static_assert(!std::is_copy_constructible_v<suVector<std::unique_ptr<int>>>);
static_assert(!std::is_copy_assignable_v<suVector<std::unique_ptr<int>>>);
// A fill copies: it exists for copyable elements alone.
static_assert(std::is_constructible_v<suVector<std::string>, int, const char*>);
static_assert(!std::is_constructible_v<suVector<std::unique_ptr<int>>, int, std::unique_ptr<int>>);
// std::atomic can be neither copied nor moved, so these four hold only if moving, swapping and
// default-making a vector never need an element operation.
static_assert(std::is_nothrow_move_constructible_v<suVector<std::atomic<int>>>);
static_assert(std::is_nothrow_move_assignable_v<suVector<std::atomic<int>>>);
static_assert(std::is_nothrow_swappable_v<suVector<std::atomic<int>>>);
static_assert(std::is_nothrow_default_constructible_v<suVector<std::atomic<int>>>);

// The element type deduced from an iterator pair, a list and a fill.
static_assert(
    std::is_same_v<suVector<int>, decltype(suVector(std::declval<std::vector<int>&>().begin(),
                                                    std::declval<std::vector<int>&>().end()))>);
// Iterators over a const string refer to const char, yet the element type must come out as plain
// char.
static_assert(
    std::is_same_v<suVector<char>, decltype(suVector(std::declval<const std::string&>().begin(),
                                                     std::declval<const std::string&>().end()))>);
static_assert(std::is_same_v<suVector<double>, decltype(suVector{1.5, 2.5})>);
// Both arguments are int, so an iterator-pair constructor could match them as well; deducing int
// shows that the pair is taken as a length and a value.
static_assert(std::is_same_v<suVector<int>, decltype(suVector(3, 7))>);

// Element types unlike float: too large for the stack, over-aligned, owning,
// move-only, neither copyable nor movable, and with a constructor of its own.
// For each, Element<T> tells "zero" (or empty), stores a value and knows it.
template <typename T>
struct Element;

// Shared by the arithmetic types. The value 7 is exact in int, double and long double, so
// comparing with == is sound.
template <typename T>
struct Number {
    static bool isZero(const T& e) { return e == 0; }
    static void store(T& e) { e = 7; }
    static bool isStored(const T& e) { return e == 7; }
};
template <>
struct Element<int> : Number<int> {
    static constexpr const char* name = "int";
};
template <>
struct Element<double> : Number<double> {
    static constexpr const char* name = "double";
};
template <>
struct Element<long double> : Number<long double> {
    static constexpr const char* name = "long_double";
};

// For a class whose one datum is an int `value`.
template <typename T>
struct ValueField {
    static bool isZero(const T& e) { return e.value == 0; }
    static void store(T& e) { e.value = 7; }
    static bool isStored(const T& e) { return e.value == 7; }
};

struct Frame {  // 16 MiB: larger than a thread's default stack
    // 4 x 2^20 = 4,194,304 floats, at 4 bytes each 16 MiB. A vector of 4 Frames therefore takes 64
    // MiB, which is why the typed tests keep their lengths small and never hold a Frame in a local
    // variable.
    static constexpr std::size_t kPixels = 4U << 20U;
    float px[kPixels];
};
template <>
struct Element<Frame> {
    static constexpr const char* name = "Frame";
    static bool isZero(const Frame& e) {
        return std::all_of(std::begin(e.px), std::end(e.px), [](float p) { return p == 0.0F; });
    }
    // Marks just the two ends, with different values, so that a copy cut short or shifted shows
    // without comparing 16 MiB. isStored looks at the same two pixels and says nothing of those
    // between.
    static void store(Frame& e) {
        e.px[0] = 1.0F;
        e.px[Frame::kPixels - 1] = 2.0F;
    }
    static bool isStored(const Frame& e) {
        return e.px[0] == 1.0F && e.px[Frame::kPixels - 1] == 2.0F;
    }
};

// The alignment also rounds the size up to 64 bytes, so that neighbours in an array stay aligned.
// Where operator new guarantees less than 64, storage must come from the overload that takes an
// alignment.
struct alignas(64) CacheLine {
    int value;
};
template <>
struct Element<CacheLine> : ValueField<CacheLine> {
    static constexpr const char* name = "CacheLine";
};

template <>
struct Element<std::string> {
    static constexpr const char* name = "string";
    // Past any in-place buffer. Braces would make two characters.
    // NOLINTNEXTLINE(modernize-return-braced-init-list)
    static std::string stored() { return std::string(100, 'x'); }
    static bool isZero(const std::string& e) { return e.empty(); }
    static void store(std::string& e) { e = stored(); }
    static bool isStored(const std::string& e) { return e == stored(); }
};

template <>
struct Element<std::unique_ptr<int>> {
    static constexpr const char* name = "unique_ptr";
    static bool isZero(const std::unique_ptr<int>& e) { return e == nullptr; }
    static void store(std::unique_ptr<int>& e) { e = std::make_unique<int>(7); }
    // The null test comes first, so that an element which lost its value yields a failed
    // expectation rather than a null dereference.
    static bool isStored(const std::unique_ptr<int>& e) { return e != nullptr && *e == 7; }
};

template <>
struct Element<std::atomic<int>> {
    static constexpr const char* name = "atomic";
    static bool isZero(const std::atomic<int>& e) { return e.load() == 0; }
    static void store(std::atomic<int>& e) { e.store(7); }
    static bool isStored(const std::atomic<int>& e) { return e.load() == 7; }
};

// What Counted's constructor throws on its chosen call.
struct Refusal {
    // Counted from 1. The tests compare it with the call they chose, to see that the exception
    // reached them as it was thrown.
    int call;
};

// Counts the objects alive, and throws on one chosen construction.
struct Counted {
    // The counters are static because the vector makes the elements itself and gives the test no
    // way to pass them anything. Any test that reads them has to reset them first, since the typed
    // tests use this class too.
    static inline int alive = 0;
    static inline int constructions = 0;
    // 0 can never match: constructions is raised before the comparison, so the first call already
    // compares 1.
    static inline int throwOnConstruction = 0;  // 0: never

    // Throws before raising alive, because an object whose constructor throws is never destroyed.
    // If the 6th construction throws, constructions is 6 and alive is 5, just the objects the
    // vector still has to destroy.
    Counted() {
        if (++constructions == throwOnConstruction) {
            throw Refusal{constructions};
        }
        ++alive;
    }
    ~Counted() { --alive; }
    // With copying and moving both deleted, a vector of these compiles only if it makes its
    // elements in place and never relocates them.
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    Counted(Counted&&) = delete;
    Counted& operator=(Counted&&) = delete;

    int value = 0;
};
template <>
struct Element<Counted> : ValueField<Counted> {
    static constexpr const char* name = "Counted";
};

template <typename T>
class SuVectorElements : public testing::Test {};

using ElementTypes = testing::Types<int, double, long double, Frame, CacheLine, std::string,
                                    std::unique_ptr<int>, std::atomic<int>, Counted>;
// Gives GoogleTest a readable name for each instantiation of the typed suite, in place of the bare
// index it would otherwise use.
struct ElementName {
    template <typename T>
    static std::string GetName(int /*unused*/) {
        return Element<T>::name;
    }
};
TYPED_TEST_SUITE(SuVectorElements, ElementTypes, ElementName);

TYPED_TEST(SuVectorElements, StartAtZeroHoldAValueAndRefuseOutside) {
    using T = TypeParam;
    using E = Element<T>;
    constexpr int length = 4;
    constexpr int stored = 2;
    // Fills and frees blocks of the very size the next line asks for, so that elements left
    // uninitialised would probably hold 0xA5 bytes instead of zero.
    DirtyTheHeapFor<T>(length);
    suVector<T> v(length);
    for (int i = 0; i < length; ++i) {
        EXPECT_TRUE(E::isZero(v[i])) << "index " << i;
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): alignment is of the number
        EXPECT_EQ(0U, reinterpret_cast<std::uintptr_t>(&v[i]) % alignof(T)) << "index " << i;
    }

    E::store(v[stored]);
    // The two nearest misses, 4 and -1. The loop below then finds element 2 stored and the rest
    // zero, so neither refused store reached a neighbour.
    EXPECT_TRUE(RejectsWith12_5([&] { E::store(v[length]); }));
    EXPECT_TRUE(RejectsWith12_5([&] { E::store(v[-1]); }));
    for (int i = 0; i < length; ++i) {
        EXPECT_TRUE(i == stored ? E::isStored(v[i]) : E::isZero(v[i])) << "index " << i;
    }
}

TYPED_TEST(SuVectorElements, IterateOverTheRealElementsInIndexOrder) {
    using T = TypeParam;
    using E = Element<T>;
    constexpr int length = 4;
    suVector<T> v(length);
    // A second name for the same vector, through which overload resolution picks the const
    // members.
    const suVector<T>& constant = v;
    static_assert(std::is_same_v<T&, decltype(*v.begin())>);
    static_assert(std::is_same_v<const T&, decltype(*constant.begin())>);
    static_assert(std::is_same_v<const T&, decltype(*v.cbegin())>);

    EXPECT_EQ(length, v.size());
    EXPECT_FALSE(v.empty());
    EXPECT_EQ(std::addressof(v[0]), v.data());
    EXPECT_EQ(std::addressof(v[0]), constant.data());
    int index = 0;
    for (T& element : v) {
        // Comparing addresses rather than values catches an iterator that yields copies or visits
        // the elements out of order.
        EXPECT_EQ(&v[index], &element) << "index " << index;
        ++index;
    }
    // Without this count, a loop that stopped early or never ran would pass.
    EXPECT_EQ(length, index);
    index = 0;
    for (const T& element : constant) {
        EXPECT_EQ(&v[index], &element) << "index " << index;
        ++index;
    }
    EXPECT_EQ(length, index);

    E::store(*(v.begin() + 1));
    EXPECT_TRUE(E::isStored(v[1]));
    EXPECT_TRUE(RejectsWith12_5([&] { E::store(*v.end()); }));
}

TYPED_TEST(SuVectorElements, FillSetsEveryElement) {
    using T = TypeParam;
    using E = Element<T>;
    // Filling assigns the value to the elements, so unique_ptr, atomic and Counted skip the body,
    // which for them would not compile.
    if constexpr (std::is_copy_assignable_v<T>) {
        suVector<T> v(3);
        const auto value = std::make_unique<T>();  // a Frame is too large for the stack
        E::store(*value);
        v.fill(*value);
        for (int i = 0; i < v.size(); ++i) {
            EXPECT_TRUE(E::isStored(v[i])) << "index " << i;
        }
        // With no elements there is nothing to assign; it is enough that the call returns.
        suVector<T> none(0);
        none.fill(*value);
    }
}

TYPED_TEST(SuVectorElements, MoveForAnyElementAndCopyWhereTheElementsDo) {
    using T = TypeParam;
    using E = Element<T>;
    // What decides is the elements' copy assignment, not their copy constructor: a vector's copy
    // assigns to elements that were default-made first.
    static_assert(std::is_copy_constructible_v<suVector<T>> == std::is_copy_assignable_v<T>);
    static_assert(std::is_nothrow_move_constructible_v<suVector<T>>);
    suVector<T> source(3);
    E::store(source[1]);
    const T* const array = source.data();
    suVector<T> moved(std::move(source));
    EXPECT_EQ(array, moved.data()) << "a move takes the array, touching no element";
    EXPECT_TRUE(E::isStored(moved[1]));
    // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move): it must still work
    EXPECT_TRUE(source.empty());
    // The moved-from vector must accept a new value. It now has 2 elements while copy below starts
    // with 3, so a copy assignment that kept the old length would be noticed.
    source = suVector<T>(2);
    E::store(source[1]);
    EXPECT_TRUE(E::isStored(source[1]));
    // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    if constexpr (std::is_copy_constructible_v<suVector<T>>) {
        suVector<T> copy(moved);
        EXPECT_TRUE(E::isStored(copy[1]));
        // Element 0 was never stored to, so if copy and moved shared one array this write would
        // show in moved[0].
        E::store(copy[0]);
        EXPECT_TRUE(E::isZero(moved[0])) << "a copy has elements of its own";
        copy = source;
        EXPECT_EQ(2, copy.size()) << "a copy assignment takes the length too";
        EXPECT_TRUE(E::isStored(copy[1]));
    }
}

TEST(SuVectorConstruction, ElementsAreMadeOnceAndUnmadeOnceEvenWhenOneThrows) {
    struct Case {
        int throwOnConstruction;  // 0: never
        const char* what;
    };
    constexpr Case cases[] = {
        {0, "none throws"},
        {1, "the first throws"},
        {6, "one in the middle throws"},
        {kCount, "the last throws"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counters are reset for each case, as constructions must start from 0 for
        // throwOnConstruction to name the right element.
        Counted::alive = 0;
        Counted::constructions = 0;
        Counted::throwOnConstruction = c.throwOnConstruction;
        try {
            const suVector<Counted> v(kCount);
            // Reached only when the constructor returned, which is right just for the case where
            // nothing throws.
            EXPECT_EQ(0, c.throwOnConstruction) << "made although an element refused";
            EXPECT_EQ(kCount, Counted::alive);
        } catch (const Refusal& refusal) {
            // Unchanged on its way out, and nothing made before it outlives it.
            EXPECT_EQ(c.throwOnConstruction, refusal.call);
            EXPECT_EQ(0, Counted::alive);
        }
        // Construction must stop at the element that threw: with throwOnConstruction at 6 the
        // count is 6, not 15. When none throws it is 15, one per element.
        EXPECT_EQ(c.throwOnConstruction == 0 ? kCount : c.throwOnConstruction,
                  Counted::constructions);
        // By now the vector is gone, whether its destructor ran or its constructor cleaned up
        // after a throw, so in both cases the tally must be back at 0.
        EXPECT_EQ(0, Counted::alive);
    }
    // Left at another value, this would make a constructor throw in a later test that uses
    // Counted, such as those of the typed suite.
    Counted::throwOnConstruction = 0;
}

// Counts the objects alive, and throws on the third copy.
struct Copied {
    static inline int alive = 0;
    static inline int copies = 0;
    Copied() { ++alive; }
    // Only copy assignment is left, so filling a vector of these works by default-making elements
    // and then assigning to them.
    Copied(const Copied&) = delete;
    // NOLINTNEXTLINE(cert-oop54-cpp): it holds nothing, so itself is no case
    Copied& operator=(const Copied& /*other*/) {
        // Raised before the test, so two copies succeed and the third throws with call 3. By then
        // elements already exist, and the vector has to destroy them.
        if (++copies == 3) {
            throw Refusal{copies};
        }
        return *this;
    }
    Copied(Copied&&) = delete;
    Copied& operator=(Copied&&) = delete;
    ~Copied() { --alive; }
};

// The fill constructor: the length checked as suVector(n)'s, of any integer
// type, and braces still listing elements.
TEST(SuVectorConstruction, FillMakesCopiesOfTheValueAndChecksTheLength) {
    // The length is a long long, so that values beyond int reach the constructor uncut. Cut to 32
    // bits, 1LL << 32 would be 0 and wrongly make an empty vector instead of throwing.
    struct Case {
        long long length;
        bool made;
    };
    constexpr Case cases[] = {{0, true},   {1, true},        {5, true},
                              {-1, false}, {INT_MIN, false}, {1LL << 32, false}};
    for (const Case& c : cases) {
        if (!c.made) {
            EXPECT_THROW({ const suVector<std::string> v(c.length, "x"); }, std::bad_alloc)
                << c.length;
            continue;
        }
        const suVector<std::string> v(c.length, "seven");
        ASSERT_EQ(c.length, v.size());
        EXPECT_EQ(static_cast<std::size_t>(c.length),
                  static_cast<std::size_t>(std::count(v.begin(), v.end(), "seven")));
        EXPECT_NE(nullptr, v.data()) << "a length of 0 still makes an array";
    }
    // The largest size_t, which a conversion to a signed type would turn into -1. It must be
    // refused as a length and never reach the allocation as a plausible number.
    EXPECT_THROW((suVector<char>(std::size_t(-1), 'x')), std::bad_alloc);
    // Braces list the elements, while parentheses give a length and a value. The outer parentheses
    // are needed because the preprocessor would split the macro's arguments at the commas inside
    // braces.
    EXPECT_EQ((suVector<int>{7, 7, 7}), (suVector<int>(3, 7)));
    EXPECT_EQ((suVector<double>{0.5, 0.5}), (suVector<double>(std::uint8_t{2}, 0.5)));
    // Two elements, 3 and 7; read as a fill it would be three 7s.
    EXPECT_EQ(2, (suVector<int>{3, 7}).size());
    // A copy that throws leaves no element alive, and goes on unchanged.
    Copied::alive = 0;
    Copied::copies = 0;
    try {
        // The temporary Copied is counted in alive as well. It is destroyed before the handler
        // runs, so the final 0 covers it along with the elements.
        const suVector<Copied> v(kCount, Copied{});
        ADD_FAILURE() << "made although a copy threw";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(3, refusal.call);
    }
    EXPECT_EQ(0, Copied::alive);
}

// An index together with whether a vector of kCount elements must accept it.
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
    float* const first = std::addressof(v[0]);
    for (const IndexCase& c : kIndexCases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index);
        if (c.accepted) {
            // The real element, through either accessor.
            EXPECT_EQ(first + c.index, &v[c.index]);
            EXPECT_EQ(first + c.index, &constant[c.index]);
        } else {
            // A write through the plain accessor and a read through the const one, since each is
            // an overload that needs its own check.
            EXPECT_TRUE(RejectsWith12_5([&] { v[c.index] = 19.5F; }));
            EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(constant[c.index]); }));
        }
    }
}

TEST(SuVectorAccess, EmptyVectorRejectsEveryIndex) {
    suVector<float> v(0);
    // Index 0 is the telling one: it is valid in any vector that has elements, and here the length
    // alone rules it out.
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
        // Numbered from 1 so that no element is 0, the value a fresh one has; an element reset or
        // overwritten by a refused write would stand out.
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

// Code around a vector may already have handlers for text, int or std::exception. A refusal has a
// type none of them matches, so it passes them by and lands in the catch-all, which the language
// requires to be last.
TEST(SuVectorAccess, RejectionPassesTextIntegerAndStandardHandlers) {
    suVector<float> v(kCount);
    // Stays "nothing" if the write doesn't throw, so a missing refusal fails the final comparison
    // as well.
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

// The iterators as a container's users use them.

TEST(SuVectorIterators, EmptyVectorHasNothingToVisit) {
    suVector<float> v(0);
    EXPECT_EQ(0, v.size());
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(v.begin(), v.end());
    int visits = 0;
    for (const float element : v) {
        static_cast<void>(element);
        ++visits;
    }
    EXPECT_EQ(0, visits);
    EXPECT_TRUE(RejectsWith12_5([&] { *v.begin() = 1.0F; }));
}

TEST(SuVectorIterators, WorkWithStandardAlgorithms) {
    suVector<int> v(6);
    const int unsorted[] = {5, -2, 9, 0, 3, 3};
    std::copy(std::begin(unsorted), std::end(unsorted), v.begin());

    EXPECT_EQ(18, std::accumulate(v.begin(), v.end(), 0));
    // Finds 9 at index 2. The search runs on const iterators and the result is compared with a
    // plain one, so mixed comparison has to compile too.
    EXPECT_EQ(v.begin() + 2, std::find(v.cbegin(), v.cend(), 9));
    EXPECT_EQ(v.end(), std::find(v.begin(), v.end(), 7));

    // std::sort needs random access iterators and moves elements through them, so this covers
    // stepping, differences and assignment together.
    std::sort(v.begin(), v.end());
    std::vector<int> out(v.begin(), v.end());
    EXPECT_EQ((std::vector<int>{-2, 0, 3, 3, 5, 9}), out);

    std::reverse(v.begin(), v.end());
    out.assign(v.begin(), v.end());
    EXPECT_EQ((std::vector<int>{9, 5, 3, 3, 0, -2}), out);
    // Nothing was written outside: the last element is still the vector's.
    EXPECT_EQ(-2, v[5]);
}

TEST(SuVectorIterators, ArithmeticInsideIsPlainRandomAccess) {
    suVector<int> v(kCount);
    for (int i = 0; i < kCount; ++i) {
        v[i] = i;
    }
    const auto first = v.begin();
    const auto end = v.end();
    EXPECT_EQ(kCount, end - first);
    EXPECT_EQ(-kCount, first - end);
    EXPECT_EQ(first, end - kCount);
    EXPECT_EQ(kCount - 1, end[-1]);
    EXPECT_EQ(kCount - 1, first[kCount - 1]);
    EXPECT_EQ(3, *(3 + first));
    EXPECT_TRUE(first < end && end > first && first <= first && end >= end);

    auto it = first;
    // The postfix forms step the iterator but return the old position: it++ reads 0 and leaves it
    // at 1, then it-- reads 1 and leaves it back at the start.
    EXPECT_EQ(0, *it++);
    EXPECT_EQ(1, *it);
    EXPECT_EQ(1, *it--);
    EXPECT_EQ(first, it);
    suVector<int>::const_iterator constant = it;  // every iterator converts to the const one
    EXPECT_EQ(constant, first);
    EXPECT_EQ(std::addressof(v[0]), constant.operator->());
}

TEST(SuVectorEnds, FrontAndBackAreTheFirstAndLastElementsAndRefuseWhenEmpty) {
    // Length 1 is the case where front and back are the same element; length 0 has neither, so all
    // four accessors must refuse.
    for (const int length : {0, 1, kCount}) {
        SCOPED_TRACE(testing::Message() << "length " << length);
        suVector<float> v(length);
        const suVector<float>& constant = v;
        EXPECT_EQ(length == 0, v.empty());
        if (length == 0) {
            EXPECT_TRUE(RejectsWith12_5([&] { v.front() = 1.0F; }));
            EXPECT_TRUE(RejectsWith12_5([&] { v.back() = 1.0F; }));
            EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(constant.front()); }));
            EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(constant.back()); }));
            continue;
        }
        EXPECT_EQ(v.data(), &v.front());
        EXPECT_EQ(v.data(), &constant.front());
        EXPECT_EQ(&v[length - 1], &v.back());
        EXPECT_EQ(&v[length - 1], &constant.back());
    }
}

TEST(SuVectorIterators, ReverseIteratorsVisitLastToFirst) {
    suVector<int> v(4);
    const suVector<int>& constant = v;
    static_assert(std::is_same_v<int&, decltype(*v.rbegin())>);
    static_assert(std::is_same_v<const int&, decltype(*constant.rbegin())>);
    static_assert(std::is_same_v<const int&, decltype(*v.crbegin())>);
    // Runs from 3 down, and ends at -1 only if exactly four elements were visited.
    int index = 3;
    for (auto r = v.rbegin(); r != v.rend(); ++r) {
        EXPECT_EQ(&v[index], &*r) << "index " << index;
        --index;
    }
    EXPECT_EQ(-1, index);
    EXPECT_EQ(4, std::distance(constant.rbegin(), constant.rend()));
    EXPECT_EQ(4, std::distance(v.crbegin(), v.crend()));
    EXPECT_EQ(&v[3], &*std::rbegin(v));
    // Three steps on from the last of four elements is element 0, where data() points.
    EXPECT_EQ(v.data(), &std::crbegin(v)[3]);
}

// Two vectors compared both ways round, against std::vector's answers.
template <typename T>
void ExpectComparedAsStdVectorIs(const std::vector<T>& left, const std::vector<T>& right) {
    suVector<T> a(static_cast<int>(left.size()));
    suVector<T> b(static_cast<int>(right.size()));
    std::copy(left.begin(), left.end(), a.begin());
    std::copy(right.begin(), right.end(), b.begin());
    // The second pass exchanges the operands, so that an operator right in just one direction is
    // caught; the models are exchanged along with them.
    for (const bool swapped : {false, true}) {
        const auto& x = swapped ? b : a;
        const auto& y = swapped ? a : b;
        const auto& mx = swapped ? right : left;
        const auto& my = swapped ? left : right;
        SCOPED_TRACE(testing::Message()
                     << testing::PrintToString(mx) << " against " << testing::PrintToString(my));
        EXPECT_EQ(mx == my, x == y);
        EXPECT_EQ(mx != my, x != y);
        EXPECT_EQ(mx < my, x < y);
        EXPECT_EQ(mx <= my, x <= y);
        EXPECT_EQ(mx > my, x > y);
        EXPECT_EQ(mx >= my, x >= y);
    }
}

TEST(SuVectorComparisons, CompareByTheElementsAsStdVectorDoes) {
    struct Case {
        const char* what;
        std::vector<int> left;
        std::vector<int> right;
    };
    // The order is lexicographic. {1, 2, 3, 4} is less than {1, 3} because 2 < 3 settles it at
    // index 1 and the lengths no longer count; where one vector is a prefix of the other, the
    // shorter is less.
    const Case cases[] = {
        {"equal", {1, 2, 3}, {1, 2, 3}},
        {"a shorter prefix", {1, 2}, {1, 2, 3}},
        {"empty against a vector", {}, {1}},
        {"empty against empty", {}, {}},
        {"first difference at the front", {0, 2, 3}, {1, 2, 3}},
        {"first difference in the middle", {1, 5, 3}, {1, 2, 3}},
        {"first difference at the end", {1, 2, 3}, {1, 2, 4}},
        {"longer but smaller", {1, 2, 3, 4}, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectComparedAsStdVectorIs(c.left, c.right);
    }
}

TEST(SuVectorComparisons, NaNIsUnequalToItselfAsInStdVector) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ExpectComparedAsStdVectorIs<float>({nan}, {nan});
    // Here the first elements tie and NaN decides. In C++17 std::vector's <= is the negation of
    // the reversed <, hence true; from C++20 it goes through <=> and is false. Asking std::vector
    // itself gives the right answer in either mode.
    ExpectComparedAsStdVectorIs<float>({1.0F, nan}, {1.0F, 2.0F});
    suVector<float> v(1);
    v[0] = nan;
    // The same object on both sides: a shortcut that took equal addresses for equal contents would
    // return true here.
    EXPECT_FALSE(v == v);
}

TEST(SuVectorComparisons, ExistOnlyWhereTheElementsHaveThem) {
    struct NoOperators {};
    // std::equal_to<> is invocable only if the expression a == b is valid, so the vector's
    // operator must be constrained on its elements. An unconstrained one would be found and break
    // only when its body was compiled.
    static_assert(!std::is_invocable_v<std::equal_to<>, const suVector<NoOperators>&,
                                       const suVector<NoOperators>&>);
    static_assert(!std::is_invocable_v<std::less<>, const suVector<NoOperators>&,
                                       const suVector<NoOperators>&>);
    static_assert(std::is_invocable_v<std::equal_to<>, const suVector<int>&, const suVector<int>&>);
}

TEST(SuVectorPrinting, GoogleTestShowsTheElements) {
    // Element 1 is never written, so the 0 in the expected text is the one it started with.
    suVector<int> v(3);
    v[0] = 1;
    v[2] = 3;
    EXPECT_EQ("{ 1, 0, 3 }", testing::PrintToString(v));
    EXPECT_EQ("{}", testing::PrintToString(suVector<int>(0)));
}

// Each refused operation on an iterator of kCount elements, a vector's or a
// column's, starting at `from` (an index from 0 to kCount).
template <typename Iterator>
struct IteratorRefusal {
    // Shown by SCOPED_TRACE when the case fails.
    const char* what;
    int from;
    // A plain function pointer is enough, since the lambdas in the table capture nothing; their
    // auto parameter is settled by this signature.
    void (*act)(Iterator& it);
};

// With an iterator at index 1, both 1 + kMost and 1 - kLeast are beyond ptrdiff_t. A bounds check
// must therefore compare the step with the room left, and not add first.
constexpr std::ptrdiff_t kMost = PTRDIFF_MAX;
constexpr std::ptrdiff_t kLeast = PTRDIFF_MIN;

// Each case starts inside [begin, end] and aims just outside or far away: 3 - 4 = -1, 2 + 14 = 16
// and 2 - 3 = -1, where 15 is the end. A reverse iterator refers to the element before its base,
// so dereferencing one over begin() reaches for index -1, and r[-1] over end() reaches for index
// 15.
template <typename Iterator>
constexpr IteratorRefusal<Iterator> kIteratorRefusals[] = {
    // reading or writing where no element is
    {"*end()", kCount, [](auto& it) { *it = 1.0F; }},
    {"end()->", kCount, [](auto& it) { static_cast<void>(it.operator->()); }},
    {"it[k] past the last", 0, [](auto& it) { it[kCount] = 1.0F; }},
    {"it[k] before the first", 3, [](auto& it) { it[-4] = 1.0F; }},
    // stepping outside [begin, end]
    {"++end()", kCount, [](auto& it) { ++it; }},
    {"end()++", kCount, [](auto& it) { it++; }},
    {"--begin()", 0, [](auto& it) { --it; }},
    {"begin()--", 0, [](auto& it) { it--; }},
    {"begin() - 1", 0, [](auto& it) { it = it - 1; }},
    {"end() + 1", kCount, [](auto& it) { it = it + 1; }},
    {"it += past the end", 2, [](auto& it) { it += kCount - 1; }},
    {"it -= before the first", 2, [](auto& it) { it -= 3; }},
    // steps whose sum would overflow
    {"it += the largest step", 1, [](auto& it) { it += kMost; }},
    {"it += the smallest step", 1, [](auto& it) { it += kLeast; }},
    {"it -= the largest step", 1, [](auto& it) { it -= kMost; }},
    {"it -= the smallest step", 1, [](auto& it) { it -= kLeast; }},
    {"it[the largest k]", 1, [](auto& it) { it[kMost] = 1.0F; }},
    {"it[the smallest k]", 1, [](auto& it) { it[kLeast] = 1.0F; }},
    // the same through a reverse iterator over it: rend() is over begin()
    {"*rend()", 0, [](auto& it) { *std::make_reverse_iterator(it) = 1.0F; }},
    {"++rend()", 0, [](auto& it) { it = (++std::make_reverse_iterator(it)).base(); }},
    {"--rbegin()", kCount, [](auto& it) { it = (--std::make_reverse_iterator(it)).base(); }},
    {"rend() + 1", 0, [](auto& it) { it = (std::make_reverse_iterator(it) + 1).base(); }},
    {"r[k] past the first", kCount,
     [](auto& it) { std::make_reverse_iterator(it)[kCount] = 1.0F; }},
    {"r[k] before the last", kCount, [](auto& it) { std::make_reverse_iterator(it)[-1] = 1.0F; }},
};

// `range` of kCount elements numbered from 1, in `storage`, which each
// refusal must leave as it was.
template <typename Range, typename Storage>
void ExpectIteratorRefusals(Range range, Storage& storage) {
    using Iterator = decltype(range.begin());
    for (const IteratorRefusal<Iterator>& c : kIteratorRefusals<Iterator>) {
        SCOPED_TRACE(c.what);
        // Covers the whole storage, including grid elements that aren't in the range. The numbers
        // from 1 up then go into the range alone, so a stray write shows wherever it lands.
        storage.fill(-1.0F);
        for (int i = 0; i < kCount; ++i) {
            range[i] = static_cast<float>(i + 1);
        }
        // Taken after the numbering, as the state the refused action must leave behind.
        const Storage before = storage;
        auto it = range.begin() + c.from;
        EXPECT_TRUE(RejectsWith12_5([&] { c.act(it); }));
        // A refused step must throw before it changes the position, so that the caller still holds
        // a usable iterator.
        EXPECT_EQ(c.from, it - range.begin()) << "the iterator moved";
        EXPECT_EQ(before, storage);
    }
}

TEST(SuVectorIterators, RefuseToReachOutsideAndChangeNothing) {
    suVector<float> v(kCount);
    // The range is taken by value, so a view is passed: it refers to v's elements. The vector
    // itself would be copied, and comparing the storage would then prove nothing.
    ExpectIteratorRefusals(suSpan<float>(v), v);
    // A column's, every other element of a grid's.
    suGrid<float> grid(kCount, 2);
    ExpectIteratorRefusals(grid.column(1), grid);
}

// Steps of other integer types, checked as they were passed: each would
// land inside if it were first cut to a ptrdiff_t (on 32-bit targets for
// the long long ones). `v` holds kCount elements, 0 up.
template <typename Range>
void ExpectStepsOfEveryWidthCheckedAsPassed(Range v) {
    // Cut to 32 bits, 2^32 + 1 becomes 1, so begin()[2^32 + 1] would quietly read element 1.
    constexpr long long k2To32 = 1LL << 32;
    // As a ptrdiff_t this turns into -1: end() + size_t(-1) would land on the last element, and
    // begin() -= size_t(-1) on the second. The check has to see the value before any such
    // conversion.
    constexpr std::size_t kMostSize = SIZE_MAX;
    struct Case {
        const char* what;
        void (*act)(Range& range);
    };
    constexpr Case refused[] = {
        {"end() + size_t(-1)", [](auto& w) { static_cast<void>(w.end() + kMostSize); }},
        {"size_t(-1) + end()", [](auto& w) { static_cast<void>(kMostSize + w.end()); }},
        {"end() += SIZE_MAX", [](auto& w) { w.end() += SIZE_MAX; }},
        {"end()[size_t(-1)]", [](auto& w) { static_cast<void>(w.end()[kMostSize]); }},
        {"begin() -= size_t(-1)", [](auto& w) { w.begin() -= kMostSize; }},
        {"begin() - size_t(-2)", [](auto& w) { static_cast<void>(w.begin() - (kMostSize - 1)); }},
        {"begin()[2^32 + 1]", [](auto& w) { static_cast<void>(w.begin()[k2To32 + 1]); }},
        {"begin() + 2^32 + 1", [](auto& w) { static_cast<void>(w.begin() + (k2To32 + 1)); }},
        {"end() - (2^32 + 1)", [](auto& w) { static_cast<void>(w.end() - (k2To32 + 1)); }},
        {"begin() += ULLONG_MAX", [](auto& w) { w.begin() += ULLONG_MAX; }},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(RejectsWith12_5([&] { c.act(v); }));
    }
    // ... and inside, where they land
    EXPECT_EQ(3, *(v.begin() + 3U));
    EXPECT_EQ(3, *(3ULL + v.begin()));
    // Valid steps of unsigned, short, negative and one-byte types must still work. Element values
    // equal their indices, so 15 - 2 reads 13.
    EXPECT_EQ(kCount - 2, *(v.end() - std::size_t{2}));
    EXPECT_EQ(4, v.begin()[static_cast<short>(4)]);
    EXPECT_EQ(kCount - 1, v.end()[-1LL]);
    auto it = v.begin();
    it += static_cast<unsigned char>(5);
    it -= std::uint64_t{1};
    EXPECT_EQ(4, *it);
#ifdef __SIZEOF_INT128__
    // __int128 is an extension to the language; the __extension__ keyword keeps pedantic warnings
    // quiet about it.
    __extension__ using Wide = __int128;
    // 2^64 cut to 64 bits is 0, which would read the first element instead of being refused.
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(v.begin()[Wide{1} << 64]); }));
    EXPECT_EQ(2, *(v.begin() + Wide{2}));
#endif
}

TEST(SuVectorIterators, StepsOfEveryWidthAreCheckedAsPassed) {
    suVector<int> v(kCount);
    std::iota(v.begin(), v.end(), 0);
    ExpectStepsOfEveryWidthCheckedAsPassed(suSpan<int>(v));
    // A column's, every other element of a grid's.
    suGrid<int> grid(kCount, 2);
    // The other column keeps -1, so a step that ignored the stride would read a value no
    // expectation asks for.
    grid.fill(-1);
    const suStridedSpan<int> column = grid.column(1);
    std::iota(column.begin(), column.end(), 0);
    ExpectStepsOfEveryWidthCheckedAsPassed(column);
    // A block's, its 3 x 5 elements row by row inside a wider grid.
    suGrid<int> wide(4, 7);
    wide.fill(-1);
    // Has 3 x 5 = 15 elements, as the helper requires, so kCount must stay a multiple of 3.
    // Starting at row 1 and column 1, it leaves grid elements on either side of each of its rows,
    // which iteration has to skip.
    const suGridSpan<int> block = wide.block(1, 1, 3, kCount / 3);
    std::iota(block.begin(), block.end(), 0);
    ExpectStepsOfEveryWidthCheckedAsPassed(block);
}

TEST(SuVectorIterators, OneOfNoVectorRefusesEveryRead) {
    // A default-made iterator has no elements behind it. It equals another of its kind, but
    // reading through it and stepping by 1 must be refused like any access outside.
    const suVector<float>::iterator none;
    EXPECT_EQ(none, suVector<float>::iterator());
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(*none); }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(none + 1); }));
}

TEST(SuVectorCopyFrom, CopiesEveryElementWhenTheLengthsAgree) {
    for (const int length : {0, 1, kCount}) {
        SCOPED_TRACE(testing::Message() << "length " << length);
        suVector<int> source(length);
        suVector<int> target(length);
        std::iota(source.begin(), source.end(), 1);
        // The value 99 is not among the source's 1 to 15, so an element that copy_from skipped is
        // recognised.
        target.fill(99);
        target.copy_from(source);
        for (int i = 0; i < length; ++i) {
            EXPECT_EQ(i + 1, target[i]) << "index " << i;
            EXPECT_EQ(i + 1, source[i]) << "index " << i;
        }
    }
    // Elements that own memory are copied, not shared.
    suVector<std::string> words(2);
    suVector<std::string> copies(2);
    words[1] = std::string(100, 'x');
    copies.copy_from(words);
    // Clearing the source shows that the copied string has its own characters.
    words[1].clear();
    EXPECT_EQ(std::string(100, 'x'), copies[1]);
    // Onto itself: nothing changes.
    copies.copy_from(copies);
    EXPECT_EQ(std::string(100, 'x'), copies[1]);
}

TEST(SuVectorCopyFrom, OtherLengthsAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        int source;
        int target;
    };
    // Too long and too short are both refused, even where the shorter vector's elements would all
    // fit; an empty vector on either side gets no exception.
    constexpr Case cases[] = {{kCount, kCount - 1}, {kCount - 1, kCount}, {1, 0}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << " into " << c.target);
        suVector<int> source(c.source);
        suVector<int> target(c.target);
        std::iota(source.begin(), source.end(), 1);
        target.fill(99);
        EXPECT_TRUE(RejectsWith12_5([&] { target.copy_from(source); }));
        // The lengths must be compared before the first write, or a partly copied target would be
        // left. For an empty target this holds trivially, and that case rests on the refusal
        // alone.
        EXPECT_TRUE(std::all_of(target.begin(), target.end(), [](int e) { return e == 99; }));
    }
}

// The version is stated twice, in the SUVECTOR_ macros and in the PROJECT_ ones; changing one set
// without the other fails here.
TEST(SuVectorVersion, HeaderStatesTheProjectVersion) {
    EXPECT_EQ(PROJECT_VERSION_MAJOR, SUVECTOR_VERSION_MAJOR);
    EXPECT_EQ(PROJECT_VERSION_MINOR, SUVECTOR_VERSION_MINOR);
    EXPECT_EQ(PROJECT_VERSION_PATCH, SUVECTOR_VERSION_PATCH);
}

}  // namespace
