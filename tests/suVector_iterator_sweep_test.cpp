// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Every sequence of up to three iterator operations, on vectors of 0 to 4
// elements and on columns of grids of 0 to 4 rows, with every step that
// matters, against a plain model of where each one lands or whether it is
// refused: two moves (++, --, +=, -=), which reach every position, then any
// operation.
//
// The same walk runs twice. While compiling, the evaluator rejects any
// undefined behaviour, so a build that passes proves there is none on the
// paths the model accepts; a throw can't be evaluated there, so refused
// operations are left out. At run time every refusal is taken too, and must
// be the double 12.5 with the iterator left where it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <type_traits>
#include <utility>

#include "suGrid.h"

namespace {

using Step = std::ptrdiff_t;

enum class Kind : std::uint8_t {
    Increment,
    Decrement,
    Dereference,
    AddAssign,
    SubtractAssign,
    Plus,
    Minus,
    Index
};

struct Op {
    Kind kind;
    Step k;  // unused by ++, -- and *
};

std::ostream& operator<<(std::ostream& out, const Op& op) {
    constexpr std::array<const char*, 8> names = {
        "++it", "--it", "*it", "it += ", "it -= ", "it = it + ", "it = it - ", "it"};
    out << names.at(static_cast<std::size_t>(op.kind));
    if (op.kind == Kind::Index) {
        return out << '[' << op.k << ']';
    }
    return op.kind >= Kind::AddAssign ? out << op.k : out;
}

constexpr Step kLongest = 4;
constexpr Step kSmallest = std::numeric_limits<Step>::min();
constexpr Step kLargest = std::numeric_limits<Step>::max();

// Steps from -(n + 2) to n + 2, and the extremes. The moves come first: ++,
// --, += and -= with each step; then *, + and - and [] with each step.
constexpr std::size_t StepsFor(Step n) { return static_cast<std::size_t>((2 * n) + 5 + 2); }
constexpr std::size_t MovesFor(Step n) { return 2 + (2 * StepsFor(n)); }
constexpr std::size_t OpsFor(Step n) { return MovesFor(n) + 1 + (3 * StepsFor(n)); }

template <Step N>
constexpr std::array<Op, OpsFor(N)> MakeOps() {
    std::array<Op, OpsFor(N)> ops{};
    std::size_t next = 0;
    const auto withEachStep = [&](Kind kind) {
        for (Step k = -(N + 2); k <= N + 2; ++k) {
            ops.at(next++) = {kind, k};
        }
        ops.at(next++) = {kind, kSmallest};
        ops.at(next++) = {kind, kLargest};
    };
    ops.at(next++) = {Kind::Increment, 0};
    ops.at(next++) = {Kind::Decrement, 0};
    withEachStep(Kind::AddAssign);
    withEachStep(Kind::SubtractAssign);
    ops.at(next++) = {Kind::Dereference, 0};
    withEachStep(Kind::Plus);
    withEachStep(Kind::Minus);
    withEachStep(Kind::Index);
    return ops;
}

// What the model expects of one operation at `position` in a vector of `n`:
// refused, or the position it leaves and the index it reads (-1: none).
struct Outcome {
    bool refused;
    Step position;
    Step read;
};

constexpr Outcome Model(Step n, Step position, Op op) {
    // Any step past n + 2 either way leaves every vector here; clamped, the
    // sums below can't overflow.
    const Step k = std::clamp(op.k, -(n + 3), n + 3);
    const auto moveTo = [&](Step to) {
        return to < 0 || to > n ? Outcome{true, position, -1} : Outcome{false, to, -1};
    };
    switch (op.kind) {
        case Kind::Increment:
            return moveTo(position + 1);
        case Kind::Decrement:
            return moveTo(position - 1);
        case Kind::AddAssign:
        case Kind::Plus:
            return moveTo(position + k);
        case Kind::SubtractAssign:
        case Kind::Minus:
            return moveTo(position - k);
        case Kind::Dereference:
        case Kind::Index: {
            const Step at = position + (op.kind == Kind::Index ? k : 0);
            return at < 0 || at >= n ? Outcome{true, position, -1} : Outcome{false, position, at};
        }
    }
    return {true, position, -1};
}

// Does `op` to `it`, and gives the value read (-1: none).
template <typename Iterator>
constexpr int Apply(Iterator& it, Op op) {
    switch (op.kind) {
        case Kind::Increment:
            ++it;
            break;
        case Kind::Decrement:
            --it;
            break;
        case Kind::Dereference:
            return *it;
        case Kind::AddAssign:
            it += op.k;
            break;
        case Kind::SubtractAssign:
            it -= op.k;
            break;
        case Kind::Plus:
            it = it + op.k;
            break;
        case Kind::Minus:
            it = it - op.k;
            break;
        case Kind::Index:
            return it[op.k];
    }
    return -1;
}

// The first sequence that went otherwise than the model said, if any.
struct Finding {
    int length = 0;  // 0: none
    Step n = 0;
    std::array<Op, 3> path{};
    [[nodiscard]] constexpr bool none() const { return length == 0; }
};

std::ostream& operator<<(std::ostream& out, const Finding& f) {
    if (f.none()) {
        return out << "every sequence as the model said";
    }
    out << "a vector of " << f.n << ":";
    for (int i = 0; i < f.length; ++i) {
        out << ' ' << f.path.at(static_cast<std::size_t>(i));
    }
    return out;
}

// Element i holds 10 * i + 1, so a read shows which element it reached.
constexpr int ValueAt(Step i) { return static_cast<int>((10 * i) + 1); }

// Does `op` to a copy of `it`, an iterator of `v`, and checks it against the
// model; the copy is left where the operation put it (where it was, after a
// refusal).
template <typename Range, typename Iterator>
constexpr bool TakeOne(const Range& v, Iterator& it, Op op) {
    const Outcome expected = Model(v.size(), it - v.begin(), op);
    Iterator next = it;
    if (expected.refused) {
        if (!std::is_constant_evaluated()) {
            bool refused = false;
            try {
                static_cast<void>(Apply(next, op));
            } catch (double value) {
                refused = value == 12.5;
            }
            if (!refused || next != it) {
                return false;
            }
        }
        return true;
    }
    const int read = Apply(next, op);
    it = next;
    return it - v.begin() == expected.position &&
           read == (expected.read < 0 ? -1 : ValueAt(expected.read));
}

template <typename Range, typename Iterator, std::size_t Count>
constexpr bool Walk(const Range& v, Iterator it, const std::array<Op, Count>& ops, int depth,
                    Finding& finding) {
    if (depth == 3) {
        return true;
    }
    const std::size_t count = depth < 2 ? MovesFor(v.size()) : ops.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Op op = ops.at(i);
        finding.path.at(static_cast<std::size_t>(depth)) = op;
        finding.length = depth + 1;
        Iterator next = it;
        if (!TakeOne(v, next, op) || !Walk(v, next, ops, depth + 1, finding)) {
            return false;
        }
    }
    return true;
}

