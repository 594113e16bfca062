#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""Runs the benchmark once, with interleaved repetitions, and prints the ratio
of each row's median to its baseline's median from that same run. A missed
goal is marked, not failed: timings on a shared machine are no test.

    ratios.py BENCHMARK_PROGRAM [--benchmark_... options]
"""
import json
import subprocess
import sys

# (row, baseline, target): the checked vector's rows against the rows they
# must keep up with; the target is the largest ratio that meets the goal.
COMPARISONS = [
    ("WriteInOrder<Checked>/15", "WriteInOrder<Raw>/15", 1.02),
    ("WriteInOrder<Checked>/4096", "WriteInOrder<Raw>/4096", 1.02),
    ("ReadAtRandom<Checked>/4096", "ReadAtRandom<Raw>/4096", 1.05),
    # "No slower": the two loops are the same instructions, and 1% is the
    # spread between runs of identical code here.
    ("ReadAtRandom<Checked>/4096", "ReadAtRandom<At>/4096", 1.01),
    ("RejectAndCatch<Checked>", "RejectAndCatch<At>", 0.70),
    ("Make<Checked>/15", "Make<Raw>/15", 1.03),
    ("Make<Checked>/1048576", "Make<Raw>/1048576", 1.03),
]


def medians(program, options):
    """Each row's median time from one run of `program`, with interleaved
    repetitions; later options override earlier ones."""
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


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    medians_of = medians(sys.argv[1], sys.argv[2:])
    print(f"{'checked vector':30} {'against':26} {'ratio':>6} {'goal':>7}")
    for row, baseline, target in COMPARISONS:
        ratio = medians_of[row] / medians_of[baseline]
        print(f"{row:30} {baseline:26} {ratio:6.3f} {'<= ' + format(target, '.2f'):>7}"
              f"{'' if ratio <= target else '  missed'}")


if __name__ == "__main__":
    main()
