// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Built without optimisation, with vectors for the debugger to show.
#include "suVector.h"

namespace {
// The debugger stops here, once the vectors are as its test expects.
void stopHere() {}
}  // namespace

int main() {  // NOLINT(bugprone-exception-escape): a vector not made ends the probe
    suVector<float> values(15);
    values[3] = 19.5F;
    const suVector<int> empty(0);
    static_cast<void>(empty);
    const suSpan<float> part = values.subspan(2, 3);
    const suSpan<const int> none = empty;
    static_cast<void>(none);
    stopHere();
    return part[1] == 19.5F ? 0 : 1;
}
