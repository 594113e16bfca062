// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The checked views: how they are made, and that an index, a step, a part or
// a copy that would leave a view is refused even where the vector around it
// has more elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <numeric>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "refusal.h"
#include "suVector.h"

namespace {

// Made from what, and how. Allowed: all of a vector, adding const, and
// other contiguous storage explicitly. Refused: dropping const, by any road.
using View = suSpan<float>;
using ConstView = suSpan<const float>;
static_assert(std::is_trivially_copyable_v<View>);
static_assert(sizeof(View) <= 3 * sizeof(void*));
static_assert(std::is_convertible_v<suVector<float>&, View>);
static_assert(std::is_convertible_v<suVector<float>&, ConstView>);
static_assert(std::is_convertible_v<const suVector<float>&, ConstView>);
static_assert(std::is_convertible_v<View, ConstView>);
static_assert(!std::is_constructible_v<View, const suVector<float>&>);
static_assert(!std::is_constructible_v<View, ConstView>);
static_assert(!std::is_constructible_v<View, suVector<float>&&>);  // a vector about to go
static_assert(!std::is_constructible_v<suSpan<int>, suVector<float>&>);
static_assert(!std::is_constructible_v<suSpan<const int>, suSpan<const unsigned>>);
// other storage: explicitly, and only where the element type matches
static_assert(std::is_constructible_v<View, std::vector<float>&>);
static_assert(!std::is_convertible_v<std::vector<float>&, View>);
static_assert(std::is_constructible_v<View, std::array<float, 3>&>);
static_assert(std::is_constructible_v<View, float (&)[3]>);
static_assert(std::is_constructible_v<ConstView, const std::vector<float>&>);
static_assert(!std::is_constructible_v<View, const std::vector<float>&>);
static_assert(!std::is_constructible_v<View, std::vector<double>&>);
static_assert(!std::is_constructible_v<View, std::vector<float>&&>);
// what a view is made of and gives
static_assert(std::is_same_v<float&, decltype(std::declval<const View&>()[0])>);
static_assert(std::is_same_v<const float&, decltype(std::declval<ConstView>()[0])>);
static_assert(std::is_same_v<View, decltype(std::declval<suVector<float>&>().subspan(1))>);
static_assert(std::is_same_v<ConstView, decltype(std::declval<const suVector<float>&>().first(1))>);
static_assert(std::is_same_v<suVector<float>::iterator, View::iterator>);
// (parts refuse bools and floating point at compile time, with a reason:
// refused_at_compile_time.cpp)
// fill and copy_from are for views that may write
template <typename View, typename = void>
constexpr bool canFill = false;
template <typename View>
constexpr bool canFill<View, std::void_t<decltype(std::declval<View>().fill(1.0F))>> = true;
static_assert(canFill<View> && !canFill<ConstView>);

TEST(SuSpanMaking, ADefaultViewIsEmpty) {
    const View none;
    EXPECT_EQ(0, none.size());
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(nullptr, none.data());
    EXPECT_EQ(none.begin(), none.end());
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(none[0]); }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(none.front()); }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(*none.begin()); }));
    EXPECT_EQ(0, none.subspan(0, 0).size());
}

TEST(SuSpanMaking, ShowsTheStorageItWasMadeFrom) {
    suVector<float> v(15);
    const suVector<float>& constant = v;
    const View all = v;
    const ConstView reading = constant;
    EXPECT_EQ(v.data(), all.data());
    EXPECT_EQ(15, all.size());
    EXPECT_EQ(v.data(), reading.data());
    all[3] = 19.5F;
    EXPECT_EQ(19.5F, v[3]);
    EXPECT_EQ(&v[3], &reading[3]);
    // The vector's own iterator, at the same place.
    // cppcheck-suppress mismatchingContainerExpression ; a view of v is v's elements
    EXPECT_EQ(v.begin(), all.begin());

    std::vector<int> numbers{1, 2, 3};
    std::array<int, 2> pair{4, 5};
    int raw[4] = {6, 7, 8, 9};  // NOLINT(*-avoid-c-arrays): C arrays are what is tested
    const std::string text = "text";
    EXPECT_EQ(numbers.data(), suSpan<int>(numbers).data());
    EXPECT_EQ(3, suSpan<int>(numbers).size());
    EXPECT_EQ(5, suSpan<int>(pair).back());
    EXPECT_EQ(4, suSpan<const int>(raw).size());
    EXPECT_EQ(&raw[3], &suSpan<int>(raw).back());
    EXPECT_EQ('x', suSpan<const char>(text)[2]);
}

