// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Must not compile: in a constant expression the refusal of an index outside
// the vector can't be evaluated, so the mistake is found while compiling.
#include "suVector.h"

constexpr float ElementPastTheEnd() {
    const suVector<float> v(15);
    return v[17];
}

constexpr float outside = ElementPastTheEnd();

int main() { return static_cast<int>(outside); }
