// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The grid and its views: each axis refused on its own, even where the flat
// index would name an element of another row; shapes that can't be made;
// rows, columns and blocks as views of the grid's own elements; the grid as
// a value.
#include "suGrid.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "refusal.h"

namespace {

static_assert(std::is_trivially_copyable_v<suGridSpan<int>>);
static_assert(std::is_trivially_copyable_v<suStridedSpan<int>>);
static_assert(std::is_trivially_copyable_v<suGridRows<int>>);
// A const grid gives read-only views, and nothing drops const.
static_assert(std::is_same_v<const int&, decltype(std::declval<const suGrid<int>&>()(0, 0))>);
static_assert(
    std::is_same_v<suSpan<const int>, decltype(std::declval<const suGrid<int>&>().row(0))>);
static_assert(std::is_same_v<suStridedSpan<const int>,
                             decltype(std::declval<const suGrid<int>&>().column(0))>);
static_assert(std::is_same_v<suGridSpan<const int>,
                             decltype(std::declval<const suGrid<int>&>().block(0, 0, 1, 1))>);
static_assert(
    std::is_same_v<suSpan<const int>, decltype(std::declval<const suGrid<int>&>().flat())>);
static_assert(std::is_convertible_v<suGridSpan<int>, suGridSpan<const int>>);
static_assert(!std::is_constructible_v<suGridSpan<int>, suGridSpan<const int>>);
static_assert(std::is_convertible_v<suStridedSpan<int>, suStridedSpan<const int>>);
static_assert(!std::is_constructible_v<suStridedSpan<int>, suStridedSpan<const int>>);
// A view in a variable rebinds; a temporary one can't be assigned to, since
// that would copy no element.
static_assert(std::is_assignable_v<suSpan<int>&, suSpan<int>>);
static_assert(std::is_assignable_v<suStridedSpan<int>&, suStridedSpan<int>>);
static_assert(std::is_assignable_v<suGridSpan<int>&, suGridSpan<int>>);
static_assert(!std::is_assignable_v<suSpan<int>, suSpan<int>>);
static_assert(!std::is_assignable_v<suStridedSpan<int>, suStridedSpan<int>>);
static_assert(!std::is_assignable_v<suGridSpan<int>, suGridSpan<int>>);
static_assert(!std::is_assignable_v<suGridRows<int>, suGridRows<int>>);
// A row iterator converts to a read-only one, never the other way.
static_assert(std::is_convertible_v<suGridRows<int>::iterator, suGridRows<const int>::iterator>);
static_assert(!std::is_constructible_v<suGridRows<int>::iterator, suGridRows<const int>::iterator>);
// A column's or a block's data() begins no run of size() elements.
static_assert(!std::is_constructible_v<suSpan<int>, suStridedSpan<int>&>);
static_assert(!std::is_constructible_v<suSpan<const int>, const suStridedSpan<const int>&>);
static_assert(!std::is_constructible_v<suSpan<int>, suGridSpan<int>&>);
static_assert(!std::is_constructible_v<suSpan<const int>, suGridSpan<int>>);
// Regular where the elements are, and moves and swaps that can't throw.
static_assert(std::is_nothrow_default_constructible_v<suGrid<int>>);
static_assert(std::is_nothrow_move_constructible_v<suGrid<int>>);
static_assert(std::is_nothrow_move_assignable_v<suGrid<int>>);
static_assert(std::is_nothrow_swappable_v<suGrid<int>>);
static_assert(std::is_copy_assignable_v<suGrid<std::string>>);

// Each cell holds 10 * row + column, so a read shows where it landed.
suGrid<int> numbered(int rows, int cols) {
    suGrid<int> grid(rows, cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            grid(r, c) = (10 * r) + c;
        }
    }
    return grid;
}

