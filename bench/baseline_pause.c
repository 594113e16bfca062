// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
/* The same run in C, as a floor for the whole program's cost: the line, a
 * flush, and the pause through the command interpreter. */
#include <stdio.h>
#include <stdlib.h>

int main(void) {
    fputs("An unknown exception occured\n", stdout);
    fflush(stdout);
    int ignored = system("PAUSE");
    (void)ignored;
    return 1;
}
