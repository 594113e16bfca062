#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""Prints the tables of the checked vector's ratios against its peers from a
results CSV that matrix.py wrote: plain text, or the Markdown tables of
bench/README.md. A missed goal is marked, not failed: timings on a shared
machine are no test.

    ratios.py RESULTS_CSV [--markdown] [--sizes 15,4096] [--misses-from SIZE]

The CSV has one line per configuration, row, peer, size and measure, with
the median, lowest and highest over the builds that measured it:

    configuration,row,peer,size,measure,median,lowest,highest,builds

`measure` is `ratio` (the checked vector's time over the peer's, both from
one run of one build) or `ns_per_element` (the peer's own time per element;
the peer `Checked` is the vector itself).
"""
import argparse
import csv
import json
import subprocess
import sys

# Each row of the benchmark: how it reads in a table, its peers, and the
# largest ratio against each that meets the goal (None: reported, no goal).
# Against raw indexing there is no goal where raw is vectorised and a loop
# that may throw can't be; a range-for needs no index, and there
# std::vector's own loop is the peer.
ACCESS_PEERS = [("Hardened", 1.05), ("At", 1.05), ("Raw", None)]
ROWS = [
    ("WriteInOrder", "indexed write", ACCESS_PEERS),
    ("WriteInOrderThroughPointer", "indexed write through a pointer", ACCESS_PEERS),
    ("WriteInOrderWide", "indexed write, `std::size_t` index",
     [("At", 1.05), ("Hardened", None), ("Raw", None)]),
    ("SumInOrder", "indexed sum", ACCESS_PEERS),
    ("ReadAtRandom", "random reads", ACCESS_PEERS),
    ("RangeForWrite", "range-for write", [("Raw", 1.05)]),
    ("RangeForSum", "range-for sum of ints", [("Raw", 1.05)]),
    ("ReverseRangeForWrite", "reverse range-for write", [("Raw", 1.05)]),
    ("BulkCopy", "`copy_from`", [("Raw", 1.05)]),
    ("FillMember", "`fill`", [("Raw", 1.05)]),
    ("Equals", "`==` of ints", [("Raw", 1.05)]),
    # A checked step per element can be the promise's price here.
    ("CopyAlgorithm", "`std::copy`", [("Raw", None)]),
    ("RangesCopy", "`std::ranges::copy`", [("Raw", None)]),
    ("FillAlgorithm", "`std::fill`", [("Raw", 1.05)]),
    ("EqualAlgorithm", "`std::equal` of ints", [("Raw", None)]),
    ("RejectAndCatch", "a rejection, thrown and caught", [("At", 0.70)]),
    ("Make", "making", [("NewArray", 1.03), ("Raw", None)]),
    ("CopyConstruct", "copy construction", [("Raw", 1.05)]),
    # The source keeps its length, so a move is a copy: shown, with no goal.
    ("MoveConstruct", "move construction and back", [("Raw", None)]),
    ("Swap", "`swap`", [("Raw", 1.05)]),
    # Views, against std::span over a std::vector; at and the hardened []
    # index the std::vector itself, as std::span has no checked index.
    ("ViewWriteInOrder", "indexed write through a view", ACCESS_PEERS),
    ("ViewSumInOrder", "indexed sum of ints through a view", ACCESS_PEERS),
    ("ViewRangeForWrite", "range-for write over a view", [("Raw", 1.05)]),
    ("ViewCopyFrom", "`copy_from` between views", [("Raw", 1.05)]),
    # Two checks against none, for a view's two words: shown.
    ("MakeSubview", "making a sub-view", [("Raw", None)]),
]
PEER_NAMES = {
    "Raw": "raw / `std::vector`'s",
    "At": "`at`",
    "Hardened": "hardened `[]`",
    "NewArray": "`new float[n]()`",
}
# The rows with no checked vector of their own: the memory's limit.
LIMITS = ["MemoryWrite", "MemoryCopy"]
# The sizes the tables show, when a row was measured there: the program's
# own length and one that fits the first cache; for making, one that fills
# the second.
TABLE_SIZES = [15, 4096]
MAKING_SIZES = [15, 1048576]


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


def read(path):
    """(configuration, row, peer, size, measure) -> (median, lowest, highest,
    builds), and the configurations in the order they were written."""
    results, configurations = {}, []
    with open(path, newline="") as f:
        for line in csv.DictReader(f):
            key = (line["configuration"], line["row"], line["peer"], int(line["size"]),
                   line["measure"])
            results[key] = (float(line["median"]), float(line["lowest"]),
                            float(line["highest"]), int(line["builds"]))
            if line["configuration"] not in configurations:
                configurations.append(line["configuration"])
    return results, configurations


def table(results, configurations, sizes, markdown):
    """The ratio table: a line per row, peer and size, a column per
    configuration."""
    lines = []
    header = ["checked vector", "against", "goal", *configurations]
    if markdown:
        lines.append("| " + " | ".join(header) + " |")
        lines.append("|" + "---|" * len(header))
    else:
        lines.append(f"{header[0]:34} {header[1]:24} {header[2]:>7}  " +
                     "  ".join(f"{c:>19}" for c in configurations))
    for row, label, peers in ROWS:
        for peer, goal in peers:
            for size in sorted({k[3] for k in results if k[1] == row and k[2] == peer}):
                if size != 0 and size not in (MAKING_SIZES if row == "Make" else sizes):
                    continue
                what = f"{label}, {size:,}" if size else label
                cells = []
                for configuration in configurations:
                    cell = results.get((configuration, row, peer, size, "ratio"))
                    if cell is None:
                        cells.append("")
                        continue
                    middle, low, high, _ = cell
                    missed = "*" if goal is not None and middle > goal else ""
                    cells.append(f"{middle:.2f}{missed} [{low:.2f}-{high:.2f}]")
                target = f"<= {goal:.2f}" if goal is not None else ""
                if markdown:
                    lines.append(f"| {what} | {PEER_NAMES.get(peer, peer)} | {target} | " +
                                 " | ".join(cells) + " |")
                else:
                    lines.append(f"{what:34} {peer:24} {target:>7}  " +
                                 "  ".join(f"{c:>19}" for c in cells))
    return "\n".join(lines)


def misses(results, configurations, smallest):
    """Every configuration, row, peer and size from `smallest` up where the
    median misses its goal."""
    lines = []
    for row, label, peers in ROWS:
        for peer, goal in peers:
            if goal is None:
                continue
            for configuration in configurations:
                for size in sorted(k[3] for k in results
                                   if k[:3] == (configuration, row, peer) and k[4] == "ratio"):
                    middle, low, high, _ = results[(configuration, row, peer, size, "ratio")]
                    if size >= smallest and middle > goal:
                        lines.append(f"{configuration:14} {label:32} {peer:9} {size:>10,}  "
                                     f"{middle:.2f} [{low:.2f}-{high:.2f}] (goal {goal:.2f})")
    return "\n".join(lines) or "none"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("results")
    parser.add_argument("--markdown", action="store_true")
    parser.add_argument("--sizes", default=",".join(str(s) for s in TABLE_SIZES))
    parser.add_argument("--misses-from", type=int, metavar="SIZE",
                        help="list every missed goal at this size and above instead")
    args = parser.parse_args()
    results, configurations = read(args.results)
    if not results:
        sys.exit(f"{args.results}: no results")
    if args.misses_from is not None:
        print(misses(results, configurations, args.misses_from))
        return
    sizes = [int(s) for s in args.sizes.split(",")]
    builds = max(v[3] for v in results.values())
    print(f"median of {builds} builds per configuration [lowest-highest]; * marks a missed goal")
    print(table(results, configurations, sizes, args.markdown))


if __name__ == "__main__":
    main()