// From begin(), with the first operation fixed, so that each constant
// evaluation stays within the compilers' step limits.
template <Step N, typename Range>
constexpr Finding SweepRangeFrom(const Range& v, std::size_t first) {
    constexpr auto ops = MakeOps<N>();
    Finding finding;
    finding.n = N;
    finding.path.at(0) = ops.at(first);
    finding.length = 1;
    auto it = v.begin();
    if (!TakeOne(v, it, ops.at(first)) || !Walk(v, it, ops, 1, finding)) {
        return finding;
    }
    return Finding{};
}

// N elements, each ValueAt its index: a vector, or the second column of a
// grid whose first column holds what no element does.
struct OfVector {};
struct OfColumn {};

template <Step N, typename Source>
constexpr Finding SweepFrom(std::size_t first) {
    if constexpr (std::is_same_v<Source, OfVector>) {
        suVector<int> v(static_cast<int>(N));
        for (int i = 0; i < v.size(); ++i) {
            v[i] = ValueAt(i);
        }
        return SweepRangeFrom<N>(std::as_const(v), first);
    } else {
        suGrid<int> grid(static_cast<int>(N), 2);
        for (int i = 0; i < grid.rows(); ++i) {
            grid(i, 0) = -7;
            grid(i, 1) = ValueAt(i);
        }
        return SweepRangeFrom<N>(std::as_const(grid).column(1), first);
    }
}

template <Step N, typename Source, std::size_t First>
constexpr bool kSweptFrom = SweepFrom<N, Source>(First).none();

template <Step N, typename Source, std::size_t... First>
constexpr bool SweptAll(std::index_sequence<First...> /*unused*/) {
    return (kSweptFrom<N, Source, First> && ...);
}

template <typename Source>
constexpr bool kSweptEveryLength =
    SweptAll<0, Source>(std::make_index_sequence<MovesFor(0)>{}) &&
    SweptAll<1, Source>(std::make_index_sequence<MovesFor(1)>{}) &&
    SweptAll<2, Source>(std::make_index_sequence<MovesFor(2)>{}) &&
    SweptAll<3, Source>(std::make_index_sequence<MovesFor(3)>{}) &&
    SweptAll<kLongest, Source>(std::make_index_sequence<MovesFor(kLongest)>{});
static_assert(kSweptEveryLength<OfVector>);
static_assert(kSweptEveryLength<OfColumn>);

template <Step N, typename Source>
void ExpectEverySequenceAsModelled() {
    for (std::size_t first = 0; first < MovesFor(N); ++first) {
        const Finding finding = SweepFrom<N, Source>(first);
        ASSERT_TRUE(finding.none()) << finding;
    }
}

template <typename Source>
void ExpectEveryLengthAsModelled() {
    ExpectEverySequenceAsModelled<0, Source>();
    ExpectEverySequenceAsModelled<1, Source>();
    ExpectEverySequenceAsModelled<2, Source>();
    ExpectEverySequenceAsModelled<3, Source>();
    ExpectEverySequenceAsModelled<kLongest, Source>();
}

TEST(SuVectorIteratorSweep, EverySequenceOfUpToThreeStepsLandsOrIsRefusedAsModelled) {
    ExpectEveryLengthAsModelled<OfVector>();
}

TEST(SuGridColumnIteratorSweep, EverySequenceOfUpToThreeStepsLandsOrIsRefusedAsModelled) {
    ExpectEveryLengthAsModelled<OfColumn>();
}

}  // namespace
