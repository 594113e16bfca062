// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Random shapes, reads and writes of a grid, through the grid, its rows, its
// columns and blocks of it (and of blocks), copies between columns and rows
// and between blocks, fills, the transpose and the grid as a value, against
// a model: a std::vector with the shape kept beside it and every index
// checked by hand, row and column each against its own side. Every value
// read must match the model, every index outside must be refused with
// exactly the double 12.5, and a refusal must change nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "fuzz_require.h"
#include "suGrid.h"

namespace {

using fuzz::refused;
using fuzz::require;

// The model: rows x cols, row by row, with its own checks.
struct Model {
    int rows = 0;
    int cols = 0;
    // Holds rows * cols values; whoever changes the shape must keep that true, since `at` and
    // requireSame compute positions from it.
    std::vector<int> cells;

    // Each side is checked alone, because the flat position isn't enough: in a 2 x 3 model, (0, 3)
    // would land on the cell of (1, 0).
    [[nodiscard]] bool inside(long long r, long long c) const {
        return r >= 0 && r < rows && c >= 0 && c < cols;
    }
    // Unchecked: callers establish first that the place is inside, as std::vector's operator[] is
    // undefined beyond its size. The product is computed in long long.
    int& at(long long r, long long c) { return cells[static_cast<std::size_t>((r * cols) + c)]; }
};

// Mostly at the edges of a side, where checks go wrong; sometimes the
// extremes, and past int.
long long pickIndex(FuzzedDataProvider& input, int side) {
    // Two of the four choices give -2 to side + 1, so a side of 4 is tried with -2 to 5: both
    // edges and two steps beyond each.
    switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0:
        case 1:
            return input.ConsumeIntegralInRange<long long>(-2, static_cast<long long>(side) + 1);
        case 2: {
            // 2^32 and its negative become 0 when cut to a 32-bit int, so a check made after such
            // a conversion would accept them.
            const long long extremes[] = {INT_MIN, -1, side, INT_MAX, 1LL << 32, -(1LL << 32)};
            return input.PickValueInArray(extremes);
        }
        default:
            return input.ConsumeIntegral<long long>();
    }
}

// The shape comes first, since the loop then reads the grid at places computed from the model's
// shape.
void requireSame(const suGrid<int>& grid, const Model& model) {
    require(grid.rows() == model.rows && grid.cols() == model.cols, "the shape is the model's");
    // By the elements, not the rows: a grid of INT_MAX x 0 has none.
    for (std::size_t i = 0; i < model.cells.size(); ++i) {
        // With 3 columns, element 7 is row 2, column 1. The division can't be by zero: a model
        // without columns has no cells, so the loop doesn't run.
        const auto r = static_cast<int>(i / static_cast<std::size_t>(model.cols));
        const auto c = static_cast<int>(i % static_cast<std::size_t>(model.cols));
        // cppcheck-suppress accessMoved ; a grid moved onto, not from
        require(grid(r, c) == model.cells[i], "elements match the model");
    }
}

// A grid of a shape read from the input; a bad shape must throw
// std::bad_alloc.
bool makeGrid(FuzzedDataProvider& input, suGrid<int>& grid, Model& model) {
    // Returns true when both grid and model have been replaced. On false both are as they were,
    // since a constructor that throws does so before the assignment.
    auto rows = input.ConsumeIntegralInRange<long long>(-2, 9);
    auto cols = input.ConsumeIntegralInRange<long long>(-2, 9);
    // One draw in sixteen takes both sides from the whole range of long long, to reach negative
    // sides and products beyond int.
    if (input.ConsumeIntegralInRange(0, 15) == 0) {
        rows = input.ConsumeIntegral<long long>();
        cols = input.ConsumeIntegral<long long>();
    }
    // Larger good shapes aren't tried: they would only be slow.
    const bool good = rows >= 0 && cols >= 0 && rows <= 256 && cols <= 256 && rows * cols <= 256;
    // Dividing avoids overflow in rows * cols: for 65536 x 32768, INT_MAX / 32768 is 65535, so
    // 65536 rows are too many. The test for zero columns guards the division, and INT_MAX x 0
    // isn't bad.
    const bool bad = rows < 0 || cols < 0 || rows > INT_MAX || cols > INT_MAX ||
                     (cols != 0 && rows > INT_MAX / cols);
    if (!good && !bad) {
        return false;
    }
    try {
        grid = suGrid<int>(rows, cols);
    } catch (const std::bad_alloc&) {
        require(bad, "only a bad shape throws bad_alloc");
        return false;
    }
    require(good, "a bad shape throws bad_alloc");
    // The model's cells start at zero, so a new grid's elements have to be zero as well to pass
    // requireSame.
    model = {static_cast<int>(rows), static_cast<int>(cols),
             std::vector<int>(static_cast<std::size_t>(rows * cols))};
    return true;
}

