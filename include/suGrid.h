// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// suGrid: rows x cols elements in one array, row by row, whose element
// access refuses a row outside 0..rows-1 or a column outside 0..cols-1 by
// throwing the vector's double 12.5, even where the flat index r * cols + c
// would name an element of the next or the previous row.
//
// Its rows are suSpan views, its columns suStridedSpan views and its
// rectangular parts suGridSpan views, each checked on its own axes. A grid is
// a value, as the vector is: copies, moves, assignment and swap of any
// shapes. suVector.h comes with it.
#pragma once

#include <array>        // the strides of a std::mdspan
#include <cstddef>      // std::size_t, std::ptrdiff_t
#include <iosfwd>       // std::ostream, for GoogleTest's PrintTo
#include <iterator>     // iterator tags
#include <limits>       // std::numeric_limits, for the largest element count
#include <type_traits>  // the index types' traits
#include <utility>      // std::exchange, std::move, std::swap

#include "suVector.h"  // IWYU pragma: export

#if __cplusplus > 202002L && defined(__has_include)
#if __has_include(<mdspan>)
#include <mdspan>  // the conversions to std::mdspan
#endif
#endif

#include "suVectorMacros.h"

SUVECTOR_BEGIN_NAMESPACE

template <typename T>
class suGrid;
template <typename T>
class suGridSpan;
template <typename T>
class suStridedSpan;

namespace suGridDetail {
// The index types the vector takes, for each axis, and those it refuses at
// compile time: a call with any refused value and no other kind of value
// gives the vector's reason for each refused one.
using suVectorDetail::isIndex;
template <typename R, typename C>
inline constexpr bool areIndices = isIndex<R>&& isIndex<C>;
template <typename... I>
inline constexpr bool refusesAny =
    !(isIndex<I> && ...) && ((isIndex<I> || suVectorDetail::isRefused<I>)&&...);
template <typename... I>
constexpr void refuseAtCompileTime() {
    (suVectorDetail::refuseAtCompileTime<I>(), ...);
}

// rows x cols as the int count of a grid's elements. A negative side, one
// that doesn't fit an int, or a product that doesn't, throws
// std::bad_array_new_length, as the vector's length does; the product is
// compared by division, so nothing overflows on the way.
template <typename R, typename C>
constexpr int countOf(R rows, C cols) {
    const int r = suVectorDetail::lengthOf(rows);
    const int c = suVectorDetail::lengthOf(cols);
    if (c != 0 && r > std::numeric_limits<int>::max() / c) {
        suVectorDetail::refuseLength();
    }
    return r * c;
}

using suVectorDetail::within;

// `start` moved on by `by` elements, which the caller has checked lie
// inside its array, its end included.
template <typename T>
SUVECTOR_INLINE constexpr T* advanced(T* start, std::ptrdiff_t by) noexcept {
    // In bounds: the callers' checks.
    SUVECTOR_UNSAFE_BUFFER_BEGIN
    return start + by;
    SUVECTOR_UNSAFE_BUFFER_END
}

// The refusal of an element of a grid: the row, where it lies outside,
// else the column. The indices come widened, as the checks compared them,
// so that the loop keeps no second copy of each.
// NOLINTBEGIN(bugprone-easily-swappable-parameters): the view's own fields
template <typename R, typename C>
[[noreturn]] SUVECTOR_INLINE inline void refuseCell(suVectorDetail::Widened<R> r,
                                                    suVectorDetail::Widened<C> c, int rows,
                                                    int cols, const void* at) {
    if (r >= static_cast<std::size_t>(rows)) {
        suVectorDetail::refuseValue<R>(suRefusal::Kind::element, suRefusal::Axis::rows, r, rows,
                                       at);
    }
    suVectorDetail::refuseValue<C>(suRefusal::Kind::element, suRefusal::Axis::columns, c, cols, at);
}
// NOLINTEND(bugprone-easily-swappable-parameters)

// The one element check of the grid and its two-dimensional views: the
// element at row r and column c of rows x cols from `first`, each row
// `stride` elements after the one before, or the refusal. Each axis is
// compared as the vector compares its index, at full width, so a column
// outside its row is refused wherever r * stride + c would land. `first`,
// the shape and the stride are read before the checks, as the vector reads
// its own, so that a loop loads them once.
template <typename T, typename R, typename C>
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): for the views' own fields alone
SUVECTOR_INLINE [[nodiscard]] constexpr T* cellAt(T* first, int rows, int cols, int stride, R r,
                                                  C c) {
    T* const start = suVectorDetail::alignedFirst(first);
#ifdef __clang__
    // Clang keeps GCC's form below as two branches to one refusal, which
    // takes both indices, so neither compare leaves a loop (the refusal
    // takes the index the loop moves) and a loop along a row isn't
    // vectorised. Each axis with a refusal of its own that takes its own
    // index lets the row's compare leave a loop along a row; down a column,
    // the column's stays in the loop behind the row's at -O2.
    if (!suVectorDetail::isInside(r, rows)) {
        suVectorDetail::refuseValue<R>(suRefusal::Kind::element, suRefusal::Axis::rows,
                                       suVectorDetail::widened(r), rows, start);
    }
    if (!suVectorDetail::isInside(c, cols)) {
        suVectorDetail::refuseValue<C>(suRefusal::Kind::element, suRefusal::Axis::columns,
                                       suVectorDetail::widened(c), cols, start);
    }
#else
    // The two compares joined by a bitwise or, in one branch: GCC tests the
    // one that a loop doesn't change once, ahead of the loop, in either loop
    // order, and keeps the other in it, one compare and branch an element as
    // at() has. A mask of the column count by the row's compare (cols &
    // -(r inside)) is one compare too, but down a column it is worked out
    // again at every element.
    if ((!suVectorDetail::isInside(r, rows)) | (!suVectorDetail::isInside(c, cols))) {
        refuseCell<R, C>(suVectorDetail::widened(r), suVectorDetail::widened(c), rows, cols, start);
    }
#endif
    return advanced(start,
                    (static_cast<std::ptrdiff_t>(r) * stride) + static_cast<std::ptrdiff_t>(c));
}

// The elements a view of rows x cols with that stride spans, from its first
// to its last: none for an empty one.
constexpr int extentOf(int rows, int cols, int stride) noexcept {
    return rows == 0 || cols == 0 ? 0 : ((rows - 1) * stride) + cols;
}

