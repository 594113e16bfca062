#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""Draws the sweep's results as SVG plots (Debian's python3-matplotlib): the
verdict of every goal cell, rows by sizes; the ratios over the number of
elements, a panel per configuration, with the goal, each median's interval
as a band, the verdicts marked and where each row's data fill each cache;
and the nanoseconds per element against the memory's own limit. The rows
are ratios.py's ROWS, each in the plot its `plot` field names; the machine
record beside the CSV gives the caches.

    plots.py SWEEP_CSV [--out-dir DIR]
    plots.py --describe
"""
import argparse
import itertools
import math
import pathlib

from ratios import BOUNDS, DESIGN, PEER_NAMES, read, recorded_caches, reported, rows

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
    ("ratio-swap.svg", "swap", "swap: the vector's time over std::vector's"),
    ("ratio-grid.svg", "grid",
     "The grid: its time over a std::vector indexed by hand at r * cols + c"),
]
# The ratios the y axis may name, the first first: each where it falls
# inside a panel and far enough from those named before it to be read, so
# that 1.05 is named in a narrow panel and left to its red line in a wide one.
RATIO_TICKS = [1.0, 0.5, 2, 0.25, 4, 8, 16, 32, 0.125, 1.05, 1.25, 0.8, 0.35]


def plain(text):
    return text.replace("`", "")


MOST_LINES = 4  # lines a panel, so that each stays apart from the others


def ratio_plots():
    """(file, title, lines) of each ratio plot, MOST_LINES a file."""
    for name, plot_name, title in RATIO_PLOTS:
        lines = ratio_lines(plot_name)
        for start in range(0, len(lines), MOST_LINES):
            part = start // MOST_LINES + 1
            yield (name.replace(".svg", f"-{part}.svg") if part > 1 else name, title,
                   lines[start:start + MOST_LINES])


def ratio_lines(plot_name):
    """(row, peer, label, goal, vectors) for every row of ROWS in this plot:
    each peer with a goal, and for a row with none, its first peer."""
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
            lines.append((row.name, peer, f"{plain(row.label)}{against}{note}", goal,
                          row.vectors))
    return lines


def describe():
    """What each ratio plot draws, in words, for the README."""
    out = []
    for name, _, lines in ratio_plots():
        goals = sorted({line[3] for line in lines if line[3] is not None})
        drawn = "; ".join(line[2] for line in lines)
        goal_text = (", and a red line at each goal (" + ", ".join(f"{g:.2f}" for g in goals) +
                     ")") if goals else ", and no goal"
        out.append(f"- `{name}`: {drawn}{goal_text}.")
    return "\n".join(out)


# (row, peer, label) for the time per element.
TIME_LINES = [("WriteInOrder", "Checked", "vector, v[i] = x"),
              ("WriteInOrder", "Raw", "raw indexing"),
              ("RangeForWrite", "Checked", "vector, range-for"),
              ("MemoryWrite", "MemoryWrite", "memset (the limit)")]


def mark_caches(axes, caches, vectors=1, color="grey"):
    """Where each data cache fills with `vectors` arrays of 4-byte elements:
    a dotted line for rows of one array; for rows of more, a tick of the
    row's colour at the top."""
    for cache in (c for c in caches if c["type"] != "Instruction"):
        elements = cache["bytes"] / (4 * vectors)
        if vectors == 1:
            axes.axvline(elements, color=color, linestyle=":", linewidth=0.8)
            axes.text(elements, 1.0, f" L{cache['level']}", transform=axes.get_xaxis_transform(),
                      va="top", fontsize=7, color=color)
        else:
            axes.plot([elements], [1.0], marker="v", markersize=5, color=color,
                      transform=axes.get_xaxis_transform(), clip_on=False)


