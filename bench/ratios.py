#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""Prints the tables of the checked vector's ratios against its peers from
results CSVs that matrix.py wrote: plain text, or the Markdown tables of
bench/README.md, and the small queries the README's prose takes its figures
from. A missed goal is marked, not failed: timings on a shared machine are
no test.

    ratios.py RESULTS_CSV... [--markdown] [--sizes 15,4096]
    ratios.py RESULTS_CSV... --list missed|undecided [--from SIZE]
    ratios.py RESULTS_CSV... --verdicts [--from SIZE]
    ratios.py RESULTS_CSV... --span ROW:PEER[,ROW:PEER] [--configurations A,B] [--from SIZE]
              [--to SIZE] [--measure ns_per_element]

A later CSV's cells replace an earlier one's (a re-run of single cells). The
CSV has one line per configuration, row, peer, size and measure, with the
median, lowest and highest over the builds that measured it:

    configuration,row,peer,size,measure,median,lowest,highest,builds

`measure` is `ratio` (the checked vector's time over the peer's, both from
one run of one build) or `ns_per_element` (the peer's own time per element;
the peer `Checked` is the vector itself).

A cell with a goal is met, missed or undecided, judged on the values as the
tables show them (two decimals): undecided when its builds straddle the goal
(the lowest meets it, the highest doesn't) and the highest is more than NOISE
times the lowest, so that where the code sits decides more than the goal's
margin; otherwise met when the median meets the goal, missed when it doesn't.
"""
import argparse
import collections
import csv
import json
import subprocess
import sys

# Each row of the benchmark: its name, how it reads in a table, its peers with
# the largest ratio against each that meets the goal (None: reported, no
# goal), and, where the defaults don't fit:
# - bound: what sets the loop's pace instead of its own work (a chain of
#   dependent additions, the memory's latency); such a row can't show what a
#   check costs, so it has no goal, and the tables say what bounds it;
# - plot: the plot that draws it (default: "indexed" where at or the hardened
#   [] is a peer, "loops" otherwise);
# - sizes: the sizes its tables show (default: TABLE_SIZES);
# - vectors: how many arrays of the row's length it reads or writes, for
#   where its data fill each cache (default 1; every element is 4 bytes).
# A plain (name, label, peers) tuple is a row with every default.
Row = collections.namedtuple("Row", "name label peers bound plot sizes vectors",
                             defaults=(None, None, None, 1))
# Against raw indexing there is no goal where raw is vectorised and a loop
# that may throw can't be; a range-for needs no index, and there
# std::vector's own loop is the peer.
ACCESS_PEERS = [("Hardened", 1.05), ("At", 1.05), ("Raw", None)]
GRID_PEERS = [("At", 1.05), ("Hardened", None), ("Raw", None)]
# The program's own length and one that fits the first cache.
TABLE_SIZES = [15, 4096]
ROWS = [
    ("WriteInOrder", "indexed write", ACCESS_PEERS),
    ("WriteInOrderThroughPointer", "indexed write through a pointer", ACCESS_PEERS),
    Row("WriteInOrderWide", "indexed write, `std::size_t` index",
        [("At", 1.05), ("Hardened", None), ("Raw", None)], plot="values-views"),
    ("SumInOrder", "indexed sum of ints", ACCESS_PEERS),
    # Three vectors indexed at once; against the trap, reported.
    Row("FilterInOrder", "eight-tap filter over three vectors",
        [("At", 1.05), ("Hardened", None), ("Raw", None)], vectors=2),
    Row("ReadAtRandom", "random reads", ACCESS_PEERS, bound="latency"),
    ("RangeForWrite", "range-for write", [("Raw", 1.05)]),
    ("RangeForSum", "range-for sum of ints", [("Raw", 1.05)]),
    ("ReverseRangeForWrite", "reverse range-for write", [("Raw", 1.05)]),
    ("ReverseViewWrite", "`std::views::reverse` write", [("Raw", 1.05)]),
    Row("BulkCopy", "`copy_from`", [("Raw", 1.05)], vectors=2),
    ("FillMember", "`fill`", [("Raw", 1.05)]),
    Row("Equals", "`==` of ints", [("Raw", 1.05)], vectors=2),
    # A checked step per element can be the promise's price here.
    Row("CopyAlgorithm", "`std::copy`", [("Raw", None)], plot="algorithms", vectors=2),
    Row("RangesCopy", "`std::ranges::copy`", [("Raw", None)], plot="algorithms", vectors=2),
    Row("FillAlgorithm", "`std::fill`", [("Raw", 1.05)], plot="algorithms"),
    Row("RangesFillAlgorithm", "`std::ranges::fill`", [("Raw", 1.05)], plot="algorithms"),
    Row("EqualAlgorithm", "`std::equal` of ints", [("Raw", None)], plot="algorithms",
        vectors=2),
    Row("RejectAndCatch", "a rejection, thrown and caught", [("At", 0.70)], plot="none"),
    # For making, one size that fills the second cache instead of 4096.
    Row("Make", "making", [("NewArray", 1.03), ("Raw", None)], plot="algorithms",
        sizes=[15, 1048576]),
    Row("CopyConstruct", "copy construction", [("Raw", 1.05)], plot="values-views", vectors=2),
    Row("CopyAssign", "copy assignment between lengths", [("Raw", 1.05)], plot="none",
        vectors=2),
    # A few nanoseconds, at the benchmark loop's floor: shown, with no goal.
    Row("MoveConstruct", "move construction and back", [("Raw", None)], plot="none"),
    Row("MoveAssign", "move assignment, there and back", [("Raw", None)], plot="none"),
    # Far below the others: a plot of its own, so that theirs stay readable.
    Row("Swap", "`swap`", [("Raw", 1.05)], plot="swap"),
    # Views, against std::span over a std::vector; at and the hardened []
    # index the std::vector itself, as std::span has no checked index.
    Row("ViewWriteInOrder", "indexed write through a view", ACCESS_PEERS, plot="values-views"),
    Row("ViewSumInOrder", "indexed sum of ints through a view", ACCESS_PEERS,
        plot="values-views"),
    Row("ViewRangeForWrite", "range-for write over a view", [("Raw", 1.05)],
        plot="values-views"),
    Row("ViewCopyFrom", "`copy_from` between views", [("Raw", 1.05)], plot="values-views",
        vectors=2),
    # Two checks against none, for a view's two words: shown.
    Row("MakeSubview", "making a sub-view", [("Raw", None)], plot="none"),
    # The grid, g(r, c), against a std::vector indexed by hand at r * cols + c;
    # Hardened is a stand-in for a hardened std::mdspan, each index against
    # its extent. Sizes are element counts: 8 x 8 and 64 x 64.
    Row("GridWriteRowMajor", "grid write, row by row", GRID_PEERS, plot="none",
        sizes=[64, 4096]),
    Row("GridWriteColumnMajor", "grid write, column by column", GRID_PEERS, plot="none",
        sizes=[64, 4096]),
    Row("GridStencil", "3x3 box blur over a grid", GRID_PEERS, plot="none", sizes=[64, 4096]),
]
PEER_NAMES = {
    "Raw": "raw / `std::vector`'s",
    "At": "`at`",
    "Hardened": "hardened `[]`",
    "NewArray": "`new float[n]()`",
}
# What a row's `bound` says in the tables.
BOUNDS = {"latency": "bound by latency"}
# The rows with no checked vector of their own: the memory's limit.
LIMITS = ["MemoryWrite", "MemoryCopy"]
# How far apart a cell's builds may lie, highest over lowest, before a
# spread across its goal leaves it undecided.
NOISE = 1.3
# The goals hold at the program's own length and from this size up; below
# it a loop's set-up is most of its time.
GOALS_FROM = 64


def rows():
    """ROWS with every field: a bound row has no goal."""
    result = []
    for entry in ROWS:
        row = entry if isinstance(entry, Row) else Row(*entry)
        if row.bound:
            row = row._replace(peers=[(peer, None) for peer, _ in row.peers])
        if row.plot is None:
            indexed = any(peer in ("At", "Hardened") for peer, _ in row.peers)
            row = row._replace(plot="indexed" if indexed else "loops")
        result.append(row._replace(sizes=row.sizes or TABLE_SIZES))
    return result


def shown(value):
    """A ratio as the tables show it, and as the verdicts judge it."""
    return float(f"{value:.2f}")


def verdict(goal, median, lowest, highest):
    """'met', 'missed' or 'undecided' (see the top of this file); None
    without a goal."""
    if goal is None:
        return None
    median, lowest, highest = shown(median), shown(lowest), shown(highest)
    if lowest <= goal < highest and highest > NOISE * lowest:
        return "undecided"
    return "met" if median <= goal else "missed"


MARKS = {"met": "", "missed": "*", "undecided": "?", None: ""}


def medians(program, options):
    """Each benchmark's median time from one run of `program`, with
    interleaved repetitions, keyed by its name; later options override
    earlier ones."""
    command = [
        program,
        "--benchmark_enable_random_interleaving=true",
        "--benchmark_repetitions=15",
        "--benchmark_report_aggregates_only=true",
        "--benchmark_format=json",
        *options,
    ]
    run = json.loads(subprocess.run(command, check=True, capture_output=True, text=True).stdout)
    return {
        b["run_name"]: b["real_time"]
        for b in run["benchmarks"]
        if b.get("aggregate_name") == "median"
    }


def split(name):
    """("WriteInOrder", "Checked", 4096) from "WriteInOrder<Checked>/4096";
    the size is 0 for a row without one."""
    head, _, size = name.partition("/")
    row, _, peer = head.partition("<")
    return row, peer.rstrip(">") or row, int(size) if size else 0


def ratios_of(times):
    """(row, peer, size) -> the vector's time over the peer's, from the times
    of one run."""
    result = {}
    for name, time in times.items():
        row, peer, size = split(name)
        if peer == "Checked":
            continue
        checked = times.get(f"{row}<Checked>" + (f"/{size}" if size else ""))
        if checked is not None:
            result[(row, peer, size)] = checked / time
    return result


def per_element(times):
    """(row, peer, size) -> nanoseconds per element, from one run."""
    return {split(name): time / max(split(name)[2], 1) for name, time in times.items()}


def read(*paths):
    """(configuration, row, peer, size, measure) -> (median, lowest, highest,
    builds), and the configurations in the order they were written; a later
    file's cells replace an earlier one's."""
    results, configurations = {}, []
    for path in paths:
        with open(path, newline="") as f:
            for line in csv.DictReader(f):
                key = (line["configuration"], line["row"], line["peer"], int(line["size"]),
                       line["measure"])
                results[key] = (float(line["median"]), float(line["lowest"]),
                                float(line["highest"]), int(line["builds"]))
                if line["configuration"] not in configurations:
                    configurations.append(line["configuration"])
    return results, configurations


def reported(size):
    """Whether a goal holds at this size (0: a row without sizes)."""
    return size in (0, 15) or size >= GOALS_FROM


def cells(results, configurations, smallest=0):
    """Every ratio with a goal, from `smallest` up where its goal holds, as
    (configuration, row, peer, size, goal, verdict), in the order of ROWS."""
    found = []
    for row in rows():
        for peer, goal in row.peers:
            if goal is None:
                continue
            for configuration in configurations:
                for size in sorted(k[3] for k in results
                                   if k[:3] == (configuration, row.name, peer)
                                   and k[4] == "ratio"):
                    if size < smallest or not reported(size):
                        continue
                    middle, low, high, _ = results[(configuration, row.name, peer, size,
                                                    "ratio")]
                    found.append((configuration, row, peer, size, goal,
                                  verdict(goal, middle, low, high)))
    return found


def heading(results):
    """The line above a table: how many builds each median is of, and what
    the marks mean."""
    builds = sorted({v[3] for v in results.values()})
    counts = " or ".join(str(b) for b in builds)
    return (f"median of {counts} builds per configuration [lowest-highest]; * marks a missed "
            f"goal, ? a cell its builds can't decide (lowest <= goal < highest, and highest "
            f"over lowest > {NOISE})")


def table(results, configurations, sizes, markdown):
    """The ratio table: a line per row, peer and size, a column per
    configuration. A row's own sizes replace `sizes`."""
    lines = []
    header = ["checked vector", "against", "goal", *configurations]
    if markdown:
        lines.append("| " + " | ".join(header) + " |")
        lines.append("|" + "---|" * len(header))
    else:
        lines.append(f"{header[0]:34} {header[1]:24} {header[2]:>7}  " +
                     "  ".join(f"{c:>19}" for c in configurations))
    for row in rows():
        for peer, goal in row.peers:
            for size in sorted({k[3] for k in results if k[1] == row.name and k[2] == peer}):
                if size != 0 and size not in (row.sizes if row.sizes != TABLE_SIZES else sizes):
                    continue
                what = f"{row.label}, {size:,}" if size else row.label
                cells_shown = []
                for configuration in configurations:
                    cell = results.get((configuration, row.name, peer, size, "ratio"))
                    if cell is None:
                        cells_shown.append("")
                        continue
                    middle, low, high, _ = cell
                    mark = MARKS[verdict(goal, middle, low, high)]
                    cells_shown.append(f"{middle:.2f}{mark} [{low:.2f}-{high:.2f}]")
                if row.bound:
                    target = BOUNDS.get(row.bound, f"bound by {row.bound}")
                else:
                    target = f"<= {goal:.2f}" if goal is not None else ""
                if markdown:
                    lines.append(f"| {what} | {PEER_NAMES.get(peer, peer)} | {target} | " +
                                 " | ".join(cells_shown) + " |")
                else:
                    lines.append(f"{what:34} {peer:24} {target:>7}  " +
                                 "  ".join(f"{c:>19}" for c in cells_shown))
    return "\n".join(lines)


def listing(results, configurations, smallest, which):
    """Every cell from `smallest` up whose verdict is `which`."""
    lines = []
    for configuration, row, peer, size, goal, judged in cells(results, configurations,
                                                               smallest):
        if judged != which:
            continue
        middle, low, high, builds = results[(configuration, row.name, peer, size, "ratio")]
        lines.append(f"{configuration:14} {row.label:32} {peer:9} {size:>10,}  "
                     f"{middle:.2f} [{low:.2f}-{high:.2f}] (goal {goal:.2f}, {builds} builds)")
    return "\n".join(lines) or "none"


def verdicts(results, configurations, smallest):
    """How many cells with a goal are met, missed and undecided."""
    judged = collections.Counter(c[5] for c in cells(results, configurations, smallest))
    total = sum(judged.values())
    return (f"{total:,} cells: {judged['met']:,} met, {judged['missed']:,} missed, "
            f"{judged['undecided']:,} undecided")


def span(results, configurations, what, smallest, largest, measure):
    """The lowest and highest median of some rows against their peers
    ("Row:Peer,Row", the peer Raw where none is named) over the chosen
    configurations and sizes, as "lowest-highest"."""
    wanted = set()
    for part in what.split(","):
        row, _, peer = part.partition(":")
        wanted.add((row, peer or "Raw"))
    values = [v[0] for (c, r, p, size, m), v in results.items()
              if (r, p) in wanted and m == measure and c in configurations
              and smallest <= size <= largest]
    if not values:
        sys.exit(f"{what}: no {measure} in the chosen configurations and sizes")
    lowest, highest = f"{min(values):.2f}", f"{max(values):.2f}"
    return lowest if lowest == highest else f"{lowest}-{highest}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("results", nargs="+")
    parser.add_argument("--markdown", action="store_true")
    parser.add_argument("--sizes", default=",".join(str(s) for s in TABLE_SIZES))
    parser.add_argument("--list", choices=["missed", "undecided"],
                        help="list every cell with this verdict instead")
    parser.add_argument("--verdicts", action="store_true",
                        help="count the cells met, missed and undecided instead")
    parser.add_argument("--span", metavar="ROW:PEER",
                        help="the lowest and highest median of these rows and peers instead")
    parser.add_argument("--measure", default="ratio", choices=["ratio", "ns_per_element"])
    parser.add_argument("--configurations", help="for --span: these alone, by commas")
    parser.add_argument("--from", dest="smallest", type=int, default=0, metavar="SIZE")
    parser.add_argument("--to", dest="largest", type=int, default=1 << 62, metavar="SIZE")
    args = parser.parse_args()
    results, configurations = read(*args.results)
    if not results:
        sys.exit(f"{args.results}: no results")
    if args.list:
        print(listing(results, configurations, args.smallest, args.list))
    elif args.verdicts:
        print(verdicts(results, configurations, args.smallest))
    elif args.span:
        chosen = args.configurations.split(",") if args.configurations else configurations
        print(span(results, chosen, args.span, args.smallest, args.largest, args.measure))
    else:
        print(heading(results) + ("\n" if args.markdown else ""))
        print(table(results, configurations, [int(s) for s in args.sizes.split(",")],
                    args.markdown))


if __name__ == "__main__":
    main()