constexpr bool isConstantEvaluated() noexcept {
#ifdef __cpp_lib_is_constant_evaluated
    return std::is_constant_evaluated();
#else
    return false;
#endif
}

// Whether two runs of count elements lie apart in memory, the span of each
// from its first element to its last; run time only, where suVectorDetail::addressBefore orders
// pointers into any two arrays.
template <typename V>
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): copyStrided's own
bool apart(const V* to, int toStride, const V* from, int fromStride, int count) {
    const V* const toLast = advanced(to, static_cast<std::ptrdiff_t>(count - 1) * toStride);
    const V* const fromLast = advanced(from, static_cast<std::ptrdiff_t>(count - 1) * fromStride);
    return suVectorDetail::addressBefore(toLast, from) ||
           suVectorDetail::addressBefore(fromLast, to);
}

// count elements from `from`, `fromStride` apart, copied onto count from
// `to`, `toStride` apart. Runs that share memory copy as if through a
// temporary, whatever their strides; while compiling, where pointers into
// two arrays have no order, always through one.
template <typename V>
SUVECTOR_CONSTEXPR void copyStrided(V* to, int toStride, const V* from, int fromStride, int count) {
    if (count == 0 || (to == from && toStride == fromStride)) {
        return;
    }
    if (!isConstantEvaluated() && apart(to, toStride, from, fromStride, count)) {
        for (int i = 0; i < count; ++i) {
            *advanced(to, static_cast<std::ptrdiff_t>(i) * toStride) =
                *advanced(from, static_cast<std::ptrdiff_t>(i) * fromStride);
        }
        return;
    }
    suVector<V> copy(count);
    for (int i = 0; i < count; ++i) {
        copy[i] = *advanced(from, static_cast<std::ptrdiff_t>(i) * fromStride);
    }
    for (int i = 0; i < count; ++i) {
        *advanced(to, static_cast<std::ptrdiff_t>(i) * toStride) = copy[i];
    }
}
}  // namespace suGridDetail

// A position in a column: the vector's iterator, with every step and check
// of its own, stepping `stride` elements at a time. It never makes a pointer
// outside the elements (the end of a column has none).
template <typename T>
class suStridedIterator : public suVectorDetail::Position<suStridedIterator<T>, T> {
    using Base = suVectorDetail::Position<suStridedIterator<T>, T>;

public:
    constexpr suStridedIterator() noexcept = default;

    template <typename U,
              typename = std::enable_if_t<std::is_same_v<const U, T> && !std::is_const_v<U>>>
    // cppcheck-suppress noExplicitConstructor ; implicit, as for every container
    constexpr suStridedIterator(const suStridedIterator<U>& other) noexcept
        : Base(other), stride(other.stride) {}

    constexpr T& operator*() const { return *element(); }
    constexpr T* operator->() const { return element(); }

private:
    template <typename>
    friend class suStridedIterator;
    friend class suStridedSpan<T>;

    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): for the column alone
    constexpr suStridedIterator(T* start, int length, int step, std::ptrdiff_t at) noexcept
        : Base(start, length, at), stride(step) {}

    [[nodiscard]] constexpr T* element() const {
        this->checkRead();
        return suGridDetail::advanced(this->origin(), this->offset() * stride);
    }

    std::ptrdiff_t stride = 1;
};

// A checked view of `size()` elements that it doesn't own, each `stride()`
// after the one before: a column of a grid or of a block. Indices, iterators,
// fill and copy_from refuse as a suSpan's do. Three words, trivially
// copyable; suStridedSpan<const T> is read-only.
template <typename T>
class suStridedSpan {
public:
    using element_type = T;
    using value_type = std::remove_cv_t<T>;
    using size_type = int;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;
    using const_reference = const T&;
    using iterator = suStridedIterator<T>;
    using const_iterator = suStridedIterator<const T>;
    using reverse_iterator = std::reverse_iterator<iterator>;

    constexpr suStridedSpan() noexcept = default;

    template <typename U,
              typename = std::enable_if_t<std::is_same_v<const U, T> && !std::is_const_v<U>>>
    // cppcheck-suppress noExplicitConstructor ; adding const, as suSpan does
    constexpr suStridedSpan(const suStridedSpan<U>& other) noexcept
        : elements(other.data()), count(other.size()), step(other.stride()) {}

    // As suSpan's: a temporary column is refused, a column in a variable rebinds.
    constexpr suStridedSpan(const suStridedSpan&) noexcept = default;
    constexpr suStridedSpan& operator=(const suStridedSpan&) & noexcept = default;
    constexpr suStridedSpan(suStridedSpan&&) noexcept = default;
    constexpr suStridedSpan& operator=(suStridedSpan&&) & noexcept = default;
    suStridedSpan& operator=(const suStridedSpan&) && = delete;  // a temporary view: use copy_from
    ~suStridedSpan() = default;

    [[nodiscard]] constexpr int size() const noexcept { return count; }
    [[nodiscard]] constexpr bool empty() const noexcept { return count == 0; }
    [[nodiscard]] constexpr int stride() const noexcept { return step; }
    // The first element's address, unchecked: a way past the checks.
    [[nodiscard]] constexpr T* data() const noexcept { return elements; }

    template <typename Index, typename = std::enable_if_t<suGridDetail::isIndex<Index>>>
    constexpr T& operator[](Index index) const {
        return *suGridDetail::cellAt(elements, count, 1, step, index, 0);
    }
    template <typename Index, typename = std::enable_if_t<suGridDetail::refusesAny<Index>>,
              typename = void>
    T& operator[](const Index& /*refused*/) const {
        suGridDetail::refuseAtCompileTime<Index>();
        return *elements;
    }
    [[nodiscard]] constexpr T& front() const { return (*this)[0]; }
    [[nodiscard]] constexpr T& back() const { return (*this)[count - 1]; }

    [[nodiscard]] constexpr iterator begin() const noexcept { return {elements, count, step, 0}; }
    [[nodiscard]] constexpr iterator end() const noexcept { return {elements, count, step, count}; }
    [[nodiscard]] constexpr const_iterator cbegin() const noexcept { return begin(); }
    [[nodiscard]] constexpr const_iterator cend() const noexcept { return end(); }
    [[nodiscard]] constexpr reverse_iterator rbegin() const noexcept {
        return reverse_iterator(end());
    }
    [[nodiscard]] constexpr reverse_iterator rend() const noexcept {
        return reverse_iterator(begin());
    }

