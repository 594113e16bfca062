// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The grid: a write row by row, a write column by column and a 3x3 box blur,
// each through g(r, c), and the blur through row views, against a
// std::vector indexed by hand at r * cols + c, with at, with raw [], and
// with a stand-in for a hardened std::mdspan (each index checked against its
// own extent, a trap where the grid throws). A row's size is its element
// count, at the vector's rows' sizes: square grids, 8 x 8 to 4096 x 4096
// from 64 up.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "access.h"
#include "suGrid.h"

namespace {

using bench::At;
using bench::Checked;
using bench::Hardened;
using bench::hide;
using bench::Raw;
// Every row's sizes, as the vector's rows have them. (A function of the
// file's own here, with GCC 12's -fpatchable-function-entry, made the
// file's patch table name copies of shared inline functions that the linker
// drops, and the link failed.)
using bench::Sizes;

// The side of the largest square grid of at most state.range(0) elements:
// 8 x 8 to 4096 x 4096 at the powers of 4 from 64 up, and 3 x 3 at 15.
int sideOf(const benchmark::State& state) {
    int side = 1;
    while (static_cast<std::int64_t>(side + 1) * (side + 1) <= state.range(0)) {
        ++side;
    }
    return side;
}

// Each peer's grid: what it is, how it is made and how it reaches (r, c).
template <typename Access>
struct GridOf {
    struct Grid {
        std::vector<float> cells;
        int cols = 0;
    };
    static Grid make(int rows, int cols) { return {.cells = Raw::make(rows * cols), .cols = cols}; }
    static float& at(Grid& g, int r, int c) {
        return Access::at(g.cells,
                          (static_cast<std::size_t>(r) * static_cast<std::size_t>(g.cols)) +
                              static_cast<std::size_t>(c));
    }
    // No row view: a row's reads are indexed as GridStencil's, at r * cols + c.
    struct Row {
        Grid* grid;
        int r;
        float& operator[](int c) const { return at(*grid, r, c); }
    };
    static Row row(Grid& g, int r) { return {.grid = &g, .r = r}; }
};
template <>
struct GridOf<Checked> {
    using Grid = suGrid<float>;
    static Grid make(int rows, int cols) { return Grid(rows, cols); }
    // cppcheck-suppress constParameter ; a const grid gives const elements
    static float& at(Grid& g, int r, int c) { return g(r, c); }
    // cppcheck-suppress constParameter
    static suSpan<float> row(Grid& g, int r) { return g.row(r); }
};
// What a hardened std::mdspan does: each index against its own extent, and
// a trap. A stand-in, written out, as the hardened [] is: no library of the
// benchmark's builds has std::mdspan under C++20.
struct HardenedGrid {};
template <>
struct GridOf<HardenedGrid> {
    struct Grid {
        // cppcheck-suppress unusedStructMember ; at() reads it
        std::vector<float> cells;
        int rows = 0;
        int cols = 0;
    };
    static Grid make(int rows, int cols) {
        return {.cells = Raw::make(rows * cols), .rows = rows, .cols = cols};
    }
    static float& at(Grid& g, int r, int c) {
        const bool outside = static_cast<unsigned>(r) >= static_cast<unsigned>(g.rows) ||
                             static_cast<unsigned>(c) >= static_cast<unsigned>(g.cols);
        if (__builtin_expect(static_cast<long>(outside), 0) != 0) {
            __builtin_trap();
        }
        return g.cells[(static_cast<std::size_t>(r) * static_cast<std::size_t>(g.cols)) +
                       static_cast<std::size_t>(c)];
    }
};
// The peers' names in the results, as the vector's rows name them.
template <typename Access>
using Peer = std::conditional_t<std::is_same_v<Access, Hardened>, HardenedGrid, Access>;

// Every cell written, row by row or column by column; by columns each write
// is a row's length from the last, so the caches decide that one from
// 1024 x 1024 up.
template <typename Access, bool byColumns>
void writeEveryCell(benchmark::State& state) {
    using G = GridOf<Peer<Access>>;
    const int n = sideOf(state);
    auto grid = G::make(n, n);
    hide(grid);
    float value = 19.5F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        for (int outer = 0; outer < n; ++outer) {
            for (int inner = 0; inner < n; ++inner) {
                G::at(grid, byColumns ? inner : outer, byColumns ? outer : inner) = value;
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n * n);
}

template <typename Access>
void GridWriteRowMajor(benchmark::State& state) {
    writeEveryCell<Access, false>(state);
}

template <typename Access>
void GridWriteColumnMajor(benchmark::State& state) {
    writeEveryCell<Access, true>(state);
}

// A 3x3 box blur of the inner cells, nine checked reads and one checked
// write each, from one grid into another.
template <typename Access>
void GridStencil(benchmark::State& state) {
    using G = GridOf<Peer<Access>>;
    const int n = sideOf(state);
    auto from = G::make(n, n);
    auto to = G::make(n, n);
    hide(from);
    hide(to);
    for (auto _ : state) {
        benchmark::ClobberMemory();  // the elements may have changed
        for (int r = 1; r < n - 1; ++r) {
            for (int c = 1; c < n - 1; ++c) {
                float sum = 0;
                for (int dr = -1; dr <= 1; ++dr) {
                    for (int dc = -1; dc <= 1; ++dc) {
                        sum += G::at(from, r + dr, c + dc);
                    }
                }
                G::at(to, r, c) = sum * (1.0F / 9);
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n * n);
}

// The same blur as the README writes it: the three rows it reads and the
// one it writes taken as views once per output row, so that each read checks
// only its column; the peers have no row view and index every read as
// GridStencil does. (One body for both blurs, chosen by a template flag,
// changed GridStencil's own code and its ratios.)
template <typename Access>
void GridStencilRows(benchmark::State& state) {
    using G = GridOf<Peer<Access>>;
    const int n = sideOf(state);
    auto from = G::make(n, n);
    auto to = G::make(n, n);
    hide(from);
    hide(to);
    for (auto _ : state) {
        benchmark::ClobberMemory();  // the elements may have changed
        for (int r = 1; r < n - 1; ++r) {
            const auto above = G::row(from, r - 1);
            const auto here = G::row(from, r);
            const auto below = G::row(from, r + 1);
            const auto out = G::row(to, r);
            for (int c = 1; c < n - 1; ++c) {
                float sum = 0;
                for (int dc = -1; dc <= 1; ++dc) {
                    sum += above[c + dc] + here[c + dc] + below[c + dc];
                }
                out[c] = sum / 9;
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n * n);
}

}  // namespace

BENCHMARK_TEMPLATE(GridWriteRowMajor, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(GridWriteRowMajor, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(GridWriteRowMajor, At)->Apply(Sizes);
BENCHMARK_TEMPLATE(GridWriteRowMajor, Hardened)->Apply(Sizes);
BENCHMARK_TEMPLATE(GridWriteColumnMajor, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(GridWriteColumnMajor, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(GridWriteColumnMajor, At)->Apply(Sizes);
BENCHMARK_TEMPLATE(GridWriteColumnMajor, Hardened)->Apply(Sizes);
BENCHMARK_TEMPLATE(GridStencil, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(GridStencil, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(GridStencil, At)->Apply(Sizes);
BENCHMARK_TEMPLATE(GridStencil, Hardened)->Apply(Sizes);
BENCHMARK_TEMPLATE(GridStencilRows, Checked)->Apply(Sizes);
BENCHMARK_TEMPLATE(GridStencilRows, Raw)->Apply(Sizes);
BENCHMARK_TEMPLATE(GridStencilRows, At)->Apply(Sizes);
