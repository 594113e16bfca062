#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""Times the whole program against the same run written in C, and compares
their peak memory: the ratio of medians, from one run of each.

    whole_program.py PROGRAM BASELINE [RUNS]

Needs hyperfine (wall time) and GNU time (peak resident memory).
"""
import json
import statistics
import subprocess
import sys
import tempfile


def wall_medians(programs, runs, rounds=20):
    """Median wall time of each program, over rounds that take turns and
    swap which goes first, so that a change in the machine's load falls on
    both alike."""
    times = {program: [] for program in programs}
    for round_number in range(rounds):
        order = programs if round_number % 2 == 0 else programs[::-1]
        with tempfile.NamedTemporaryFile(suffix=".json") as report:
            # Both programs end with status 1 by design; hyperfine warns of it.
            done = subprocess.run(
                ["hyperfine", "--shell=none", "--ignore-failure", "--style=none",
                 "--warmup=5", f"--runs={max(runs // rounds, 2)}",
                 f"--export-json={report.name}", *order],
                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            if done.returncode != 0:
                sys.exit(done.stderr)
            for program, result in zip(order, json.load(open(report.name))["results"]):
                times[program].extend(result["times"])
    return [statistics.median(times[program]) for program in programs]


def peak_kib(program, runs):
    peaks = []
    for _ in range(runs):
        # GNU time's own line is the last one on its standard error.
        done = subprocess.run(["/usr/bin/time", "-f", "%M", program],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        peaks.append(int(done.stderr.strip().splitlines()[-1]))
    return statistics.median(peaks)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    program, baseline = sys.argv[1:3]
    runs = int(sys.argv[3]) if len(sys.argv) == 4 else 2000
    program_wall, baseline_wall = wall_medians([program, baseline], runs)
    program_peak = peak_kib(program, min(runs, 50))
    baseline_peak = peak_kib(baseline, min(runs, 50))
    print(f"{'whole program':30} {'C':>10} {'C++':>10} {'ratio':>6} {'goal':>7}")
    wall = program_wall / baseline_wall
    print(f"{'wall time, median':30} {baseline_wall * 1e3:8.3f}ms {program_wall * 1e3:8.3f}ms "
          f"{wall:6.3f} {'<= 1.10':>7}{'' if wall <= 1.10 else '  missed'}")
    print(f"{'peak memory, median':30} {baseline_peak:7.0f}KiB {program_peak:7.0f}KiB "
          f"{program_peak / baseline_peak:6.3f}")


if __name__ == "__main__":
    main()
