// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The vector as a value in ordinary code: copied, moved, assigned, swapped,
// made from values, kept in standard containers, and indexed with integers
// of every width. A length never changes, whatever is done to a vector.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <list>
#include <memory>
#include <new>
#include <numeric>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "refusal.h"
#include "suVector.h"

namespace {

// A vector of `length` ints from `first` up, so that every element and every
// vector is told apart.
suVector<int> Counting(int length, int first) {
    suVector<int> v(length);
    std::iota(v.begin(), v.end(), first);
    return v;
}

std::vector<int> ElementsOf(const suVector<int>& v) { return {v.begin(), v.end()}; }

// What an operation between two vectors did to them.
enum class Outcome : std::uint8_t { copied, exchanged, refused };

struct TwoVectorOperation {
    const char* what = nullptr;
    void (*apply)(suVector<int>& a, suVector<int>& b) = nullptr;
    Outcome betweenEqualLengths = Outcome::copied;
    bool throughATemporary = false;
};

// NOLINTBEGIN(bugprone-easily-swappable-parameters): each takes the two vectors
constexpr TwoVectorOperation kOperations[] = {
    {"copy assignment", [](suVector<int>& a, suVector<int>& b) { a = b; }, Outcome::copied},
    {"move assignment", [](suVector<int>& a, suVector<int>& b) { a = std::move(b); },
     Outcome::exchanged},
    {"member swap", [](suVector<int>& a, suVector<int>& b) { a.swap(b); }, Outcome::exchanged},
    {"swap found by argument-dependent lookup",
     [](suVector<int>& a, suVector<int>& b) {
         using std::swap;
         swap(a, b);
     },
     Outcome::exchanged},
    // Through a temporary and three moves: the length check must come before
    // any element is lost.
    {"std::swap", [](suVector<int>& a, suVector<int>& b) { std::swap(a, b); }, Outcome::exchanged,
     true},
};
// NOLINTEND(bugprone-easily-swappable-parameters)

TEST(SuVectorAssignmentAndSwap, EqualLengthsTakeTheElementsOtherLengthsChangeNothing) {
    struct Lengths {
        int a;
        int b;
    };
    constexpr Lengths lengths[] = {{3, 3}, {0, 0}, {3, 4}, {4, 3}, {0, 1}, {1, 0}};
    for (const TwoVectorOperation& operation : kOperations) {
        for (const Lengths& length : lengths) {
            SCOPED_TRACE(testing::Message() << operation.what << ", " << length.a << " and "
                                            << length.b << " elements");
            suVector<int> a = Counting(length.a, 1);
            suVector<int> b = Counting(length.b, 100);
            const std::vector<int> aBefore = ElementsOf(a);
            const std::vector<int> bBefore = ElementsOf(b);
            const int* const aArray = a.data();
            const int* const bArray = b.data();

            const Outcome expected =
                length.a == length.b ? operation.betweenEqualLengths : Outcome::refused;
            if (expected == Outcome::refused) {
                EXPECT_TRUE(RejectsWith12_5([&] { operation.apply(a, b); }));
            } else {
                operation.apply(a, b);
            }
            EXPECT_EQ(length.a, a.size());
            EXPECT_EQ(length.b, b.size());
            switch (expected) {
                case Outcome::copied:
                    EXPECT_EQ(bBefore, ElementsOf(a));
                    EXPECT_EQ(bBefore, ElementsOf(b));
                    EXPECT_EQ(aArray, a.data()) << "a copy writes into the array it has";
                    break;
                case Outcome::exchanged:
                    EXPECT_EQ(bBefore, ElementsOf(a));
                    EXPECT_EQ(aBefore, ElementsOf(b));
                    EXPECT_EQ(bArray, a.data()) << "the arrays themselves are exchanged";
                    if (!operation.throughATemporary) {
                        EXPECT_EQ(aArray, b.data());
                    }
                    break;
                case Outcome::refused:
                    EXPECT_EQ(aBefore, ElementsOf(a));
                    EXPECT_EQ(bBefore, ElementsOf(b));
                    break;
            }
        }
    }
}

TEST(SuVectorAssignmentAndSwap, WithItselfChangeNothing) {
    for (const TwoVectorOperation& operation : kOperations) {
        SCOPED_TRACE(operation.what);
        suVector<int> v = Counting(5, 1);
        operation.apply(v, v);
        EXPECT_EQ(std::vector<int>({1, 2, 3, 4, 5}), ElementsOf(v));
    }
}

// Counts the objects alive, and throws on one chosen copy assignment.
struct CopyRefused {
    int copy;
};
struct Copied {
    static inline int alive = 0;
    static inline int copies = 0;
    static inline int throwOnCopy = 0;  // 0: never