// Storage that claims any size, to make views larger than could be had.
template <typename Size>
struct Claimed {
    Size claimed;
    float* first;
    [[nodiscard]] float* data() const { return first; }
    [[nodiscard]] Size size() const { return claimed; }
};

TEST(SuSpanMaking, ASizeThatDoesntFitAnIntIsRefused) {
    float one = 0.0F;
    // 64 bits wide on every platform, so that 2^32 + 1 can't wrap.
    using Wide = Claimed<std::uint64_t>;
    Wide largest{INT_MAX, &one};
    EXPECT_EQ(INT_MAX, View(largest).size());
    for (const std::uint64_t size :
         {std::uint64_t{INT_MAX} + 1, std::uint64_t{UINT_MAX} + 2, UINT64_MAX}) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        Wide storage{size, &one};
        EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(View(storage)); }));
    }
    Claimed<long long> negative{-1, &one};
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(View(negative)); }));
}

// Parts of a view of 8 elements, from index 4 of a vector of 16: where each
// part starts in the view, and its length, or a refusal. Every part must
// stay inside the view, though the vector has 4 more elements each side.
constexpr int kViewAt = 4;
constexpr int kViewLength = 8;
constexpr int kRefused = -1;

struct PartCase {
    const char* what;
    View (*part)(View view);
    int offset;  // kRefused: refused
    int length;
};

constexpr std::int64_t k2To32 = std::int64_t{1} << 32;

constexpr PartCase kPartCases[] = {
    // first(n)
    {"first(0)", [](View s) { return s.first(0); }, 0, 0},
    {"first(3)", [](View s) { return s.first(3); }, 0, 3},
    {"first(all)", [](View s) { return s.first(kViewLength); }, 0, kViewLength},
    {"first(all + 1)", [](View s) { return s.first(kViewLength + 1); }, kRefused, 0},
    {"first(-1)", [](View s) { return s.first(-1); }, kRefused, 0},
    {"first(INT_MIN)", [](View s) { return s.first(INT_MIN); }, kRefused, 0},
    {"first(2^32 + 3), uint64_t",
     [](View s) { return s.first(static_cast<std::uint64_t>(k2To32 + 3)); }, kRefused, 0},
    {"first(-1), long long", [](View s) { return s.first(-1LL); }, kRefused, 0},
    {"first(3), unsigned char", [](View s) { return s.first(static_cast<unsigned char>(3)); }, 0,
     3},
    // last(n)
    {"last(0)", [](View s) { return s.last(0); }, kViewLength, 0},
    {"last(3)", [](View s) { return s.last(3); }, kViewLength - 3, 3},
    {"last(all)", [](View s) { return s.last(kViewLength); }, 0, kViewLength},
    {"last(all + 1)", [](View s) { return s.last(kViewLength + 1); }, kRefused, 0},
    {"last(-1)", [](View s) { return s.last(-1); }, kRefused, 0},
    {"last(SIZE_MAX)", [](View s) { return s.last(SIZE_MAX); }, kRefused, 0},
    // subspan(offset)
    {"subspan(0)", [](View s) { return s.subspan(0); }, 0, kViewLength},
    {"subspan(5)", [](View s) { return s.subspan(5); }, 5, kViewLength - 5},
    {"subspan(end)", [](View s) { return s.subspan(kViewLength); }, kViewLength, 0},
    {"subspan(end + 1)", [](View s) { return s.subspan(kViewLength + 1); }, kRefused, 0},
    {"subspan(-1)", [](View s) { return s.subspan(-1); }, kRefused, 0},
    {"subspan(2^32 + 5), long long", [](View s) { return s.subspan(k2To32 + 5); }, kRefused, 0},
    {"subspan(-2^32 + 5), long long", [](View s) { return s.subspan(-k2To32 + 5); }, kRefused, 0},
    // subspan(offset, n)
    {"subspan(2, 3)", [](View s) { return s.subspan(2, 3); }, 2, 3},
    {"subspan(0, all)", [](View s) { return s.subspan(0, kViewLength); }, 0, kViewLength},
    {"subspan(end, 0)", [](View s) { return s.subspan(kViewLength, 0); }, kViewLength, 0},
    {"subspan(2, the rest)", [](View s) { return s.subspan(2, kViewLength - 2); }, 2,
     kViewLength - 2},
    {"subspan(2, the rest + 1)", [](View s) { return s.subspan(2, kViewLength - 1); }, kRefused, 0},
    {"subspan(end + 1, 0)", [](View s) { return s.subspan(kViewLength + 1, 0); }, kRefused, 0},
    {"subspan(-1, 2)", [](View s) { return s.subspan(-1, 2); }, kRefused, 0},
    {"subspan(2, -1)", [](View s) { return s.subspan(2, -1); }, kRefused, 0},
    // sums that would overflow an int, or wrap to a place inside
    {"subspan(1, INT_MAX)", [](View s) { return s.subspan(1, INT_MAX); }, kRefused, 0},
    {"subspan(INT_MAX, 1)", [](View s) { return s.subspan(INT_MAX, 1); }, kRefused, 0},
    {"subspan(INT_MAX, INT_MAX)", [](View s) { return s.subspan(INT_MAX, INT_MAX); }, kRefused, 0},
    {"subspan(2, 2^32 + 1), uint64_t",
     [](View s) { return s.subspan(2, static_cast<std::uint64_t>(k2To32 + 1)); }, kRefused, 0},
    {"subspan(2^32 + 2, 1), unsigned long long",
     [](View s) { return s.subspan(static_cast<unsigned long long>(k2To32) + 2, 1); }, kRefused, 0},
    {"subspan(PTRDIFF_MIN, PTRDIFF_MAX)",
     [](View s) { return s.subspan(PTRDIFF_MIN, PTRDIFF_MAX); }, kRefused, 0},
    {"subspan(2, 3), short and unsigned",
     [](View s) { return s.subspan(static_cast<short>(2), 3U); }, 2, 3},
    // parts of parts stay inside the part
    {"subspan(2).first(7)", [](View s) { return s.subspan(2).first(7); }, kRefused, 0},
    {"last(4).subspan(1, 3)", [](View s) { return s.last(4).subspan(1, 3); }, kViewLength - 3, 3},
};

