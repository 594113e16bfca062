// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Built without exceptions, which a module compiled with them would refuse
// to be imported into.
import suVector;

#include <cstdio>

int main() {
    suVector<float> values(3);
    values[1] = 2.5F;
    std::printf("kept %g\n", static_cast<double>(values[1]));
    return 0;
}
