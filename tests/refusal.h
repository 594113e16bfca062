// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The one assertion every test of a refusal makes.
#pragma once

#include <gtest/gtest.h>

// Passes when `access` throws exactly a double holding 12.5.
template <typename Access>
testing::AssertionResult RejectsWith12_5(Access access) {
    try {
        access();
    } catch (double value) {
        if (value == 12.5) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "threw the double " << value;
    } catch (...) {
        return testing::AssertionFailure() << "threw something other than a double";
    }
    return testing::AssertionFailure() << "threw nothing";
}
