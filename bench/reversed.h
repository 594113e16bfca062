// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// std::views::reverse over a range, where the compiler can build it.
#pragma once

#include <iterator>
#include <ranges>

namespace bench {

// Clang 14 can't compile libstdc++ 12's views. There it is what
// std::views::reverse makes of a common range: std::reverse_iterator from
// end() back to begin().
#if defined(__clang__) && __clang_major__ < 15 && !defined(_LIBCPP_VERSION)
template <typename R>
struct Reversed {
    R& range;
    [[nodiscard]] auto begin() const { return std::make_reverse_iterator(range.end()); }
    [[nodiscard]] auto end() const { return std::make_reverse_iterator(range.begin()); }
};
template <typename R>
Reversed<R> reversed(R& range) {
    return {range};
}
#else
template <typename R>
auto reversed(R& range) {
    return range | std::views::reverse;
}
#endif

}  // namespace bench
