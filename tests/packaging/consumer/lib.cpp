// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// A library that imports the module as the program linking it does: the
// vector it takes is the program's, so both must see one suVector.
import suVector;

void write_at(suVector<float> &values, int index) { values[index] = 1; }