    template <typename U = T, typename = std::enable_if_t<!std::is_const_v<U>>>
    SUVECTOR_CONSTEXPR void fill(const value_type& value) const {
        for (int i = 0; i < count; ++i) {
            *suGridDetail::advanced(elements, static_cast<std::ptrdiff_t>(i) * step) = value;
        }
    }

    // Every element of `source`, a column or a row, a vector or a view of the
    // same length, copied into this column. A different length throws the
    // double 12.5 and writes nothing; runs that share elements copy as if
    // through a temporary.
    template <typename U = T, typename = std::enable_if_t<!std::is_const_v<U>>>
    SUVECTOR_CONSTEXPR void copy_from(suStridedSpan<const value_type> source) const {
        if (source.size() != count) {
            suVectorDetail::refuseCopy(source.size(), count, elements);
        }
        suGridDetail::copyStrided(elements, step, source.data(), source.stride(), count);
    }
    template <typename U = T, typename = std::enable_if_t<!std::is_const_v<U>>>
    SUVECTOR_CONSTEXPR void copy_from(suSpan<const value_type> source) const {
        if (source.size() != count) {
            suVectorDetail::refuseCopy(source.size(), count, elements);
        }
        suGridDetail::copyStrided(elements, step, source.data(), 1, count);
    }

private:
    template <typename>
    friend class suGridSpan;
    friend class suSpan<T>;

    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): for the views alone
    constexpr suStridedSpan(T* first, int length, int every) noexcept
        : elements(first), count(length), step(every) {}

    T* elements = nullptr;
    int count = 0;
    int step = 1;
};

template <typename T>
template <typename U, typename V, typename>
SUVECTOR_CONSTEXPR void suSpan<T>::copy_from(const suStridedSpan<U>& source) const {
    // A column of the same length through the column's own check.
    suStridedSpan<T>(elements, count, 1).copy_from(source);
}

// The rows of a grid or a block, each a suSpan, or its columns, each a
// suStridedSpan, in order: what each_row() and each_column() return. Its
// iterators refuse a read of the end and a step outside.
template <typename T, bool ByColumns>
class suGridLines {
public:
    using line_type = std::conditional_t<ByColumns, suStridedSpan<T>, suSpan<T>>;

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;  // lines are made, not referred to
        using iterator_concept = std::bidirectional_iterator_tag;
        using value_type = line_type;
        using difference_type = std::ptrdiff_t;
        using reference = line_type;

        constexpr iterator() noexcept = default;

        // An iterator converts to a read-only one, as a container's does.
        // NOLINTBEGIN(readability-redundant-typename): C++17 needs it
        template <typename U = T, typename = std::enable_if_t<std::is_const_v<U>>>
        // cppcheck-suppress noExplicitConstructor ; implicit, as for every container
        constexpr iterator(
            const typename suGridLines<std::remove_const_t<U>, ByColumns>::iterator& other) noexcept
            : grid(other.grid), at(other.at) {}
        // NOLINTEND(readability-redundant-typename)

        constexpr line_type operator*() const {
            if constexpr (ByColumns) {
                return grid.column(at);
            } else {
                return grid.row(at);
            }
        }
        constexpr iterator& operator++() {
            if (at == lines()) {
                suVectorDetail::refuseStep(1, false, at, lines(), grid.data());
            }
            ++at;
            return *this;
        }
        constexpr iterator& operator--() {
            if (at == 0) {
                suVectorDetail::refuseStep(1, true, 0, lines(), grid.data());
            }
            --at;
            return *this;
        }
        constexpr iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        constexpr iterator operator--(int) {
            iterator before = *this;
            --*this;
            return before;
        }
        friend constexpr bool operator==(const iterator& a, const iterator& b) noexcept {
            return a.at == b.at;
        }
        friend constexpr bool operator!=(const iterator& a, const iterator& b) noexcept {
            return a.at != b.at;
        }

    private:
        template <typename, bool>
        friend class suGridLines;
        constexpr iterator(const suGridSpan<T>& of, int line) noexcept : grid(of), at(line) {}
        [[nodiscard]] constexpr int lines() const noexcept {
            return ByColumns ? grid.cols() : grid.rows();
        }

        suGridSpan<T> grid;
        int at = 0;
    };

    constexpr suGridLines() noexcept = default;
    constexpr explicit suGridLines(const suGridSpan<T>& of) noexcept : grid(of) {}
    constexpr suGridLines(const suGridLines&) noexcept = default;
    constexpr suGridLines& operator=(const suGridLines&) & noexcept = default;
    constexpr suGridLines(suGridLines&&) noexcept = default;
    constexpr suGridLines& operator=(suGridLines&&) & noexcept = default;
    suGridLines& operator=(const suGridLines&) && = delete;  // a temporary view: copy_from by lines
    ~suGridLines() = default;

    [[nodiscard]] constexpr iterator begin() const noexcept { return {grid, 0}; }
    [[nodiscard]] constexpr iterator end() const noexcept { return {grid, size()}; }
    [[nodiscard]] constexpr int size() const noexcept {
        return ByColumns ? grid.cols() : grid.rows();
    }
    [[nodiscard]] constexpr bool empty() const noexcept { return size() == 0; }

private:
    suGridSpan<T> grid;
};
template <typename T>
using suGridRows = suGridLines<T, false>;
template <typename T>
using suGridColumns = suGridLines<T, true>;

// A position in a block's elements, row by row: the vector's iterator, with
// every step and check of its own, over the block's rows x cols elements
// taken as one run. The end, one row past the last, has no element.
template <typename T>
class suGridSpanIterator : public suVectorDetail::Position<suGridSpanIterator<T>, T> {
    using Base = suVectorDetail::Position<suGridSpanIterator<T>, T>;

public:
    constexpr suGridSpanIterator() noexcept = default;

    template <typename U,
              typename = std::enable_if_t<std::is_same_v<const U, T> && !std::is_const_v<U>>>
    // cppcheck-suppress noExplicitConstructor ; implicit, as for every container
    constexpr suGridSpanIterator(const suGridSpanIterator<U>& other) noexcept
        : Base(other), ncols(other.ncols), pitch(other.pitch) {}

    constexpr T& operator*() const { return *element(); }
    constexpr T* operator->() const { return element(); }

private:
    template <typename>
    friend class suGridSpanIterator;
    friend class suGridSpan<T>;

