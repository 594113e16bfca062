// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Trees: a node type that holds a vector of its own type, and assignments
// whose source belongs to one of the target's own elements, so that
// releasing or overwriting the target's elements destroys the source. Built
// under AddressSanitizer too, with freed memory handed out again at once,
// where a read of the source after its release shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>

#include "refusal.h"
#include "suGrid.h"

namespace {

// The vector's element type is incomplete where the vector is named.
struct Node {
    int label = 0;
    suVector<Node> kids;
};
static_assert(std::is_copy_constructible_v<Node> && std::is_copy_assignable_v<Node>);
static_assert(std::is_nothrow_move_constructible_v<Node>);

// Each node's label and child count, depth first: "0:3 1:2 11:0 ...".
std::string Outline(const Node& node) {
    std::string out = std::to_string(node.label) + ":" + std::to_string(node.kids.size());
    for (const Node& kid : node.kids) {
        out += " " + Outline(kid);
    }
    return out;
}

// A root with children 1, 2 and 3, which have 2, 1 and 0 children of their
// own, labelled 10 * parent + i.
Node MakeTree() {
    Node root;
    root.kids = suVector<Node>(3);
    for (int i = 0; i < 3; ++i) {
        Node& kid = root.kids[i];
        kid.label = i + 1;
        kid.kids = suVector<Node>(2 - i);
        for (int j = 0; j < kid.kids.size(); ++j) {
            kid.kids[j].label = (10 * kid.label) + j;
        }
    }
    return root;
}

TEST(SuVectorOfItsOwnType, ATreeIsMadeCopiedSortedAndDestroyed) {
    Node root = MakeTree();
    const std::string made = "0:3 1:2 10:0 11:0 2:1 20:0 3:0";
    ASSERT_EQ(made, Outline(root));

    const Node copy = root;  // every level copied, nothing shared
    root.kids[0].kids[1].label = 99;
    EXPECT_EQ(made, Outline(copy));

    std::sort(root.kids.begin(), root.kids.end(),
              [](const Node& a, const Node& b) { return a.kids.size() < b.kids.size(); });
    EXPECT_EQ("0:3 3:0 2:1 20:0 1:2 10:0 99:0", Outline(root));

    root = copy;  // between equal lengths, the elements assigned in place
    EXPECT_EQ(made, Outline(root));
    root.kids[1] = copy;  // a whole tree into a subtree of another length
    EXPECT_EQ("0:3 1:2 10:0 11:0 0:3 1:2 10:0 11:0 2:1 20:0 3:0 3:0", Outline(root));
}

// A node that its parent shares, so that the parent's vector can own the
// vector that is assigned to it.
struct Shared;
using Kids = suVector<std::shared_ptr<Shared>>;
struct Shared {
    int label = 0;
    Kids kids;
};

// `length` children labelled from `first` up.
Kids Children(int length, int first) {
    Kids kids(length);
    for (int i = 0; i < length; ++i) {
        kids[i] = std::make_shared<Shared>();
        kids[i]->label = first + i;
    }
    return kids;
}

struct Lengths {
    int target;
    int source;
};
// Shorter, the same, longer and empty: each way the assignment goes.
constexpr Lengths kLengths[] = {{2, 3}, {3, 3}, {4, 3}, {3, 0}};

TEST(SuVectorAssignment, ReadsASourceThatTheTargetsElementsOwnBeforeReleasingThem) {
    for (const Lengths& c : kLengths) {
        SCOPED_TRACE(testing::Message() << c.source << " into " << c.target);
        // The source's one owner is the target's first element, which
        // goes with the first element overwritten or the array released.
        Kids target = Children(c.target, 0);
        target[0]->kids = Children(c.source, 10);
        target = target[0]->kids;
        ASSERT_EQ(c.source, target.size());
        for (int i = 0; i < c.source; ++i) {
            EXPECT_EQ(10 + i, target[i]->label) << "element " << i;
        }
        EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(target[c.source]); }));
    }
}

TEST(SuVectorCopyFrom, ReadsAViewThatTheTargetsElementsOwnBeforeOverwritingThem) {
    Kids target = Children(3, 0);
    target[0]->kids = Children(3, 10);
    target.copy_from(target[0]->kids);
    ASSERT_EQ(3, target.size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(10 + i, target[i]->label) << "element " << i;
    }
}

// A cell that owns a grid of cells.
struct Cell;
using Cells = suGrid<std::shared_ptr<Cell>>;
struct Cell {
    Cells grid;
};

TEST(SuGridAssignment, ReadsTheShapeOfASourceThatTheTargetsElementsOwnBeforeReleasingThem) {
    for (const Lengths& c : kLengths) {
        SCOPED_TRACE(testing::Message() << "2 x " << c.source << " into 1 x " << c.target);
        Cells target(1, c.target);
        target(0, 0) = std::make_shared<Cell>();
        target(0, 0)->grid = Cells(2, c.source);
        target = target(0, 0)->grid;
        EXPECT_EQ(2, target.rows());
        EXPECT_EQ(c.source, target.cols());
        EXPECT_EQ(2 * c.source, target.size());
        EXPECT_TRUE(RejectsWith12_5([&] { static_cast<void>(target(2, 0)); }));
    }
}

}  // namespace