// The refusals per axis: a column one before and one past its row, in the
// first, a middle and the last row, and the rows just outside. Every one of
// the in-row cases but the two corners names an element by its flat index.
struct Cell {
    long long row;
    long long col;
};
constexpr Cell refusedCells[] = {
    {0, -1},      {0, 4},       {1, -1},        {1, 4},
    {2, -1},      {2, 4},                                              // each row's ends
    {-1, 0},      {3, 0},       {-1, 3},        {3, 3},                // rows just outside
    {0, INT_MIN}, {INT_MAX, 0}, {1LL << 32, 0}, {0, (1LL << 32) + 1},  // extremes, and past int
};

TEST(SuGridAccess, RefusesEachAxisOnItsOwn) {
    suGrid<int> grid = numbered(3, 4);
    const suGrid<int> before = grid;
    for (const Cell& cell : refusedCells) {
        EXPECT_TRUE(RejectsWith12_5([&] { grid(cell.row, cell.col) = 99; }))
            << cell.row << ", " << cell.col;
        EXPECT_TRUE(RejectsWith12_5([&] {
            static_cast<void>(std::as_const(grid)(cell.row, cell.col));
        })) << cell.row
            << ", " << cell.col;
    }
    EXPECT_EQ(before, grid);
    // Inside, each read is the element of its own row and column.
    EXPECT_EQ(0, grid(0, 0));
    EXPECT_EQ(13, grid(1, 3));
    EXPECT_EQ(23, grid(std::size_t{2}, std::uint8_t{3}));
    EXPECT_EQ(&grid.data()[(1 * 4) + 2], &grid(1, 2));
}

TEST(SuGridAccess, AnIndexIsNeverCutToAnIntFirst) {
    suGrid<int> grid = numbered(2, 2);
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(grid(std::size_t(-1), 0)); }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(grid(0, (1ULL << 32) + 1)); }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(grid(static_cast<signed char>(-1), 1)); }));
    // Unscoped, as the case is: taken as its underlying type.
    enum Place { first, second, beyond };  // NOLINT(*-use-enum-class,performance-enum-size)
    EXPECT_EQ(11, grid(second, second));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(grid(first, beyond)); }));
}

// The same table for a block inside a larger grid: the block's own edges
// refuse, though the grid has elements just beyond each of them.
TEST(SuGridBlocks, RefuseEachAxisAtTheirOwnEdges) {
    suGrid<int> grid = numbered(7, 8);
    const suGridSpan<int> block = grid.block(2, 2, 3, 4);
    for (const Cell& cell : refusedCells) {
        EXPECT_TRUE(RejectsWith12_5([&] { block(cell.row, cell.col) = 99; }))
            << cell.row << ", " << cell.col;
    }
    EXPECT_EQ(numbered(7, 8), grid);
    EXPECT_EQ(22, block(0, 0));
    EXPECT_EQ(45, block(2, 3));
    EXPECT_EQ(&grid(3, 4), &block(1, 2));
    // a block of a block, checked on its own edges too
    const suGridSpan<int> inner = block.block(1, 1, 2, 2);
    EXPECT_EQ(33, inner(0, 0));
    EXPECT_EQ(&grid(4, 4), &inner(1, 1));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(inner(0, 2)); }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(inner(2, 0)); }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(inner(1, -1)); }));
}

TEST(SuGridBlocks, OutsideTheGridOrTheBlockAreRefused) {
    suGrid<int> grid = numbered(3, 4);
    struct Place {
        long long r0, c0, nr, nc;
    };
    const Place outside[] = {
        {0, 0, 4, 1},       {0, 0, 1, 5},       {1, 0, 3, 1},         {0, 1, 1, 4}, {-1, 0, 1, 1},
        {0, -1, 1, 1},      {0, 0, -1, 1},      {0, 0, 1, -1},        {4, 0, 0, 0}, {0, 5, 0, 0},
        {1, 1, INT_MAX, 1}, {1, 1, 1, INT_MAX}, {0, 0, 1LL << 32, 1},
    };
    for (const Place& p : outside) {
        EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(grid.block(p.r0, p.c0, p.nr, p.nc)); }))
            << p.r0 << ", " << p.c0 << ", " << p.nr << ", " << p.nc;
        EXPECT_TRUE(RejectsWith12_5(
            [&] { static_cast<void>(grid.block(0, 0, 3, 4).block(p.r0, p.c0, p.nr, p.nc)); }));
    }
    // Up to the edges, and empty ones at them.
    EXPECT_EQ(23, grid.block(1, 1, 2, 3)(1, 2));
    EXPECT_TRUE(grid.block(3, 0, 0, 4).empty());
    EXPECT_TRUE(grid.block(0, 4, 3, 0).empty());
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(grid.block(3, 0, 0, 4)(0, 0)); }));
    // Empty blocks still have their rows and columns, each empty.
    const suGridSpan<int> narrow = grid.block(0, 2, 3, 0);
    EXPECT_EQ(0, narrow.row(2).size());
    narrow.fill(99);
    EXPECT_EQ(0, grid.block(3, 1, 0, 2).column(1).size());
    EXPECT_EQ(0, suGrid<int>(0, 5).column(4).size());
    EXPECT_EQ(numbered(3, 4), grid);
}

