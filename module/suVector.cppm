// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The vector as a named module: `import suVector;`. The header stays the one
// place where the code lives; this unit includes it, as any other user does,
// and exports its names. The header's macros (SUVECTOR_VERSION_*) don't
// cross an import: code that tests them includes the header.
module;

#if defined(__has_include) && __has_include(<ranges>)
// The headers take std::ranges::enable_view from <span>. Clang 22, importing
// over libstdc++ 12, then drops the view opt-ins from a file that includes
// <ranges> itself, unless the module saw <ranges> too.
#include <ranges>
#endif
#include "suGrid.h"  // and suVector.h with it

export module suVector;

// One using-declaration per name the header offers to its users. Hidden
// friends (the comparisons, the iterators' operators, the vector's swap) need
// none: argument-dependent lookup finds them through their class.
export {
    // The vector, its iterators and its views.
    using ::suVector;
    using ::suVectorIterator;
    using ::suSpan;

    // The grid, its views and their iterators.
    using ::suGrid;
    using ::suGridSpan;
    using ::suStridedSpan;
    using ::suStridedIterator;
    using ::suGridLines;
    using ::suGridRows;
    using ::suGridColumns;
    using ::suGridSpanIterator;

    // The record of the calling thread's last refusal; its operator<< is a
    // hidden friend.
    using ::suRefusal;
    using ::suLastRefusal;
}
