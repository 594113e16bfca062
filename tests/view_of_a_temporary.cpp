// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Views of a temporary vector, and a std::span of one, kept past the
// statement that made them: Clang must warn of each (the build test turns the
// warning into an error).
#include <span>

#include "suVector.h"

namespace {
suVector<float> Measure() { return suVector<float>(4); }
}  // namespace

int main() {
    const suSpan<const float> whole = Measure();
    const suSpan<float> part = Measure().subspan(1, 2);
    const std::span<const float> unchecked = Measure();
    return static_cast<int>(static_cast<std::size_t>(whole.size() + part.size()) +
                            unchecked.size());
}
