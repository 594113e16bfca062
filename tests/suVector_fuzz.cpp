// Random sequences of construction, reads and writes against std::vector as
// the model: every value read must match, every index outside must be refused
// with exactly the double 12.5, and a refusal must change nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <new>
#include <vector>

#include "suVector.h"

namespace {

void require(bool holds, const char* what) {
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

// Mostly where bounds checks go wrong: at the ends and the extremes of int.
int pickIndex(FuzzedDataProvider& input, int count) {
    switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0:
            return input.ConsumeIntegralInRange(-2, count + 1);
        case 1: {
            const int extremes[] = {INT_MIN, INT_MIN + 1, -1, count, INT_MAX - 1, INT_MAX};
            return input.PickValueInArray(extremes);
        }
        default:
            return input.ConsumeIntegral<int>();
    }
}

void requireSame(const suVector<float>& vector, const std::vector<float>& model) {
    for (std::size_t i = 0; i < model.size(); ++i) {
        require(vector[static_cast<int>(i)] == model[i], "elements match the model");
    }
}

void exercise(FuzzedDataProvider& input) {
    const int count = input.ConsumeIntegralInRange(-3, 40);
    if (count < 0) {
        bool failed = false;
        try {
            const suVector<float> vector(count);
        } catch (const std::bad_alloc&) {
            failed = true;
        }
        require(failed, "a negative count fails with bad_alloc");
        return;
    }

    suVector<float> vector(count);
    const suVector<float>& constant = vector;
    std::vector<float> model(static_cast<std::size_t>(count));
    requireSame(vector, model);

    for (int steps = input.ConsumeIntegralInRange(0, 32); steps > 0; --steps) {
        const int index = pickIndex(input, count);
        const bool inside = index >= 0 && index < count;
        const auto at = static_cast<std::size_t>(index);
        switch (input.ConsumeIntegralInRange(0, 2)) {
            case 0: {
                // Small whole numbers: exact in a float, and never NaN.
                const auto value = static_cast<float>(input.ConsumeIntegral<std::int16_t>());
                if (inside) {
                    vector[index] = value;
                    model[at] = value;
                } else {
                    require(refused([&] { vector[index] = value; }), "a write outside is refused");
                }
                break;
            }
            case 1:
                if (inside) {
                    require(vector[index] == model[at], "a read gives the model's value");
                } else {
                    require(refused([&] { static_cast<void>(vector[index]); }),
                            "a read outside is refused");
                }
                break;
            default:
                if (inside) {
                    require(&constant[index] == &vector[index], "both accessors give one element");
                } else {
                    require(refused([&] { static_cast<void>(constant[index]); }),
                            "a const read outside is refused");
                }
                break;
        }
        if (!inside) {
            requireSame(vector, model);
        }
    }
    requireSame(vector, model);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    while (input.remaining_bytes() > 0) {
        exercise(input);
    }
    return 0;
}
