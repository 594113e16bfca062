// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Must not compile: every element starts as T(), so T needs a default
// constructor. The build test expects the vector's own message for it.
#include "suVector.h"

struct NeedsAnArgument {
    explicit NeedsAnArgument(int /*unused*/) {}
};

int main() {
    const suVector<NeedsAnArgument> v(1);
    static_cast<void>(v);
}
