#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""Draws the sweep's results as SVG plots, with Debian's python3-matplotlib:
the checked vector's ratio to its peers over the number of elements, one
panel per configuration, with the goal and the caches marked; and the
nanoseconds per element of the vector, raw indexing and the memory's own
limit.

    plots.py SWEEP_CSV [--out-dir DIR]
    plots.py --describe

The ratio plots draw the rows of ratios.py's ROWS, each in the plot its
`plot` field names. The machine record beside the CSV (the same name, .json)
gives the caches.
"""
import argparse
import json
import pathlib

from ratios import BOUNDS, PEER_NAMES, read, rows

# matplotlib, loaded by main() when there is something to draw, so that
# --describe needs none.
plt = None

# (file, the plot field of ROWS it draws, title).
RATIO_PLOTS = [
    ("ratio-indexed.svg", "indexed",
     "Indexed access: the vector's time over at's and the hardened []'s"),
    ("ratio-loops.svg", "loops",
     "Loops and whole-vector members: the vector's time over std::vector's"),
    ("ratio-algorithms.svg", "algorithms",
     "Standard algorithms over the vector's iterators, against std::vector's, and making"),
    ("ratio-values-views.svg", "values-views",
     "The vector as a value, and views: the vector's time over std::vector's, std::span's "
     "and at's"),
]


def plain(text):
    return text.replace("`", "")


def ratio_lines(plot_name):
    """(row, peer, label, goal) for every row of ROWS in this plot: each peer
    with a goal, and for a row with none, its first peer."""
    lines = []
    for row in rows():
        if row.plot != plot_name:
            continue
        peers = [(peer, goal) for peer, goal in row.peers if goal is not None]
        note = ""
        if not peers:
            peers = row.peers[:1]
            note = f" ({BOUNDS.get(row.bound, 'bound')}, no goal)" if row.bound else " (no goal)"
        for peer, goal in peers:
            against = "" if peer == "Raw" else f", against {plain(PEER_NAMES.get(peer, peer))}"
            lines.append((row.name, peer, f"{plain(row.label)}{against}{note}", goal))
    return lines


def describe():
    """What each ratio plot draws, in words, for the README."""
    out = []
    for name, plot_name, _ in RATIO_PLOTS:
        lines = ratio_lines(plot_name)
        goals = sorted({goal for *_, goal in lines if goal is not None})
        drawn = "; ".join(label for _, _, label, _ in lines)
        goal_text = (", and a red line at each goal (" + ", ".join(f"{g:.2f}" for g in goals) +
                     ")") if goals else ", and no goal"
        out.append(f"- `{name}`: {drawn}{goal_text}.")
    return "\n".join(out)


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
    """One panel per configuration with a line for each (row, peer, label,
    ...) of `measure` over size; `finish` adds what the measure needs to
    each panel."""
    figure, axes_list = panels(configurations)
    for configuration, axes in zip(configurations, axes_list):
        for row, peer, label, *_ in lines:
            sizes, values = series(results, configuration, row, peer, measure)
            if sizes:
                axes.plot(sizes, values, marker=".", linewidth=1, label=label)
        mark_caches(axes, caches)
        axes.set_xscale("log", base=2)
        axes.set_title(configuration, fontsize=9)
        axes.grid(True, which="major", linewidth=0.3)
        finish(axes)
    # The legend where there are lines: a plot of rows that the data lack
    # has none.
    labelled = [axes for axes in axes_list if axes.get_legend_handles_labels()[0]]
    if labelled:
        labelled[0].legend(fontsize=7, loc="best")
    figure.suptitle(title, fontsize=10)
    figure.tight_layout()
    figure.savefig(path, metadata={"Date": None})
    plt.close(figure)


def ratio_plot(results, configurations, caches, path, title, lines):
    goals = sorted({goal for *_, goal in lines if goal is not None})

    def finish(axes):
        for goal, style in zip(goals, ["--", "-.", ":"]):
            axes.axhline(goal, color="red", linewidth=0.8, linestyle=style)
        axes.axhline(1.0, color="black", linewidth=0.5)
        # Ratios on a log axis: twice as fast and twice as slow lie alike
        # far from 1, and the goal stays readable beside a 10x row.
        axes.set_yscale("log", base=2)
        axes.set_xlabel("elements")
        axes.set_ylabel("time ratio (below 1 is faster)")

    styles = ["dashed", "dash-dotted", "dotted"]
    goal_text = "; ".join(f"{style}: the {goal:.2f} goal" for goal, style in zip(goals, styles))
    plot(results, configurations, caches, path,
         title + "\n" + (goal_text + "; " if goals else "") +
         "grey dotted: where each data cache fills, in floats", "ratio", lines, finish)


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
    parser.add_argument("results", nargs="?")
    parser.add_argument("--describe", action="store_true",
                        help="say what each ratio plot draws, drawing nothing")
    parser.add_argument("--out-dir", default=str(pathlib.Path(__file__).resolve().parent / "plots"))
    args = parser.parse_args()
    if args.describe:
        print(describe())
        return
    if not args.results:
        parser.error("a results CSV, or --describe")
    global plt  # pylint: disable=global-statement
    import matplotlib  # pylint: disable=import-outside-toplevel
    matplotlib.use("svg")
    import matplotlib.pyplot  # pylint: disable=import-outside-toplevel
    plt = matplotlib.pyplot
    results, configurations = read(args.results)
    record = pathlib.Path(args.results).with_suffix(".json")
    caches = json.loads(record.read_text())["caches"] if record.exists() else []
    out = pathlib.Path(args.out_dir)
    out.mkdir(parents=True, exist_ok=True)
    # Stable output: the same data draws the same file (plot() also leaves
    # out the date).
    matplotlib.rcParams["svg.hashsalt"] = "checked-vector"
    matplotlib.rcParams["svg.fonttype"] = "none"
    for name, plot_name, title in RATIO_PLOTS:
        ratio_plot(results, configurations, caches, out / name, title, ratio_lines(plot_name))
    time_plot(results, configurations, caches, out / "ns-per-element.svg")
    print(f"plots in {out}")


if __name__ == "__main__":
    main()
