// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The grid as C++20 and later code sees it: ranges of elements and of rows
// that the standard views take, the order, constant evaluation, and where
// the compiler and library have them, g[r, c] and std::mdspan.
#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <iterator>
#include <numeric>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>
#if __cplusplus > 202002L && __has_include(<mdspan>)
#include <mdspan>
#endif

#include "refusal.h"
#ifdef SUVECTOR_TEST_IMPORT
import suVector;
#else
#include "suGrid.h"
#endif

namespace {

using Grid = suGrid<int>;
// Checked while compiling: a range or iterator that loses one of these properties stops the build
// before a test runs.
static_assert(std::ranges::random_access_range<Grid>);
static_assert(std::ranges::sized_range<const Grid>);
static_assert(std::ranges::view<suStridedSpan<int>>);
// Borrowed means an iterator may outlive the view it came from. The max_element call below needs
// it: given the temporary grid.column(0), it would otherwise return std::ranges::dangling, which
// can't be dereferenced.
static_assert(std::ranges::borrowed_range<suStridedSpan<int>>);
static_assert(std::random_access_iterator<suStridedSpan<int>::iterator>);
static_assert(std::ranges::bidirectional_range<suGridRows<int>>);
static_assert(std::ranges::view<suGridRows<const int>>);
static_assert(std::ranges::view<suGridSpan<int>>);
static_assert(std::ranges::borrowed_range<suGridSpan<const int>>);
static_assert(std::random_access_iterator<suGridSpan<int>::iterator>);
static_assert(std::ranges::bidirectional_range<suGridColumns<int>>);
static_assert(std::ranges::view<suGridColumns<const int>>);
static_assert(std::three_way_comparable<Grid>);
// Braces in place of a grid are its rows, never a shape and a value.
template <typename G>
concept TakesBraces = requires(void (&take)(G)) {
    // Passing braces to a by-value parameter is copy-list-initialization, which is ill-formed when
    // it picks an explicit constructor. The concept is then false rather than an error.
    take({2, 3, 7});
};
static_assert(!TakesBraces<Grid>);
static_assert(std::regular<Grid>);

// The value tells the place while there are at most 10 columns: 23 is row 2, column 3.
Grid numbered(int rows, int cols) {
    Grid grid(rows, cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            grid(r, c) = (10 * r) + c;
        }
    }
    return grid;
}

TEST(SuGridRanges, ElementsRowsAndColumnsGoThroughTheStandardViews) {
    Grid grid = numbered(3, 4);
    EXPECT_TRUE(std::ranges::equal(std::vector{3, 13, 23}, grid.column(3)));
    // The column is a temporary view, yet the fill reaches the grid's own elements. The expected
    // values below depend on it: 12 elements less three of -1 leave the 9 counted.
    std::ranges::fill(grid.column(0), -1);
    EXPECT_EQ(-1, grid(2, 0));
    EXPECT_EQ(9, std::ranges::count_if(grid, [](int x) { return x >= 0; }));
    EXPECT_EQ(-1, *std::ranges::max_element(grid.column(0)));
    // Clang 14 can't compile libstdc++ 12's views for any range.
#if !defined(__clang__) || __clang_major__ >= 15 || defined(_LIBCPP_VERSION)
    EXPECT_TRUE(std::ranges::equal(std::vector{23, 13, 3}, grid.column(3) | std::views::reverse));
    // With column 0 now -1, row 0 sums to -1 + 1 + 2 + 3 = 5, row 1 to 35 and row 2 to 65.
    auto sums = grid.each_row() | std::views::transform([](suSpan<int> row) {
                    return std::accumulate(row.begin(), row.end(), 0);
                });
    EXPECT_TRUE(std::ranges::equal(std::vector{5, 35, 65}, sums));
    EXPECT_EQ(3, std::ranges::distance(grid.each_row() | std::views::reverse));
    EXPECT_EQ(4, std::ranges::distance(grid.each_column() | std::views::reverse));
    EXPECT_TRUE(
        std::ranges::equal(std::vector{13, 12, 11}, grid.block(1, 1, 1, 3) | std::views::reverse));
#endif
    EXPECT_EQ(3, std::ranges::count(grid.block(0, 0, 3, 2), -1));
}

// The pairs are chosen so that a later criterion can't decide for an earlier one: 1 x 9 is less
// than 2 x 1 despite having more elements. 2 x 3 and 3 x 2 differ although both hold six.
TEST(SuGridOrder, ByRowsThenColsThenElements) {
    EXPECT_LT(numbered(1, 9), numbered(2, 1));
    EXPECT_LT(numbered(2, 1), numbered(2, 2));
    Grid more = numbered(2, 2);
    more(1, 1) = 99;
    EXPECT_LT(numbered(2, 2), more);
    EXPECT_EQ(std::strong_ordering::equal, numbered(2, 2) <=> numbered(2, 2));
    EXPECT_NE(numbered(2, 3), numbered(3, 2));
}

