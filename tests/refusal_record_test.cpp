// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The record beside each refusal: what was refused, the value as passed,
// the bound, the axis and the refusing elements' address, for the calling
// thread alone; the thrown object stays the bare double.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "refusal.h"
#include "suGrid.h"

namespace {

using Kind = suRefusal::Kind;
using Axis = suRefusal::Axis;

// The table below fills these by position, so a field added or moved must be added or moved in
// each row too. `act` provokes the refusal; the fields after it are what suLastRefusal() must hold
// once it has thrown.
struct Row {
    const char* what;
    std::function<void()> act;
    Kind kind;
    Axis axis;
    // The sign is held apart from the magnitude, so v[-1] (negative, 1) and v[SIZE_MAX] (not
    // negative, kMax) stay distinct, though both have the same bits at the width of std::size_t.
    bool negative;
    std::uint64_t magnitude;
    // The part of the magnitude from 2^64 up: an index of -(2^64 + 2) gives negative, magnitude 2
    // and magnitudeHigh 1.
    std::uint64_t magnitudeHigh;
    // Exclusive for an element, a row or a column (3 means 0..2), but inclusive for a step, a part
    // or a block (3 means 0..3). For a copy it is the target's length.
    std::int64_t bound;
    // Where a refused step started: 1 for begin() + 1 + 4, whose second step is the one refused.
    // The other kinds expect 0 here.
    std::int64_t position;
    const void* address;
    std::string text;  // the line, up to " at 0x"
};

// Cuts the printed line before the address, which can change from run to run. Without " at 0x" in
// it, rfind gives npos and substr returns the whole line.
std::string upToAddress(const suRefusal& refusal) {
    std::ostringstream out;
    out << refusal;
    const std::string line = out.str();
    return line.substr(0, line.rfind(" at 0x"));
}

TEST(SuRefusal, EachKindIsRecordedWithItsValueBoundAxisAndAddress) {
    // The lambdas in the table capture these by reference, so they must be declared before it and
    // outlive the loop that runs it.
    suVector<int> v(3);
    suGrid<int> grid(2, 3);
    const suSpan<int> all = v;
    const suVector<int> none(0);
    // A store to a volatile is a side effect the compiler must keep, so the results of the
    // accesses stay in use.
    volatile int sink = 0;
    // std::size_t(-1) at its own width, 32 bits on i386.
    constexpr std::uint64_t kMax = SIZE_MAX;
    const std::string max = std::to_string(kMax);
    // Bounds count what is left after an offset: subspan(1, 3) of 3 elements has 2 left, so 3 is
    // refused against 2. A block may start at the end of a side, so row 3 of 2 rows is refused
    // against 2 even for an empty block.
    const Row rows[] = {
        {"v[-1]", [&] { sink = v[-1]; }, Kind::element, Axis::none, true, 1, 0, 3, 0, v.data(),
         "index -1 outside 0..2 of 3 elements"},
        {"v[n]", [&] { sink = v[3]; }, Kind::element, Axis::none, false, 3, 0, 3, 0, v.data(),
         "index 3 outside 0..2 of 3 elements"},
        {"v[size_t(-1)]", [&] { sink = v[SIZE_MAX]; }, Kind::element, Axis::none, false, kMax, 0, 3,
         0, v.data(), "index " + max + " outside 0..2 of 3 elements"},
#ifdef __SIZEOF_INT128__
        {"v[-2^64 - 2], 128 bits",
         [&] { sink = v[-((__extension__ static_cast<__int128>(1) << 64U) + 2)]; }, Kind::element,
         Axis::none, true, 2, 1, 3, 0, v.data(),
         "index -18446744073709551618 outside 0..2 of 3 elements"},
#endif
        {"*end()", [&] { sink = *v.end(); }, Kind::element, Axis::none, false, 3, 0, 3, 0, v.data(),
         "index 3 outside 0..2 of 3 elements"},
        {"begin() + 5", [&] { sink = *(v.begin() + 1 + 4); }, Kind::step, Axis::none, false, 4, 0,
         3, 1, v.data(), "step 4 from 1 outside 0..3 of 3 elements"},
        {"end() - 4", [&] { sink = *(v.end() - 4); }, Kind::step, Axis::none, true, 4, 0, 3, 3,
         v.data(), "step -4 from 3 outside 0..3 of 3 elements"},
        {"++end()",
         [&] {
             // Nothing is dereferenced here, so the throw has to come from the step itself.
             auto it = v.end();
             ++it;
         },
         Kind::step, Axis::none, false, 1, 0, 3, 3, v.data(),
         "step 1 from 3 outside 0..3 of 3 elements"},
        {"begin() + size_t(-1)", [&] { sink = *(v.begin() + SIZE_MAX); }, Kind::step, Axis::none,
         false, kMax, 0, 3, 0, v.data(), "step " + max + " from 0 outside 0..3 of 3 elements"},
        {"first(4)", [&] { sink = all.first(4).size(); }, Kind::part, Axis::none, false, 4, 0, 3, 0,
         v.data(), "length or offset 4 outside 0..3"},
        {"last(4)", [&] { sink = all.last(4).size(); }, Kind::part, Axis::none, false, 4, 0, 3, 0,
         v.data(), "length or offset 4 outside 0..3"},
        {"subspan(1, 3)", [&] { sink = v.subspan(1, 3).size(); }, Kind::part, Axis::none, false, 3,
         0, 2, 0, v.data(), "length or offset 3 outside 0..2"},
        {"subspan(-1)", [&] { sink = v.subspan(-1).size(); }, Kind::part, Axis::none, true, 1, 0, 3,
         0, v.data(), "length or offset -1 outside 0..3"},
        {"copy_from 2 into 3", [&] { v.copy_from(suVector<int>(2)); }, Kind::copy, Axis::none,
         false, 2, 0, 3, 0, v.data(), "copy of 2 elements into 3"},
        {"grid(2, 0)", [&] { sink = grid(2, 0); }, Kind::element, Axis::rows, false, 2, 0, 2, 0,
         grid.data(), "row index 2 outside 0..1 of 2 rows"},
        {"grid(1, -1)", [&] { sink = grid(1, -1); }, Kind::element, Axis::columns, true, 1, 0, 3, 0,
         grid.data(), "column index -1 outside 0..2 of 3 columns"},
        // Both outside: the row is the one refused, on every compiler's form.
        {"grid(2, 5)", [&] { sink = grid(2, 5); }, Kind::element, Axis::rows, false, 2, 0, 2, 0,
         grid.data(), "row index 2 outside 0..1 of 2 rows"},
        {"grid(1, size_t(-1))", [&] { sink = grid(1, SIZE_MAX); }, Kind::element, Axis::columns,
         false, kMax, 0, 3, 0, grid.data(), "column index " + max + " outside 0..2 of 3 columns"},
        {"grid.row(2)", [&] { sink = grid.row(2).size(); }, Kind::row, Axis::rows, false, 2, 0, 2,
         0, grid.data(), "row 2 outside 0..1 of 2 rows"},
        {"grid.column(3)", [&] { sink = grid.column(3).size(); }, Kind::column, Axis::columns,
         false, 3, 0, 3, 0, grid.data(), "column 3 outside 0..2 of 3 columns"},
        {"grid.block(0, 1, 2, 3)", [&] { sink = grid.block(0, 1, 2, 3).size(); }, Kind::block,
         Axis::columns, false, 3, 0, 2, 0, grid.data(), "block's column 3 outside 0..2"},
        {"grid.block(3, 0, 0, 0)", [&] { sink = grid.block(3, 0, 0, 0).size(); }, Kind::block,
         Axis::rows, false, 3, 0, 2, 0, grid.data(), "block's row 3 outside 0..2"},
        {"an empty vector's [0]", [&] { sink = none[0]; }, Kind::element, Axis::none, false, 0, 0,
         0, 0, none.data(), "index 0 outside no elements"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The record must be read after this call and before the next row's act, which replaces
        // it. std::cref passes the std::function on without copying it, as RejectsWith12_5 takes
        // its argument by value.
        EXPECT_TRUE(RejectsWith12_5(std::cref(row.act)));
        const suRefusal& r = suLastRefusal();
        EXPECT_EQ(row.kind, r.kind);
        EXPECT_EQ(row.axis, r.axis);
        EXPECT_EQ(row.negative, r.negative);
        EXPECT_EQ(row.magnitude, r.magnitude);
        EXPECT_EQ(row.magnitudeHigh, r.magnitudeHigh);
        EXPECT_EQ(row.bound, r.bound);
        EXPECT_EQ(row.position, r.position);
        EXPECT_EQ(row.address, r.address);
        EXPECT_EQ(row.text, upToAddress(r));
    }
}

// Checks the end of the line, which upToAddress cuts off in the table above, against an address
// formatted here from v.data().
TEST(SuRefusal, TheLineEndsWithTheAddressOfTheElements) {
    suVector<int> v(3);
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(v[4]); }));
    std::ostringstream address;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the address as a number
    address << "0x" << std::hex << reinterpret_cast<std::uintptr_t>(v.data());
    // A second stream, because std::hex stays in force on the first.
    std::ostringstream line;
    line << suLastRefusal();
    EXPECT_EQ("index 4 outside 0..2 of 3 elements at " + address.str(), line.str());
}

