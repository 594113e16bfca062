// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The vector as a value in ordinary code: copied, moved, assigned, swapped,
// made from values, kept in standard containers and algorithms, and indexed
// with integers of every width. Assignment replaces the whole value, as for
// std::vector; nothing else changes a length.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <new>
#include <numeric>
#include <optional>
#include <random>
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

// What an operation between two vectors does to them, whatever their lengths.
enum class Outcome : std::uint8_t { copied, taken, exchanged };

struct TwoVectorOperation {
    const char* what = nullptr;
    void (*apply)(suVector<int>& a, suVector<int>& b) = nullptr;
    Outcome outcome = Outcome::copied;
};

// NOLINTBEGIN(bugprone-easily-swappable-parameters): each takes the two vectors
constexpr TwoVectorOperation kOperations[] = {
    {"copy assignment", [](suVector<int>& a, suVector<int>& b) { a = b; }, Outcome::copied},
    {"move assignment", [](suVector<int>& a, suVector<int>& b) { a = std::move(b); },
     Outcome::taken},
    {"member swap", [](suVector<int>& a, suVector<int>& b) { a.swap(b); }, Outcome::exchanged},
    {"swap found by argument-dependent lookup",
     [](suVector<int>& a, suVector<int>& b) {
         using std::swap;
         swap(a, b);
     },
     Outcome::exchanged},
    // Through a temporary and three moves, each taking an array.
    {"std::swap", [](suVector<int>& a, suVector<int>& b) { std::swap(a, b); }, Outcome::exchanged},
};
// NOLINTEND(bugprone-easily-swappable-parameters)

// A length, or kDefault for a vector made with no length, which has no array.
constexpr int kDefault = -1;
suVector<int> Made(int length, int first) {
    return length == kDefault ? suVector<int>() : Counting(length, first);
}

TEST(SuVectorAssignmentAndSwap, ReplaceTheWholeValueWhateverTheLengths) {
    struct Lengths {
        int a;
        int b;
    };
    constexpr Lengths lengths[] = {
        {3, 3}, {0, 0},        {3, 4},        {4, 3},        {0, 1},
        {1, 0}, {kDefault, 3}, {3, kDefault}, {0, kDefault}, {kDefault, kDefault}};
    for (const TwoVectorOperation& operation : kOperations) {
        for (const Lengths& length : lengths) {
            SCOPED_TRACE(testing::Message() << operation.what << ", " << length.a << " and "
                                            << length.b << " elements");
            suVector<int> a = Made(length.a, 1);
            suVector<int> b = Made(length.b, 100);
            const std::vector<int> aBefore = ElementsOf(a);
            const std::vector<int> bBefore = ElementsOf(b);
            const int* const aArray = a.data();
            const int* const bArray = b.data();

            operation.apply(a, b);
            switch (operation.outcome) {
                case Outcome::copied:
                    EXPECT_EQ(bBefore, ElementsOf(a));
                    EXPECT_EQ(bBefore, ElementsOf(b));
                    if (!a.empty()) {
                        EXPECT_NE(b.data(), a.data()) << "a copy has an array of its own";
                    }
                    if (aBefore.size() == bBefore.size()) {
                        EXPECT_EQ(aArray, a.data()) << "equal lengths reuse the array";
                    }
                    break;
                case Outcome::taken:
                    EXPECT_EQ(bBefore, ElementsOf(a));
                    EXPECT_EQ(bArray, a.data()) << "the array itself is handed over";
                    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
                    EXPECT_EQ(nullptr, b.data()) << "the source is left empty";
                    break;
                case Outcome::exchanged:
                    EXPECT_EQ(bBefore, ElementsOf(a));
                    EXPECT_EQ(aBefore, ElementsOf(b));
                    EXPECT_EQ(bArray, a.data()) << "the arrays themselves are exchanged";
                    EXPECT_EQ(aArray, b.data());
                    break;
            }
            EXPECT_EQ(static_cast<int>(ElementsOf(a).size()), a.size());
            EXPECT_EQ(static_cast<int>(ElementsOf(b).size()), b.size());
        }
    }
}

