// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// Random sequences of construction, reads and writes, by index and through
// iterators, against std::vector as the model: every value read must match,
// every index outside must be refused with exactly the double 12.5, and a
// refusal must change nothing, the iterator included. And the standard
// algorithms over two vectors of random lengths: where the second is too
// short, the call is refused at its end, with the steps before kept. And
// the members over whole vectors: comparisons, front and back, fill and
// copy_from, and the vector as a value: copies, moves, assignment and swap,
// which change lengths as std::vector's do. Indices come at every integer
// width too, and must be checked as they were passed. And views of a vector,
// made and cut with arguments of any width, read, written, stepped through
// and copied between, against std::span over a std::vector.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <climits>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <new>
#include <span>
#include <utility>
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

// Iterator steps and offsets: small ones around the ends, and the extremes
// of their type, where a sum would overflow.
std::ptrdiff_t pickStep(FuzzedDataProvider& input, int count) {
    if (input.ConsumeBool()) {
        return input.ConsumeIntegralInRange<std::ptrdiff_t>(-count - 2, count + 2);
    }
    return input.ConsumeIntegral<std::ptrdiff_t>();
}

// Whether `from + by` lies in [low, high], worked out without overflow.
bool landsIn(std::ptrdiff_t from, std::ptrdiff_t by, std::ptrdiff_t low, std::ptrdiff_t high) {
    return by >= low - from && by <= high - from;
}

template <typename T>
void requireSame(const suVector<T>& vector, const std::vector<T>& model) {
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

    // An iterator and a second one to compare it with, each beside the
    // model's iterator at the same place.
    auto it = vector.begin();
    auto mit = model.begin();
    auto other = constant.end();
    auto mother = model.cend();

    for (int steps = input.ConsumeIntegralInRange(0, 32); steps > 0; --steps) {
        const int index = pickIndex(input, count);
        const bool inside = index >= 0 && index < count;
        const auto at = static_cast<std::size_t>(index);
        const std::ptrdiff_t position = mit - model.begin();
        switch (input.ConsumeIntegralInRange(0, 7)) {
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
            case 2:
                if (inside) {
                    require(&constant[index] == &vector[index], "both accessors give one element");
                } else {
                    require(refused([&] { static_cast<void>(constant[index]); }),
                            "a const read outside is refused");
                }
                break;
            case 3: {  // a step: ++, --, += or -=
                const int kind = input.ConsumeIntegralInRange(0, 3);
                const std::ptrdiff_t by = kind < 2 ? 1 : pickStep(input, count);
                // -- and -= move back by `by`, which can't be negated when
                // it is the smallest ptrdiff_t.
                const bool backwards = kind == 1 || kind == 3;
                const bool lands = backwards ? by != PTRDIFF_MIN && landsIn(position, -by, 0, count)
                                             : landsIn(position, by, 0, count);
                const auto step = [&] {
                    switch (kind) {
                        case 0:
                            ++it;
                            break;
                        case 1:
                            --it;
                            break;
                        case 2:
                            it += by;
                            break;
                        default:
                            it -= by;
                            break;
                    }
                };
                if (lands) {
                    step();
                    mit += backwards ? -by : by;
                } else {
                    require(refused(step), "a step outside [begin, end] is refused");
                }
                const std::ptrdiff_t expected = mit - model.begin();
                require(it - vector.begin() == expected, "the iterator is where the model's is");
                break;
            }
            case 4: {  // a read or write through it[k]
                const std::ptrdiff_t k = pickStep(input, count);
                const auto value = static_cast<float>(input.ConsumeIntegral<std::int16_t>());
                const bool write = input.ConsumeBool();
                if (landsIn(position, k, 0, count - 1)) {
                    if (write) {
                        it[k] = value;
                        mit[k] = value;
                    } else {
                        require(it[k] == mit[k],
                                "a read through an iterator gives the model's value");
                    }
                } else {
                    require(refused([&] {
                                write ? static_cast<void>(it[k] = value) : static_cast<void>(it[k]);
                            }),
                            "a read or write outside through an iterator is refused");
                    requireSame(vector, model);
                }
                break;
            }
            case 5: {  // another iterator, and comparisons and differences with it
                const auto to = input.ConsumeIntegralInRange(0, count);
                other = constant.begin() + to;
                mother = model.cbegin() + to;
                require((it == other) == (mit == mother) && (it != other) == (mit != mother) &&
                            (it < other) == (mit < mother) && (it <= other) == (mit <= mother) &&
                            (it > other) == (mit > mother) && (it >= other) == (mit >= mother),
                        "comparisons match the model's");
                require(it - other == mit - mother && other - it == mother - mit,
                        "differences match the model's");
                break;
            }
            case 6: {
                // The same index moved by a multiple of 2^32, or as the
                // unsigned value of its bits: a check that cut it to an int
                // would take it for `index`.
                const auto wide = static_cast<long long>(index) +
                                  (input.ConsumeIntegralInRange(-3, 3) * (1LL << 32));
                const auto asUnsigned = static_cast<std::size_t>(wide);
                const bool wideInside = wide >= 0 && wide < count;
                if (wideInside) {
                    require(
                        &vector[wide] == &vector[index] && &vector[asUnsigned] == &vector[index],
                        "a wide index inside reaches its element");
                } else {
                    require(refused([&] { static_cast<void>(vector[wide]); }) &&
                                refused([&] { static_cast<void>(constant[asUnsigned]); }),
                            "a wide index outside is refused");
                }
                break;
            }
            default:  // a read of end(), which is never an element
                require(refused([&] { static_cast<void>(*vector.end()); }), "*end() is refused");
                break;
        }
        if (!inside) {
            requireSame(vector, model);
        }
    }
    requireSame(vector, model);
}

