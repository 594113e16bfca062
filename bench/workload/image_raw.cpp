// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The pipeline over std::vector with the raw operator[]: a file of its own,
// so that the file of at's form compiles the steps once, as checked.h's
// does.
#include "standard_pipeline.h"

namespace workload {

void runRaw(StdImages& images) { runWith<ByIndex>(images); }

}  // namespace workload
