#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""The tables of the checked vector's ratios against its peers from the
results CSVs that matrix.py wrote, and the small queries the README's prose
takes its figures from (see main's options); a later CSV's cells replace an
earlier one's. Each CSV is made from the samples file beside it (its format
at read_samples) by summarise, a line per configuration, row, peer, size and
measure (FIELDS): `ratio` (the vector's time over the peer's in the same
repetition of one run of one build) or `ns_per_element` (the peer's own;
`Checked` is the vector); `median` is the median over the builds of each
build's median, what a user's build can expect; `low` and `high` its
interval (interval); `lowest` and `highest` the builds' own medians at the
ends; `p_met`, `p_missed` and `verdict` the judgement of a goal cell (judge).
"""
import argparse
import collections
import csv
import gzip
import io
import json
import math
import pathlib
import statistics
import subprocess
import sys
import zlib

# Each row: its name, its label, its peers with the largest ratio against each
# that meets the goal, or (peer, None, why) for one shown with no goal; where
# the defaults don't fit, `bound`, what sets its pace instead of its own work
# (it then has no goal), `plot` ("indexed" where at or the hardened [] is a
# peer, "loops" otherwise), `sizes` (TABLE_SIZES) and `vectors`, the arrays
# of its length it reads or writes (1, of 4-byte elements), for the caches.
# A plain (name, label, peers) tuple is a row with every default.
Row = collections.namedtuple("Row", "name label peers bound plot sizes vectors reasons",
                             defaults=(None, None, None, 1, None))
# A range-for needs no index, and there std::vector's own loop is the peer.
UNCHECKED = (
    "Raw", None, "unchecked indexing shows what any check costs: vectorised where a loop "
    "that may throw in its middle can't be")
ACCESS_PEERS = [("Hardened", 1.05), ("At", 1.05), UNCHECKED]
TRAPPED = ("Hardened", None, "a trap keeps nothing done before it, where a refusal that "
           "can be caught must: shown, the goal is against `at`")
GRID_PEERS = [("At", 1.05), TRAPPED, UNCHECKED]
STEPPED = ("where `std::vector`'s iterators are pointers the algorithm takes a `memmove` or "
           "a vectorised loop, and the vector's checked step per element is the promise's "
           "price")
FLOOR = "a few nanoseconds, at the benchmark loop's floor, for any length"
# The program's own length and one that fits the first cache.
TABLE_SIZES = [15, 4096]
ROWS = [
    ("WriteInOrder", "indexed write", ACCESS_PEERS),
    ("WriteInOrderThroughPointer", "indexed write through a pointer", ACCESS_PEERS),
    Row("WriteInOrderWide", "indexed write, `std::size_t` index",
        [("At", 1.05), TRAPPED, UNCHECKED], plot="values-views"),
    ("SumInOrder", "indexed sum of ints", ACCESS_PEERS),
    # Three vectors indexed at once; against the trap, reported.
    Row("FilterInOrder", "eight-tap filter over three vectors",
        [("At", 1.05), TRAPPED, UNCHECKED], vectors=2),
    Row("ReadAtRandom", "random reads", ACCESS_PEERS, bound="latency"),
    ("RangeForWrite", "range-for write", [("Raw", 1.05)]),
    ("RangeForSum", "range-for sum of ints", [("Raw", 1.05)]),
    ("ReverseRangeForWrite", "reverse range-for write", [("Raw", 1.05)]),
    ("ReverseViewWrite", "`std::views::reverse` write", [("Raw", 1.05)]),
    Row("BulkCopy", "`copy_from`", [("Raw", 1.05)], vectors=2),
    ("FillMember", "`fill`", [("Raw", 1.05)]),
    Row("Equals", "`==` of ints", [("Raw", 1.05)], vectors=2),
    Row("CopyAlgorithm", "`std::copy`", [("Raw", None, STEPPED)], plot="algorithms",
        vectors=2),
    Row("RangesCopy", "`std::ranges::copy`", [("Raw", None, STEPPED)], plot="algorithms",
        vectors=2),
    Row("FillAlgorithm", "`std::fill`", [("Raw", 1.05)], plot="algorithms"),
    Row("RangesFillAlgorithm", "`std::ranges::fill`", [("Raw", 1.05)], plot="algorithms"),
    Row("EqualAlgorithm", "`std::equal` of ints", [("Raw", None, STEPPED)],
        plot="algorithms", vectors=2),
    Row("RejectAndCatch", "a rejection, thrown and caught", [("At", 0.70)], plot="none"),
    # For making, one size that fills the second cache instead of 4096.
    Row("Make", "making", [("NewArray", 1.03), ("Raw", None, "`std::vector`'s making is "
        "shown beside; the goal is against the zeroed array it is made of")],
        plot="algorithms",
        sizes=[15, 1048576]),
    Row("CopyConstruct", "copy construction", [("Raw", 1.05)], plot="values-views", vectors=2),
    Row("CopyAssign", "copy assignment between lengths", [("Raw", 1.05)],
        plot="values-views", vectors=2),
    Row("MoveConstruct", "move construction and back", [("Raw", None, FLOOR)], plot="none"),
    Row("MoveAssign", "move assignment, there and back", [("Raw", None, FLOOR)],
        plot="none"),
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
    Row("MakeSubview", "making a sub-view", [("Raw", None, "two checks against none, for a "
        "view's two words: the checks are all there is to time")], plot="none"),
    # The grid, g(r, c), against a std::vector indexed by hand at r * cols + c;
    # Hardened is a stand-in for a hardened std::mdspan, each index against
    # its extent. Sizes are element counts: 8 x 8 and 64 x 64.
    Row("GridWriteRowMajor", "grid write, row by row", GRID_PEERS, plot="grid",
        sizes=[64, 4096]),
    Row("GridWriteColumnMajor", "grid write, column by column", GRID_PEERS, plot="grid",
        sizes=[64, 4096]),
    Row("GridStencil", "3x3 box blur over a grid", GRID_PEERS, plot="grid", sizes=[64, 4096]),
    # The blur through row views, as the README writes it; the peers index every read.
    Row("GridStencilRows", "3x3 box blur through row views", [("At", 1.05), UNCHECKED],
        plot="grid", sizes=[64, 4096]),
    # Blur, histogram and threshold of a 1920 x 1080 frame (past L2).
    Row("ImagePipeline", "image pipeline, full HD", [("At", 1.05), UNCHECKED], plot="none",
        sizes=[2073600], vectors=3),
]
PEER_NAMES = {
    "Raw": "raw / `std::vector`'s",
    "At": "`at`",
    "Hardened": "hardened `[]`",
    "NewArray": "`new float[n]()`",
}
# What a row's `bound` says in the tables.
BOUNDS = {"latency": "bound by latency"}
# The design, fixed before measuring (bench/README.md, *Method*, says how the
# noise figure set it): every goal cell gets `builds` builds, `repetitions`
# of at least `min_time` s, and a verdict (judge); the replication is a
# second such run at the other placements.
DESIGN = {
    "builds": 31, "repetitions": 9, "min_time": 0.002, "confidence": 0.95,
    "resamples": 20000, "seed": 0, "false_rate": 0.05,
    "multiplicity": "Benjamini-Hochberg over every goal cell of a run, met and missed apart",
    # Inside the caches, where a check can show, two sizes past L2, and the
    # workload's full HD frame.
    "goal_sizes": [15, 64, 256, 1024, 4096, 16384, 65536, 1048576, 2073600, 4194304],
    # The other sizes are curves only: fewer builds, no verdict.
    "curve_builds": 4, "side_by_side": 8,
    # The run's parts, each under an hour: a configuration goes to the first
    # whose pattern it matches.
    "parts": [("debug", r"-O0|-Og"), ("gcc", r"^GCC"), ("clang", r".")],
    # Seconds a build takes to compile and to run the goal sizes, and the
    # curve sizes, as GCC 12 -O2 and -O0 took them here.
    "build_seconds": {"optimised": (8, 32, 85), "debug": (8, 71, 170)},
}
FIELDS = ["configuration", "row", "peer", "size", "measure", "median", "low", "high",
          "lowest", "highest", "builds", "p_met", "p_missed", "verdict"]
SAMPLE_FIELDS = ["configuration", "row", "variant", "size", "placement", "run", "times"]


def samples_path(results_path):
    """Where the repetitions behind a results CSV are kept."""
    return results_path.with_name(results_path.stem + "-samples.csv.gz")


def rows():
    """ROWS with every field: peers as (peer, goal) pairs, the reason for
    each peer without a goal in `reasons`; a bound row has no goal."""
    result = []
    for entry in ROWS:
        row = entry if isinstance(entry, Row) else Row(*entry)
        reasons = ({p[0]: BOUNDS[row.bound] for p in row.peers} if row.bound
                   else {p[0]: p[2] for p in row.peers if len(p) > 2})
        indexed = any(p[0] in ("At", "Hardened") for p in row.peers)
        result.append(row._replace(
            peers=[(p[0], None if row.bound else p[1]) for p in row.peers], reasons=reasons,
            plot=row.plot or ("indexed" if indexed else "loops"), sizes=row.sizes or TABLE_SIZES))
    return result


def goals():
    """(row, peer) -> goal, None where it has none."""
    return {(row.name, peer): goal for row in rows() for peer, goal in row.peers}


def judge(p_met, p_missed, rate=None):
    """The verdicts of a family of cells from their bootstrap p-values:
    'met' where Benjamini-Hochberg at `rate` rejects "at or above the goal",
    'missed' where it rejects "at or under", 'undecided' otherwise."""
    import numpy  # Debian 12's scipy has no Benjamini-Hochberg of its own
    rate = rate or DESIGN["false_rate"]

    def rejected(p):
        # Every p-value up to the largest that is under its step.
        p = numpy.asarray(p, dtype=float)
        ranked = numpy.sort(p)
        under = ranked[ranked <= rate * numpy.arange(1, len(p) + 1) / len(p)]
        return p <= numpy.max(under, initial=-1.0)

    return ["met" if m else "missed" if x else "undecided"
            for m, x in zip(rejected(p_met), rejected(p_missed))]


MARKS = {"met": "", "missed": "*", "undecided": "?", None: ""}


def times_of(program, options):
    """Each benchmark's real times by name, from one run of `program` (a
    command's words) with the repetitions of all interleaved at random."""
    command = [*program, "--benchmark_enable_random_interleaving=true", "--benchmark_format=json",
               *options]
    run = json.loads(subprocess.run(command, check=True, capture_output=True, text=True).stdout)
    found = {}
    for benchmark in run["benchmarks"]:
        if benchmark.get("run_type") == "iteration":
            found.setdefault(benchmark["run_name"], []).append(benchmark["real_time"])
    return found


