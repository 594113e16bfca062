#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""Draws the sweep's results as SVG plots, with Debian's python3-matplotlib:
the checked vector's ratio to its peers over the number of elements, one
panel per configuration, with the goal and the caches marked; and the
nanoseconds per element of the vector, raw indexing and the memory's own
limit.

    plots.py SWEEP_CSV [--out-dir DIR]

The machine record beside the CSV (the same name, .json) gives the caches.
"""
import argparse
import json
import pathlib

import matplotlib

matplotlib.use("svg")
import matplotlib.pyplot as plt  # noqa: E402 (after the back end is chosen)

from ratios import read  # noqa: E402

# (file, title, goal, lines): each line is (row, peer, label).
RATIO_PLOTS = [
    ("ratio-indexed.svg", "Indexed access: the vector's time over at's and the hardened []'s",
     1.05, [("WriteInOrder", "At", "write, against at"),
            ("WriteInOrder", "Hardened", "write, against hardened []"),
            ("WriteInOrderThroughPointer", "At", "write through a pointer, against at"),
            ("SumInOrder", "At", "sum, against at"),
            ("ReadAtRandom", "At", "random reads, against at")]),
    ("ratio-loops.svg", "Loops and whole-vector members: the vector's time over std::vector's",
     1.05, [("RangeForWrite", "Raw", "range-for write"),
            ("RangeForSum", "Raw", "range-for sum of ints"),
            ("ReverseRangeForWrite", "Raw", "reverse range-for write"),
            ("BulkCopy", "Raw", "copy_from, against std::copy"),
            ("FillMember", "Raw", "fill, against std::fill"),
            ("Equals", "Raw", "== of ints")]),
    ("ratio-algorithms.svg", "Standard algorithms: over the vector's iterators, against "
     "std::vector's", None,
     [("CopyAlgorithm", "Raw", "std::copy"), ("RangesCopy", "Raw", "std::ranges::copy"),
      ("FillAlgorithm", "Raw", "std::fill"), ("EqualAlgorithm", "Raw", "std::equal of ints"),
      ("Make", "NewArray", "making, against new float[n]()")]),
    ("ratio-values-views.svg", "The vector as a value, and views: the vector's time over "
     "std::vector's, std::span's and at's", 1.05,
     [("WriteInOrderWide", "At", "write by a std::size_t, against at"),
      ("CopyConstruct", "Raw", "copy construction"), ("Swap", "Raw", "swap"),
      ("ViewWriteInOrder", "At", "write through a view, against at"),
      ("ViewSumInOrder", "At", "sum of ints through a view, against at"),
      ("ViewRangeForWrite", "Raw", "range-for over a view, against std::span"),
      ("ViewCopyFrom", "Raw", "copy_from between views, against std::copy of spans")]),
]
# (row, peer, label) for the time per element.
TIME_LINES = [("WriteInOrder", "Checked", "vector, v[i] = x"),
              ("WriteInOrder", "Raw", "raw indexing"),
              ("RangeForWrite", "Checked", "vector, range-for"),
              ("MemoryWrite", "MemoryWrite", "memset (the limit)")]


def mark_caches(axes, caches, element_bytes=4):
    """A dotted line where each data cache fills up, in floats."""
    for cache in caches:
        if cache["type"] == "Instruction":
            continue
        elements = cache["bytes"] / element_bytes
        axes.axvline(elements, color="grey", linestyle=":", linewidth=0.8)
        axes.text(elements, 1.0, f" L{cache['level']}", transform=axes.get_xaxis_transform(),
                  va="top", fontsize=7, color="grey")


def panels(configurations):
    columns = min(len(configurations), 2)
    rows = (len(configurations) + columns - 1) // columns
    figure, grid = plt.subplots(rows, columns, figsize=(6.5 * columns, 3.4 * rows),
                                sharex=True, squeeze=False)
    for extra in grid.flat[len(configurations):]:
        extra.set_visible(False)
    return figure, list(grid.flat)


def series(results, configuration, row, peer, measure):
    points = sorted((size, value[0]) for (c, r, p, size, m), value in results.items()
                    if (c, r, p, m) == (configuration, row, peer, measure) and size > 0)
    return [p[0] for p in points], [p[1] for p in points]


def plot(results, configurations, caches, path, title, measure, lines, finish):
    """One panel per configuration with a line for each (row, peer, label)
    of `measure` over size; `finish` adds what the measure needs to each
    panel."""
    figure, axes_list = panels(configurations)
    for configuration, axes in zip(configurations, axes_list):
        for row, peer, label in lines:
            sizes, values = series(results, configuration, row, peer, measure)
            if sizes:
                axes.plot(sizes, values, marker=".", linewidth=1, label=label)
        mark_caches(axes, caches)
        axes.set_xscale("log", base=2)
        axes.set_title(configuration, fontsize=9)
        axes.grid(True, which="major", linewidth=0.3)
        finish(axes)
    axes_list[0].legend(fontsize=7, loc="best")
    figure.suptitle(title, fontsize=10)
    figure.tight_layout()
    figure.savefig(path, metadata={"Date": None})
    plt.close(figure)


def ratio_plot(results, configurations, caches, path, title, goal, lines):
    def finish(axes):
        if goal is not None:
            axes.axhline(goal, color="red", linewidth=0.8, linestyle="--")
        axes.axhline(1.0, color="black", linewidth=0.5)
        axes.set_xlabel("elements")
        axes.set_ylabel("time ratio (below 1 is faster)")

    plot(results, configurations, caches, path,
         title + "\n" + ("" if goal is None else f"dashed: the {goal} goal; ") +
         "dotted: where each data cache fills, in floats", "ratio", lines, finish)


def time_plot(results, configurations, caches, path):
    def finish(axes):
        axes.set_yscale("log")
        axes.set_xlabel("elements (floats)")
        axes.set_ylabel("ns per element")

    plot(results, configurations, caches, path,
         "Writing every element: the time per element, against the memory's own limit"
         "\ndotted: where each data cache fills", "ns_per_element", TIME_LINES, finish)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("results")
    parser.add_argument("--out-dir", default=str(pathlib.Path(__file__).resolve().parent / "plots"))
    args = parser.parse_args()
    results, configurations = read(args.results)
    record = pathlib.Path(args.results).with_suffix(".json")
    caches = json.loads(record.read_text())["caches"] if record.exists() else []
    out = pathlib.Path(args.out_dir)
    out.mkdir(parents=True, exist_ok=True)
    # Stable output: the same data draws the same file (plot() also leaves
    # out the date).
    matplotlib.rcParams["svg.hashsalt"] = "checked-vector"
    matplotlib.rcParams["svg.fonttype"] = "none"
    for name, title, goal, lines in RATIO_PLOTS:
        ratio_plot(results, configurations, caches, out / name, title, goal, lines)
    time_plot(results, configurations, caches, out / "ns-per-element.svg")
    print(f"plots in {out}")


if __name__ == "__main__":
    main()
