// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Writes past the end of a checked vector and reports what its handlers see.
#include <cstdlib>  // std::system
#include <iostream>

#include "suVector.h"

// Without exceptions a refusal ends the program, and there is no catch for
// the program to show.
#if defined(__cpp_exceptions) || defined(_CPPUNWIND)
constexpr bool kBuiltWithExceptions = true;
#else
constexpr bool kBuiltWithExceptions = false;
#endif
static_assert(
    kBuiltWithExceptions,
    "checked-vector-demo shows a refusal caught by its handlers: build it with exceptions");

int main() {  // NOLINT(bugprone-exception-escape): on purpose, see below
    // Made outside the guarded block: if it can't be made, nothing here can
    // help, and the run time ends the program.
    suVector<float> values(15);

    try {
        values[17] = 19.5F;
    } catch (const char* text) {
        std::cout << text << std::endl;
    } catch (int number) {
        std::cout << number;
    } catch (...) {
        std::cout << "An unknown exception occured" << std::endl;
    }

    // Windows' interpreter waits for a key here; a POSIX shell has no such
    // command, says so on standard error, and returns at once. Either way the
    // outcome doesn't change the run, so it isn't looked at. The command is
    // fixed text, never input.
    // NOLINTNEXTLINE(cert-env33-c,bugprone-command-processor): running the interpreter is the point
    [[maybe_unused]] const int ignored = std::system("PAUSE");
    return 1;
}