// One algorithm over [first, last) of `from` and the second vector from `at`
// (its end, for copy_backward), or one member over whole vectors, against
// the same on the model. `room` is how many elements the second vector has
// for an algorithm.
void exerciseAlgorithms(FuzzedDataProvider& input) {
    const int fromCount = input.ConsumeIntegralInRange(0, 40);
    const int toCount = input.ConsumeIntegralInRange(0, 40);
    suVector<int> from(fromCount);
    suVector<int> to(toCount);
    std::vector<int> modelFrom(static_cast<std::size_t>(fromCount));
    std::vector<int> modelTo(static_cast<std::size_t>(toCount));
    // Mostly each element's index, so that comparisons run on.
    const auto fill = [&](suVector<int>& vector, std::vector<int>& model) {
        for (int i = 0; i < vector.size(); ++i) {
            const int value = input.ConsumeIntegralInRange(0, 7) == 0 ? -1 : i;
            vector[i] = value;
            model[static_cast<std::size_t>(i)] = value;
        }
    };
    fill(from, modelFrom);
    fill(to, modelTo);
    const int first = input.ConsumeIntegralInRange(0, fromCount);
    const int last = input.ConsumeIntegralInRange(first, fromCount);
    const int at = input.ConsumeIntegralInRange(0, toCount);
    const int length = last - first;
    const int kind = input.ConsumeIntegralInRange(0, 14);
    const int room = kind == 1 ? at : toCount - at;
    const int reached = std::min(length, room);  // how far a writer gets
    const auto source = from.begin() + first;
    const auto sourceEnd = from.begin() + last;
    const auto target = to.begin() + at;
    const auto modelSource = modelFrom.begin() + first;
    const auto modelTarget = modelTo.begin() + at;

    // How far equal and mismatch read alike before they stop: at the first
    // difference, or at the end of either.
    int same = 0;
    const int ahead = toCount - at;
    while (same < length && same < ahead && modelSource[same] == modelTarget[same]) {
        ++same;
    }
    const bool readerRefused = same == ahead && ahead < length;

    bool wasRefused = false;
    bool shouldBeRefused = length > room;
    switch (kind) {
        case 0:
            wasRefused = refused([&] { std::copy(source, sourceEnd, target); });
            std::copy_n(modelSource, reached, modelTarget);
            break;
        case 1:
            wasRefused = refused([&] { std::copy_backward(source, sourceEnd, target); });
            std::copy_backward(modelFrom.begin() + last - reached, modelFrom.begin() + last,
                               modelTarget);
            break;
        case 2:
            wasRefused = refused([&] { std::ranges::copy(source, sourceEnd, target); });
            std::copy_n(modelSource, reached, modelTarget);
            break;
        case 3: {
            // A library may step to the end of the range before it writes
            // (libstdc++ does), and be refused with nothing written.
            const std::vector<int> before = modelTo;
            wasRefused = refused([&] { std::fill_n(target, length, 7); });
            std::fill_n(modelTarget, reached, 7);
            if (wasRefused && std::equal(to.begin(), to.end(), before.begin())) {
                modelTo = before;
            }
            break;
        }
        case 4: {
            bool equal = false;
            wasRefused = refused([&] { equal = std::equal(source, sourceEnd, target); });
            shouldBeRefused = readerRefused;
            require(wasRefused || equal == (same == length), "equal gives the model's answer");
            break;
        }
        case 5: {
            std::ptrdiff_t where = -1;
            wasRefused =
                refused([&] { where = std::mismatch(source, sourceEnd, target).first - source; });
            shouldBeRefused = readerRefused;
            require(wasRefused || where == same, "mismatch stops where the model's does");
            break;
        }
        case 6: {
            // Comparing reads only inside both, so it is never refused.
            const suVector<int>& a = from;
            const suVector<int>& b = to;
            wasRefused = refused([&] {
                require(
                    (a == b) == (modelFrom == modelTo) && (a != b) == (modelFrom != modelTo) &&
                        (a < b) == (modelFrom < modelTo) && (a <= b) == (modelFrom <= modelTo) &&
                        (a > b) == (modelFrom > modelTo) && (a >= b) == (modelFrom >= modelTo) &&
                        (a <=> b) == (modelFrom <=> modelTo),
                    "comparisons give the model's answers");
            });
            shouldBeRefused = false;
            break;
        }
        case 7:
            // Refused only when empty; a write through either lands on its end.
            wasRefused = refused([&] {
                to.front() = 8;
                to.back() = 9;
            });
            shouldBeRefused = toCount == 0;
            if (!shouldBeRefused) {
                modelTo.front() = 8;
                modelTo.back() = 9;
            }
            break;
        case 8:
            wasRefused = refused([&] { to.fill(7); });
            shouldBeRefused = false;
            std::ranges::fill(modelTo, 7);
            break;
        case 9:
            wasRefused = refused([&] { to.copy_from(from); });
            shouldBeRefused = fromCount != toCount;
            if (!shouldBeRefused) {
                modelTo = modelFrom;
            }
            break;
        case 10: {
            // A copy of the whole value, its length included, as the model's.
            wasRefused = refused([&] { to = from; });
            shouldBeRefused = false;
            modelTo = modelFrom;
            require(to.data() != from.data(), "a copy has its own array");
            break;
        }
        case 11: {
            // A move takes the array, whatever the lengths, and leaves the
            // source empty.
            const int* const fromArray = from.data();
            wasRefused = refused([&] { to = std::move(from); });
            shouldBeRefused = false;
            modelTo = std::move(modelFrom);
            modelFrom.clear();
            require(to.data() == fromArray, "a move assignment takes the array");
            break;
        }
        case 12: {
            const int swapper = input.ConsumeIntegralInRange(0, 3);
            wasRefused = refused([&] {
                if (swapper == 0) {
                    to.swap(from);
                } else if (swapper == 1) {
                    using std::swap;
                    swap(to, from);
                } else if (swapper == 2) {
                    std::ranges::swap(to, from);
                } else {
                    std::swap(to, from);
                }
            });
            shouldBeRefused = false;
            std::swap(modelTo, modelFrom);
            break;
        }
        case 13: {
            // A copy is its own: writing to it leaves the source alone.
            suVector<int> copy(from);
            require(copy.size() == fromCount && copy.data() != from.data(),
                    "a copy has its own array of the same length");
            requireSame(copy, modelFrom);
            copy.fill(5);
            shouldBeRefused = false;
            break;
        }
        default: {
            const suVector<int> moved(std::move(from));
            requireSame(moved, modelFrom);
            require(moved.size() == fromCount, "a move keeps the length");
            modelFrom.clear();
            shouldBeRefused = false;
            break;
        }
    }
    // Lengths change only as the model's do; a vector moved from is empty.
    // NOLINTBEGIN(bugprone-use-after-move)
    // cppcheck-suppress accessMoved
    require(static_cast<std::size_t>(from.size()) == modelFrom.size() &&
                static_cast<std::size_t>(to.size()) == modelTo.size(),
            "lengths are the model's");
    require(wasRefused == shouldBeRefused, "refused exactly where the model says");
    // cppcheck-suppress accessMoved
    requireSame(from, modelFrom);
    // NOLINTEND(bugprone-use-after-move)
    requireSame(to, modelTo);
    // Every vector still refuses past its end, the emptied ones included.
    require(refused([&] { static_cast<void>(from[from.size()]); }) &&
                refused([&] { static_cast<void>(to[to.size()]); }),
            "the end is refused");
}