// Columns: an index one before and one past, in the first, a middle and the
// last column, and each column reads its own elements.
TEST(SuGridColumns, RefuseOutsideTheirRowsAndReadTheirOwnElements) {
    suGrid<int> grid = numbered(3, 4);
    for (const int c : {0, 1, 3}) {
        const suStridedSpan<int> column = grid.column(c);
        ASSERT_EQ(3, column.size());
        for (const long long r : {-1LL, 3LL, 1LL << 32}) {
            EXPECT_TRUE(RejectsWith12_5([&] { column[r] = 99; })) << c << ", " << r;
        }
        EXPECT_EQ(&grid(2, c), &column[2]);
        EXPECT_EQ(&grid(0, c), &column.front());
        EXPECT_EQ(&grid(2, c), &column.back());
    }
    for (const int c : {-1, 4}) {
        EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(grid.column(c)); })) << c;
        EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(grid.row(c == 4 ? 3 : c)); })) << c;
    }
    // A block's column stops at the block's last row.
    const suStridedSpan<int> part = grid.block(1, 1, 2, 2).column(1);
    EXPECT_EQ(2, part.size());
    EXPECT_EQ(12, part[0]);
    EXPECT_EQ(22, part[1]);
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(part[2]); }));
    EXPECT_EQ(numbered(3, 4), grid);
}

TEST(SuGridColumns, IteratorsStepAlongTheColumnAndNoFurther) {
    suGrid<int> grid = numbered(3, 4);
    const suStridedSpan<int> column = grid.column(2);
    std::vector<int> seen(column.begin(), column.end());
    EXPECT_EQ((std::vector<int>{2, 12, 22}), seen);
    EXPECT_EQ(std::vector<int>({22, 12, 2}), std::vector<int>(column.rbegin(), column.rend()));
    auto it = column.begin();
    EXPECT_TRUE(RejectsWith12_5([&] { --it; }));
    EXPECT_TRUE(RejectsWith12_5([&] { it += 4; }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(it[3]); }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(*column.end()); }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(column.end() + 1); }));
    EXPECT_EQ(column.begin(), it);  // refusals moved nothing
    EXPECT_EQ(3, column.end() - column.begin());
    EXPECT_EQ(22, column.begin()[2]);
}

