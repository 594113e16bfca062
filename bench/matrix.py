#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""Builds the benchmark for each compiler and optimisation level, each with
its code in several places, runs every build once and prints, for each row of
the checked vector against its baseline, the median of the per-build ratios
with their spread. Where a loop sits in the code can by itself double its
time on these machines, so a ratio from one build decides nothing.

    matrix.py [--smoke] [--build-dir DIR]

--smoke builds each configuration at two placements and runs each build
briefly: it shows that everything builds and runs, and its figures mean
nothing. The i386 build is skipped where Debian's
libbenchmark-dev:i386 is missing, and Clang 22's where clang++-22 is.
"""
import argparse
import pathlib
import shutil
import statistics
import subprocess
import sys

from ratios import medians

SOURCE = pathlib.Path(__file__).resolve().parent.parent
# Each function starts on a 64-byte boundary and then this many bytes of
# no-ops in, so that every loop meets each place in the processor's 64-byte
# fetch windows that its alignment allows; a loop that straddles two windows
# can take twice as long. Steps of 8 also change how far apart two functions'
# loops fall, as each is padded to its own alignment.
SHIFTS = list(range(0, 64, 8))
CONFIGURATIONS = [
    # (name, compiler, optimisation, toolchain file)
    ("GCC -O2", "g++", "-O2", None),
    ("GCC -O3", "g++", "-O3", None),
    ("Clang -O2", "clang++", "-O2", None),
    ("Clang -O3", "clang++", "-O3", None),
    ("Clang 22 -O2", "clang++-22", "-O2", None),
    ("Clang 22 -O3", "clang++-22", "-O3", None),
    ("GCC -O2 i386", "g++", "-O2", "cmake/toolchains/linux-i686.cmake"),
]

# (row, baseline, target or None): against raw indexing there is no target
# where raw is vectorised and a loop that may throw can't be; a range-for
# needs no index, and there std::vector's own loop is the peer.
COMPARISONS = []
for row in ["WriteInOrder<{}>/15", "WriteInOrder<{}>/4096", "WriteInOrderThroughPointer<{}>/15",
            "WriteInOrderThroughPointer<{}>/4096", "ReadAtRandom<{}>/4096"]:
    COMPARISONS.append((row.format("Checked"), row.format("Hardened"), 1.05))
    COMPARISONS.append((row.format("Checked"), row.format("At"), 1.05))
    COMPARISONS.append((row.format("Checked"), row.format("Raw"), None))
for row in ["RangeForWrite<{}>/15", "RangeForWrite<{}>/4096", "RangeForSum<{}>/4096",
            "ReverseRangeForWrite<{}>/15", "ReverseRangeForWrite<{}>/4096",
            "BulkCopy<{}>/15", "BulkCopy<{}>/4096", "FillMember<{}>/4096", "Equals<{}>/4096"]:
    COMPARISONS.append((row.format("Checked"), row.format("Raw"), 1.05))
# The standard algorithms with checked iterators: a check per element may be
# the promise's price, so these are reported, with no target.
for row in ["CopyAlgorithm<{}>/15", "CopyAlgorithm<{}>/4096", "RangesCopy<{}>/15",
            "RangesCopy<{}>/4096", "FillAlgorithm<{}>/15", "FillAlgorithm<{}>/4096",
            "EqualAlgorithm<{}>/15", "EqualAlgorithm<{}>/4096"]:
    COMPARISONS.append((row.format("Checked"), row.format("Raw"), None))
COMPARISONS += [
    ("RejectAndCatch<Checked>", "RejectAndCatch<At>", 0.70),
    ("Make<Checked>/15", "Make<NewArray>/15", 1.03),
    ("Make<Checked>/15", "Make<Raw>/15", None),
    ("Make<Checked>/1048576", "Make<NewArray>/1048576", 1.03),
    ("Make<Checked>/1048576", "Make<Raw>/1048576", None),
]


def build(name, compiler, optimisation, toolchain, shift, build_root):
    folder = build_root / f"{'-'.join(name.replace('-', '').split())}-s{shift}"
    flags = f"{optimisation} -DNDEBUG -falign-functions=64 -fpatchable-function-entry={shift}"
    configure = ["cmake", "-S", str(SOURCE), "-B", str(folder), "-G", "Ninja",
                 "-DCMAKE_BUILD_TYPE=Release", f"-DCMAKE_CXX_COMPILER={compiler}",
                 f"-DCMAKE_CXX_FLAGS_RELEASE={flags}", f"-DCMAKE_C_FLAGS_RELEASE={flags}",
                 "-DBUILD_TESTING=OFF", "-DBUILD_BENCHMARKS=ON"]
    if toolchain:
        configure.append(f"-DCMAKE_TOOLCHAIN_FILE={SOURCE / toolchain}")
    subprocess.run(configure, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(folder), "--target", "suVector_benchmark"],
                   check=True, stdout=subprocess.DEVNULL)
    return folder / "bench" / "suVector_benchmark"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--smoke", action="store_true")
    parser.add_argument("--build-dir", default=str(SOURCE / "build" / "bench-matrix"))
    args = parser.parse_args()
    run_options = (["--benchmark_min_time=0.01", "--benchmark_repetitions=2"] if args.smoke
                   else ["--benchmark_min_time=0.05", "--benchmark_repetitions=15"])
    build_root = pathlib.Path(args.build_dir)

    configurations = list(CONFIGURATIONS)
    if not pathlib.Path("/usr/lib/i386-linux-gnu/libbenchmark.so").exists():
        print("skipped GCC -O2 i386: libbenchmark-dev:i386 is not installed", file=sys.stderr)
        configurations = [c for c in configurations if c[3] is None]
    if not shutil.which("clang++-22"):
        print("skipped Clang 22: clang++-22 is not installed", file=sys.stderr)
        configurations = [c for c in configurations if c[1] != "clang++-22"]

    shifts = SHIFTS[::4] if args.smoke else SHIFTS
    ratios = {}  # (configuration, row, baseline) -> ratio in each build
    for name, compiler, optimisation, toolchain in configurations:
        for shift in shifts:
            program = build(name, compiler, optimisation, toolchain, shift, build_root)
            times = medians(str(program), run_options)
            for row, baseline, _ in COMPARISONS:
                ratios.setdefault((name, row, baseline), []).append(times[row] / times[baseline])

    names = [c[0] for c in configurations]
    print(f"median of {len(shifts)} builds (code shifted by {shifts} bytes), [lowest-highest];"
          " * marks a missed target")
    print(f"{'checked vector':40} {'against':36} {'target':>7}  " +
          "  ".join(f"{n:>19}" for n in names))
    for row, baseline, target in COMPARISONS:
        cells = []
        for name in names:
            values = ratios[(name, row, baseline)]
            middle = statistics.median(values)
            missed = "*" if target is not None and middle > target else " "
            cells.append(f"{middle:.2f}{missed}[{min(values):.2f}-{max(values):.2f}]".rjust(19))
        goal = f"<= {target:.2f}" if target is not None else ""
        print(f"{row:40} {baseline:36} {goal:>7}  " + "  ".join(cells))


if __name__ == "__main__":
    main()