    // The element `at`, row by row, of rows x cols from `start`, each row
    // `every` elements after the one before.
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): for the block alone
    constexpr suGridSpanIterator(T* start, int rows, int cols, int every,
                                 std::ptrdiff_t at) noexcept
        : Base(start, static_cast<std::ptrdiff_t>(rows) * cols, at), ncols(cols), pitch(every) {}

    // After the read's check the block has elements, so a column or more.
    [[nodiscard]] constexpr T* element() const {
        this->checkRead();
        const std::ptrdiff_t at = this->offset();
        return suGridDetail::advanced(this->origin(), ((at / ncols) * pitch) + (at % ncols));
    }

    std::ptrdiff_t ncols = 0;
    std::ptrdiff_t pitch = 0;
};

// A checked view of rows x cols elements that it doesn't own, each row
// stride() elements after the one before: a block of a grid, or of a block.
// Each axis is checked on its own, as the grid's are, and so are its rows,
// columns and blocks. Trivially copyable, meant to be passed by value;
// suGridSpan<const T> is read-only.
template <typename T>
class suGridSpan {
public:
    using element_type = T;
    using value_type = std::remove_cv_t<T>;
    using size_type = int;
    using reference = T&;
    using const_reference = const T&;
    using iterator = suGridSpanIterator<T>;
    using const_iterator = suGridSpanIterator<const T>;

    constexpr suGridSpan() noexcept = default;

    template <typename U,
              typename = std::enable_if_t<std::is_same_v<const U, T> && !std::is_const_v<U>>>
    // cppcheck-suppress noExplicitConstructor ; adding const, as suSpan does
    constexpr suGridSpan(const suGridSpan<U>& other) noexcept
        : extent(other.extent), nrows(other.nrows), ncols(other.ncols), pitch(other.pitch) {}

    // As suSpan's: a temporary block is refused, a block in a variable rebinds.
    constexpr suGridSpan(const suGridSpan&) noexcept = default;
    constexpr suGridSpan& operator=(const suGridSpan&) & noexcept = default;
    constexpr suGridSpan(suGridSpan&&) noexcept = default;
    constexpr suGridSpan& operator=(suGridSpan&&) & noexcept = default;
    suGridSpan& operator=(const suGridSpan&) && = delete;  // a temporary view: use copy_from
    ~suGridSpan() = default;

    [[nodiscard]] constexpr int rows() const noexcept { return nrows; }
    [[nodiscard]] constexpr int cols() const noexcept { return ncols; }
    [[nodiscard]] constexpr int size() const noexcept { return nrows * ncols; }
    [[nodiscard]] constexpr bool empty() const noexcept { return nrows == 0 || ncols == 0; }
    // The elements from one row to the next.
    [[nodiscard]] constexpr int stride() const noexcept { return pitch; }
    // The first element's address, unchecked: a way past the checks.
    [[nodiscard]] constexpr T* data() const noexcept { return extent.data(); }

    // The element at row r and column c, of any integer types, when both lie
    // inside the view; otherwise throws the double 12.5 and touches nothing.
    template <typename R, typename C, typename = std::enable_if_t<suGridDetail::areIndices<R, C>>>
    SUVECTOR_INLINE constexpr T& operator()(R r, C c) const {
        return *suGridDetail::cellAt(extent.data(), nrows, ncols, pitch, r, c);
    }
#if defined(__cpp_multidimensional_subscript) && __cpp_multidimensional_subscript >= 202110L
    template <typename R, typename C, typename = std::enable_if_t<suGridDetail::areIndices<R, C>>>
    constexpr T& operator[](R r, C c) const {
        return *suGridDetail::cellAt(extent.data(), nrows, ncols, pitch, r, c);
    }
#endif

    // Row r, column c, and the block of nr x nc from row r0 and column c0;
    // any of them outside this view throws the double 12.5.
    template <typename R, typename = std::enable_if_t<suGridDetail::isIndex<R>>>
    [[nodiscard]] constexpr suSpan<T> row(R r) const {
        if (!suVectorDetail::isInside(r, nrows)) {
            suVectorDetail::refuseValue<R>(suRefusal::Kind::row, suRefusal::Axis::rows,
                                           suVectorDetail::widened(r), nrows, extent.data());
        }
        return extent.subspan(static_cast<std::ptrdiff_t>(r) * pitch, ncols);
    }
    template <typename C, typename = std::enable_if_t<suGridDetail::isIndex<C>>>
    [[nodiscard]] constexpr suStridedSpan<T> column(C c) const {
        if (!suVectorDetail::isInside(c, ncols)) {
            suVectorDetail::refuseValue<C>(suRefusal::Kind::column, suRefusal::Axis::columns,
                                           suVectorDetail::widened(c), ncols, extent.data());
        }
        // With no rows there is no element to point at, c columns on.
        T* const first =
            nrows == 0 ? extent.data()
                       : suGridDetail::advanced(extent.data(), static_cast<std::ptrdiff_t>(c));
        return {first, nrows, pitch};
    }
    template <typename R0, typename C0, typename R, typename C,
              typename = std::enable_if_t<suGridDetail::areIndices<R0, C0> &&
                                          suGridDetail::areIndices<R, C>>>
    [[nodiscard]] constexpr suGridSpan block(R0 r0, C0 c0, R nr, C nc) const {
        constexpr auto block = suRefusal::Kind::block;
        constexpr auto byRows = suRefusal::Axis::rows;
        constexpr auto byColumns = suRefusal::Axis::columns;
        T* const at = extent.data();
        const int top = suGridDetail::within(r0, nrows, at, block, byRows);
        const int left = suGridDetail::within(c0, ncols, at, block, byColumns);
        const int height = suGridDetail::within(nr, nrows - top, at, block, byRows);
        const int width = suGridDetail::within(nc, ncols - left, at, block, byColumns);
        if (height == 0 || width == 0) {
            // Its rows, all empty, start where it does, as a new grid's would.
            return {extent.first(0), height, width, width};
        }
        return {extent.subspan((static_cast<std::ptrdiff_t>(top) * pitch) + left,
                               suGridDetail::extentOf(height, width, pitch)),
                height, width, pitch};
    }