TEST(SuGridColumns, FillAndCopyFromAreCheckedOnceAndCopyAsThroughATemporary) {
    suGrid<int> grid = numbered(3, 3);
    grid.column(0).fill(7);
    EXPECT_EQ(std::vector<int>({7, 1, 2, 7, 11, 12, 7, 21, 22}),
              std::vector<int>(grid.begin(), grid.end()));
    grid.column(0).copy_from(grid.row(2));  // the row and the column share grid(2, 0)
    EXPECT_EQ(std::vector<int>({7, 1, 2, 21, 11, 12, 22, 21, 22}),
              std::vector<int>(grid.begin(), grid.end()));
    grid.column(2).copy_from(grid.column(1));
    EXPECT_EQ(std::vector<int>({7, 1, 1, 21, 11, 11, 22, 21, 21}),
              std::vector<int>(grid.begin(), grid.end()));
    // Overlapping runs of one column, either way.
    suGrid<int> tall = numbered(4, 1);
    tall.block(1, 0, 3, 1).column(0).copy_from(tall.block(0, 0, 3, 1).column(0));
    EXPECT_EQ(std::vector<int>({0, 0, 10, 20}), std::vector<int>(tall.begin(), tall.end()));
    tall.block(0, 0, 3, 1).column(0).copy_from(tall.block(1, 0, 3, 1).column(0));
    EXPECT_EQ(std::vector<int>({0, 10, 20, 20}), std::vector<int>(tall.begin(), tall.end()));
    // Another length writes nothing.
    const suGrid<int> kept = grid;
    EXPECT_TRUE(RejectsWith12_5([&] { grid.column(0).copy_from(grid.row(0).first(2)); }));
    EXPECT_TRUE(RejectsWith12_5([&] { grid.column(0).copy_from(tall.column(0)); }));
    EXPECT_EQ(kept, grid);
}

TEST(SuGridRowsAndFlat, AreViewsOfTheGridsOwnElements) {
    suGrid<int> grid = numbered(3, 4);
    const suSpan<int> row = grid.row(1);
    EXPECT_EQ(4, row.size());
    EXPECT_EQ(&grid(1, 0), row.data());
    EXPECT_TRUE(RejectsWith12_5([&] { row[4] = 99; }));  // not grid(2, 0)
    EXPECT_TRUE(RejectsWith12_5([&] { row[-1] = 99; }));
    EXPECT_EQ(12, grid.flat()[6]);
    // Views kept in variables rebind, and the grid is left as it was.
    suSpan<int> kept = grid.row(0);
    suStridedSpan<int> column = grid.column(0);
    suGridSpan<int> block = grid.block(0, 0, 1, 1);
    EXPECT_EQ(&grid(0, 0), kept.data());
    EXPECT_EQ(&grid(0, 0), column.data());
    EXPECT_EQ(&grid(0, 0), block.data());
    kept = grid.row(2);
    column = grid.column(3);
    block = grid.block(1, 2, 2, 2);
    EXPECT_EQ(&grid(2, 0), kept.data());
    EXPECT_EQ(23, column[2]);
    EXPECT_EQ(22, block(1, 0));
    EXPECT_EQ(numbered(3, 4), grid);
    EXPECT_EQ(grid.size(), grid.flat().size());
    int visited = 0;
    for (const suSpan<const int> each : std::as_const(grid).each_row()) {
        EXPECT_EQ(grid.row(visited).data(), each.data());
        ++visited;
    }
    EXPECT_EQ(3, visited);
    suGridRows<const int>::iterator second = ++grid.each_row().begin();
    EXPECT_EQ(&grid(1, 0), (*second).data());
    auto end = grid.each_row().end();
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(*end); }));
    EXPECT_TRUE(RejectsWith12_5([&] { ++end; }));
    EXPECT_TRUE(RejectsWith12_5([&] { --grid.each_row().begin(); }));
    // A range-for over the grid visits every element row by row.
    std::vector<int> elements;
    for (const int x : grid) {
        elements.push_back(x);  // cppcheck-suppress useStlAlgorithm ; the range-for is the case
    }
    EXPECT_EQ(std::vector<int>({0, 1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23}), elements);
    grid.block(0, 1, 2, 2).fill(5);
    EXPECT_EQ(std::vector<int>({0, 5, 5, 3, 10, 5, 5, 13, 20, 21, 22, 23}),
              std::vector<int>(grid.begin(), grid.end()));
}