def split(name):
    """("WriteInOrder", "Checked", 4096) from "WriteInOrder<Checked>/4096";
    the size is 0 for a row without one."""
    head, _, size = name.partition("/")
    row, _, peer = head.partition("<")
    return row, peer.rstrip(">") or row, int(size) if size else 0


def sample_lines(configuration, placement, run, times):
    """The samples file's lines for one run of one build."""
    for name, values in times.items():
        row, variant, size = split(name)
        yield {"configuration": configuration, "row": row, "variant": variant, "size": size,
               "placement": placement, "run": run,
               "times": " ".join(f"{value:.5g}" for value in values)}


def write_samples(path, lines):
    """The samples, gzipped with no time stamp, so that the same samples
    make the same file."""
    text = io.StringIO()
    writer = csv.DictWriter(text, fieldnames=SAMPLE_FIELDS, lineterminator="\n")
    writer.writeheader()
    writer.writerows(sorted(lines, key=lambda l: (
        l["configuration"], l["row"], l["variant"], int(l["size"]), int(l["placement"]),
        int(l["run"]))))
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(path, "wb") as f, gzip.GzipFile(fileobj=f, mode="wb", mtime=0) as packed:
        packed.write(text.getvalue().encode())


def read_samples(path):
    """The samples file's lines: one per benchmark (a row and a variant, the
    vector `Checked` or a peer, at a size) of one run of one build, with the
    real time of each of its repetitions in nanoseconds, separated by
    spaces. `placement` is the build's shift, `run` counts the runs that
    measured it (0 for the sweep, then each check)."""
    if not path.exists():
        return []
    with gzip.open(path, "rt", newline="") as f:
        return list(csv.DictReader(f))