    // The types an index refuses don't compile, with the vector's reasons.
    template <typename R, typename C, typename = std::enable_if_t<suGridDetail::refusesAny<R, C>>,
              typename = void>
    T& operator()(const R& /*refused*/, const C& /*refused*/) const {
        suGridDetail::refuseAtCompileTime<R, C>();
        return *data();
    }
    template <typename R, typename = std::enable_if_t<suGridDetail::refusesAny<R>>, typename = void>
    suSpan<T> row(const R& /*refused*/) const {
        suGridDetail::refuseAtCompileTime<R>();
        return {};
    }
    template <typename C, typename = std::enable_if_t<suGridDetail::refusesAny<C>>, typename = void>
    suStridedSpan<T> column(const C& /*refused*/) const {
        suGridDetail::refuseAtCompileTime<C>();
        return {};
    }
    template <typename R0, typename C0, typename R, typename C,
              typename = std::enable_if_t<suGridDetail::refusesAny<R0, C0, R, C>>, typename = void>
    suGridSpan block(const R0& /*refused*/, const C0& /*refused*/, const R& /*refused*/,
                     const C& /*refused*/) const {
        suGridDetail::refuseAtCompileTime<R0, C0, R, C>();
        return {};
    }

    // The rows in order, each a suSpan, and the columns, each a
    // suStridedSpan.
    [[nodiscard]] constexpr suGridRows<T> each_row() const noexcept { return suGridRows<T>(*this); }
    [[nodiscard]] constexpr suGridColumns<T> each_column() const noexcept {
        return suGridColumns<T>(*this);
    }

    // Every element, row by row.
    [[nodiscard]] constexpr iterator begin() const noexcept {
        return {extent.data(), nrows, ncols, pitch, 0};
    }
    [[nodiscard]] constexpr iterator end() const noexcept {
        return {extent.data(), nrows, ncols, pitch, static_cast<std::ptrdiff_t>(nrows) * ncols};
    }
    [[nodiscard]] constexpr const_iterator cbegin() const noexcept { return begin(); }
    [[nodiscard]] constexpr const_iterator cend() const noexcept { return end(); }

    // Every element of `source`, a block of the same shape, copied into this
    // one. Another shape throws the double 12.5 and writes nothing. Blocks of
    // one grid that overlap copy as if through a temporary: rows are taken
    // in the order that reads each before it is written.
    template <typename U = T, typename = std::enable_if_t<!std::is_const_v<U>>>
    SUVECTOR_CONSTEXPR void copy_from(suGridSpan<const value_type> source) const {
        if (source.rows() != nrows) {
            suVectorDetail::refuseValue<int>(suRefusal::Kind::copy, suRefusal::Axis::rows,
                                             suVectorDetail::widened(source.rows()), nrows, data());
        }
        if (source.cols() != ncols) {
            suVectorDetail::refuseValue<int>(suRefusal::Kind::copy, suRefusal::Axis::columns,
                                             suVectorDetail::widened(source.cols()), ncols, data());
        }
        if (empty()) {
            return;
        }
        if (!suGridDetail::isConstantEvaluated() && source.pitch == pitch) {
            if (source.data() == data()) {
                return;
            }
            if (suVectorDetail::addressBefore(source.data(), data())) {
                for (int r = nrows - 1; r >= 0; --r) {
                    row(r).copy_from(source.row(r));
                }
            } else {
                for (int r = 0; r < nrows; ++r) {
                    row(r).copy_from(source.row(r));
                }
            }
            return;
        }
        // While compiling, pointers into two arrays have no order, and GCC 11
        // can't even compare them for equality: through a temporary, by the
        // elements.
        suVector<value_type> copy(size());
        suVectorDetail::copyN(source.begin(), copy.size(), copy.data());
        auto from = std::as_const(copy).begin();
        for (T& element : *this) {
            element = *from;
            ++from;
        }
    }

    // Equal when the shapes are and then every element, row by row; only
    // where the elements have ==. A view of T and one of const T compare.
    template <typename U = value_type,
              typename = decltype(std::declval<const U&>() == std::declval<const U&>())>
    [[nodiscard]] friend constexpr bool operator==(const suGridSpan& a, const suGridSpan& b) {
        if (a.nrows != b.nrows || a.ncols != b.ncols) {
            return false;
        }
        for (int r = 0; r < a.nrows && a.ncols != 0; ++r) {
            if (!(a.row(r) == b.row(r))) {
                return false;
            }
        }
        return true;
    }
#if !defined(__cpp_impl_three_way_comparison) || __cpp_impl_three_way_comparison < 201907L
    template <typename U = value_type,
              typename = decltype(std::declval<const U&>() == std::declval<const U&>())>
    [[nodiscard]] friend bool operator!=(const suGridSpan& a, const suGridSpan& b) {
        return !(a == b);
    }
#endif

    template <typename U = T, typename = std::enable_if_t<!std::is_const_v<U>>>
    SUVECTOR_CONSTEXPR void fill(const value_type& value) const {
        // A view of INT_MAX rows of none has nothing to visit.
        for (int r = 0; r < nrows && ncols != 0; ++r) {
            row(r).fill(value);
        }
    }

#ifdef __cpp_lib_mdspan
    // The same elements as a std::mdspan, where one is asked for by name: a
    // way past the checks, as data() is.
    template <typename U,
              typename = std::enable_if_t<std::is_same_v<U, T> || std::is_same_v<U, const T>>>
    // cppcheck-suppress noExplicitConstructor ; taken wherever an mdspan is
    constexpr operator std::mdspan<U, std::dextents<int, 2>, std::layout_stride>() const {
        using Extents = std::dextents<int, 2>;
        return std::mdspan<U, Extents, std::layout_stride>(
            extent.data(),
            std::layout_stride::mapping<Extents>(Extents(nrows, ncols),
                                                 std::array<int, 2>{pitch > 0 ? pitch : 1, 1}));
    }
#endif

    // GoogleTest prints a view as its rows: { { 1, 2 }, { 3, 4 } }.
    friend void PrintTo(const suGridSpan& view, std::ostream* out) { view.printTo(*out); }

private:
    template <typename>
    friend class suGridSpan;
    friend class suGrid<value_type>;

    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): for the views alone
    constexpr suGridSpan(suSpan<T> elements, int r, int c, int every) noexcept
        : extent(elements), nrows(r), ncols(c), pitch(every) {}

    template <typename Stream>
    void printTo(Stream& out) const {
        out << '{';
        for (int r = 0; r < nrows; ++r) {
            out << (r == 0 ? " {" : ", {");
            for (int c = 0; c < ncols; ++c) {
                out << (c == 0 ? " " : ", ") << (*this)(r, c);
            }
            out << (ncols == 0 ? "}" : " }");
        }
        out << (nrows == 0 ? "}" : " }");
    }

    // From the first element to the last, so that each row is a part of it.
    suSpan<T> extent;
    int nrows = 0;
    int ncols = 0;
    int pitch = 0;
};

