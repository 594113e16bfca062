// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Must not compile, one case a build (REFUSED_<case>): each would otherwise
// reach an int by a conversion that cuts or rounds the value, make a vector
// of elements it can't hold, assign to a temporary view (copying nothing),
// view a column or a block as consecutive elements, or make a grid's shape
// from braces. The build tests expect the header's own reason for each.
#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>

#include "suGrid.h"

namespace {
struct Wrapper {
    int value;
    operator int() const { return value; }  // NOLINT(*-explicit-*): what is refused
};
// Never copyable, and incomplete where its vector is named, so that the
// vector's copies are declared and refused only where one is compiled.
struct OwnsOne {
    std::unique_ptr<int> one;
    suVector<OwnsOne> kids;
};
}  // namespace

// A type of the compiler's own (REFUSED_TYPE_<type>), given where an index,
// a length, a shape or a step goes (REFUSED_AS_<use>): built only where the
// compiler has the type and it converts to an int.
#if defined(REFUSED_TYPE_float16)
using Refused = _Float16;
#elif defined(REFUSED_TYPE_float128)
__extension__ using Refused = __float128;
#elif defined(REFUSED_TYPE_bf16)
using Refused = __bf16;
#elif defined(REFUSED_TYPE_fp16)
using Refused = __fp16;
#elif defined(REFUSED_TYPE_bit_precise)
using Refused = _BitInt(40);
#elif defined(REFUSED_TYPE_complex_int)
using Refused = _Complex int;
#elif defined(REFUSED_TYPE_complex_double)
using Refused = _Complex double;
#else
using Refused = int;
#endif

int main() {
    suVector<int> v(4);
    const suVector<int>& constant = v;
    const suSpan<int> view = v;
    auto it = v.begin();
    std::atomic<long long> atomic{(1LL << 32) + 2};
    const Wrapper wrapper{1};
    const double real = 1e10;
    suGrid<int> grid(2, 2);
#if defined(REFUSED_bool_index)
    v[true] = 1;
#elif defined(REFUSED_floating_index)
    v[real] = 1;
#elif defined(REFUSED_atomic_index)
    v[atomic] = 1;
#elif defined(REFUSED_converting_class_index)
    static_cast<void>(constant[wrapper]);
#elif defined(REFUSED_scoped_enumeration_index)
    view[std::byte{1}] = 1;
#elif defined(REFUSED_floating_length)
    const suVector<int> w(2.5);
#elif defined(REFUSED_floating_count)
    static_cast<void>(view.subspan(1, 0.5));
#elif defined(REFUSED_atomic_count)
    static_cast<void>(v.first(atomic));
#elif defined(REFUSED_floating_step)
    it += 1.5;
#elif defined(REFUSED_bool_step)
    static_cast<void>(it[true]);
#elif defined(REFUSED_const_element)
    const suVector<const int> w(1);
#elif defined(REFUSED_volatile_element)
    const suVector<volatile int> w(1);
#elif defined(REFUSED_reference_element)
    const suVector<int&> w(1);
#elif defined(REFUSED_grid_floating_column)
    grid(1, 0.5) = 1;
#elif defined(REFUSED_grid_bool_row)
    static_cast<void>(std::as_const(grid).row(true));
#elif defined(REFUSED_grid_bool_row_written)
    grid.row(true)[0] = 1;
#elif defined(REFUSED_grid_floating_shape)
    const suGrid<int> other(2.5, 3);
#elif defined(REFUSED_block_scoped_enumeration)
    static_cast<void>(grid.view().block(std::byte{1}, 0, 1, 1));
#elif defined(REFUSED_column_converting_class_index)
    grid.column(0)[wrapper] = 1;
#elif defined(REFUSED_floating_fill_length)
    const suVector<int> w(2.5, 1);
#elif defined(REFUSED_grid_floating_fill_shape)
    const suGrid<int> other(2, 0.5, 1);
#elif defined(REFUSED_temporary_part_assigned)
    v.first(2) = v.last(2);
#elif defined(REFUSED_temporary_row_assigned)
    grid.row(0) = grid.row(1);
#elif defined(REFUSED_temporary_column_assigned)
    grid.column(0) = grid.column(1);
#elif defined(REFUSED_temporary_block_assigned)
    grid.block(0, 0, 1, 1) = grid.block(1, 1, 1, 1);
#elif defined(REFUSED_span_of_column)
    const suSpan<int> column(grid.column(1));
#elif defined(REFUSED_span_of_block)
    const suSpan<const int> block(grid.view().block(0, 0, 2, 2));
#elif defined(REFUSED_shape_assigned_from_braces)
    grid = {2, 3};
#elif defined(REFUSED_shape_returned_from_braces)
    static_cast<void>([]() -> suGrid<int> { return {2, 3}; }());
#elif defined(REFUSED_shape_passed_as_braces)
    [](const suGrid<int>& /*grid*/) {}({5, 6});
#elif defined(REFUSED_vector_and_shape_from_braces)
    grid = {suVector<int>(6), 2, 3};
#elif defined(REFUSED_column_floating_step)
    static_cast<void>(grid.column(0).begin()[1.9]);
#elif defined(REFUSED_column_bool_step)
    static_cast<void>(grid.column(0).begin() + true);
#elif defined(REFUSED_incomplete_element_copied)
    const OwnsOne owner{};
    const suVector<OwnsOne> copy = owner.kids;
#elif defined(REFUSED_AS_index)
    v[Refused(1)] = 1;
#elif defined(REFUSED_AS_length)
    const suVector<int> w(Refused(2));
#elif defined(REFUSED_AS_shape)
    const suGrid<int> other(3, Refused(2));
#elif defined(REFUSED_AS_step)
    it += Refused(1);
#elif defined(REFUSED_AS_column_step)
    static_cast<void>(grid.column(0).begin()[Refused(1)]);
#endif
    return static_cast<int>(static_cast<double>(atomic.load() + wrapper.value) + real) +
           constant[0] + view[0] + *it + grid(1, 1);
}