    Copied() { ++alive; }
    Copied(const Copied& other) : value(other.value) { ++alive; }
    Copied& operator=(const Copied& other) {
        if (this == &other) {
            return *this;
        }
        if (++copies == throwOnCopy) {
            throw CopyRefused{copies};
        }
        value = other.value;
        return *this;
    }
    Copied(Copied&&) = delete;
    Copied& operator=(Copied&&) = delete;
    ~Copied() { --alive; }

    int value = 0;
};

constexpr int kCopied = 6;

class SuVectorCopies : public testing::Test {
public:
    SuVectorCopies() {
        for (int i = 0; i < kCopied; ++i) {
            source[i].value = i + 1;
        }
    }
    ~SuVectorCopies() override { Copied::throwOnCopy = 0; }
    SuVectorCopies(const SuVectorCopies&) = delete;
    SuVectorCopies& operator=(const SuVectorCopies&) = delete;
    SuVectorCopies(SuVectorCopies&&) = delete;
    SuVectorCopies& operator=(SuVectorCopies&&) = delete;

protected:
    static void throwOnCopy(int k) {
        Copied::copies = 0;
        Copied::throwOnCopy = k;
    }
    [[nodiscard]] const suVector<Copied>& Source() const { return source; }
    void expectSourceUnchanged() const {
        for (int i = 0; i < kCopied; ++i) {
            EXPECT_EQ(i + 1, source[i].value) << "index " << i;
        }
    }

private:
    // Its elements are the only ones alive when a test starts.
    suVector<Copied> source = suVector<Copied>(kCopied);
};

// 0: none throws; else the copy that does.
constexpr int kThrowingCopies[] = {0, 1, 3, kCopied};

TEST_F(SuVectorCopies, ConstructionFreesEveryElementMadeWhenACopyThrows) {
    for (const int k : kThrowingCopies) {
        SCOPED_TRACE(testing::Message() << "copy " << k << " throws");
        throwOnCopy(k);
        try {
            const suVector<Copied> copy(Source());
            EXPECT_EQ(0, k) << "made although a copy threw";
            EXPECT_EQ(2 * kCopied, Copied::alive);
            for (int i = 0; i < kCopied; ++i) {
                EXPECT_EQ(i + 1, copy[i].value) << "index " << i;
            }
        } catch (const CopyRefused& refusal) {
            EXPECT_EQ(k, refusal.copy) << "the exception passes through unchanged";
        }
        EXPECT_EQ(kCopied, Copied::alive);
        expectSourceUnchanged();
    }
}

TEST_F(SuVectorCopies, AssignmentThatThrowsKeepsTheCopiesBeforeItAndEveryElementAlive) {
    for (const int k : kThrowingCopies) {
        SCOPED_TRACE(testing::Message() << "copy " << k << " throws");
        suVector<Copied> target(kCopied);
        throwOnCopy(k);
        try {
            target = Source();
            EXPECT_EQ(0, k) << "finished although a copy threw";
        } catch (const CopyRefused& refusal) {
            EXPECT_EQ(k, refusal.copy);
        }
        EXPECT_EQ(2 * kCopied, Copied::alive);
        const int copied = k == 0 ? kCopied : k - 1;
        for (int i = 0; i < kCopied; ++i) {
            EXPECT_EQ(i < copied ? i + 1 : 0, target[i].value) << "index " << i;
        }
        expectSourceUnchanged();
    }
}

TEST(SuVectorMoves, TheSourceKeepsItsLengthAndGoesOnWorking) {
    suVector<std::string> words{"left", std::string(100, 'x')};
    const std::string* const before = words.data();
    suVector<std::string> taken(std::move(words));
    EXPECT_EQ(2, taken.size());
    EXPECT_EQ("left", taken[0]);
    EXPECT_EQ(std::string(100, 'x'), taken[1]);
    EXPECT_NE(before, taken.data()) << "each vector keeps an array of its own";
    // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move): the point of the test
    // cppcheck-suppress accessMoved
    ASSERT_EQ(2, words.size());
    words[1] = "again";  // cppcheck-suppress accessMoved
    EXPECT_EQ("again", words[1]);
    EXPECT_TRUE(RejectsWith12_5([&] { words[2] = "past"; }));

    // Numbers are copied by a move, so the source is as it was.
    suVector<float> numbers{1.5F, 2.5F};
    const suVector<float> moved(std::move(numbers));
    EXPECT_EQ((suVector<float>{1.5F, 2.5F}), moved);
    EXPECT_EQ(1.5F, numbers[0]);  // cppcheck-suppress accessMoved
    EXPECT_EQ(2.5F, numbers[1]);  // cppcheck-suppress accessMoved
    // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
}

TEST(SuVectorFromValues, BracesHoldElementsAndParenthesesALength) {
    const suVector<int> primes = {2, 3, 5, 7, 11};
    EXPECT_EQ(std::vector<int>({2, 3, 5, 7, 11}), ElementsOf(primes));
    const suVector<int> one{15};
    EXPECT_EQ(std::vector<int>({15}), ElementsOf(one));
    const suVector<int> fifteen(15);
    EXPECT_EQ(std::vector<int>(15), ElementsOf(fifteen));
    const suVector<std::string> names{"x", "y"};
    EXPECT_EQ("y", names[1]);
    const suVector<int> none{};
    EXPECT_TRUE(none.empty());
}

TEST(SuVectorFromValues, AnIteratorRangeGivesItsElementsInOrder) {
    const std::list<int> list{4, 5, 6};  // forward steps only: the length comes from the distance
    const suVector<int> fromList(list.begin(), list.end());
    EXPECT_EQ(std::vector<int>({4, 5, 6}), ElementsOf(fromList));

    const suVector<int> source = Counting(4, 1);
    const suVector<int> part(source.begin() + 1, source.end());
    EXPECT_EQ(std::vector<int>({2, 3, 4}), ElementsOf(part));

    const suVector<int> empty(list.end(), list.end());
    EXPECT_TRUE(empty.empty());

    // Ends the wrong way round measure a negative length.
    const std::vector<int> numbers{1, 2, 3};
    EXPECT_THROW(static_cast<void>(suVector<int>(numbers.end(), numbers.begin())), std::bad_alloc);
}

// Each index type at the boundaries that a cut to int, or a signed or
// unsigned mix-up, would get wrong.
template <typename Index>
class SuVectorWideIntegers : public testing::Test {};

using IndexTypes =
    testing::Types<signed char, unsigned char, char, short, unsigned short, int, unsigned, long,
                   unsigned long, long long, unsigned long long, char16_t, char32_t, wchar_t>;
struct IndexName {
    template <typename Index>
    static std::string GetName(int position) {
        const std::string sign = std::is_signed_v<Index> ? "signed" : "unsigned";
        const int bits = std::numeric_limits<Index>::digits;
        return sign + std::to_string(bits) + "_" + std::to_string(position);
    }
};
TYPED_TEST_SUITE(SuVectorWideIntegers, IndexTypes, IndexName);

constexpr int kWide = 15;

// Values of `Index` past every count, at its limits and at 2^32 + k, which
// an int cut would take for k.
template <typename Index>
bool IsNegative(Index value) {
    if constexpr (std::is_signed_v<Index>) {
        return value < 0;
    } else {
        return false;
    }
}

template <typename Index>
std::vector<Index> FarOutside() {
    using Limits = std::numeric_limits<Index>;
    std::vector<Index> far{Limits::max()};
    if constexpr (Limits::is_signed) {
        far.push_back(Limits::min());
        far.push_back(static_cast<Index>(-1));
    }
    if constexpr (Limits::digits > 32) {
        for (const Index k : {Index{0}, Index{1}, static_cast<Index>(kWide - 1)}) {
            far.push_back((Index{1} << 32) + k);
            if constexpr (Limits::is_signed) {
                far.push_back(-(Index{1} << 32) + k);
            }
        }
    }
    return far;
}

TYPED_TEST(SuVectorWideIntegers, AnIndexIsCheckedAsItWasPassed) {
    using Index = TypeParam;
    suVector<int> v = Counting(kWide, 0);
    const suVector<int>& constant = v;
    EXPECT_EQ(v.data(), &v[Index{0}]);
    EXPECT_EQ(&v[kWide - 1], &v[static_cast<Index>(kWide - 1)]);
    EXPECT_EQ(&v[kWide - 1], &constant[static_cast<Index>(kWide - 1)]);
    std::vector<Index> outside = FarOutside<Index>();
    outside.push_back(static_cast<Index>(kWide));
    for (const Index index : outside) {
        SCOPED_TRACE(testing::Message() << "index " << +index);
        EXPECT_TRUE(RejectsWith12_5([&] { v[index] = -1; }));
        EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(constant[index]); }));
    }
    EXPECT_EQ(ElementsOf(Counting(kWide, 0)), ElementsOf(v));
}