// Copies and moves exist where the vector's do; its copy constructor is the
// vector's, chosen by the element type.
template <typename T>
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions,hicpp-special-member-functions)
class suGrid {
public:
    using value_type = T;
    using size_type = int;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    // NOLINTBEGIN(readability-redundant-typename): C++17 needs it
    using iterator = typename suVector<T>::iterator;
    using const_iterator = typename suVector<T>::const_iterator;
    // NOLINTEND(readability-redundant-typename)

private:
    static constexpr bool copyable = std::is_copy_assignable_v<suVector<T>>;
    template <int Which>
    using CopyParameter =
        std::conditional_t<copyable, const suGrid&, const suVectorDetail::Unusable<Which>&>;
    template <int Which>
    using NoCopyParameter =
        std::conditional_t<!copyable, const suGrid&, const suVectorDetail::Unusable<Which>&>;

public:
    // 0 x 0, with no array: every index is refused. A moved-from grid is
    // left so.
    constexpr suGrid() noexcept = default;

    // rows x cols elements, each T(), in one array. A negative side, or a
    // shape whose element count doesn't fit an int, throws
    // std::bad_array_new_length (a std::bad_alloc) and makes no grid; either
    // side may be of any integer type, taken at its full width. Explicit, as
    // the vector's length is: braces never make a shape.
    template <typename R, typename C, typename = std::enable_if_t<suGridDetail::areIndices<R, C>>>
    SUVECTOR_CONSTEXPR explicit suGrid(R rows, C cols)
        : elements(suGridDetail::countOf(rows, cols)),
          nrows(static_cast<int>(rows)),
          ncols(static_cast<int>(cols)) {}

    template <typename R, typename C, typename = std::enable_if_t<suGridDetail::refusesAny<R, C>>,
              typename = void>
    explicit suGrid(const R& /*refused*/, const C& /*refused*/) {
        suGridDetail::refuseAtCompileTime<R, C>();
    }

    // rows x cols copies of `value`, the shape checked as above; where the
    // elements can be copied.
    template <
        typename R, typename C,
        typename = std::enable_if_t<suGridDetail::areIndices<R, C> && std::is_copy_assignable_v<T>>>
    SUVECTOR_CONSTEXPR explicit suGrid(R rows, C cols, const T& value)
        : elements(suGridDetail::countOf(rows, cols), value),
          nrows(static_cast<int>(rows)),
          ncols(static_cast<int>(cols)) {}
    template <typename R, typename C, typename = std::enable_if_t<suGridDetail::refusesAny<R, C>>,
              typename = void>
    explicit suGrid(const R& /*refused*/, const C& /*refused*/, const T& /*value*/) {
        suGridDetail::refuseAtCompileTime<R, C>();
    }

    // The rows as written, each row's values in order: suGrid<int> g{{1, 2,
    // 3}, {4, 5, 6}} is 2 x 3. Rows of unequal length throw the double 12.5,
    // as a vector of another element count does for a shape, and no grid is
    // made; a shape that can't be had throws std::bad_array_new_length. No
    // rows is 0 x 0, and rows of none are rows x 0.
    SUVECTOR_CONSTEXPR suGrid(std::initializer_list<std::initializer_list<T>> values)
        : elements(joined(values)),
          nrows(static_cast<int>(values.size())),
          ncols(values.size() == 0 ? 0 : static_cast<int>(values.begin()->size())) {}

    // The elements of `vector` taken as rows x cols, row by row, without a
    // copy. A bad shape throws std::bad_array_new_length, and a shape of
    // another element count the double 12.5; either way the vector is left
    // as it was.
    template <typename R, typename C, typename = std::enable_if_t<suGridDetail::areIndices<R, C>>>
    SUVECTOR_CONSTEXPR explicit suGrid(suVector<T>&& vector, R rows, C cols)
        : elements(taken(std::move(vector), suGridDetail::countOf(rows, cols))),
          nrows(static_cast<int>(rows)),
          ncols(static_cast<int>(cols)) {}

    SUVECTOR_CONSTEXPR suGrid(const suGrid& other) = default;
    // Takes the array in constant time; the source is left 0 x 0.
    SUVECTOR_CONSTEXPR suGrid(suGrid&& other) noexcept
        : elements(std::move(other.elements)),
          nrows(std::exchange(other.nrows, 0)),
          ncols(std::exchange(other.ncols, 0)) {}
    // Takes the source's shape, as the vector's assignment takes its length,
    // with the same guarantees: the shape is read first, as `other` may
    // belong to one of the elements, and set only once the elements are.
    // It exists where the vector's does.
    SUVECTOR_CONSTEXPR suGrid& operator=(CopyParameter<0> other) {
        const int r = other.nrows;
        const int c = other.ncols;
        elements = other.elements;
        nrows = r;
        ncols = c;
        return *this;
    }
    suGrid& operator=(NoCopyParameter<1>) = delete;
    SUVECTOR_CONSTEXPR suGrid& operator=(suGrid&& other) noexcept {
        suGrid taken(std::move(other));
        swap(taken);
        return *this;
    }
    SUVECTOR_CONSTEXPR ~suGrid() = default;

    SUVECTOR_CONSTEXPR void swap(suGrid& other) noexcept {
        elements.swap(other.elements);
        std::swap(nrows, other.nrows);
        std::swap(ncols, other.ncols);
    }
    friend SUVECTOR_CONSTEXPR void swap(suGrid& a, suGrid& b) noexcept { a.swap(b); }

    // The elements, row by row, as a vector of rows() * cols(); the grid is
    // left 0 x 0. Nothing is copied.
    [[nodiscard]] SUVECTOR_CONSTEXPR suVector<T> release() && {
        nrows = 0;
        ncols = 0;
        return std::move(elements);
    }

