#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""Times the whole program against the same run written in C, and compares
their peak memory and file size: the ratio of medians, from one run of each.

    whole_program.py PROGRAM BASELINE [RUNS] [--shared-runtime PROGRAM] [--out CSV]
    whole_program.py --from CSV

--shared-runtime times a build of the program with the C++ runtime as a
shared library (STATIC_CXX_RUNTIME=OFF) beside the others. --out keeps the
figures as CSV, a line per program; --from prints them from such a file:

    program,wall_ms,peak_kib,file_bytes,runs

Needs hyperfine (wall time) and GNU time (peak resident memory).
"""
import argparse
import csv
import json
import os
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


# What each program is, in the table, and the one the others are against.
BASELINE = "the same run in C"


def table(lines):
    """The figures, each against the C program's."""
    base = next(line for line in lines if line["program"] == BASELINE)
    out = ["| program | wall time, median (ms) | against C | peak memory, median (KiB) "
           "| against C | file (KB) |", "|---|---|---|---|---|---|"]
    for line in lines:
        wall, peak = float(line["wall_ms"]), float(line["peak_kib"])
        out.append(f"| {line['program']} | {wall:.3f} | {wall / float(base['wall_ms']):.2f} | "
                   f"{peak:.0f} | {peak / float(base['peak_kib']):.2f} | "
                   f"{int(line['file_bytes']) / 1000:.0f} |")
    out.append(f"median of {lines[0]['runs']} runs each; goal: the program's wall time at "
               "most 1.10 against C's")
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program", nargs="?")
    parser.add_argument("baseline", nargs="?")
    parser.add_argument("runs", nargs="?", type=int, default=2000)
    parser.add_argument("--shared-runtime", metavar="PROGRAM")
    parser.add_argument("--out", help="keep the figures in this CSV")
    parser.add_argument("--from", dest="source", metavar="CSV")
    args = parser.parse_args()
    if args.source:
        with open(args.source, newline="") as f:
            print(table(list(csv.DictReader(f))))
        return
    if not (args.program and args.baseline):
        parser.error("PROGRAM and BASELINE, or --from")
    programs = {BASELINE: args.baseline, "the program, C++ runtime linked in": args.program}
    if args.shared_runtime:
        programs["the program, C++ runtime shared"] = args.shared_runtime
    walls = wall_medians(list(programs.values()), args.runs)
    lines = [{"program": label, "wall_ms": f"{wall * 1e3:.4f}",
              "peak_kib": f"{peak_kib(path, min(args.runs, 50)):.0f}",
              "file_bytes": os.path.getsize(path), "runs": args.runs}
             for (label, path), wall in zip(programs.items(), walls)]
    if args.out:
        with open(args.out, "w", newline="") as f:
            writer = csv.DictWriter(f, fieldnames=list(lines[0]))
            writer.writeheader()
            writer.writerows(lines)
    print(table(lines))


if __name__ == "__main__":
    main()