def interval(groups, seed, goal=None):
    """The median over groups (builds) of each group's median, its bounds at
    the design's confidence and, against a goal, the p-values of "at or
    above" and of "at or under" it, from a bootstrap that draws the builds:
    they are the independent units, and each build's median already holds
    its repetitions' noise."""
    import numpy  # Debian's python3-numpy and python3-scipy; only the summary needs them
    from scipy.stats import binom

    own = numpy.sort([numpy.median(group) for group in groups])
    tail, n = (1 - DESIGN["confidence"]) / 2, len(own)
    if n % 2:
        # An odd count's median is the middle one: its bootstrap is exact, at
        # least half the draws at or under a value, and no seed moves it.
        def share(count):
            return binom.sf(n // 2, n, count / n)
        under = share(numpy.arange(1, n + 1))
        low, high = own[numpy.argmax(under >= tail)], own[numpy.argmax(under >= 1 - tail)]
        p_values = (share(numpy.sum(own >= goal)), share(numpy.sum(own <= goal))
                    ) if goal is not None else (None, None)
    else:
        drawn = numpy.median(own[numpy.random.default_rng([DESIGN["seed"], seed]).integers(
            n, size=(DESIGN["resamples"], n))], axis=1)
        low, high = numpy.percentile(drawn, [tail * 100, 100 - tail * 100])
        # Unrounded, the draw itself counted, so that no p-value is 0.
        p_values = ((1 + numpy.sum(drawn >= goal)) / (len(drawn) + 1),
                    (1 + numpy.sum(drawn <= goal)) / (len(drawn) + 1)
                    ) if goal is not None else (None, None)
    return numpy.median(own), low, high, *p_values


def fits(row, size, l2):
    """Whether a row's arrays at this size fit in an L2 of `l2` bytes."""
    vectors = {r.name: r.vectors for r in rows()}.get(row, 1)
    return l2 is None or vectors * 4 * max(size, 1) <= l2


def noise(lines, l2):
    """The noise figure of the goal cells that fit in L2: the spread (the
    interquartile range as a standard deviation) of log ratios across
    builds' medians and across a build's repetitions, its median and 75th
    percentile over the cells; and what the design resolves with it."""
    import numpy

    def spread(values):
        return float(numpy.subtract(*numpy.percentile(values, [75, 25])) / 1.349)

    goal_of, builds, repetitions = goals(), [], []
    for (_, row, peer, size, measure), by in cell_values(lines).items():
        if measure == "ratio" and goal_of.get((row, peer)) and reported(size) and fits(
                row, size, l2):
            logs = [numpy.log(values) for values in by.values()]
            builds.append(spread([numpy.median(values) for values in logs]))
            repetitions.append(numpy.median([spread(values) for values in logs]))
    if not builds:
        return {"cells": 0}
    z = statistics.NormalDist().inv_cdf(1 - (1 - DESIGN["confidence"]) / 2) + 0.8416
    found = {"cells": len(builds), **{name: {
        "median": round(float(numpy.median(values)), 4),
        "p75": round(float(numpy.percentile(values, 75)), 4)} for name, values in (
            ("across_builds", builds), ("across_repetitions", repetitions))}}
    # Met, four times in five, z standard errors (about 1.25 sigma / root B) under.
    for which in ("median", "p75"):
        sigma = found["across_builds"][which]
        found[f"met_under_at_{which}_noise"] = round(
            1.05 * math.exp(-z * 1.2533 * sigma / math.sqrt(DESIGN["builds"])), 3)
        found[f"builds_to_resolve_1.00_at_{which}_noise"] = math.ceil(
            (z * 1.2533 * sigma / math.log(1.05)) ** 2)
    resolved = math.log(1.05) * math.sqrt(DESIGN["builds"]) / (z * 1.2533)
    return {**found, "share_resolving_1.00": round(float(numpy.mean(
        numpy.array(builds) <= resolved)), 2)}


def cell_values(lines):
    """(configuration, row, peer, size, measure) -> placement -> values:
    the ratio of each repetition of the vector to the same repetition of
    the peer in one run, and each variant's time per element."""
    times = {}
    for line in lines:
        key = (line["configuration"], line["row"], line["variant"], int(line["size"]))
        times.setdefault(key, {})[(int(line["placement"]), int(line["run"]))] = [
            float(value) for value in line["times"].split()]
    found = collections.defaultdict(lambda: collections.defaultdict(list))
    for (configuration, row, variant, size), runs in times.items():
        checked = times.get((configuration, row, "Checked", size), {})
        for (placement, run), values in runs.items():
            found[configuration, row, variant, size, "ns_per_element"][placement].extend(
                v / max(size, 1) for v in values)
            if variant != "Checked" and checked.get((placement, run)):
                found[configuration, row, variant, size, "ratio"][placement].extend(
                    c / v for c, v in zip(checked[placement, run], values))
    return found


def summarise(lines):
    """The results CSV's lines from the samples' (see the top of this
    file), the goal cells judged together as one family."""
    found, goal_of = [], goals()
    for key, by_placement in sorted(cell_values(lines).items()):
        groups = [by_placement[p] for p in sorted(by_placement)]
        own = [statistics.median(g) for g in groups]
        goal = goal_of.get(key[1:3]) if key[4] == "ratio" and reported(key[3]) else None
        figures = (interval(groups, zlib.crc32("|".join(map(str, key)).encode()), goal)
                   if key[4] == "ratio" else [statistics.median(own)] * 3 + [None, None])
        numbers = [f"{v:.6g}" for v in (*figures[:3], min(own), max(own))]
        p_values = ["" if p is None else f"{p:.6g}" for p in figures[3:]]
        found.append(dict(zip(FIELDS, [*key, *numbers, len(groups), *p_values, ""])))
    judged = [line for line in found if line["p_met"]]
    for line, verdict_ in zip(judged, judge([float(l["p_met"]) for l in judged],
                                            [float(l["p_missed"]) for l in judged])):
        line["verdict"] = verdict_
    return found


def read(*paths):
    """(configuration, row, peer, size, measure) -> (median, low, high,
    lowest, highest, builds), and the configurations in the order they were
    written; a later file's cells replace an earlier one's."""
    results, configurations = {}, []
    for path in paths:
        with open(path, newline="") as f:
            for line in csv.DictReader(f):
                key = (line["configuration"], line["row"], line["peer"], int(line["size"]),
                       line["measure"])
                results[key] = (*(float(line[k]) for k in FIELDS[5:10]), int(line["builds"]),
                                line.get("verdict") or None)
                if line["configuration"] not in configurations:
                    configurations.append(line["configuration"])
    return results, configurations


def reported(size):
    """Whether a goal holds at this size (0: a row without sizes)."""
    return size == 0 or size in DESIGN["goal_sizes"]


def cells(results, configurations, smallest=0):
    """Every ratio with a goal, from `smallest` up where its goal holds, as
    (configuration, row, peer, size, goal, verdict), in the order of ROWS."""
    sizes = collections.defaultdict(list)
    for configuration, row, peer, size, measure in results:
        if measure == "ratio" and size >= smallest and reported(size):
            sizes[configuration, row, peer].append(size)
    return [(configuration, row, peer, size, goal,
             results[(configuration, row.name, peer, size, "ratio")][6])
            for row in rows() for peer, goal in row.peers if goal is not None
            for configuration in configurations
            for size in sorted(sizes[configuration, row.name, peer])]


def heading(results):
    """The line above a table: the builds behind each median, and the marks."""
    counts = " or ".join(str(b) for b in sorted({v[5] for v in results.values()}))
    return (f"median over {counts} builds per configuration [its own {DESIGN['confidence']:.0%}"
            f" interval]; * marks a missed goal, ? an undecided one (judge)")


def markdown(header, lines):
    """A Markdown table of the header's cells and each line's."""
    return "\n".join(["| " + " | ".join(header) + " |", "|" + "---|" * len(header),
                      *("| " + " | ".join(map(str, cells)) + " |" for cells in lines)])


def table(results, configurations, sizes):
    """The ratio table in Markdown: a line per row, peer and size, a column
    per configuration. A row's own sizes replace `sizes`."""
    lines = []
    for row in rows():
        for peer, goal in row.peers:
            for size in sorted({k[3] for k in results if k[1] == row.name and k[2] == peer}):
                if size != 0 and size not in (row.sizes if row.sizes != TABLE_SIZES else sizes):
                    continue
                what = f"{row.label}, {size:,}" if size else row.label
                cells_shown = []
                for configuration in configurations:
                    cell = results.get((configuration, row.name, peer, size, "ratio"))
                    cells_shown.append(f"{cell[0]:.2f}{MARKS[cell[6]]} [{cell[1]:.2f}-"
                                       f"{cell[2]:.2f}]" if cell else "")
                target = (BOUNDS.get(row.bound, f"bound by {row.bound}") if row.bound
                          else f"<= {goal:.2f}" if goal is not None else "")
                lines.append([what, PEER_NAMES.get(peer, peer), target, *cells_shown])
    return markdown(["checked vector", "against", "goal", *configurations], lines)


def verdicts(results, configurations, smallest):
    """The goal cells' verdicts counted, and the false "met" the rate allows."""
    judged = collections.Counter(c[5] for c in cells(results, configurations, smallest))
    return (f"{sum(judged.values()):,} cells: {judged['met']:,} met, {judged['missed']:,} missed, "
            f"{judged['undecided']:,} undecided; of the met, at most "
            f"{DESIGN['false_rate'] * judged['met']:,.0f} expected false")


def claim(results, configurations, what, smallest, largest, l2=None):
    """The verdicts of some rows against their peers ("Row:Peer,Row" as for
    span) in words, the cells that fit in L2 apart from those beyond: how
    many are met, where the missed ones are, by configuration and size, and
    how many are undecided."""
    wanted = pairs(what)
    judged = [c for c in cells(results, configurations, smallest)
              if (c[1].name, c[2]) in wanted and c[3] <= largest]
    if not judged:
        sys.exit(f"{what}: no cell with a goal in the chosen configurations and sizes")
    texts = []
    for inside in (True, False):
        chosen = [c for c in judged if fits(c[1].name, c[3], l2) == inside]
        if not chosen:
            continue
        met = sum(c[5] == "met" for c in chosen)
        every = "its one cell" if len(chosen) == 1 else f"all {met:,} cells"
        text = f"met in {every if met == len(chosen) else f'{met:,} of {len(chosen):,} cells'}"
        text += ("" if l2 is None else " that fit in L2" if inside else " beyond L2")
        where = {}
        for configuration, _, _, size, _, verdict_ in chosen:
            if verdict_ == "missed":
                where.setdefault(configuration, set()).add(size)
        if where:
            text += " (missed on " + "; ".join(
                c + (" at " + ", ".join(f"{s:,}" for s in sorted(sizes)) if sizes != {0}
                     else "") for c, sizes in where.items()) + ")"
        texts.append(text)
    undecided = sum(c[5] == "undecided" for c in judged)
    return "; ".join(texts) + (f"; {undecided:,} undecided" if undecided else "")


def agreement(results, replication, configurations, out=None):
    """How many goal cells' verdicts agree between the two runs, in words;
    with `out`, each cell's two verdicts into that CSV."""
    def verdicts_of(found):
        return {(c[0], c[1].name, c[2], c[3]): c[5] for c in cells(found, configurations)}
    first, second = verdicts_of(results), verdicts_of(replication)
    both = {key: (first[key], again) for key, again in second.items() if key in first}
    if out:
        with open(out, "w", newline="") as f:
            writer = csv.writer(f)
            writer.writerow(["configuration", "row", "peer", "size", "sweep", "replication",
                             "agree"])
            writer.writerows([*key, one, two, "yes" if one == two else "no"]
                             for key, (one, two) in both.items())
    same = sum(one == two for one, two in both.values())
    opposite = sum({one, two} == {"met", "missed"} for one, two in both.values())
    return (f"{same:,} of {len(both):,} verdicts agree across the two runs; "
            f"{opposite:,} met in one run and missed in the other")


def recorded_caches(results_path):
    """The caches of the machine record beside a results CSV, if any."""
    record = pathlib.Path(results_path).with_suffix(".json")
    return json.loads(record.read_text())["caches"] if record.exists() else []


def reasons():
    """The peers shown without a goal, and why, as a Markdown table."""
    grouped = {}
    for row in rows():
        for peer, goal in row.peers:
            if goal is None:
                grouped.setdefault((PEER_NAMES.get(peer, peer), row.reasons[peer]),
                                   []).append(row.label)
    return markdown(["against", "why no goal", "rows"],
                    [[peer, why, "; ".join(labels)] for (peer, why), labels in grouped.items()])


def pairs(what):
    """{(row, peer)} of "Row:Peer,Row", the peer Raw where none is named, or "all"."""
    return set(goals()) if what == "all" else {
        (row, peer or "Raw") for row, _, peer in (p.partition(":") for p in what.split(","))}


def span(results, configurations, what, smallest, largest, measure):
    """The lowest and highest median of some rows against their peers
    (pairs) over the chosen configurations and sizes, as "lowest-highest"."""
    wanted = pairs(what)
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
    # Each of these prints that instead of the table.
    parser.add_argument("--verdicts", action="store_true", help="the counts of verdicts")
    parser.add_argument("--span", metavar="ROW:PEER", help="the lowest and highest median")
    parser.add_argument("--claim", metavar="ROW:PEER", help="the verdicts in words")
    parser.add_argument("--agreement", metavar="REPLICATION_CSV", help="the runs' agreement")
    parser.add_argument("--cells", metavar="CSV", help="for --agreement: each cell's verdicts")
    parser.add_argument("--reasons", action="store_true", help="the peers without a goal")
    parser.add_argument("--measure", default="ratio", choices=["ratio", "ns_per_element"])
    parser.add_argument("--configurations", help="for --span: these alone, by commas")
    parser.add_argument("--from", dest="smallest", type=int, default=0, metavar="SIZE")
    parser.add_argument("--to", dest="largest", type=int, default=1 << 62, metavar="SIZE")
    args = parser.parse_args()
    results, configurations = read(*args.results)
    if not results:
        sys.exit(f"{args.results}: no results")
    if args.verdicts:
        print(verdicts(results, configurations, args.smallest))
    elif args.span or args.claim:
        chosen = args.configurations.split(",") if args.configurations else configurations
        if args.span:
            print(span(results, chosen, args.span, args.smallest, args.largest, args.measure))
        else:
            l2 = next((c["bytes"] for c in recorded_caches(args.results[0]) if c["level"] == 2),
                      None)
            print(claim(results, chosen, args.claim, args.smallest, args.largest, l2))
    elif args.agreement:
        print(agreement(results, read(args.agreement)[0], configurations, args.cells))
    elif args.reasons:
        print(reasons())
    else:
        print(heading(results) + "\n")
        print(table(results, configurations, [int(s) for s in args.sizes.split(",")]))


if __name__ == "__main__":
    main()
