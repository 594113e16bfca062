// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The half of mixed_modes_test built with -fno-exceptions: the same
// vector's same members as the other half uses, instantiated in a file that
// traps where the other throws.
#include "mixed_modes.h"
#include "suVector.h"

int ReadPastTheEndWithoutExceptions(int length) {
    const suVector<int> v(length);
    return v[length];
}