constexpr int stencilWhileCompiling() {
    Grid grid(3, 3);
    grid(1, 1) = 9;
    Grid copy = grid;
    int sum = 0;
    const suGridSpan<const int> all = std::as_const(copy).block(0, 0, 3, 3);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            sum += all(r, c);
        }
    }
    // Row 1 is {0, 9, 0}, so this puts a 9 at (1, 0), an element that the row and the column
    // share.
    grid.column(0).copy_from(grid.row(1));
    Grid moved = std::move(grid);
    // 9 from the copy, untouched by the later write, then 9 at (1, 0) and 9 at the centre. The
    // comparison adds 0, since the moved grid has the extra 9.
    return sum + moved(1, 0) + moved.column(1)[1] + static_cast<int>(moved == copy);
}
static_assert(stencilWhileCompiling() == 9 + 9 + 9);

// The new grids, the block's and the row's copies, ==, the walks over a
// block's elements and its columns, and the transpose.
constexpr int wholeBlocksWhileCompiling() {
    Grid grid{{1, 2, 3}, {4, 5, 6}};
    // Columns 1 and 2 go onto columns 0 and 1, giving {{2, 3, 3}, {5, 6, 6}}. Column 1 is both
    // source and target.
    grid.block(0, 0, 2, 2).copy_from(std::as_const(grid).block(0, 1, 2, 2));  // overlapping
    const Grid sevens(1, 2, 7);
    grid.block(1, 1, 1, 2).copy_from(sevens.view());  // {{2, 3, 3}, {5, 7, 7}}
    int sum = 0;
    for (const int x : grid.block(0, 1, 2, 2)) {
        sum += x;  // cppcheck-suppress useStlAlgorithm ; the range-for is the case
    }
    // Element (1, 0) is read as the column's second and written as the row's first. Copying
    // straight in order would read it after the write and give {2, 2, 7}.
    grid.row(1).first(2).copy_from(grid.column(0));  // {{2, 3, 3}, {2, 5, 7}}
    int columns = 0;
    for (const suStridedSpan<int> column : grid.each_column()) {
        columns += column.size();  // cppcheck-suppress useStlAlgorithm ; the range-for is the case
    }
    const Grid flipped = grid.transposed();
    // Adds 20 from the block's elements, 3 columns of 2, flipped(2, 1) = grid(1, 2) = 7, 3 rows,
    // flipped(0, 1) = grid(1, 0) = 2, and 1 for the equal block.
    return sum + columns + flipped(2, 1) + flipped.rows() + flipped(0, 1) +
           static_cast<int>(grid.block(0, 1, 1, 2) == Grid{{3, 3}}.view());
}
static_assert(wholeBlocksWhileCompiling() == 20 + 6 + 7 + 3 + 2 + 1);

#if defined(__cpp_multidimensional_subscript) && __cpp_multidimensional_subscript >= 202110L
TEST(SuGridSubscript, TwoIndicesAreCheckedAsTheCallIs) {
    Grid grid = numbered(3, 4);
    // The extra parentheses are needed: the preprocessor splits macro arguments at a comma inside
    // brackets, but not at one inside parentheses.
    EXPECT_EQ(&grid(2, 1), (&grid[2, 1]));
    EXPECT_TRUE(RejectsWith12_5([&] { grid[1, 4] = 0; }));
    EXPECT_TRUE(RejectsWith12_5([&] { grid[0, -1] = 0; }));
    // Column 2 of this block would be grid(1, 3), which exists, so the refusal has to come from
    // the block's own width.
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(grid.block(1, 1, 2, 2)[0, 2]); }));
    // A block of 2 x 3, every element told apart: the two indices are
    // never exchanged.
    const suGridSpan<int> block = grid.block(1, 0, 2, 3);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(&grid(1 + r, c), (&block[r, c])) << r << ", " << c;
        }
    }
    // With the indices exchanged this would be [0, 2], which is inside a block of 2 x 3.
    EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(block[2, 0]); }));
}
#endif

#ifdef __cpp_lib_mdspan
TEST(SuGridMdspan, IsTheNamedWayPastTheChecks) {
    Grid grid = numbered(3, 4);
    const std::mdspan<int, std::dextents<int, 2>> all = grid;
    EXPECT_EQ(&grid(2, 3), (&all[2, 3]));
    EXPECT_EQ(3, all.extent(0));
    const std::mdspan<const int, std::dextents<int, 2>> read = std::as_const(grid);
    EXPECT_EQ(12, (read[1, 2]));
    // Needs layout_stride: the block's rows are 3 wide but start 4 elements apart, the width of
    // the grid, as stride(0) confirms below.
    const std::mdspan<const int, std::dextents<int, 2>, std::layout_stride> part =
        std::as_const(grid).block(1, 1, 2, 3);
    EXPECT_EQ(&grid(2, 3), (&part[1, 2]));
    EXPECT_EQ(4, part.stride(0));
    static_assert(!std::is_convertible_v<const Grid&, std::mdspan<int, std::dextents<int, 2>>>);
}
#endif

}  // namespace
