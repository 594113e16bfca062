// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// What the file built without exceptions offers the one built with them: no
// vector crosses between the two, only an int.
#pragma once

int ReadPastTheEndWithoutExceptions(int length);