// Shapes that can't be made throw std::bad_alloc and make no grid; the
// product is checked without int overflow.
TEST(SuGridShape, ABadShapeThrowsBadAlloc) {
    struct Shape {
        long long rows, cols;
    };
    const Shape bad[] = {
        {-1, 3},        {3, -1},         {-1, -1},     {1LL << 32, 0},
        {0, 1LL << 32}, {INT_MAX, 2},    {2, INT_MAX}, {46341, 46341},  // just past INT_MAX
        {65536, 65537}, {3, 1431655766},  // products that wrap to 65,536 and 2
    };
    for (const Shape& s : bad) {
        EXPECT_THROW(suGrid<char>(s.rows, s.cols), std::bad_alloc) << s.rows << " x " << s.cols;
    }
    EXPECT_THROW(suGrid<char>(std::size_t(-1), 1), std::bad_alloc);
    // Empty shapes, of either side.
    const suGrid<int> tall(5, 0);
    EXPECT_EQ(5, tall.rows());
    EXPECT_EQ(0, tall.cols());
    EXPECT_TRUE(tall.empty());
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(tall(0, 0)); }));
    EXPECT_EQ(0, tall.row(4).size());
    const suGrid<int> none;
    EXPECT_EQ(0, none.rows());
    EXPECT_EQ(nullptr, none.data());
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(none(0, 0)); }));
    // Elements start at T().
    const suGrid<std::string> words(2, 2);
    EXPECT_EQ("", words(1, 1));
    EXPECT_EQ(0, suGrid<double>(2, 3)(1, 2));
}

TEST(SuGridValues, CopiesMovesAssignmentAndSwapTakeTheWholeShape) {
    suGrid<int> a = numbered(2, 3);
    suGrid<int> b = numbered(3, 2);
    EXPECT_NE(a, b);  // the same elements' count, another shape
    suGrid<int> copy = a;
    copy(0, 0) = 99;
    EXPECT_EQ(0, a(0, 0));
    b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(2, b.rows());
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(b(2, 0)); }));
    suGrid<int> c = numbered(4, 4);
    const int* const array = c.data();
    suGrid<int> moved = std::move(c);
    EXPECT_EQ(array, moved.data());
    // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move): left empty
    EXPECT_EQ(0, c.rows());
    EXPECT_EQ(0, c.cols());
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(c(0, 0)); }));
    // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    c = numbered(1, 2);
    EXPECT_EQ(1, c(0, 1));
    swap(c, moved);
    EXPECT_EQ(array, c.data());
    EXPECT_EQ(4, c.rows());
    EXPECT_EQ(2, moved.cols());
    suGrid<int>& same = moved;
    moved = std::move(same);  // keeps its value
    EXPECT_EQ(numbered(1, 2), moved);
    EXPECT_EQ(suGrid<int>(), suGrid<int>(0, 0));
    EXPECT_NE(suGrid<int>(0, 3), suGrid<int>(3, 0));
}

TEST(SuGridValues, FromAVectorAndBackWithoutACopy) {
    suVector<int> values = {1, 2, 3, 4, 5, 6};
    const int* const array = values.data();
    // Fewer elements than the shape needs, or more, are refused alike.
    // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move): refused, left as it was
    for (const std::pair<int, int>& shape : {std::pair(4, 2), std::pair(2, 2), std::pair(1, 5)}) {
        EXPECT_TRUE(RejectsWith12_5([&] {
            suGrid<int>(std::move(values), shape.first, shape.second);
        })) << shape.first
            << " x " << shape.second;
    }
    EXPECT_THROW(suGrid<int>(std::move(values), -2, -3), std::bad_alloc);
    ASSERT_EQ(6, values.size());
    suGrid<int> grid(std::move(values), 2, 3);
    // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(array, grid.data());
    EXPECT_EQ(6, grid(1, 2));
    suVector<int> back = std::move(grid).release();
    EXPECT_EQ(array, back.data());
    EXPECT_EQ(0, grid.rows());  // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_TRUE(grid.empty());
}

// The elements, row by row, for a whole-grid comparison.
std::vector<int> elementsOf(const suGrid<int>& grid) { return {grid.begin(), grid.end()}; }