    // The element at row r and column c, of any integer types, when
    // 0 <= r < rows() and 0 <= c < cols(); otherwise throws the double 12.5
    // and touches nothing, even where r * cols() + c names an element.
    template <typename R, typename C, typename = std::enable_if_t<suGridDetail::areIndices<R, C>>>
    SUVECTOR_INLINE SUVECTOR_CONSTEXPR T& operator()(R r, C c) {
        return *suGridDetail::cellAt(elements.data(), nrows, ncols, ncols, r, c);
    }
    template <typename R, typename C, typename = std::enable_if_t<suGridDetail::areIndices<R, C>>>
    SUVECTOR_INLINE SUVECTOR_CONSTEXPR const T& operator()(R r, C c) const {
        return *suGridDetail::cellAt(elements.data(), nrows, ncols, ncols, r, c);
    }
#if defined(__cpp_multidimensional_subscript) && __cpp_multidimensional_subscript >= 202110L
    template <typename R, typename C, typename = std::enable_if_t<suGridDetail::areIndices<R, C>>>
    SUVECTOR_CONSTEXPR T& operator[](R r, C c) {
        return *suGridDetail::cellAt(elements.data(), nrows, ncols, ncols, r, c);
    }
    template <typename R, typename C, typename = std::enable_if_t<suGridDetail::areIndices<R, C>>>
    SUVECTOR_CONSTEXPR const T& operator[](R r, C c) const {
        return *suGridDetail::cellAt(elements.data(), nrows, ncols, ncols, r, c);
    }
#endif

    // The types an index refuses don't compile: the view's overloads give
    // the reason, on a grid that may be written as on a const one.
    template <typename R, typename C, typename = std::enable_if_t<suGridDetail::refusesAny<R, C>>,
              typename = void>
    T& operator()(const R& r, const C& c) {
        return view()(r, c);
    }
    template <typename R, typename = std::enable_if_t<suGridDetail::refusesAny<R>>, typename = void>
    suSpan<T> row(const R& r) {
        return view().row(r);
    }
    template <typename C, typename = std::enable_if_t<suGridDetail::refusesAny<C>>, typename = void>
    suStridedSpan<T> column(const C& c) {
        return view().column(c);
    }
    template <typename R0, typename C0, typename R, typename C,
              typename = std::enable_if_t<suGridDetail::refusesAny<R0, C0, R, C>>, typename = void>
    suGridSpan<T> block(const R0& r0, const C0& c0, const R& nr, const C& nc) {
        return view().block(r0, c0, nr, nc);
    }
    template <typename R, typename C, typename = std::enable_if_t<suGridDetail::refusesAny<R, C>>,
              typename = void>
    const T& operator()(const R& r, const C& c) const {
        return view()(r, c);
    }
    template <typename R, typename = std::enable_if_t<suGridDetail::refusesAny<R>>, typename = void>
    suSpan<const T> row(const R& r) const {
        return view().row(r);
    }
    template <typename C, typename = std::enable_if_t<suGridDetail::refusesAny<C>>, typename = void>
    suStridedSpan<const T> column(const C& c) const {
        return view().column(c);
    }
    template <typename R0, typename C0, typename R, typename C,
              typename = std::enable_if_t<suGridDetail::refusesAny<R0, C0, R, C>>, typename = void>
    suGridSpan<const T> block(const R0& r0, const C0& c0, const R& nr, const C& nc) const {
        return view().block(r0, c0, nr, nc);
    }

    [[nodiscard]] constexpr int rows() const noexcept { return nrows; }
    [[nodiscard]] constexpr int cols() const noexcept { return ncols; }
    [[nodiscard]] constexpr int size() const noexcept { return elements.size(); }
    [[nodiscard]] constexpr bool empty() const noexcept { return elements.empty(); }
    // The first element's address, unchecked: a way past the checks.
    [[nodiscard]] constexpr T* data() noexcept { return elements.data(); }
    [[nodiscard]] constexpr const T* data() const noexcept { return elements.data(); }

    // Every element, row by row.
    [[nodiscard]] constexpr iterator begin() noexcept { return elements.begin(); }
    [[nodiscard]] constexpr iterator end() noexcept { return elements.end(); }
    [[nodiscard]] constexpr const_iterator begin() const noexcept { return elements.begin(); }
    [[nodiscard]] constexpr const_iterator end() const noexcept { return elements.end(); }
    [[nodiscard]] constexpr const_iterator cbegin() const noexcept { return begin(); }
    [[nodiscard]] constexpr const_iterator cend() const noexcept { return end(); }

    // Views, each checked on its own axes; a const grid gives read-only
    // ones. Row r, column c or a block outside the grid throws the double
    // 12.5.
    [[nodiscard]] constexpr suGridSpan<T> view() noexcept SUVECTOR_LIFETIMEBOUND {
        return {suSpan<T>(elements), nrows, ncols, ncols};
    }
    [[nodiscard]] constexpr suGridSpan<const T> view() const noexcept SUVECTOR_LIFETIMEBOUND {
        return {suSpan<const T>(elements), nrows, ncols, ncols};
    }
    [[nodiscard]] constexpr suSpan<T> flat() noexcept SUVECTOR_LIFETIMEBOUND { return elements; }
    [[nodiscard]] constexpr suSpan<const T> flat() const noexcept SUVECTOR_LIFETIMEBOUND {
        return elements;
    }
    template <typename R, typename = std::enable_if_t<suGridDetail::isIndex<R>>>
    [[nodiscard]] constexpr suSpan<T> row(R r) SUVECTOR_LIFETIMEBOUND {
        return view().row(r);
    }
    template <typename R, typename = std::enable_if_t<suGridDetail::isIndex<R>>>
    [[nodiscard]] constexpr suSpan<const T> row(R r) const SUVECTOR_LIFETIMEBOUND {
        return view().row(r);
    }
    template <typename C, typename = std::enable_if_t<suGridDetail::isIndex<C>>>
    [[nodiscard]] constexpr suStridedSpan<T> column(C c) SUVECTOR_LIFETIMEBOUND {
        return view().column(c);
    }
    template <typename C, typename = std::enable_if_t<suGridDetail::isIndex<C>>>
    [[nodiscard]] constexpr suStridedSpan<const T> column(C c) const SUVECTOR_LIFETIMEBOUND {
        return view().column(c);
    }
    template <typename R0, typename C0, typename R, typename C,
              typename = std::enable_if_t<suGridDetail::areIndices<R0, C0> &&
                                          suGridDetail::areIndices<R, C>>>
    [[nodiscard]] constexpr suGridSpan<T> block(R0 r0, C0 c0, R nr, C nc) SUVECTOR_LIFETIMEBOUND {
        return view().block(r0, c0, nr, nc);
    }
    template <typename R0, typename C0, typename R, typename C,
              typename = std::enable_if_t<suGridDetail::areIndices<R0, C0> &&
                                          suGridDetail::areIndices<R, C>>>
    [[nodiscard]] constexpr suGridSpan<const T> block(R0 r0, C0 c0, R nr,
                                                      C nc) const SUVECTOR_LIFETIMEBOUND {
        return view().block(r0, c0, nr, nc);
    }
    [[nodiscard]] constexpr suGridRows<T> each_row() noexcept SUVECTOR_LIFETIMEBOUND {
        return view().each_row();
    }
    [[nodiscard]] constexpr suGridRows<const T> each_row() const noexcept SUVECTOR_LIFETIMEBOUND {
        return view().each_row();
    }

