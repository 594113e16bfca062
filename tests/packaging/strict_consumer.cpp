// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// A consumer's own code under strict warnings, using every part of the
// vector and the grid's views, so that any warning the headers cause fails
// its build.
#include <suGrid.h>
#include <suVector.h>

#include <algorithm>
#include <numeric>
#include <utility>
#if __cplusplus >= 202002L
#include <ranges>
#include <span>
#endif

// Three independent functions fold what they read from vectors and grids into the number they
// return. Total adds its elements twice, by range-for and by std::accumulate, so {1, 2} gives 6.
float Total(const suVector<float>& values) {
    float total = 0.0F;
    for (const float value : values) {
        total += value;
    }
    return total + std::accumulate(values.cbegin(), values.cend(), 0.0F);
}

// Needs a length of at least 1: with 0, the step back from end() is refused. Length 3 fills {3, 2,
// 1}, which the sort reverses.
int Consume(int length) {
    suVector<int> numbers(length);
    for (int i = 0; i < numbers.size(); ++i) {
        numbers[i] = length - i;
    }
    std::sort(numbers.begin(), numbers.end());
    const suVector<int>& constant = numbers;
    const auto last = constant.end() - 1;
    // For length 3 this is 3 + 3 + 3; the cast makes the narrowing from ptrdiff_t explicit.
    int result = *last + last[0] + static_cast<int>(constant.end() - constant.begin());
    result += numbers.empty() ? 0 : *numbers.data();

    suVector<double> measures(length);
    measures[0] = 2.5;
    result += static_cast<int>(*std::max_element(measures.begin(), measures.end()));
    suVector<int> copies(length);
    copies.copy_from(numbers);
    copies.fill(length);
    result += copies.front() + copies.back() + *constant.rbegin() + *(constant.crend() - 1);
    for (auto r = numbers.rbegin(); r != numbers.rend(); ++r) {
        result += *r;
    }
    // Two of these four hold at every length: {1} equals {1}, and {3, 3, 3} is above {1, 2, 3}.
    result += (copies == numbers ? 1 : 0) + (copies != numbers ? 1 : 0) +
              (copies < numbers ? 1 : 0) + (copies >= numbers ? 1 : 0);
#if __cplusplus >= 202002L
    result += (copies <=> numbers) < 0 ? 1 : 0;
    std::ranges::reverse(numbers);
    // Sees the reversal, since constant refers to numbers: front() is length.
    const std::span<const int> view(constant);
    result += view.front();
#endif
    return result;
}

// Both sizes must be at least 1; 2 by 3 returns 3 + 6 + 1 + 2 = 12.
int ConsumeGrid(int rows, int cols) {
    suGrid<int> grid(rows, cols);
    grid.fill(1);
    int result = grid(rows - 1, cols - 1) + grid.column(0).back() + grid.row(0).front();
    grid.column(cols - 1).copy_from(grid.column(0));
    for (const suSpan<const int> row : std::as_const(grid).each_row()) {
        result += row.size();
    }
    const suGridSpan<int> block = grid.block(0, 0, rows, 1);
    return result + block(0, 0) + block.rows();
}
