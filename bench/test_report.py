#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""The verdicts the tables print, the cells the check measures again, the
figures the README's prose takes from queries, the counts of what is left
of the checks, the machine record's caches, and the README's generated
parts: what decides each, on small fixtures."""
import collections
import contextlib
import csv
import io
import pathlib
import re
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import disassembly  # noqa: E402
import include_cost  # noqa: E402
import matrix  # noqa: E402
import ratios  # noqa: E402
import report  # noqa: E402


def results_csv(folder, lines, name="results.csv"):
    """A results CSV of (configuration, row, peer, size, median, low, high)
    ratios, from 8 builds each, whose spread is the interval."""
    path = pathlib.Path(folder) / name
    with open(path, "w", newline="") as f:
        writer = csv.writer(f)
        writer.writerow(ratios.FIELDS)
        for configuration, row, peer, size, median, low, high in lines:
            goal = ratios.goals().get((row, peer)) if ratios.reported(size) else None
            verdict = ("" if goal is None else "met" if high <= goal else "missed"
                       if low > goal else "undecided")
            writer.writerow([configuration, row, peer, size, "ratio", median, low, high, low,
                             high, 8, "", "", verdict])
    return path


Case = collections.namedtuple("Case", "p_met p_missed expected why")


class Verdict(unittest.TestCase):
    """Benjamini-Hochberg over the family decides, on unrounded bootstraps."""

    CASES = [
        # A family of five at 5%: the k-th smallest p-value passes at k / 100.
        Case([0.001, 0.01, 0.03, 0.04, 0.9], [0.9] * 5,
             ["met"] * 4 + ["undecided"], "each under its step"),
        Case([0.03, 0.9, 0.9, 0.9, 0.9], [0.9] * 5, ["undecided"] * 5,
             "under 5% alone, not in a family of five"),
        Case([0.9, 0.9], [0.001, 0.5], ["missed", "undecided"], "missed apart from met"),
    ]

    def test_cases(self):
        for case in self.CASES:
            with self.subTest(case.why):
                self.assertEqual(case.expected, ratios.judge(case.p_met, case.p_missed, 0.05))

    def test_unrounded(self):
        # Every build at 1.051, which the tables show as 1.05: not met.
        *_, p_met, p_missed = ratios.interval([[1.051]] * 31, 0, 1.05)
        self.assertEqual(["missed"], ratios.judge([p_met], [p_missed]))

    def test_an_odd_count_of_builds_is_exact(self):
        groups = [[1.0 + 0.01 * (i % 7), 1.2] for i in range(31)]
        saved = dict(ratios.DESIGN)
        first = ratios.interval(groups, 1, 1.05)
        ratios.DESIGN["seed"], ratios.DESIGN["resamples"] = 99, 10
        try:
            self.assertEqual(first, ratios.interval(groups, 2, 1.05), "no seed moves it")
        finally:
            ratios.DESIGN.update(saved)

    def test_no_goal_no_p_values(self):
        self.assertEqual((None, None), ratios.interval([[1.0], [2.0]], 0)[3:])

    def test_bound_row_has_no_goal(self):
        bound = [r for r in ratios.rows() if r.bound]
        self.assertTrue(bound, "a row marked as bound")
        for row in bound:
            self.assertEqual([None] * len(row.peers), [goal for _, goal in row.peers], row.name)

    def test_plain_tuple_takes_the_defaults(self):
        saved = ratios.ROWS
        ratios.ROWS = [("NewRow", "a new row", [("Raw", 1.05)]),
                       ("NewIndexed", "indexed", [("At", 1.05)])]
        try:
            made = ratios.rows()
        finally:
            ratios.ROWS = saved
        self.assertEqual(["loops", "indexed"], [r.plot for r in made])
        self.assertEqual([ratios.TABLE_SIZES] * 2, [r.sizes for r in made])


class Design(unittest.TestCase):
    """Each part's builds, fixed in advance, and samples that replace only
    the cells a part measured."""

    def test_each_cell_runs_alone_with_its_peers(self):
        names = ["WriteInOrder<Checked>/15", "WriteInOrder<At>/15", "WriteInOrder<Checked>/150",
                 "WriteInOrderWide<Checked>/15", "WriteInOrderWide<Raw>/15", "MemoryCopy/15",
                 "RejectAndCatch<Checked>", "RejectAndCatch<At>", "WriteInOrder<Raw>/15"]
        groups = [[n for n in names if re.search(f, n)] for f in matrix.cell_filters(names)]
        self.assertEqual(
            [["WriteInOrder<Checked>/15", "WriteInOrder<At>/15", "WriteInOrder<Raw>/15"],
             ["WriteInOrder<Checked>/150"],
             ["WriteInOrderWide<Checked>/15", "WriteInOrderWide<Raw>/15"], ["MemoryCopy/15"],
             ["RejectAndCatch<Checked>", "RejectAndCatch<At>"]], groups)

    def test_parts(self):
        found = matrix.parts(matrix.CONFIGURATIONS)
        for run in (0, 1):
            goal = [part for part in found if part[1] == run and part[4]]
            names = [c[0] for part in goal for c in part[2]]
            self.assertCountEqual([c[0] for c in matrix.CONFIGURATIONS], names, "each once")
            self.assertEqual({ratios.DESIGN["builds"]}, {len(part[3]) for part in goal})
        self.assertFalse(set(matrix.SWEEP_SHIFTS) & set(matrix.REPLICATION_SHIFTS),
                         "the replication at other placements")

    def test_the_curves_take_the_sizes_without_a_goal(self):
        names = [f"WriteInOrder<Checked>/{n}" for n in (1, 15, 16, 16384, 262144)] + [
            "RejectAndCatch<Checked>"]
        args = matrix.argparse.Namespace(smoke=False, sizes=None, rows=None)
        self.assertEqual(["WriteInOrder<Checked>/1", "WriteInOrder<Checked>/16",
                          "WriteInOrder<Checked>/262144"],
                         matrix.chosen(names, matrix.wanted(args, False)))
        self.assertEqual(["WriteInOrder<Checked>/15", "WriteInOrder<Checked>/16384",
                          "RejectAndCatch<Checked>"],
                         matrix.chosen(names, matrix.wanted(args, True)))

    KEPT = [{"configuration": "GCC -O2", "row": row, "variant": variant, "size": size,
             "placement": "0", "run": str(run), "times": "1 2"}
            for row in ("WriteInOrder", "FillMember") for variant in ("Checked", "Raw")
            for size in ("64", "256") for run in (0, 1)]

    def test_a_part_replaces_its_cells_alone(self):
        anew = [{**self.KEPT[0], "placement": "2", "times": "3"}]
        merged = matrix.merge(self.KEPT, anew)
        self.assertEqual(anew, [l for l in merged if (l["row"], l["size"], l["run"]) ==
                                ("WriteInOrder", "64", "0")])
        self.assertEqual(len(self.KEPT) - 2 + 1, len(merged), "the other cells stay")


class ShortRun(unittest.TestCase):
    """A short run's figures never join the committed results."""

    def test_refused_without_an_out_of_its_own(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        source = pathlib.Path(folder.name).resolve()
        committed, short = source / "bench" / "results", str(source / "short.csv")
        for case in (["--sweep", "--placements", "4"],
                     ["--sweep", "--placements", "4", "--out", str(committed / "sweep.csv")],
                     ["--sweep", "--placements", "4", "--out", str(committed / "other.csv")],
                     ["--sweep", "--placements", "4", "--out", f"{committed}/../results/a.csv"],
                     ["--sweep", "--sizes", "64", "--out", short],  # no placements
                     ["--replicate", "--placements", "4", "--out", short]):
            with self.subTest(case=case), mock.patch.object(matrix, "SOURCE", source), \
                    mock.patch.object(sys, "argv", ["matrix.py", *case]), \
                    contextlib.redirect_stderr(io.StringIO()) as err, \
                    self.assertRaises(SystemExit) as refused:
                matrix.main()
            self.assertEqual(2, refused.exception.code, case)
            self.assertIn("give it an --out outside bench/results", err.getvalue())


class Samples(unittest.TestCase):
    """What the results are made of: a ratio per repetition of one run, the
    median over builds, and an interval that narrows with the builds."""

    @staticmethod
    def lines(checked, peer, run=0):
        """Samples of WriteInOrder at 64, a build per pair of lists."""
        made = []
        for placement, (mine, theirs) in enumerate(zip(checked, peer)):
            for variant, times in (("Checked", mine), ("At", theirs)):
                made.append({"configuration": "GCC -O2", "row": "WriteInOrder",
                             "variant": variant, "size": "64", "placement": str(placement * 8),
                             "run": str(run), "times": " ".join(map(str, times))})
        return made

    def summary(self, lines):
        return {(l["peer"], l["measure"]): l for l in ratios.summarise(lines)}

    def test_each_repetition_against_the_same_of_its_run(self):
        # Run 1 of the build is another check: its repetitions pair with
        # each other, never with run 0's.
        lines = self.lines([[10, 20]], [[10, 10]]) + self.lines([[30]], [[10]], run=1)
        ratio = self.summary(lines)[("At", "ratio")]
        self.assertEqual(("2", 1), (ratio["median"], ratio["builds"]), "median of 1, 2, 3")
        per_element = self.summary(lines)[("Checked", "ns_per_element")]
        self.assertEqual("0.3125", per_element["median"], "20 ns over 64 elements")

    def test_the_median_over_builds_and_its_interval(self):
        # Eight builds, each at its own ratio (repetitions agree): the median
        # of the builds is 1.035, and the interval holds the middle builds.
        steps = [1.00, 1.01, 1.02, 1.03, 1.04, 1.05, 1.06, 1.07]
        summary = self.summary(self.lines([[100 * r] * 3 for r in steps], [[100] * 3] * 8))
        ratio = summary[("At", "ratio")]
        self.assertAlmostEqual(1.035, float(ratio["median"]))
        self.assertEqual(("1", "1.07", 8), (ratio["lowest"], ratio["highest"], ratio["builds"]))
        low, high = float(ratio["low"]), float(ratio["high"])
        self.assertTrue(1.00 < low < 1.035 < high < 1.07, (low, high))
        self.assertEqual(ratio, self.summary(self.lines([[100 * r] * 3 for r in steps],
                                                        [[100] * 3] * 8))[("At", "ratio")],
                         "the same samples, the same interval")

    def test_more_builds_narrow_the_interval(self):
        def width(builds):
            steps = [1.0 + 0.1 * (i % 5) for i in range(builds)]
            ratio = self.summary(self.lines([[r] * 3 for r in steps],
                                            [[1] * 3] * builds))[("At", "ratio")]
            return float(ratio["high"]) - float(ratio["low"])
        self.assertLess(width(40), width(10))

    def test_kept_as_written(self):
        lines = self.lines([[1.5, 2.25]], [[1, 1]])
        with tempfile.TemporaryDirectory() as folder:
            path = ratios.samples_path(pathlib.Path(folder) / "sweep.csv")
            ratios.write_samples(path, lines)
            first = path.read_bytes()
            self.assertCountEqual(lines, ratios.read_samples(path))
            ratios.write_samples(path, list(reversed(lines)))
            self.assertEqual(first, path.read_bytes(), "no time stamp, and sorted")


class Span(unittest.TestCase):
    """The README's prose figures: the lowest and highest median of chosen
    rows, peers, configurations and sizes."""

    LINES = [
        ("GCC -O2", "FillAlgorithm", "Raw", 64, 1.50, 1.0, 2.0),
        ("GCC -O2", "FillAlgorithm", "Raw", 4096, 4.00, 1.0, 9.0),
        ("GCC -O2", "FillAlgorithm", "Raw", 16777216, 1.46, 1.0, 2.0),
        ("Clang -O2", "FillAlgorithm", "Raw", 4096, 7.43, 1.0, 9.0),
        ("GCC -O2", "WriteInOrder", "Hardened", 4096, 1.054, 1.0, 2.0),
        ("GCC -O2", "WriteInOrder", "At", 4096, 0.90, 0.8, 1.0),
    ]
    CASES = [
        # (what, configurations, from, to, expected)
        ("FillAlgorithm", ["GCC -O2", "Clang -O2"], 0, 1 << 62, "1.46-7.43"),
        ("FillAlgorithm", ["GCC -O2"], 64, 4096, "1.50-4.00"),
        ("FillAlgorithm", ["GCC -O2", "Clang -O2"], 4096, 4096, "4.00-7.43"),
        ("FillAlgorithm:Raw", ["GCC -O2"], 16777216, 1 << 62, "1.46"),
        ("WriteInOrder:Hardened", ["GCC -O2"], 0, 1 << 62, "1.05"),
        ("WriteInOrder:Hardened,WriteInOrder:At", ["GCC -O2"], 0, 1 << 62, "0.90-1.05"),
    ]

    def test_cases(self):
        with tempfile.TemporaryDirectory() as folder:
            results, _ = ratios.read(results_csv(folder, self.LINES))
        for what, configurations, smallest, largest, expected in self.CASES:
            with self.subTest(what=what, configurations=configurations, sizes=(smallest, largest)):
                self.assertEqual(expected, ratios.span(results, configurations, what, smallest,
                                                       largest, "ratio"))

    def test_nothing_chosen_fails(self):
        with tempfile.TemporaryDirectory() as folder:
            results, _ = ratios.read(results_csv(folder, self.LINES))
        with self.assertRaises(SystemExit):
            ratios.span(results, ["GCC -O2"], "FillAlgorithm", 5, 10, "ratio")


# Two objects' listings, as objdump -drC prints them. In the first, the
# vector's row checks in line, calls a helper of its own that refuses, and
# ends with a jump over padding to a function that traps; its .cold part
# refuses too. The second has a local helper of the same name that throws,
# which a row there jumps to from code that goes on.
FIRST = """
0000000000000000 <void (anonymous namespace)::Row<bench::Checked>(benchmark::State&)>:
   0:\tcmp    %rax,%rsi
   3:\tje     9 <void (anonymous namespace)::Row<bench::Checked>(benchmark::State&)+0x9>
\t\t\t5: R_X86_64_PC32\t.text.unlikely+0x2
   9:\tcall   20 <helper() [clone .part.0]>
   e:\tjmp    40 <trapper()>
  13:\tlea    0x0(%esi,%eiz,1),%esi
  1a:\tnopw   0x0(%rax,%rax,1)

0000000000000020 <helper() [clone .part.0]>:
  20:\tcall   25 <helper() [clone .part.0]+0x5>
\t\t\t21: R_X86_64_PLT32\tsuVectorDetail::refuse()-0x4

0000000000000040 <trapper()>:
  40:\tud2

0000000000000000 <void (anonymous namespace)::Row<bench::Checked>(benchmark::State&) [clone .cold]>:
   0:\tcall   5 <void (anonymous namespace)::Row<bench::Checked>(benchmark::State&) [clone .cold]+0x5>
\t\t\t1: R_X86_64_PLT32\tsuVectorDetail::refuse()-0x4
"""
SECOND = """
0000000000000000 <helper() [clone .part.0]>:
   0:\tlea    0x0(%rip),%rsi        # 7 <helper() [clone .part.0]+0x7>
\t\t\t3: R_X86_64_PC32\ttypeinfo for double-0x4
   7:\tcall   c <helper() [clone .part.0]+0xc>
\t\t\t8: R_X86_64_PLT32\tstd::__throw_out_of_range_fmt(char const*, ...)-0x4

0000000000000020 <void (anonymous namespace)::Row<bench::Raw>(benchmark::State&)>:
  20:\tjmp    0 <helper() [clone .part.0]>
  25:\tmov    %rax,%rbx
  28:\tud2
  2a:\tnop
"""


class CountedChecks(unittest.TestCase):
    def setUp(self):
        self.defined = disassembly.parse(FIRST, "first.o", {})
        disassembly.parse(SECOND, "second.o", self.defined)

    def counted(self, peer):
        roots = disassembly.row_functions(self.defined, "Row", peer)
        return disassembly.count(self.defined, disassembly.reached(self.defined, roots))

    def test_the_row_its_clone_and_its_own_helper_not_the_padding_jump(self):
        self.assertEqual({"refusals": 2, "double_throws": 0, "traps": 0, "at_throws": 0},
                         self.counted("Checked"))

    def test_a_local_helper_is_the_one_of_its_own_object(self):
        self.assertEqual({"refusals": 0, "double_throws": 1, "traps": 1, "at_throws": 1},
                         self.counted("Raw"))

    def test_no_function_no_count(self):
        self.assertEqual([], disassembly.row_functions(self.defined, "Row", "At"))


class MachineRecord(unittest.TestCase):
    def test_caches_with_their_sharing(self):
        record = {"cpu": "a CPU", "cores": 4, "core_cpu_list": "0,2",
                  "caches": [{"level": 1, "type": "Data", "bytes": 32768,
                              "shared_cpu_list": "0,2"},
                             {"level": 3, "type": "Unified", "bytes": 16 << 20,
                              "shared_cpu_list": "0-3"},
                             {"level": 2, "type": "Unified", "bytes": 512 << 10}],
                  "compilers": {"g++": "g++ 12"}, "placements": 8, "seconds": 600,
                  "date": "2026-12-23"}
        self.assertIn("caches as sysfs gives them: 32 KiB L1 data per core, 16 MiB L3 shared "
                      "by CPUs 0-3, 512 KiB L2 (sharing not recorded).",
                      matrix.describe(record))


class GeneratedParts(unittest.TestCase):
    def setUp(self):
        self.saved = report.run
        report.run = lambda command: {"one": "1.23-4.56", "table": "| a |\n|---|"}[command]

    def tearDown(self):
        report.run = self.saved

    def test_parts_are_made_again_and_the_rest_kept(self):
        text = ("Ratios <!-- make: one -->9.99-9.99<!-- end --> apart.\n"
                "<!-- make: table -->\nstale\n<!-- end -->\nafter\n")
        self.assertEqual("Ratios <!-- make: one -->1.23-4.56<!-- end --> apart.\n"
                         "<!-- make: table -->\n\n| a |\n|---|\n\n<!-- end -->\nafter\n",
                         report.regenerate(text))

    def test_made_again_changes_nothing(self):
        text = "<!-- make: table -->\n\n| a |\n|---|\n\n<!-- end -->\n"
        self.assertEqual(text, report.regenerate(text))

    def test_several_lines_for_a_part_in_a_line_fail(self):
        with self.assertRaises(SystemExit):
            report.regenerate("x <!-- make: table -->old<!-- end --> y")

    def test_only_scripts_beside_it_run(self):
        with self.assertRaises(SystemExit):
            self.saved("../../bin/sh -c true")


class Prose(unittest.TestCase):
    """What the check fails on besides a generated part that the data make
    otherwise: a figure or a verdict word that no command made."""

    def setUp(self):
        self.saved = report.run
        report.run = lambda command: {"span": "1.01-1.04", "claim": "met in all 8 cells"}[command]

    def tearDown(self):
        report.run = self.saved

    KEPT = ("Writes <!-- make: span -->1.01-1.04<!-- end --> against `at` (goal 1.05):\n"
            "<!-- make: claim -->met in all 8 cells<!-- end -->. On CMake 3.28 or later,\n"
            "`x = 0.5f` throws 12.5, and `v[i] =\n1.5f * i` none.\n\n    ratio 2.50\n\n"
            "```\n1.99\n```\n")

    def test_what_is_made_or_no_measurement_passes(self):
        self.assertEqual([], report.problems(self.KEPT))

    def test_each_change_fails(self):
        cases = [
            ("1.01-1.04<!-- end -->", "1.01-1.03<!-- end -->", "a changed figure"),
            ("met in all 8 cells", "met in 8 cells", "a changed verdict word"),
            ("against `at`", "at 1.20 times `at`", "a figure outside a part"),
            ("against `at`", "about 30% above `at`", "a percentage outside a part"),
            ("against `at`", "costs what `at` costs", "a verdict in words of its own"),
            ("CMake 3.28", "CMake, 3.28", "a version not after its program's name"),
        ] + [("against `at`", f"{words} `at`", f"a comparison in words: {words}")
             for words in ("at a quarter of", "twice", "at half of", "as fast as",
                           "and costs nothing beside", "Twice", "two times")]
        for old, new, why in cases:
            with self.subTest(why):
                self.assertNotEqual([], report.problems(self.KEPT.replace(old, new)))


class Claim(unittest.TestCase):
    LINES = [
        ("GCC -O2", "WriteInOrder", "At", 64, 1.00, 0.98, 1.02),     # met
        ("GCC -O2", "WriteInOrder", "At", 4096, 1.10, 1.08, 1.12),   # missed
        ("GCC -O3", "WriteInOrder", "At", 4096, 1.05, 1.02, 1.08),   # undecided
        ("GCC -O3", "WriteInOrder", "At", 16, 1.50, 1.40, 1.60),     # no goal at 16
        ("GCC -O3", "WriteInOrder", "Raw", 4096, 4.00, 3.90, 4.10),  # no goal
        ("GCC -O3", "RejectAndCatch", "At", 0, 0.90, 0.85, 0.95),    # missed, no size
    ]

    def test_the_verdicts_in_words(self):
        with tempfile.TemporaryDirectory() as folder:
            results, names = ratios.read(results_csv(folder, self.LINES))
        self.assertEqual("met in 1 of 3 cells (missed on GCC -O2 at 4,096); 1 undecided",
                         ratios.claim(results, names, "WriteInOrder:At", 0, 1 << 62))
        self.assertEqual("met in its one cell", ratios.claim(results, ["GCC -O2"],
                                                            "WriteInOrder:At", 0, 64))
        self.assertEqual("met in 1 of 4 cells (missed on GCC -O2 at 4,096; GCC -O3); "
                         "1 undecided",
                         ratios.claim(results, names, "WriteInOrder:At,RejectAndCatch:At", 0,
                                      1 << 62))
        # An L2 of 4,096 bytes holds 64 floats, not 4,096.
        self.assertEqual("met in its one cell that fit in L2; met in 0 of 2 cells beyond L2 "
                         "(missed on GCC -O2 at 4,096); 1 undecided",
                         ratios.claim(results, names, "WriteInOrder:At", 0, 1 << 62, 4096))

    def test_agreement(self):
        with tempfile.TemporaryDirectory() as folder:
            first, names = ratios.read(results_csv(folder, self.LINES))
            again = ratios.read(results_csv(folder, [l[:5] + (1.10, 1.20) for l in self.LINES],
                                            "again.csv"))[0]
            cells = pathlib.Path(folder, "agreement.csv")
            self.assertEqual("2 of 4 verdicts agree across the two runs; 1 met in one run and "
                             "missed in the other", ratios.agreement(first, again, names, cells))
            with open(cells, newline="") as f:
                found = {(l["configuration"], l["size"]):
                         (l["sweep"], l["replication"], l["agree"]) for l in csv.DictReader(f)}
        self.assertEqual({("GCC -O2", "64"): ("met", "missed", "no"),
                          ("GCC -O2", "4096"): ("missed", "missed", "yes"),
                          ("GCC -O3", "4096"): ("undecided", "missed", "no"),
                          ("GCC -O3", "0"): ("missed", "missed", "yes")}, found)

    def test_every_peer_without_a_goal_says_why(self):
        for row in ratios.rows():
            for peer, goal in row.peers:
                if goal is None:
                    self.assertTrue(row.reasons.get(peer), (row.name, peer))


class Tables(unittest.TestCase):
    """The code-size and compile-time tables judge the unrounded ratio:
    1.104 shows as 1.10 and misses a goal of 1.10."""

    def test_code_size(self):
        lines = [{"configuration": c, "row": "program", "peer": peer, "bytes": n,
                  "with_callees": ""}
                 for c, peer, n in [("GCC -O2", "Checked", 1104), ("GCC -O2", "At", 1000),
                                    ("Clang -O2", "Checked", 1100), ("Clang -O2", "At", 1000),
                                    ("GCC -O3", "Checked", 900)]]
        table = disassembly.size_table(lines)
        self.assertIn("| 1.10* (1,104 / 1,000) | 1.10 (1,100 / 1,000) |  |", table)
        self.assertIn("met in 1 of 2 cells", table)

    def printed(self, rows):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            include_cost.print_table(rows, 5, "to an object", True)
        return out.getvalue()

    def test_compile_time(self):
        checked, standard = include_cost.WORKLOAD
        alone = dict.fromkeys(include_cost.INCLUDES, 0.1)
        printed = self.printed([("GCC 12", "17", {checked: 1.104, standard: 1.0, **alone}),
                                ("Clang 22", "17", {checked: 1.1, standard: 1.0, **alone})])
        self.assertIn("| 1.10* |", printed)
        self.assertIn("met in 1 of 2 cells", printed)

    def test_files_that_make_up_for_the_module(self):
        medians = {include_cost.INCLUDED: 0.5, include_cost.MODULE_BUILT: 1.0}
        for imported, files in [(0.25, "4"), (0.3, "5"), (0.5, "none"), (0.6, "none")]:
            with self.subTest(imported=imported):
                self.assertEqual(files, include_cost.files_to_pay(
                    {**medians, include_cost.IMPORTED: imported}))


if __name__ == "__main__":
    unittest.main()