TEST(SuSpanParts, AreInsideTheViewOrRefused) {
    suVector<float> v(kViewAt + kViewLength + kViewAt);
    const View view = v.subspan(kViewAt, kViewLength);
    for (const PartCase& c : kPartCases) {
        SCOPED_TRACE(c.what);
        if (c.offset == kRefused) {
            EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(c.part(view)); }));
            continue;
        }
        const View part = c.part(view);
        EXPECT_EQ(&v[kViewAt + c.offset], part.data());  // NOLINT: one past the end at most
        EXPECT_EQ(c.length, part.size());
    }
}

TEST(SuSpanParts, TheVectorsOwnAreItsViewsParts) {
    suVector<int> v(6);
    std::iota(v.begin(), v.end(), 0);
    const suVector<int>& constant = v;
    EXPECT_EQ(v.data() + 1, v.subspan(1, 2).data());   // NOLINT: inside
    EXPECT_EQ(v.data() + 4, constant.last(2).data());  // NOLINT: inside
    EXPECT_EQ(3, v.first(3).size());
    EXPECT_EQ(5, constant.subspan(1).size());
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(v.first(7)); }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(constant.last(-1)); }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(v.subspan(1, INT_MAX)); }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(constant.subspan(7)); }));
}

// Each refused access to a view of kViewLength from kViewAt of a vector, by
// index or through an iterator at `from` in the view (0 to kViewLength).
// The vector has elements beyond the view on both sides, which must stay
// out of reach.
struct ViewRefusal {
    const char* what;
    int from;
    void (*act)(View view, View::iterator& it);
};