// Keeps a grid and its model in step through at most 24 random operations. An input whose first
// shape isn't built ends here.
void exercise(FuzzedDataProvider& input) {
    suGrid<int> grid;
    Model model;
    if (!makeGrid(input, grid, model)) {
        return;
    }
    suGrid<int> other;
    Model otherModel;

    for (int steps = input.ConsumeIntegralInRange(0, 24); steps > 0; --steps) {
        // Drawn before the operation is chosen, so that the cases share one place and value.
        // Either index may lie outside its side.
        const long long r = pickIndex(input, model.rows);
        const long long c = pickIndex(input, model.cols);
        const int value = input.ConsumeIntegral<std::int16_t>();
        const bool inside = model.inside(r, c);
        switch (input.ConsumeIntegralInRange(0, 12)) {
            case 0:  // a write through the grid
                // The model changes only on the accepted path. A refused write that reached the
                // grid anyway would show in the comparison at the end of the step.
                if (inside) {
                    grid(r, c) = value;
                    model.at(r, c) = value;
                } else {
                    require(refused([&] { grid(r, c) = value; }), "a write outside is refused");
                }
                break;
            case 1:  // a read through the const grid
                if (inside) {
                    require(std::as_const(grid)(r, c) == model.at(r, c), "a read is the model's");
                } else {
                    require(refused([&] { static_cast<void>(std::as_const(grid)(r, c)); }),
                            "a read outside is refused");
                }
                break;
            case 2:  // through a row
                // A bad row must be refused by grid.row itself; a bad column only once the row is
                // indexed. Column `cols` would otherwise reach the next row's first element.
                if (r >= 0 && r < model.rows) {
                    const suSpan<int> row = grid.row(r);
                    if (inside) {
                        row[c] = value;
                        model.at(r, c) = value;
                    } else {
                        require(refused([&] { row[c] = value; }), "a row refuses outside it");
                    }
                } else {
                    require(refused([&] { static_cast<void>(grid.row(r)); }),
                            "a row outside is refused");
                }
                break;
            case 3:  // through a column
                // The same split as for a row, with the sides exchanged: the grid checks c and the
                // column checks r.
                if (c >= 0 && c < model.cols) {
                    const suStridedSpan<int> column = grid.column(c);
                    if (inside) {
                        column[r] = value;
                        model.at(r, c) = value;
                    } else {
                        require(refused([&] { column[r] = value; }), "a column refuses outside it");
                    }
                } else {
                    require(refused([&] { static_cast<void>(grid.column(c)); }),
                            "a column outside is refused");
                }
                break;
            case 4:
            case 5: {  // through a block, or a block of a block
                const long long nr = pickIndex(input, model.rows);
                const long long nc = pickIndex(input, model.cols);
                // Compares by subtraction, after r and c are known to be in range, because r + nr
                // could overflow. With 4 rows, r = 4 and nr = 0 fits, while r = 3 and nr = 2
                // doesn't, as only 1 is left.
                const bool fits = r >= 0 && c >= 0 && nr >= 0 && nc >= 0 && r <= model.rows &&
                                  c <= model.cols && nr <= model.rows - r && nc <= model.cols - c;
                if (!fits) {
                    require(refused([&] { static_cast<void>(grid.block(r, c, nr, nc)); }),
                            "a block outside is refused");
                    break;
                }
                suGridSpan<int> block = grid.block(r, c, nr, nc);
                // The block's corner in the grid's coordinates. A nested block adds its own
                // offset, so (i, j) in the block is (top + i, left + j) in the model.
                long long top = r;
                long long left = c;
                // An empty side is left out because the range 0 to nr - 1 would have its ends
                // reversed. The inner block runs from the chosen corner to the outer block's last
                // row and column.
                if (input.ConsumeBool() && nr > 0 && nc > 0) {
                    const auto r1 = input.ConsumeIntegralInRange<long long>(0, nr - 1);
                    const auto c1 = input.ConsumeIntegralInRange<long long>(0, nc - 1);
                    block = block.block(r1, c1, nr - r1, nc - c1);
                    top += r1;
                    left += c1;
                }
                const long long i = pickIndex(input, block.rows());
                const long long j = pickIndex(input, block.cols());
                const bool in = i >= 0 && i < block.rows() && j >= 0 && j < block.cols();
                if (input.ConsumeBool()) {
                    if (in) {
                        block(i, j) = value;
                        model.at(top + i, left + j) = value;
                    } else {
                        require(refused([&] { block(i, j) = value; }),
                                "a block refuses outside it");
                    }
                } else {
                    // The test on the columns avoids walking rows that hold nothing: a block can
                    // have up to INT_MAX rows when it has no columns.
                    for (long long a = 0; a < block.rows() && block.cols() > 0; ++a) {
                        for (long long b = 0; b < block.cols(); ++b) {
                            model.at(top + a, left + b) = value;
                        }
                    }
                    block.fill(value);
                }
                break;
            }
            case 6: {  // a column copied from another column or a row
                // Without columns there is no target to draw, as the range would be 0 to -1. For
                // the same reason a row is taken as the source only if there is one.
                if (model.cols == 0) {
                    break;
                }
                const int to = input.ConsumeIntegralInRange(0, model.cols - 1);
                const bool fromRow = input.ConsumeBool() && model.rows > 0;
                const int from = fromRow ? input.ConsumeIntegralInRange(0, model.rows - 1)
                                         : input.ConsumeIntegralInRange(0, model.cols - 1);
                const int length = fromRow ? model.cols : model.rows;
                // Happens when the source is a row and the grid isn't square: in a 2 x 3 grid a
                // column takes 2 elements and a row has 3.
                if (length != model.rows) {
                    require(refused([&] { grid.column(to).copy_from(grid.row(from)); }),
                            "a copy of another length is refused");
                    break;
                }
                // The source is read out whole before the model is written, since a row and a
                // column share a cell. The expected result is thus the source as it was before the
                // copy.
                std::vector<int> source(static_cast<std::size_t>(length));
                for (int k = 0; k < length; ++k) {
                    source[static_cast<std::size_t>(k)] =
                        fromRow ? model.at(from, k) : model.at(k, from);
                }
                for (int k = 0; k < length; ++k) {
                    model.at(k, to) = source[static_cast<std::size_t>(k)];
                }
                if (fromRow) {
                    grid.column(to).copy_from(grid.row(from));
                } else {
                    grid.column(to).copy_from(grid.column(from));
                }
                break;
            }
            case 7:  // a second grid, as a value
                if (makeGrid(input, other, otherModel)) {
                    // Two grids that compare equal must have models of the same shape and cells.
                    require(other != grid ||
                                (otherModel.rows == model.rows && otherModel.cols == model.cols &&
                                 otherModel.cells == model.cells),
                            "== is the model's");
                }
                break;
            case 8:  // assignment, move or swap between the two
                switch (input.ConsumeIntegralInRange(0, 2)) {
                    case 0:
                        grid = other;
                        model = otherModel;
                        break;
                    case 1:
                        // The model is exchanged for an empty one, because the moved-from grid has
                        // to be 0 x 0 and remains in use in later steps.
                        grid = std::move(other);
                        model = std::exchange(otherModel, Model{});
                        // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
                        require(other.rows() == 0 && other.empty(), "moved from is empty");
                        break;
                    default:
                        swap(grid, other);
                        std::swap(model, otherModel);
                        break;
                }
                // cppcheck-suppress accessMoved ; a moved-from grid is 0 x 0, as its model
                requireSame(other, otherModel);
                break;
            case 9: {  // a block copied from another, maybe overlapping, of its shape or not
                const long long nr = pickIndex(input, model.rows);
                const long long nc = pickIndex(input, model.cols);
                const long long r1 = pickIndex(input, model.rows);
                const long long c1 = pickIndex(input, model.cols);
                // Half the time the source takes the target's height, and likewise its width, so
                // that copies of matching shape are reached often.
                const long long nr1 = input.ConsumeBool() ? nr : pickIndex(input, model.rows);
                const long long nc1 = input.ConsumeBool() ? nc : pickIndex(input, model.cols);
                const auto fits = [&](long long top, long long left, long long h, long long w) {
                    return top >= 0 && left >= 0 && h >= 0 && w >= 0 && top <= model.rows &&
                           left <= model.cols && h <= model.rows - top && w <= model.cols - left;
                };
                // Skipped rather than tested: cases 4 and 5 already require such blocks to be
                // refused.
                if (!fits(r, c, nr, nc) || !fits(r1, c1, nr1, nc1)) {
                    break;
                }
                const suGridSpan<int> to = grid.block(r, c, nr, nc);
                const suGridSpan<const int> from = std::as_const(grid).block(r1, c1, nr1, nc1);
                // The sides are compared one by one, so 2 x 3 into 3 x 2 must be refused although
                // both hold six elements.
                if (nr != nr1 || nc != nc1) {
                    require(refused([&] { to.copy_from(from); }),
                            "a block of another shape is refused");
                    break;
                }
                // The blocks may overlap, so the expected cells are read from a copy taken before
                // the first write.
                const Model before = model;
                for (long long a = 0; a < nr; ++a) {
                    for (long long b = 0; b < nc; ++b) {
                        model.at(r + a, c + b) =
                            before
                                .cells[static_cast<std::size_t>(((r1 + a) * model.cols) + c1 + b)];
                    }
                }
                to.copy_from(from);
                require(to == grid.block(r, c, nr, nc), "a block equals itself");
                break;
            }
            case 10: {  // a row, or part of one, copied from a column
                if (model.cols == 0 || model.rows == 0) {
                    break;
                }
                const int to = input.ConsumeIntegralInRange(0, model.rows - 1);
                const int from = input.ConsumeIntegralInRange(0, model.cols - 1);
                // Any part of the row from none to the whole, so that a grid that isn't square can
                // still match a column: in 2 x 3, a length of 2 is copied and 0, 1 or 3 refused.
                const int length = input.ConsumeIntegralInRange(0, model.cols);
                const suSpan<int> row = grid.row(to).first(length);
                if (length != model.rows) {
                    require(refused([&] { row.copy_from(grid.column(from)); }),
                            "a column of another length is refused");
                    break;
                }
                std::vector<int> source(static_cast<std::size_t>(length));
                for (int k = 0; k < length; ++k) {
                    source[static_cast<std::size_t>(k)] = model.at(k, from);
                }
                for (int k = 0; k < length; ++k) {
                    model.at(to, k) = source[static_cast<std::size_t>(k)];
                }
                row.copy_from(grid.column(from));
                break;
            }
            case 11: {  // the transpose, in place of the grid
                // The sides are exchanged and the cell at (a, b) goes to (b, a): in a 2 x 3 grid,
                // (1, 2) moves from position 5 to (2, 1), position 5 again, while (0, 1) moves
                // from 1 to 2.
                Model flipped{model.cols, model.rows, std::vector<int>(model.cells.size())};
                // By the elements: a grid of INT_MAX x 0 has no row to walk.
                for (int a = 0; a < model.rows && model.cols != 0; ++a) {
                    for (int b = 0; b < model.cols; ++b) {
                        flipped.at(b, a) = model.at(a, b);
                    }
                }
                grid = grid.transposed();
                model = flipped;
                break;
            }
            default: {  // to a vector and back, as another shape of the same count
                // Releasing leaves the grid without rows, so each path below has to give it a
                // shape again before the comparison at the end of the step.
                suVector<int> flat = std::move(grid).release();
                // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
                require(grid.rows() == 0 && flat.size() == static_cast<int>(model.cells.size()),
                        "the vector holds every element");
                const long long rows = pickIndex(input, model.rows);
                const long long cols = pickIndex(input, model.cols);
                // Keeping both sides within int also keeps rows * cols within long long, so the
                // products below can't overflow.
                const bool shape = rows >= 0 && cols >= 0 && rows <= INT_MAX && cols <= INT_MAX;
                // Only the shape changes, say from 2 x 6 to 3 x 4. The elements keep their row by
                // row order, so the model's cells stay as they are.
                if (shape && rows * cols == flat.size()) {
                    grid = suGrid<int>(std::move(flat), rows, cols);
                    model.rows = static_cast<int>(rows);
                    model.cols = static_cast<int>(cols);
                } else {
                    // A possible shape of the wrong count must be refused with 12.5; a negative
                    // side, or a product beyond INT_MAX, must throw std::bad_alloc instead.
                    if (shape && rows * cols <= INT_MAX) {
                        require(refused([&] { suGrid<int>(std::move(flat), rows, cols); }),
                                "a shape of another count is refused");
                    } else {
                        bool failed = false;
                        try {
                            // std::move is only a cast, so flat can still hold its elements after
                            // the throw. The check below requires that, and the old shape is then
                            // rebuilt from them.
                            suGrid<int>(std::move(flat), rows, cols);
                        } catch (const std::bad_alloc&) {
                            failed = true;
                        }
                        require(failed, "a bad shape throws bad_alloc");
                    }
                    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
                    require(flat.size() == static_cast<int>(model.cells.size()),
                            "a refused vector is left as it was");
                    // cppcheck-suppress accessMoved ; refused above, so left as it was
                    grid = suGrid<int>(std::move(flat), model.rows, model.cols);
                }
                break;
            }
        }
        // Runs after each step, also after the early breaks above, which leave only the switch. It
        // compares the whole grid, so a stray write is found in the step that made it.
        requireSame(grid, model);
    }
}

}  // namespace

// Called by libFuzzer once for each input. The grids live inside `exercise`, so no state passes
// from one input to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    exercise(input);
    return 0;
}