TYPED_TEST(SuVectorWideIntegers, ALengthIsTakenAtItsFullWidth) {
    using Index = TypeParam;
    EXPECT_EQ(kWide, suVector<char>(static_cast<Index>(kWide)).size());
    EXPECT_EQ(0, suVector<char>(Index{0}).size());
    for (const Index length : FarOutside<Index>()) {
        SCOPED_TRACE(testing::Message() << "length " << +length);
        if (IsNegative(length) || static_cast<unsigned long long>(length) > INT_MAX) {
            EXPECT_THROW(static_cast<void>(suVector<char>(length)), std::bad_alloc);
        } else if (static_cast<unsigned long long>(length) <= 0xFFFF) {
            // A narrow type's largest value is a length like any other.
            EXPECT_EQ(static_cast<int>(length), suVector<char>(length).size());
        }  // INT_MAX itself would be made: 2 GiB, tried elsewhere
    }
}

// Index types that are no integer type of the standard's: unscoped
// enumerations, at their underlying type's width, and the 128-bit pair
// wherever the compiler has them. This file is built as strict ISO C++, where
// the standard library doesn't call those two integers, and the answers must
// be the GNU modes'.
// NOLINTBEGIN(cppcoreguidelines-use-enum-class,*-enum-size): unscoped is what is tested
enum Slot : unsigned long long { kNear = 1, kFar = (1ULL << 32) + 1 };
enum Below : signed char { kBelow = -1 };
// NOLINTEND(cppcoreguidelines-use-enum-class,*-enum-size)
#ifdef __SIZEOF_INT128__
__extension__ using Int128 = __int128;
__extension__ using Uint128 = unsigned __int128;
#endif

