// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// What a user's file costs to compile when it includes the vector and uses
// every member: include_cost.py times it against files that include only
// standard headers, and against itself importing the module instead.
#ifdef INCLUDE_COST_IMPORT
// The reverse iterators' == and != are std::reverse_iterator's, which an
// import doesn't make visible: a file that compares them includes <iterator>.
#include <iterator>
import suVector;
#else
#include <suVector.h>
#endif

int UseEveryMember(int length) {
    suVector<int> v(length);
    const suVector<int>& constant = v;
    suVector<int> other(length);
    v[0] = 1;
    v.front() = constant.back();
    v.back() = constant.front() + constant[0];
    v.fill(2);
    other.copy_from(v);
    int total = v.size() + (v.empty() ? 1 : 0) + *v.data() + *constant.data();
    for (int& e : v) {
        total += e;
    }
    for (auto it = constant.cbegin(); it != constant.cend(); ++it) {
        total += *it;
    }
    for (auto r = v.rbegin(); r != v.rend(); ++r) {
        total += *r;
    }
    for (auto r = constant.crbegin(); r != constant.crend(); ++r) {
        total += r[0];
    }
    total += static_cast<int>(constant.end() - constant.begin());
    // Copies, moves, swap, a list of values and a range, and views.
    suVector<int> copy(v);
    suVector<int> moved(std::move(copy));
    copy = moved;
    moved = std::move(copy);
    swap(moved, other);
    const suVector<int> listed = {1, 2, 3};
    const suVector<int> ranged(listed.begin(), listed.end());
    suSpan<int> view = v.subspan(1);
    const suSpan<const int> part = constant.first(2);
    view.first(1).copy_from(part.last(1));
    view.fill(3);
    total += view[0] + part.front() + part.back() + ranged[std::size_t{1}] + v.last(1)[0];
    for (const int e : view.subspan(0, 1)) {
        total += e;
    }
    total += (view == part ? 1 : 0) + (part < constant ? 1 : 0);
    total += (v == other ? 1 : 0) + (v != other ? 1 : 0) + (v < other ? 1 : 0) +
             (v <= other ? 1 : 0) + (v > other ? 1 : 0) + (v >= other ? 1 : 0);
#if __cplusplus >= 202002L
    total += (v <=> other) == 0 ? 1 : 0;
#endif
    return total;
}