TEST(SuVectorAssignmentAndSwap, WithItselfChangeNothing) {
    for (const TwoVectorOperation& operation : kOperations) {
        SCOPED_TRACE(operation.what);
        suVector<int> v = Counting(5, 1);
        const int* const array = v.data();
        operation.apply(v, v);
        EXPECT_EQ(std::vector<int>({1, 2, 3, 4, 5}), ElementsOf(v));
        EXPECT_EQ(array, v.data());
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

// The source is copied whole before the target changes, so a copy that
// throws leaves the target as it was, between equal lengths as between
// others.
TEST_F(SuVectorCopies, AssignmentThatThrowsLeavesEveryElementAliveOnce) {
    for (const int targetLength : {kCopied, 2}) {
        for (const int k : kThrowingCopies) {
            SCOPED_TRACE(testing::Message()
                         << "a target of " << targetLength << ", copy " << k << " throws");
            suVector<Copied> target(targetLength);
            target[1].value = -1;
            throwOnCopy(k);
            bool threw = false;
            try {
                target = Source();
            } catch (const CopyRefused& refusal) {
                EXPECT_EQ(k, refusal.copy);
                threw = true;
            }
            EXPECT_EQ(k != 0, threw);
            if (!threw) {
                ASSERT_EQ(kCopied, target.size());
                for (int i = 0; i < kCopied; ++i) {
                    EXPECT_EQ(i + 1, target[i].value) << "index " << i;
                }
            } else {
                ASSERT_EQ(targetLength, target.size()) << "the target is as it was";
                EXPECT_EQ(0, target[0].value);
                EXPECT_EQ(-1, target[1].value);
            }
            EXPECT_EQ(kCopied + target.size(), Copied::alive) << "nothing leaked";
            expectSourceUnchanged();
        }
    }
}

TEST(SuVectorMoves, TheArrayIsHandedOverAndTheSourceLeftEmptyAndWorking) {
    suVector<std::string> words{"left", std::string(100, 'x')};
    const std::string* const before = words.data();
    suVector<std::string> taken(std::move(words));
    EXPECT_EQ(2, taken.size());
    EXPECT_EQ(before, taken.data()) << "the array itself, no element moved";
    EXPECT_EQ(std::string(100, 'x'), taken[1]);
    // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move): the point of the test
    // cppcheck-suppress accessMoved
    EXPECT_EQ(0, words.size());
    EXPECT_EQ(nullptr, words.data());  // cppcheck-suppress accessMoved
    EXPECT_TRUE(RejectsWith12_5([&] { words[0] = "past"; }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(words.front()); }));
    EXPECT_EQ(words.begin(), words.end());
    words = suVector<std::string>{"again"};
    EXPECT_EQ("again", words[0]);
    // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)

    suVector<float> numbers{1.5F, 2.5F};
    suVector<float> other(7);
    other = std::move(numbers);
    EXPECT_EQ((suVector<float>{1.5F, 2.5F}), other);
}

TEST(SuVectorDefault, IsEmptyWithNoArrayAndRefusesEveryIndex) {
    suVector<float> v;
    for (const int index : {0, 1, -1}) {
        EXPECT_TRUE(RejectsWith12_5([&] { v[index] = 1.0F; })) << "index " << index;
    }
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(v.back()); }));
    EXPECT_EQ(v.begin(), v.end());
    EXPECT_EQ(suVector<float>(0), v) << "equal to a vector of none";
    EXPECT_NE(nullptr, suVector<float>(0).data()) << "a length of 0 still makes an array";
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

TEST(SuVectorInOrdinaryCode, StandardContainersHoldThemAndGrowByMoving) {
    std::vector<user::Channel> channels;
    std::vector<const float*> arrays;
    for (int i = 0; i < 20; ++i) {  // several reallocations
        channels.emplace_back("channel " + std::to_string(i), i % 3 == 0 ? 0 : 8);
        arrays.push_back(channels.back().samples.data());
    }
    for (std::size_t i = 0; i < channels.size(); ++i) {
        EXPECT_EQ(arrays[i], channels[i].samples.data()) << "moved, not copied: channel " << i;
    }

    // Move-only elements: the vectors can't be copied, and need not be.
    std::vector<suVector<std::unique_ptr<int>>> owners;
    for (int i = 0; i < 10; ++i) {
        owners.emplace_back(2);
        owners.back()[1] = std::make_unique<int>(i);
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(i, *owners[static_cast<std::size_t>(i)][1]);
    }

    std::list<suVector<int>> list{{1, 2}, {3, 4}};
    list.push_front(suVector<int>{0});
    EXPECT_EQ(suVector<int>({3, 4}), list.back());
}

// Code written as for std::vector, where every assignment may change a length.
TEST(SuVectorInOrdinaryCode, AssignmentsOfAnyLengthInContainersAndLoops) {
    std::map<std::string, suVector<double>> byName;
    byName["a"] = suVector<double>{1.0, 2.0};
    // cppcheck-suppress redundantAssignment ; a second length is what is tested
    byName["a"] = suVector<double>{3.0, 4.0, 5.0};
    const suVector<double> longer(40);
    byName["b"] = longer;
    EXPECT_EQ(suVector<double>({3.0, 4.0, 5.0}), byName["a"]);
    EXPECT_EQ(40, byName["b"].size());
    EXPECT_TRUE(byName["c"].empty()) << "a new key holds an empty vector";

    std::optional<suVector<int>> maybe(suVector<int>{1});
    maybe = suVector<int>{4, 5, 6};
    EXPECT_EQ(suVector<int>({4, 5, 6}), *maybe);
    const std::optional<suVector<int>> other(suVector<int>(9));
    maybe = other;
    EXPECT_EQ(9, maybe->size());

    std::vector<suVector<float>> rows(2, suVector<float>(3));
    rows.resize(5);
    EXPECT_EQ(3, rows[1].size());
    EXPECT_TRUE(rows[4].empty());
    std::array<suVector<float>, 3> three{};
    three[2] = suVector<float>{1.5F};
    EXPECT_EQ(1.5F, three[2][0]);

    // Keep the best so far: candidates of every length.
    suVector<int> best;
    int bestSum = -1;
    for (int length : {3, 0, 7, 2, 5}) {
        const suVector<int> candidate = Counting(length, 1);
        const int sum = std::accumulate(candidate.begin(), candidate.end(), 0);
        if (sum > bestSum) {
            best = candidate;
            bestSum = sum;
        }
    }
    EXPECT_EQ(Counting(7, 1), best);
}