TEST(SuVectorOtherIndexTypes, AreCheckedAtTheirFullWidth) {
    suVector<int> v = Counting(kWide, 0);
    const suVector<int>& constant = v;
    const suSpan<int> view = v;
    // an unscoped enumeration: kFar, cut to an int, would be 1
    EXPECT_EQ(&v[1], &v[kNear]);
    EXPECT_EQ(&v[1], &view[kNear]);
    EXPECT_EQ(1, *(v.begin() + kNear));
    EXPECT_TRUE(RejectsWith12_5([&] { v[kFar] = -1; }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(constant[kBelow]); }));
    EXPECT_TRUE(RejectsWith12_5([&] { view[kFar] = -1; }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(v.first(kFar)); }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(v.begin() + kFar); }));
    EXPECT_THROW(static_cast<void>(suVector<char>(kFar)), std::bad_alloc);
    EXPECT_EQ(1, suVector<char>(kNear).size());
#ifdef __SIZEOF_INT128__
    // 2^64 + 3: cut to any narrower width, it is 3
    const Int128 far = (Int128{1} << 64) | 3;
    EXPECT_EQ(&v[3], &v[Int128{3}]);
    EXPECT_EQ(&v[3], &view[Uint128{3}]);
    EXPECT_EQ(3, v.begin()[Int128{3}]);
    for (const Int128 index : {far, Int128{-1}, -far, static_cast<Int128>(~Uint128{0} >> 1)}) {
        EXPECT_TRUE(RejectsWith12_5([&] { v[index] = -1; }));
        EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(constant[index]); }));
        EXPECT_TRUE(RejectsWith12_5([&] { view[index] = -1; }));
        EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(v.begin() + index); }));
        EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(view.subspan(1, index)); }));
    }
    EXPECT_TRUE(RejectsWith12_5([&] { v[~Uint128{0}] = -1; }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(v.end() - static_cast<Uint128>(far)); }));
    EXPECT_THROW(static_cast<void>(suVector<char>(far)), std::bad_alloc);
    EXPECT_EQ(3, suVector<char>(Uint128{3}).size());