TEST(SuGridShape, FillCopiesTheValueAndChecksTheShapeAsTheShapeDoes) {
    struct Shape {
        long long rows, cols;
        bool made;
    };
    const Shape shapes[] = {
        {2, 3, true},   {0, 4, true},          {4, 0, true},          {-1, 3, false},
        {3, -1, false}, {46341, 46341, false}, {1LL << 32, 0, false},
    };
    for (const Shape& s : shapes) {
        if (!s.made) {
            EXPECT_THROW((suGrid<std::string>(s.rows, s.cols, "x")), std::bad_alloc)
                << s.rows << " x " << s.cols;
            continue;
        }
        const suGrid<std::string> grid(s.rows, s.cols, "seven");
        EXPECT_EQ(s.rows, grid.rows());
        EXPECT_EQ(s.cols, grid.cols());
        EXPECT_EQ(std::vector<std::string>(static_cast<std::size_t>(s.rows * s.cols), "seven"),
                  std::vector<std::string>(grid.begin(), grid.end()));
    }
    EXPECT_EQ(suGrid<int>({{7, 7}, {7, 7}}), suGrid<int>(std::uint8_t{2}, std::size_t{2}, 7));
    static_assert(
        !std::is_constructible_v<suGrid<std::unique_ptr<int>>, int, int, std::unique_ptr<int>>);
}

TEST(SuGridShape, FromRowsOfEqualLengthInOrder) {
    const suGrid<int> grid{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(2, grid.rows());
    EXPECT_EQ(3, grid.cols());
    EXPECT_EQ(std::vector<int>({1, 2, 3, 4, 5, 6}), elementsOf(grid));
    EXPECT_EQ(suGrid<int>(), suGrid<int>(std::initializer_list<std::initializer_list<int>>{}));
    const suGrid<int> none{{}, {}};
    EXPECT_EQ(2, none.rows());
    EXPECT_EQ(0, none.cols());
    const suGrid<int> one = {{4, 5}};
    EXPECT_EQ(1, one.rows());
    EXPECT_EQ(5, one(0, 1));
    const suGrid deduced{{1.5}, {2.5}};
    static_assert(std::is_same_v<const suGrid<double>, decltype(deduced)>);
    // Rows of unequal length, wherever the odd one is: refused, no grid.
    using Rows = std::initializer_list<std::initializer_list<int>>;
    for (const Rows rows : {Rows{{1, 2}, {3}}, Rows{{1}, {2, 3}}, Rows{{1, 2}, {3, 4}, {5, 6, 7}},
                            Rows{{}, {1}}, Rows{{1}, {}}}) {
        EXPECT_TRUE(RejectsWith12_5([&] { suGrid<int>{rows}; })) << rows.size();
    }
}

TEST(SuGridColumns, EachColumnGivesTheColumnsInOrder) {
    suGrid<int> grid = numbered(3, 4);
    int c = 0;
    for (const suStridedSpan<int> column : grid.each_column()) {
        EXPECT_EQ(grid.column(c).data(), column.data());
        EXPECT_EQ(3, column.size());
        ++c;
    }
    EXPECT_EQ(4, c);
    const suGridColumns<const int> part = std::as_const(grid).block(1, 1, 2, 2).each_column();
    EXPECT_EQ(2, part.size());
    EXPECT_EQ(&grid(1, 2), (*++part.begin()).data());
    auto end = part.end();
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(*end); }));
    EXPECT_TRUE(RejectsWith12_5([&] { ++end; }));
    auto begin = part.begin();
    EXPECT_TRUE(RejectsWith12_5([&] { --begin; }));
    EXPECT_EQ(part.begin(), begin);
    EXPECT_EQ(part.end(), end);
    EXPECT_TRUE(suGrid<int>(3, 0).each_column().empty());
    EXPECT_EQ(2, suGrid<int>(0, 2).each_column().size());
}

