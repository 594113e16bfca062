// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Uses the vector and the grid as a consumer would. The conversion from double and the
// shadowing name are this project's own choices, which the library's
// -Wconversion and -Wshadow would refuse: they show those flags stay home.
#ifdef CONSUMER_IMPORTS_STD
import std;
#endif
#ifdef CONSUMER_IMPORTS
import suVector;

// The standard and extensions this program was built with are the ones its
// target asked for, so the module was built with them too (or the import
// would have failed): none was forced on it.
#if EXPECTED_STANDARD == 20
static_assert(__cplusplus == 202002L);
#elif EXPECTED_STANDARD == 23
static_assert(__cplusplus == 202302L);
#else
static_assert(__cplusplus > 202302L);
#endif
#if EXPECTED_EXTENSIONS == defined(__STRICT_ANSI__)
#error "GNU extensions are not as the target asked"
#endif
#ifdef CONSUMER_LINKS
// The linked library's, which writes where it is told.
void write_at(suVector<float> &values, int index);
#endif
#else
#include <suGrid.h>  // and suVector.h with it
#endif

#ifndef CONSUMER_IMPORTS_STD
#include <iostream>
#endif

int main() {
    double measured = 2.5;
    suVector<float> values(3);
    values[1] = measured;
    suGrid<float> grid(2, 3);
    grid(1, 2) = values[1];
    try {
        grid(0, 3) = 1;  // one past row 0, though grid(1, 0) lies there
        return 1;
    } catch (double) {
    }
    {
        const int measured = 3;
        try {
#ifdef CONSUMER_LINKS
            write_at(values, measured);
#else
            values[measured] = 1;
#endif
        } catch (double refusal) {
            std::cout << "refused " << refusal << ", kept " << values[1] << '\n';
            return 0;
        }
    }
    return 1;
}