def panels(count, columns, width, height, margins=(0, 0)):
    """A figure of `count` panels of width x height inches, at most
    `columns` a line, and `margins` inches more across and down."""
    columns = min(count, columns)
    lines = -(-count // columns)
    figure, grid = plt.subplots(lines, columns, squeeze=False, figsize=(
        width * columns + margins[0], height * lines + margins[1]))
    for extra in grid.flat[count:]:
        extra.set_visible(False)
    return figure, list(grid.flat)


def series(results, configuration, row, peer, measure):
    """(size, median, low, high, verdict) of one row and peer, by size: the
    median over builds and its interval."""
    return sorted((size, *value[:3], value[6])
                  for (c, r, p, size, m), value in results.items()
                  if (c, r, p, m) == (configuration, row, peer, measure) and size > 0)


def plot(results, configurations, caches, path, title, measure, lines, finish):
    """One panel per configuration with a line for each (row, peer, label,
    goal, vectors) of `measure` over size, the band of its interval around
    it; `finish` adds what the measure needs to each panel."""
    figure, axes_list = panels(len(configurations), 2, 6.5, 3.4)
    for configuration, axes in zip(configurations, axes_list):
        marked, medians = set(), []
        for row, peer, label, *rest in lines:
            goal, vectors = (rest + [None, 1])[:2]
            points = series(results, configuration, row, peer, measure)
            if not points:
                continue
            # The band is the interval the verdict reads: on a noisy machine
            # the builds' own spread fills the panel.
            sizes, middle, low, high, _ = (list(column) for column in zip(*points))
            # The scale from the sizes with goals: below 64 a loop's set-up,
            # or a grid with no inner cells, can be far off.
            medians += [m for size, m in zip(sizes, middle) if reported(size)] or middle
            drawn, = axes.plot(sizes, middle, marker=".", linewidth=1, label=label)
            axes.fill_between(sizes, low, high, color=drawn.get_color(), alpha=0.2,
                              linewidth=0)
            mark_verdicts(axes, points, goal, marked)
            if vectors > 1:
                mark_caches(axes, caches, vectors, drawn.get_color())
        mark_caches(axes, caches)
        axes.set_xscale("log", base=2)
        axes.set_title(configuration, fontsize=9)
        axes.grid(True, which="major", linewidth=0.3)
        finish(axes, medians)
    # The legend below the panels, where it hides no line; a plot of rows
    # that the data lack has none.
    handles = {}
    for axes in axes_list:
        for handle, label in zip(*axes.get_legend_handles_labels()):
            handles.setdefault(label, handle)
    # The rows first, then the goal and the marks.
    marks = ("goal", "met", "missed", "undecided")
    handles = dict(sorted(handles.items(), key=lambda item: item[0].startswith(marks)))
    figure.suptitle(title, fontsize=10)
    bottom = 0.0
    if handles:
        columns = 3
        height = 0.2 * -(-len(handles) // columns) + 0.1  # inches
        bottom = height / figure.get_figheight()
        figure.legend(handles.values(), handles.keys(), loc="lower center", ncol=columns,
                      fontsize=7, frameon=False)
    # Room above for the title's two lines.
    figure.tight_layout(rect=(0, bottom, 1, 1 - 0.45 / figure.get_figheight()))
    figure.savefig(path, metadata={"Date": None})
    plt.close(figure)


def mark_verdicts(axes, points, goal, marked):
    """A red cross on each missed cell and a ring on each undecided one, at
    the sizes where the goal holds; each named once in the legend."""
    if goal is None:
        return
    styles = {"met": dict(marker="o", color="green", markersize=3, linestyle=""),
              "missed": dict(marker="x", color="red", markersize=7, linestyle=""),
              "undecided": dict(marker="o", markerfacecolor="none", color="black",
                                markersize=7, linestyle="")}
    for judged, style in styles.items():
        where = [(size, middle) for size, middle, *_, judged_ in points if judged_ == judged]
        if where:
            label = f"{judged} (against its goal)" if judged not in marked else None
            axes.plot(*zip(*where), label=label, **style)
            marked.add(judged)


def ratio_plot(results, configurations, caches, path, title, lines):
    goals = sorted({line[3] for line in lines if line[3] is not None})

    def finish(axes, medians):
        for goal, style in zip(goals, ["--", "-.", ":"]):
            axes.axhline(goal, color="red", linewidth=0.8, linestyle=style,
                         label=f"goal: at most {goal:.2f}")
        axes.axhline(1.0, color="black", linewidth=0.5)
        # Ratios on a log axis: twice as fast and twice as slow lie alike
        # far from 1, and the goal stays readable beside a 10x row.
        axes.set_yscale("log", base=2)
        # The medians set the range, and the bands are cut at its edges: a
        # build's extreme would otherwise squeeze the goal against 1.
        low, high = min(medians + [0.9]) / 1.1, max(medians + [1.15]) * 1.1
        axes.set_ylim(low, high)
        gap = math.log2(high / low) / 14
        ticks = []
        for tick in RATIO_TICKS:
            if low <= tick <= high and all(abs(math.log2(tick / t)) >= gap for t in ticks):
                ticks.append(tick)
        ticks.sort()
        axes.set_yticks(ticks, [f"{t:g}" for t in ticks])
        axes.minorticks_off()
        axes.set_xlabel("elements")
        axes.set_ylabel("time ratio (below 1 is faster)")

    plot(results, configurations, caches, path,
         title + "\nbands: each median's 95% interval, cut at the panel's edge; grey dotted: "
         "where each data cache fills with one array; triangles: with a row's two", "ratio",
         lines, finish)


def time_plot(results, configurations, caches, path):
    def finish(axes, _medians):
        axes.set_yscale("log")
        axes.set_xlabel("elements (floats)")
        axes.set_ylabel("ns per element")

    plot(results, configurations, caches, path,
         "Writing every element: the time per element, against the memory's own limit"
         "\ndotted: where each data cache fills", "ns_per_element", TIME_LINES, finish)


def verdict_map(results, configurations, path, small=False):
    """Every goal cell, rows by sizes, a panel per configuration, coloured
    by verdict and labelled with its median; small: one panel, each cell
    the share of the configurations met."""
    lines = [(row.name, peer, f"{plain(row.label)}, {plain(PEER_NAMES.get(peer, peer))}")
             for row in rows() for peer, goal in row.peers if goal is not None]
    sizes = [0] + DESIGN["goal_sizes"]
    colours = {"met": "#7fc97f", "missed": "#f0027f", "undecided": "#fdc086", None: "#eeeeee"}
    shown = [None] if small else configurations
    columns = 1 if small else min(3, len(shown))
    figure, grid = panels(len(shown), columns, 4.5, 0.16 * len(lines), (2.5, 1))
    for number, (configuration, axes) in enumerate(zip(shown, grid)):
        for (y, (row, peer, _)), (x, size) in itertools.product(enumerate(lines),
                                                                enumerate(sizes)):
            found = [f for f in (results.get((c, row, peer, size, "ratio")) for c in
                                 (configurations if small else [configuration])) if f]
            met = sum(f[6] == "met" for f in found)
            colour = (colours[None] if not found else plt.cm.RdYlGn(met / len(found)) if small
                      else colours[found[0][6]])
            axes.add_patch(plt.Rectangle((x, y), 1, 1, color=colour))
            axes.text(x + 0.5, y + 0.5, "" if not found else f"{met}/{len(found)}" if small
                      else f"{found[0][0]:.2f}", ha="center", va="center", fontsize=5)
        axes.set(xlim=(0, len(sizes)), ylim=(len(lines), 0))
        axes.set_xticks([x + 0.5 for x in range(len(sizes))], [
            f"{s:,}" if s else "no size" for s in sizes], fontsize=5, rotation=45)
        axes.set_yticks([y + 0.5 for y in range(len(lines))], [
            line[2] for line in lines] if number % columns == 0 else [], fontsize=5)
        axes.set_xlabel("elements", fontsize=6)
        axes.set_title("share of configurations met" if small else configuration, fontsize=7)
    if not small:
        figure.legend([plt.Rectangle((0, 0), 1, 1, color=c) for c in colours.values()],
                      ["met", "missed", "undecided", "no goal, or not measured"],
                      loc="lower center", ncol=4, fontsize=6, frameon=False)
    figure.suptitle("Goal cells met, of the configurations; the colour is their share, red "
                    "none, green all" if small else "Every goal cell's verdict, labelled with "
                    "its median ratio", fontsize=8)
    figure.tight_layout(rect=(0, 0.03, 1, 0.97))
    figure.savefig(path, metadata={"Date": None})
    plt.close(figure)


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
    import matplotlib.pyplot as plt  # pylint: disable=import-outside-toplevel
    results, configurations = read(args.results)
    caches = recorded_caches(args.results)
    out = pathlib.Path(args.out_dir)
    out.mkdir(parents=True, exist_ok=True)
    # The same data draws the same file (plot() also leaves out the date).
    matplotlib.rcParams["svg.hashsalt"] = "checked-vector"
    matplotlib.rcParams["svg.fonttype"] = "none"
    for name, title, lines in ratio_plots():
        ratio_plot(results, configurations, caches, out / name, title, lines)
    time_plot(results, configurations, caches, out / "ns-per-element.svg")
    verdict_map(results, configurations, out / "verdicts.svg")
    verdict_map(results, configurations, out / "verdicts-small.svg", small=True)
    print(f"plots in {out}")


if __name__ == "__main__":
    main()