TEST(SuGridBlocks, RangeForWalksTheElementsRowByRow) {
    suGrid<int> grid = numbered(4, 5);
    const suGridSpan<int> block = grid.block(1, 1, 2, 3);
    std::vector<int> seen;
    for (int& x : block) {
        seen.push_back(x);  // cppcheck-suppress useStlAlgorithm ; the range-for is the case
    }
    EXPECT_EQ(std::vector<int>({11, 12, 13, 21, 22, 23}), seen);
    EXPECT_EQ(std::vector<int>({23, 22, 21, 13, 12, 11}),
              std::vector<int>(std::make_reverse_iterator(block.end()),
                               std::make_reverse_iterator(block.begin())));
    auto it = block.begin() + 4;
    EXPECT_EQ(&grid(2, 2), &*it);
    EXPECT_EQ(&grid(1, 3), &it[-2]);
    EXPECT_EQ(6, block.end() - block.begin());
    EXPECT_TRUE(block.begin() < it);
    const suGridSpan<int>::const_iterator read = it;
    EXPECT_EQ(22, *read);
    // Every step or read outside is refused and moves nothing, though the
    // grid has elements there.
    auto end = block.end();
    auto begin = block.begin();
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(*end); }));
    EXPECT_TRUE(RejectsWith12_5([&] { ++end; }));
    EXPECT_TRUE(RejectsWith12_5([&] { end += 1; }));
    EXPECT_TRUE(RejectsWith12_5([&] { --begin; }));
    EXPECT_TRUE(RejectsWith12_5([&] { begin -= 1; }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(begin[6]); }));
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(begin[-1]); }));
    EXPECT_TRUE(RejectsWith12_5([&] { begin += PTRDIFF_MIN; }));
    EXPECT_TRUE(RejectsWith12_5([&] { begin -= PTRDIFF_MIN; }));
    EXPECT_EQ(block.begin(), begin);
    EXPECT_EQ(block.end(), end);
    EXPECT_EQ(block.begin(), --(block.begin() + 1));
    EXPECT_EQ(block.begin() + 3, ++(block.begin() + 2));  // to the next row
    // Empty blocks have nothing to visit or read.
    for (const suGridSpan<int> empty : {grid.block(0, 0, 0, 3), grid.block(0, 0, 3, 0)}) {
        EXPECT_EQ(empty.begin(), empty.end());
        EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(*empty.begin()); }));
        EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(++empty.begin()); }));
    }
    EXPECT_EQ(numbered(4, 5), grid);
}

TEST(SuGridBlocks, CopyFromASameShapedBlockAndCompare) {
    // Blocks of one grid that overlap, in each direction, copy as if through
    // a temporary.
    struct Case {
        int toRow, toCol, fromRow, fromCol;
    };
    const Case cases[] = {
        {1, 1, 0, 0}, {0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 1, 0},
        {0, 1, 0, 0}, {0, 0, 0, 1}, {2, 2, 0, 0}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        suGrid<int> grid = numbered(4, 4);
        suGrid<int> expected = grid;
        for (int r = 0; r < 2; ++r) {
            for (int k = 0; k < 2; ++k) {
                expected(c.toRow + r, c.toCol + k) = grid(c.fromRow + r, c.fromCol + k);
            }
        }
        grid.block(c.toRow, c.toCol, 2, 2)
            .copy_from(std::as_const(grid).block(c.fromRow, c.fromCol, 2, 2));
        EXPECT_EQ(expected, grid) << c.toRow << c.toCol << " from " << c.fromRow << c.fromCol;
        EXPECT_TRUE(grid.block(c.toRow, c.toCol, 2, 2) == expected.block(c.toRow, c.toCol, 2, 2));
    }
    // From another grid; another shape writes nothing.
    suGrid<int> grid = numbered(3, 3);
    const suGrid<int> source{{7, 8}, {9, 10}};
    grid.block(1, 0, 2, 2).copy_from(source.view());
    EXPECT_EQ(std::vector<int>({0, 1, 2, 7, 8, 12, 9, 10, 22}), elementsOf(grid));
    const suGrid<int> kept = grid;
    EXPECT_TRUE(RejectsWith12_5([&] { grid.block(0, 0, 2, 3).copy_from(source.view()); }));
    EXPECT_TRUE(RejectsWith12_5([&] { grid.block(0, 0, 1, 2).copy_from(source.view()); }));
    EXPECT_TRUE(RejectsWith12_5([&] { grid.view().copy_from(source.view()); }));
    // Empty ones of another shape too.
    EXPECT_TRUE(
        RejectsWith12_5([&] { grid.block(3, 0, 0, 3).copy_from(suGrid<int>(0, 2).view()); }));
    EXPECT_TRUE(
        RejectsWith12_5([&] { grid.block(0, 3, 2, 0).copy_from(source.block(0, 0, 2, 1)); }));
    EXPECT_EQ(kept, grid);
    grid.block(3, 0, 0, 3).copy_from(suGrid<int>(0, 3).view());  // empty, nothing to copy
    // Equal when the shapes and then the elements are, wherever they lie.
    const suGrid<int> a = numbered(3, 3);
    EXPECT_TRUE(a.block(1, 1, 2, 2) == numbered(4, 4).block(1, 1, 2, 2));
    EXPECT_FALSE(a.block(0, 0, 2, 2) == a.block(1, 1, 2, 2));
    EXPECT_TRUE(a.block(0, 0, 2, 2) != a.block(0, 0, 2, 1));
    EXPECT_TRUE(a.block(0, 0, 2, 0) != a.block(0, 0, 0, 2));
    EXPECT_TRUE(a.block(0, 0, 0, 2) != a.block(0, 0, 0, 3));
    EXPECT_TRUE(a.block(0, 0, 0, 2) == a.block(3, 1, 0, 2));
    EXPECT_TRUE(suGrid<int>(numbered(2, 2)).view() == a.block(0, 0, 2, 2));  // T with const T
}

