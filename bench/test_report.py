#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""The verdicts the tables print, and the README's generated parts: what
decides a cell, and that a part is made again from its command alone."""
import collections
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import ratios  # noqa: E402
import report  # noqa: E402

Case = collections.namedtuple("Case", "median lowest highest expected why")


class Verdict(unittest.TestCase):
    CASES = [
        # Decided by every build.
        Case(1.00, 0.95, 1.04, "met", "every build meets"),
        Case(1.10, 1.06, 1.20, "missed", "every build misses"),
        # As shown: 1.054 reads 1.05, which meets; 1.056 reads 1.06.
        Case(1.054, 1.054, 1.054, "met", "the median as shown meets"),
        Case(1.056, 1.056, 1.056, "missed", "the median as shown misses"),
        # Straddling within the noise: the median decides.
        Case(1.04, 0.90, 1.15, "met", "spread 1.28, under the noise"),
        Case(1.07, 0.95, 1.20, "missed", "spread 1.26, under the noise"),
        # Straddling by more than the noise: no median of these builds decides.
        Case(1.00, 0.50, 2.00, "undecided", "spread 4"),
        Case(1.20, 0.90, 1.30, "undecided", "spread 1.44, median above"),
        Case(1.05, 1.05, 1.40, "undecided", "the lowest as shown meets"),
        # Wide, but on one side of the goal.
        Case(0.70, 0.50, 1.05, "met", "the highest as shown meets"),
        Case(2.00, 1.06, 4.00, "missed", "the lowest misses"),
    ]

    def test_cases(self):
        for case in self.CASES:
            with self.subTest(case.why):
                self.assertEqual(case.expected,
                                 ratios.verdict(1.05, case.median, case.lowest, case.highest))

    def test_no_goal_no_verdict(self):
        self.assertIsNone(ratios.verdict(None, 9.0, 1.0, 20.0))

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


if __name__ == "__main__":
    unittest.main()