    [[nodiscard]] constexpr suGridColumns<T> each_column() noexcept SUVECTOR_LIFETIMEBOUND {
        return view().each_column();
    }
    [[nodiscard]] constexpr suGridColumns<const T> each_column() const noexcept
        SUVECTOR_LIFETIMEBOUND {
        return view().each_column();
    }

    SUVECTOR_CONSTEXPR void fill(const T& value) { elements.fill(value); }

    // A new grid of cols() x rows(), whose element (c, r) is this one's
    // (r, c): each column copied in as a row, by the elements, which GCC 11
    // can copy while compiling where it can't compare two arrays' addresses.
    [[nodiscard]] SUVECTOR_CONSTEXPR suGrid transposed() const {
        suGrid result(ncols, nrows);
        for (int c = 0; c < ncols && nrows != 0; ++c) {
            const suStridedSpan<const T> from = column(c);
            suVectorDetail::copyN(from.begin(), nrows, result.row(c).data());
        }
        return result;
    }

#ifdef __cpp_lib_mdspan
    // All of the grid as a std::mdspan, where one is asked for by name: the
    // documented way past the checks, as the vector's std::span is.
    // cppcheck-suppress noExplicitConstructor ; taken wherever an mdspan is
    constexpr operator std::mdspan<T, std::dextents<int, 2>>() noexcept SUVECTOR_LIFETIMEBOUND {
        return std::mdspan<T, std::dextents<int, 2>>(elements.data(), nrows, ncols);
    }
    // cppcheck-suppress noExplicitConstructor ; taken wherever an mdspan is
    constexpr operator std::mdspan<const T, std::dextents<int, 2>>() const noexcept
        SUVECTOR_LIFETIMEBOUND {
        return std::mdspan<const T, std::dextents<int, 2>>(elements.data(), nrows, ncols);
    }
#endif

    // Equal when the shapes are and then every element; the order compares
    // rows, then cols, then the elements row by row. Never a throw, and only
    // where the elements have the operator.
    template <typename U = T,
              typename = decltype(std::declval<const U&>() == std::declval<const U&>())>
    [[nodiscard]] friend constexpr bool operator==(const suGrid& a, const suGrid& b) {
        return a.nrows == b.nrows && a.ncols == b.ncols && a.elements == b.elements;
    }
#if defined(__cpp_lib_three_way_comparison) && __cpp_lib_three_way_comparison >= 201907L
    [[nodiscard]] friend constexpr auto operator<=>(const suGrid& a, const suGrid& b) requires
        requires(const suVector<T>& v) {
        v <=> v;
    }
    {
        using Order = decltype(a.elements <=> b.elements);
        if (const auto byRows = a.nrows <=> b.nrows; std::is_neq(byRows)) {
            return Order(byRows);
        }
        if (const auto byCols = a.ncols <=> b.ncols; std::is_neq(byCols)) {
            return Order(byCols);
        }
        return a.elements <=> b.elements;
    }
#else
    template <typename U = T,
              typename = decltype(std::declval<const U&>() == std::declval<const U&>())>
    [[nodiscard]] friend bool operator!=(const suGrid& a, const suGrid& b) {
        return !(a == b);
    }
#endif

    // GoogleTest prints a grid as its rows: { { 1, 2 }, { 3, 4 } }.
    friend void PrintTo(const suGrid& grid, std::ostream* out) { PrintTo(grid.view(), out); }

private:
    // The rows one after another; a row of another length than the first is
    // refused before the grid exists. Copied without comparing addresses,
    // which GCC 11 can't do while compiling between a list and the heap.
    static SUVECTOR_CONSTEXPR suVector<T> joined(
        std::initializer_list<std::initializer_list<T>> values) {
        const int width = values.size() == 0 ? 0 : suVectorDetail::lengthOf(values.begin()->size());
        suVector<T> all(suGridDetail::countOf(values.size(), width));
        int offset = 0;
        for (const std::initializer_list<T>& line : values) {
            if (static_cast<int>(line.size()) != width) {
                suVectorDetail::refuseValue<std::size_t>(
                    suRefusal::Kind::copy, suRefusal::Axis::columns,
                    suVectorDetail::widened(line.size()), width, nullptr);
            }
            suVectorDetail::copyN(line.begin(), width, all.subspan(offset, width).data());
            offset += width;
        }
        return all;
    }

    static SUVECTOR_CONSTEXPR suVector<T>&& taken(suVector<T>&& vector, int count) {
        if (vector.size() != count) {
            suVectorDetail::refuseCopy(vector.size(), count, vector.data());
        }
        return std::move(vector);
    }

    suVector<T> elements;
    int nrows = 0;
    int ncols = 0;
};

SUVECTOR_END_NAMESPACE

// std::ranges::enable_view and enable_borrowed_range come with <span>, as
// for suSpan.
#if defined(__cpp_lib_span) && defined(__cpp_lib_ranges)
// Views of elements they don't own: borrowed, and copied in constant time.
// NOLINTBEGIN(bugprone-std-namespace-modification,cert-dcl58-cpp)
template <typename T>
inline constexpr bool std::ranges::enable_borrowed_range<suStridedSpan<T>> = true;
template <typename T>
inline constexpr bool std::ranges::enable_view<suStridedSpan<T>> = true;
template <typename T, bool ByColumns>
inline constexpr bool std::ranges::enable_borrowed_range<suGridLines<T, ByColumns>> = true;
template <typename T, bool ByColumns>
inline constexpr bool std::ranges::enable_view<suGridLines<T, ByColumns>> = true;
template <typename T>
inline constexpr bool std::ranges::enable_borrowed_range<suGridSpan<T>> = true;
template <typename T>
inline constexpr bool std::ranges::enable_view<suGridSpan<T>> = true;
// NOLINTEND(bugprone-std-namespace-modification,cert-dcl58-cpp)
#endif

#include "suVectorMacrosEnd.h"