TEST(SuGridRowsAndFlat, ARowCopiesFromAColumnOfTheSameLength) {
    suGrid<int> grid = numbered(3, 3);
    grid.row(0).copy_from(grid.column(2));  // they share grid(0, 2)
    EXPECT_EQ(std::vector<int>({2, 12, 22, 10, 11, 12, 20, 21, 22}), elementsOf(grid));
    grid.row(2).copy_from(std::as_const(grid).column(0));
    EXPECT_EQ(std::vector<int>({2, 12, 22, 10, 11, 12, 2, 10, 20}), elementsOf(grid));
    suVector<int> values(3);
    suSpan<int>(values).copy_from(grid.block(0, 1, 3, 1).column(0));
    EXPECT_EQ((suVector<int>{12, 11, 10}), values);
    const suGrid<int> kept = grid;
    EXPECT_TRUE(RejectsWith12_5([&] { grid.row(0).copy_from(numbered(4, 1).column(0)); }));
    EXPECT_TRUE(RejectsWith12_5([&] { grid.row(0).first(2).copy_from(grid.column(1)); }));
    EXPECT_EQ(kept, grid);
}

TEST(SuGridValues, TransposedIsANewGridOfTheOtherShape) {
    const suGrid<int> grid{{1, 2, 3}, {4, 5, 6}};
    const suGrid<int> transposed = grid.transposed();
    EXPECT_EQ((suGrid<int>{{1, 4}, {2, 5}, {3, 6}}), transposed);
    EXPECT_NE(grid.data(), transposed.data());
    EXPECT_EQ(grid, transposed.transposed());
    EXPECT_EQ((suGrid<int>{{1, 2, 3}}), (suGrid<int>{{1}, {2}, {3}}).transposed());
    for (const suGrid<int>& empty : {suGrid<int>(0, 3), suGrid<int>(3, 0), suGrid<int>()}) {
        const suGrid<int> flipped = empty.transposed();
        EXPECT_EQ(empty.cols(), flipped.rows());
        EXPECT_EQ(empty.rows(), flipped.cols());
    }
}

TEST(SuGridPrinting, GoogleTestShowsTheRows) {
    EXPECT_EQ("{ { 0, 1, 2 }, { 10, 11, 12 } }", testing::PrintToString(numbered(2, 3)));
    EXPECT_EQ("{}", testing::PrintToString(suGrid<int>()));
    EXPECT_EQ("{ {}, {} }", testing::PrintToString(suGrid<int>(2, 0)));
    EXPECT_EQ("{ { 11 } }", testing::PrintToString(numbered(2, 2).block(1, 1, 1, 1)));
}

}  // namespace