// A record holding a vector, as users write one, and the same record over
// std::vector: every algorithm below does the same to both, so nothing may
// be lost, doubled or mixed up between names and samples.
template <typename Samples>
struct Signal {
    std::string name;
    Samples samples;
};
using Records = std::vector<Signal<suVector<float>>>;
using Model = std::vector<Signal<std::vector<float>>>;

template <typename Container>
Container MakeSignals() {
    struct Made {
        const char* name;
        std::size_t length;
    };
    constexpr Made made[] = {{"mid", 16},  {"none", 0},   {"short", 4}, {"one", 1},
                             {"eight", 8}, {"long", 300}, {"zero", 0},  {"two", 2}};
    Container records;
    float first = 0.0F;  // every sample told apart
    for (const Made& m : made) {
        std::vector<float> samples(m.length);
        std::iota(samples.begin(), samples.end(), first);
        first += 1000.0F;
        records.push_back({m.name, {samples.begin(), samples.end()}});
    }
    return records;
}

template <typename Container>
std::vector<std::pair<std::string, std::vector<float>>> Contents(const Container& records) {
    std::vector<std::pair<std::string, std::vector<float>>> contents(records.size());
    std::transform(records.begin(), records.end(), contents.begin(), [](const auto& record) {
        return std::pair(record.name,
                         std::vector<float>(record.samples.begin(), record.samples.end()));
    });
    return contents;
}

TEST(SuVectorInOrdinaryCode, AlgorithmsOverRecordsLoseNothing) {
    const auto byName = [](const auto& a, const auto& b) { return a.name < b.name; };
    const auto bySize = [](const auto& a, const auto& b) {
        return a.samples.size() < b.samples.size();
    };
    const auto check = [](const char* what, auto operation) {
        SCOPED_TRACE(what);
        auto records = MakeSignals<Records>();
        auto model = MakeSignals<Model>();
        EXPECT_NO_THROW(operation(records));
        operation(model);
        EXPECT_EQ(Contents(model), Contents(records));
    };
    check("sort", [&](auto& r) { std::sort(r.begin(), r.end(), byName); });
    check("stable_sort", [&](auto& r) { std::stable_sort(r.begin(), r.end(), bySize); });
    check("erase", [](auto& r) { r.erase(r.begin(), r.begin() + 2); });
    check("insert", [](auto& r) {
        auto copy = r[5];
        r.insert(r.begin() + 1, copy);
        r.insert(r.begin(), std::move(copy));
    });
    check("rotate", [](auto& r) { std::rotate(r.begin(), r.begin() + 3, r.end()); });
    check("remove_if", [](auto& r) {
        const auto shorter = [](const auto& record) { return record.samples.size() < 5; };
        r.erase(std::remove_if(r.begin(), r.end(), shorter), r.end());
    });
    // Moves elements onto themselves, in libstdc++; seeded alike, both
    // containers are shuffled alike.
    check("shuffle", [](auto& r) {
        std::shuffle(
            r.begin(), r.end(),
            std::minstd_rand(7));  // NOLINT(*-random-generator-seed,cert-msc32-c,cert-msc51-cpp)
    });
    check("reverse", [](auto& r) { std::reverse(r.begin(), r.end()); });
}

// After a swap or a move an iterator goes on showing the array it showed, as
// for std::vector, now another vector's, and keeps its bounds.
TEST(SuVectorInOrdinaryCode, AnIteratorFollowsItsArrayAndStillRefusesOutsideIt) {
    suVector<int> a = Counting(3, 1);
    suVector<int> b = Counting(5, 100);
    const auto it = a.begin();
    const suSpan<int> view = a;
    swap(a, b);
    EXPECT_EQ(b.data(), &*it);
    EXPECT_EQ(2, it[1]);
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(it[3]); }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(view[3]); }));
    EXPECT_EQ(view.data(), b.data());
}

TEST(SuVectorInOrdinaryCode, StdSortOrdersVectorsOfAnyLength) {
    std::vector<suVector<int>> rows{{3, 1}, {1, 2, 9}, {}, {2}, {1, 1}};
    std::sort(rows.begin(), rows.end());
    const std::vector<suVector<int>> sorted{{}, {1, 1}, {1, 2, 9}, {2}, {3, 1}};
    EXPECT_EQ(sorted, rows);
}

}  // namespace