constexpr ViewRefusal kViewRefusals[] = {
    // by index, at every width
    {"[size]", 0, [](View s, auto&) { s[kViewLength] = 1.0F; }},
    {"[-1]", 0, [](View s, auto&) { s[-1] = 1.0F; }},
    {"[-1], long long", 0, [](View s, auto&) { s[-1LL] = 1.0F; }},
    {"[2^32 + 1], uint64_t", 0,
     [](View s, auto&) { s[static_cast<std::uint64_t>(k2To32 + 1)] = 1.0F; }},
    {"[SIZE_MAX]", 0, [](View s, auto&) { s[SIZE_MAX] = 1.0F; }},
    {"[INT_MAX]", 0, [](View s, auto&) { s[INT_MAX] = 1.0F; }},
    {"[INT_MIN]", 0, [](View s, auto&) { s[INT_MIN] = 1.0F; }},
    // the ends
    {"front() of a part of none", 0, [](View s, auto&) { s.first(0).front() = 1.0F; }},
    {"back() of a part of none", 0, [](View s, auto&) { s.last(0).back() = 1.0F; }},
    // through its iterators: the vector's next element is no element of the view
    {"*end()", kViewLength, [](View, auto& it) { *it = 1.0F; }},
    {"++end()", kViewLength, [](View, auto& it) { ++it; }},
    {"--begin()", 0, [](View, auto& it) { --it; }},
    {"end() + 1", kViewLength, [](View, auto& it) { it = it + 1; }},
    {"begin() - 1", 0, [](View, auto& it) { it = it - 1; }},
    {"it += past the end", 2, [](View, auto& it) { it += kViewLength - 1; }},
    {"it[k] past the last", 0, [](View, auto& it) { it[kViewLength] = 1.0F; }},
    {"it[k] before the first", 3, [](View, auto& it) { it[-4] = 1.0F; }},
    {"it += the largest step", 1, [](View, auto& it) { it += PTRDIFF_MAX; }},
    {"*rend()", 0, [](View s, auto&) { *s.rend() = 1.0F; }},
    {"++rend()", 0, [](View s, auto&) { static_cast<void>(++s.rend()); }},
    {"rbegin()[size]", 0, [](View s, auto&) { s.rbegin()[kViewLength] = 1.0F; }},
};

TEST(SuSpanAccess, RefusesToReachOutsideTheViewAndChangesNothing) {
    suVector<float> v(kViewAt + kViewLength + kViewAt);
    const View view = v.subspan(kViewAt, kViewLength);
    for (const ViewRefusal& c : kViewRefusals) {
        SCOPED_TRACE(c.what);
        std::iota(v.begin(), v.end(), 1.0F);
        auto it = view.begin() + c.from;
        EXPECT_TRUE(RejectsWith12_5([&] { c.act(view, it); }));
        EXPECT_EQ(c.from, it - view.begin()) << "the iterator moved";
        for (int i = 0; i < v.size(); ++i) {
            EXPECT_EQ(static_cast<float>(i + 1), v[i]) << "index " << i;
        }
    }
}

TEST(SuSpanAccess, ReachesTheVectorsOwnElements) {
    suVector<int> v(10);
    const suSpan<int> view = v.subspan(3, 4);
    for (const std::size_t i : {std::size_t{0}, std::size_t{3}}) {
        EXPECT_EQ(&v[3 + i], &view[i]) << "index " << i;
    }
    EXPECT_EQ(&v[3], &view.front());
    EXPECT_EQ(&v[6], &view.back());
    EXPECT_EQ(&v[6], &view[-1LL + 4]);
    int visits = 0;
    for (int& element : view) {
        EXPECT_EQ(&v[3 + visits], &element);
        ++visits;
    }
    EXPECT_EQ(4, visits);
    EXPECT_EQ(&v[6], &*view.rbegin());
    EXPECT_EQ(4, std::distance(view.rbegin(), view.rend()));
    EXPECT_EQ(4, std::distance(view.cbegin(), view.cend()));
    view.fill(7);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 7, 7, 7, 7, 0, 0, 0}),
              std::vector<int>(v.begin(), v.end()));
}

// A grid kept as one flat vector, a row as a view: a column past the row's
// end lands nowhere, though the next row's elements follow in the vector.
TEST(SuSpanAccess, AGridsRowRefusesAColumnOutsideIt) {
    constexpr int rows = 3;
    constexpr int cols = 4;
    suVector<int> grid(rows * cols);
    grid.subspan(1 * cols, cols)[3] = 5;
    EXPECT_EQ(5, grid[7]);
    EXPECT_TRUE(RejectsWith12_5([&] { grid.subspan(1 * cols, cols)[4] = 6; }));
    EXPECT_TRUE(RejectsWith12_5([&] { grid.subspan(1 * cols, cols)[-1] = 6; }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(grid.subspan(3 * cols, cols)); }));
    EXPECT_EQ(5, std::accumulate(grid.begin(), grid.end(), 0));
}

// copy_from between parts of one vector of 10 holding 0 to 9, against the
// same copy through a temporary; and between unequal lengths, refused with
// nothing written.
struct CopyCase {
    const char* what;
    int to, toLength;
    int from, fromLength;
};