TEST(SuRefusal, EachThreadHasItsOwn) {
    // A new thread has refused nothing yet.
    suRefusal::Kind before = Kind::element;
    // Starts as `element`, so the check for `none` can pass only if the thread wrote its own
    // value. The join makes that write visible before the read.
    std::thread([&] { before = suLastRefusal().kind; }).join();
    EXPECT_EQ(Kind::none, before);
    std::ostringstream none;
    none << suRefusal{};
    EXPECT_EQ("no refusal", none.str());

    // The two threads' refusals differ in each field compared afterwards: 7 against 9, not
    // negative against negative, a bound of 3 against 5, and another address. A record shared
    // between threads would show here.
    const suVector<int> mine(3);
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(mine[7]); }));
    std::thread([] {
        const suVector<int> theirs(5);
        EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(theirs[-9]); }));
        EXPECT_EQ(9U, suLastRefusal().magnitude);
    }).join();
    // Read after the other thread has refused and ended, so these still have to describe mine[7].
    EXPECT_EQ(Kind::element, suLastRefusal().kind);
    EXPECT_FALSE(suLastRefusal().negative);
    EXPECT_EQ(7U, suLastRefusal().magnitude);
    EXPECT_EQ(3, suLastRefusal().bound);
    EXPECT_EQ(mine.data(), suLastRefusal().address);
}

}  // namespace