#endif
    EXPECT_EQ(ElementsOf(Counting(kWide, 0)), ElementsOf(v));
}

// What users write with std::vector and std::array, with the vector instead.
namespace user {

suVector<double> Ramp(int length, bool descending) {
    suVector<double> up(length);
    std::iota(up.begin(), up.end(), 0.0);
    if (!descending) {
        return up;  // more than one path: a move, not an elision
    }
    suVector<double> down(length);
    std::reverse_copy(up.begin(), up.end(), down.begin());
    return down;
}

// NOLINTNEXTLINE(bugprone-exception-escape): its move copies the samples, and may throw
struct Channel {
    Channel(std::string label, int length) : name(std::move(label)), samples(length) {}
    std::string name;
    suVector<float> samples;
};

}  // namespace user

TEST(SuVectorInOrdinaryCode, ReturnedFromAFunctionWithSeveralReturns) {
    EXPECT_EQ(suVector<double>({0, 1, 2}), user::Ramp(3, false));
    EXPECT_EQ(suVector<double>({2, 1, 0}), user::Ramp(3, true));
}

TEST(SuVectorInOrdinaryCode, AClassHoldingOneIsCopyableAndMovableWithNoCodeOfItsOwn) {
    user::Channel left("left", 4);
    left.samples[1] = 0.5F;
    user::Channel copy = left;
    copy.samples[1] = 2.0F;
    EXPECT_EQ(0.5F, left.samples[1]) << "the copy has elements of its own";
    const user::Channel moved = std::move(copy);
    EXPECT_EQ(2.0F, moved.samples[1]);
    EXPECT_EQ(4, moved.samples.size());
}

TEST(SuVectorInOrdinaryCode, StandardContainersHoldThemAndGrow) {
    std::vector<user::Channel> channels;
    for (int i = 0; i < 20; ++i) {  // several reallocations
        channels.emplace_back("channel " + std::to_string(i), 8);
        channels.back().samples[7] = static_cast<float>(i);
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(static_cast<float>(i), channels[static_cast<std::size_t>(i)].samples[7]);
    }

    std::vector<suVector<float>> rows;
    const suVector<float> row{1.0F, 2.0F};
    for (int i = 0; i < 10; ++i) {
        rows.push_back(row);  // NOLINT(performance-inefficient-vector-operation): it must grow
    }
    EXPECT_EQ(10U, rows.size());
    EXPECT_EQ(row, rows[9]);

    // Move-only elements: the vectors can't be copied, so growth moves them.
    std::vector<suVector<std::unique_ptr<int>>> owners;
    for (int i = 0; i < 10; ++i) {
        owners.emplace_back(2);
        owners.back()[1] = std::make_unique<int>(i);
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(i, *owners[static_cast<std::size_t>(i)][1]);
    }

    std::optional<suVector<int>> maybe;
    maybe.emplace(3);
    maybe = suVector<int>{4, 5, 6};  // equal lengths: assigned
    EXPECT_EQ(suVector<int>({4, 5, 6}), *maybe);

    std::list<suVector<int>> list{{1, 2}, {3, 4}};
    list.push_front(suVector<int>{0, 0});
    EXPECT_EQ(suVector<int>({3, 4}), list.back());
}

TEST(SuVectorInOrdinaryCode, StdSortOrdersVectorsOfOneLength) {
    std::vector<suVector<int>> rows{{3, 1}, {1, 2}, {2, 0}, {1, 1}};
    std::sort(rows.begin(), rows.end());
    const std::vector<suVector<int>> sorted{{1, 1}, {1, 2}, {2, 0}, {3, 1}};
    EXPECT_EQ(sorted, rows);
}

}  // namespace