constexpr CopyCase kCopyCases[] = {
    {"apart", 6, 3, 0, 3},
    {"apart, backwards", 0, 3, 6, 3},
    {"overlapping, onto a later place", 2, 6, 0, 6},
    {"overlapping, onto an earlier place", 0, 6, 2, 6},
    {"overlapping by one", 4, 5, 0, 5},
    {"onto itself", 1, 8, 1, 8},
    {"nothing", 3, 0, 7, 0},
    {"all", 0, 10, 0, 10},
    // other lengths
    {"one shorter", 0, 3, 5, 2},
    {"one longer", 0, 3, 5, 4},
    {"into nothing", 2, 0, 5, 1},
    {"from nothing", 2, 1, 5, 0},
};

template <typename T>
void ExpectCopiesAsThroughATemporary(T (*value)(int)) {
    for (const CopyCase& c : kCopyCases) {
        SCOPED_TRACE(c.what);
        suVector<T> v(10);
        std::vector<T> model(10);
        for (int i = 0; i < 10; ++i) {
            v[i] = value(i);
            model[static_cast<std::size_t>(i)] = value(i);
        }
        const suSpan<T> to = v.subspan(c.to, c.toLength);
        const suSpan<const T> from = v.subspan(c.from, c.fromLength);
        if (c.toLength != c.fromLength) {
            EXPECT_TRUE(RejectsWith12_5([&] { to.copy_from(from); }));
        } else {
            to.copy_from(from);
            const std::vector<T> temporary(model.begin() + c.from,
                                           model.begin() + c.from + c.fromLength);
            std::copy(temporary.begin(), temporary.end(), model.begin() + c.to);
        }
        EXPECT_EQ(model, std::vector<T>(v.begin(), v.end()));
    }
}

TEST(SuSpanCopyFrom, CopiesAsThroughATemporaryOrRefusesAnotherLength) {
    ExpectCopiesAsThroughATemporary<int>([](int i) { return i; });  // memmove
    ExpectCopiesAsThroughATemporary<std::string>(                   // one by one
        [](int i) { return std::string(20, static_cast<char>('a' + i)); });
}

TEST(SuSpanCopyFrom, TakesAnyViewOrVectorOfTheSameLength) {
    suVector<int> v(6);
    std::iota(v.begin(), v.end(), 1);
    suVector<int> w(3);
    w.copy_from(v.subspan(2, 3));  // a part into a vector
    EXPECT_EQ((std::vector<int>{3, 4, 5}), std::vector<int>(w.begin(), w.end()));
    v.first(3).copy_from(w);  // a vector into a part
    v.last(3).copy_from(std::as_const(v).first(3));
    EXPECT_EQ((std::vector<int>{3, 4, 5, 3, 4, 5}), std::vector<int>(v.begin(), v.end()));
    std::vector<int> other{9, 8, 7};
    w.copy_from(suSpan<const int>(other));  // from other storage, made a view explicitly
    EXPECT_EQ(8, w[1]);
    EXPECT_TRUE(RejectsWith12_5([&] { w.copy_from(v); }));
    EXPECT_EQ(8, w[1]);
}

TEST(SuSpanComparisons, CompareByTheElementsWithViewsAndVectorsAlike) {
    suVector<int> v(6);
    std::iota(v.begin(), v.end(), 0);
    suVector<int> prefix(3);
    prefix.copy_from(v.first(3));
    const suSpan<const int> head = std::as_const(v).first(3);
    EXPECT_TRUE(v.first(3) == prefix);
    EXPECT_TRUE(prefix == v.first(3));
    EXPECT_TRUE(head == v.first(3));
    EXPECT_TRUE(v.first(3) != v.last(3));
    EXPECT_TRUE(head < v.last(3) && v.last(3) > head && head <= prefix && prefix >= head);
    EXPECT_TRUE(v.first(2) < prefix);  // a shorter prefix
    EXPECT_FALSE(v.subspan(1, 2) < prefix);
    struct NoOperators {};
    static_assert(
        !std::is_invocable_v<std::equal_to<>, suSpan<NoOperators>, const suVector<NoOperators>&>);
    static_assert(!std::is_invocable_v<std::less<>, suSpan<NoOperators>, suSpan<NoOperators>>);
    static_assert(!std::is_invocable_v<std::equal_to<>, suSpan<int>, suSpan<long>>);
}

TEST(SuSpanPrinting, GoogleTestShowsTheElements) {
    suVector<int> v(5);
    v[2] = 1;
    v[4] = 3;
    EXPECT_EQ("{ 1, 0, 3 }", testing::PrintToString(v.subspan(2)));
    EXPECT_EQ("{}", testing::PrintToString(suSpan<int>()));
}

}  // namespace
