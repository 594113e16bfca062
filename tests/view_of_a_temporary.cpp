// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Views of a temporary vector, kept past the statement that made it: Clang
// must warn of both (the build test turns the warning into an error).
#include "suVector.h"

namespace {
suVector<float> Measure() { return suVector<float>(4); }
}  // namespace

int main() {
    const suSpan<const float> whole = Measure();
    const suSpan<float> part = Measure().subspan(1, 2);
    return static_cast<int>(whole.size() + part.size());
}
