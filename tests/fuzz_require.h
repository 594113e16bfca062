// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// What the fuzz targets report a finding with: a message and an abort, which
// libFuzzer keeps the input of.
#pragma once

#include <cstdlib>
#include <iostream>

namespace fuzz {

inline void require(bool holds, const char* what) {
    if (!holds) {
        std::cerr << "broken: " << what << '\n';
        std::abort();
    }
}

// True when `access` was refused with the double 12.5; anything else thrown
// is a finding.
template <typename Access>
bool refused(Access access) {
    try {
        access();
    } catch (double value) {
        require(value == 12.5, "a refusal throws 12.5");
        return true;
    } catch (...) {
        require(false, "a refusal throws a double");
    }
    return false;
}

}  // namespace fuzz