// A count or a position for a part of a view of `size`: mostly near its
// ends, or where a sum or a cut to int would go wrong.
long long pickPlace(FuzzedDataProvider& input, int size) {
    constexpr long long k2To32 = 1LL << 32;
    if (input.ConsumeBool()) {
        return input.ConsumeIntegralInRange<long long>(-2, size + 2);
    }
    const long long extremes[] = {INT_MAX,   INT_MIN,   k2To32 + 1, k2To32 + size,  -k2To32 + 1,
                                  LLONG_MAX, LLONG_MIN, -1,         INT_MAX - size, size};
    return input.PickValueInArray(extremes);
}

// Calls `call` with `value` as an int (when it fits), a long long or a
// std::size_t. A negative value is as far outside as a std::size_t.
template <typename Call>
void withAnyWidth(FuzzedDataProvider& input, long long value, Call call) {
    switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0:
            if (value >= INT_MIN && value <= INT_MAX) {
                call(static_cast<int>(value));
                break;
            }
            [[fallthrough]];
        case 1:
            call(value);
            break;
        default:
            call(static_cast<std::size_t>(value));
            break;
    }
}

// Two views of one vector, each beside a std::span of the model at the same
// place: parts of them, reads and writes by index and through iterators,
// copies between the two and fills.
void exerciseViews(FuzzedDataProvider& input) {
    const int count = input.ConsumeIntegralInRange(0, 40);
    suVector<int> vector(count);
    std::vector<int> model(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        vector[i] = i;
        model[static_cast<std::size_t>(i)] = i;
    }
    std::array<suSpan<int>, 2> views = {vector, vector};
    std::array<std::span<int>, 2> models = {model, model};
    const auto sameAsModel = [&](suSpan<int> view, std::span<int> modelView) {
        return view.data() - vector.data() == modelView.data() - model.data() &&
               std::cmp_equal(view.size(), modelView.size());
    };

    for (int steps = input.ConsumeIntegralInRange(0, 24); steps > 0; --steps) {
        const std::size_t which = input.ConsumeBool() ? 1 : 0;
        suSpan<int>& view = views.at(which);
        std::span<int>& modelView = models.at(which);
        const int size = view.size();
        switch (input.ConsumeIntegralInRange(0, 5)) {
            case 0: {  // a part: first, last, subspan(offset) or subspan(offset, n)
                const int kind = input.ConsumeIntegralInRange(0, 3);
                const long long a = pickPlace(input, size);
                const long long n = pickPlace(input, size);
                const bool aFits = a >= 0 && a <= size;
                const bool lands = aFits && (kind < 3 || (n >= 0 && n <= size - a));
                suSpan<int> part;
                const auto cut = [&](auto place) {
                    const bool wasRefused = refused([&] {
                        switch (kind) {
                            case 0:
                                part = view.first(place);
                                break;
                            case 1:
                                part = view.last(place);
                                break;
                            case 2:
                                part = view.subspan(place);
                                break;
                            default:
                                withAnyWidth(input, n, [&](auto length) {
                                    part = view.subspan(place, length);
                                });
                                break;
                        }
                    });
                    require(wasRefused != lands,
                            "a part is refused exactly when it leaves its view");
                };
                withAnyWidth(input, a, cut);
                if (lands) {
                    const auto at = static_cast<std::size_t>(a);
                    std::span<int> modelPart = modelView.subspan(at);
                    if (kind == 0) {
                        modelPart = modelView.first(at);
                    } else if (kind == 1) {
                        modelPart = modelView.last(at);
                    } else if (kind == 3) {
                        modelPart = modelView.subspan(at, static_cast<std::size_t>(n));
                    }
                    require(sameAsModel(part, modelPart), "a part is where the model's is");
                    view = part;
                    modelView = modelPart;
                }
                break;
            }
            case 1: {  // a read or a write by index, of any width
                const long long index = pickPlace(input, size);
                const auto value = input.ConsumeIntegral<std::int16_t>();
                const bool write = input.ConsumeBool();
                const bool inside = index >= 0 && index < size;
                withAnyWidth(input, index, [&](auto at) {
                    if (inside) {
                        if (write) {
                            view[at] = value;
                            modelView[static_cast<std::size_t>(index)] = value;
                        } else {
                            require(view[at] == modelView[static_cast<std::size_t>(index)],
                                    "a read through a view gives the model's value");
                        }
                    } else {
                        require(refused([&] {
                                    write ? static_cast<void>(view[at] = value)
                                          : static_cast<void>(view[at]);
                                }),
                                "an index outside a view is refused");
                    }
                });
                break;
            }
            case 2: {  // an iterator of the view, stepped and read
                const std::ptrdiff_t by = pickStep(input, size);
                auto it = view.begin();
                if (landsIn(0, by, 0, size)) {
                    it += by;
                    if (by < size) {
                        require(*it == modelView[static_cast<std::size_t>(by)],
                                "a read through a view's iterator gives the model's value");
                    } else {
                        require(refused([&] { static_cast<void>(*it); }),
                                "a view's end is refused");
                    }
                } else {
                    require(refused([&] { it += by; }), "a step outside a view is refused");
                    require(it == view.begin(), "a refused step leaves the iterator");
                }
                break;
            }
            case 3: {  // the other view copied into this one
                const suSpan<const int> source = views.at(1 - which);
                const std::span<const int> modelSource = models.at(1 - which);
                const bool sameLength = source.size() == size;
                require(refused([&] { view.copy_from(source); }) != sameLength,
                        "copy_from is refused exactly for another length");
                if (sameLength) {
                    const std::vector<int> temporary(modelSource.begin(), modelSource.end());
                    std::ranges::copy(temporary, modelView.begin());
                }
                break;
            }
            case 4: {
                const int value = input.ConsumeIntegral<std::int16_t>();
                view.fill(value);
                std::ranges::fill(modelView, value);
                break;
            }
            default: {  // compared with the other, and with the model's elements
                const suSpan<const int> other = views.at(1 - which);
                require((view == other) == std::ranges::equal(modelView, models.at(1 - which)) &&
                            (view < other) == std::ranges::lexicographical_compare(
                                                  modelView, models.at(1 - which)),
                        "views compare as the model's");
                require(view == suSpan<const int>(modelView), "a view's elements are the model's");
                break;
            }
        }
        requireSame(vector, model);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange(0, 2)) {
            case 0:
                exercise(input);
                break;
            case 1:
                exerciseAlgorithms(input);
                break;
            default:
                exerciseViews(input);
                break;
        }
    }
    return 0;
}
