#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""Builds the benchmark for each compiler and optimisation level, each with
its code in several places, runs every build once, and writes the results as
CSV (the format is in ratios.py) beside a record of the machine, then prints
the ratios. Where a loop sits in the code can by itself double its time on
these machines, so a ratio from one build decides nothing.

    matrix.py [--sweep] [--smoke] [--program BENCHMARK] [--out CSV]

The check (the default): eight placements per configuration, fifteen
repetitions each, at the sizes of the tables (15 and 4096 elements, and
1,048,576 for making). --sweep: every size from 1 to 2^24 elements, in powers
of 4, and 15, at the same eight placements, with three shorter repetitions
each (about 65 minutes). --smoke: two placements (one for the sweep) and
brief runs, to show that everything builds and runs; its figures mean
nothing. --program: one benchmark already built, as a single configuration,
run once. --rows REGEX: only the rows whose names match, at the mode's sizes,
merged into the CSV in place of those rows' earlier lines, and noted in the
machine record; for rows that are new or changed. --placements N: N of the
placements, spread evenly. The i386 build is skipped where Debian's libbenchmark-dev:i386 is
missing, and Clang 22's where clang++-22 is.
"""
import argparse
import csv
import json
import pathlib
import platform
import shutil
import statistics
import subprocess
import sys
import time

from ratios import LIMITS, TABLE_SIZES, medians, per_element, ratios_of, read, table

SOURCE = pathlib.Path(__file__).resolve().parent.parent
# Each function starts on a 64-byte boundary and then this many bytes of
# no-ops in, so that every loop meets each place in the processor's 64-byte
# fetch windows that its alignment allows; a loop that straddles two windows
# can take twice as long. Steps of 8 also change how far apart two functions'
# loops fall, as each is padded to its own alignment.
SHIFTS = list(range(0, 64, 8))
SWEEP_SHIFTS = SHIFTS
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
# The check's sizes, and the rows that have none.
CHECK_FILTER = "/(15|4096)$|Make<.*>/1048576$|RejectAndCatch"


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


def first_line(command):
    try:
        done = subprocess.run(command, capture_output=True, text=True, check=False)
        return done.stdout.splitlines()[0] if done.stdout else ""
    except OSError:
        return ""


def caches():
    """The first CPU's caches as sysfs lists them: level, type and size in
    bytes."""
    found = []
    for index in sorted(pathlib.Path("/sys/devices/system/cpu/cpu0/cache").glob("index*")):
        size = (index / "size").read_text().strip()
        units = {"K": 1 << 10, "M": 1 << 20, "G": 1 << 30}
        number = int(size.rstrip("KMG")) * units.get(size[-1], 1)
        found.append({"level": int((index / "level").read_text()),
                      "type": (index / "type").read_text().strip(), "bytes": number})
    return found


def machine(configurations, seconds, mode):
    model = ""
    cpuinfo = pathlib.Path("/proc/cpuinfo")
    if cpuinfo.exists():
        model = next((line.split(":", 1)[1].strip() for line in cpuinfo.read_text().splitlines()
                      if line.startswith("model name")), "")
    compilers = sorted({c[1] for c in configurations})
    return {
        "mode": mode,
        "cpu": model or platform.processor(),
        "cores": len([d for d in pathlib.Path("/sys/devices/system/cpu").glob("cpu[0-9]*")]),
        "caches": caches(),
        "compilers": {c: first_line([c, "--version"]) for c in compilers},
        "seconds": round(seconds),
        "date": time.strftime("%Y-%m-%d"),
    }


def summarise(samples):
    """The CSV's lines from (configuration, row, peer, size, measure) -> a
    value from each build."""
    for (configuration, row, peer, size, measure), values in samples.items():
        yield {"configuration": configuration, "row": row, "peer": peer, "size": size,
               "measure": measure, "median": f"{statistics.median(values):.6g}",
               "lowest": f"{min(values):.6g}", "highest": f"{max(values):.6g}",
               "builds": len(values)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--sweep", action="store_true")
    parser.add_argument("--smoke", action="store_true")
    parser.add_argument("--program", help="a benchmark already built, run as it is")
    parser.add_argument("--build-dir", default=str(SOURCE / "build" / "bench-matrix"))
    parser.add_argument("--out", help="the CSV; its machine record goes beside it")
    parser.add_argument("--placements", type=int,
                        help="fewer placements than the mode's, spread evenly over them")
    parser.add_argument("--rows", help="only these rows (a regular expression of their names), "
                        "merged into the CSV")
    args = parser.parse_args()
    mode = "sweep" if args.sweep else "check"
    out = pathlib.Path(args.out or (SOURCE / "bench" / "results" / f"{mode}.csv"))
    if args.smoke and not args.out:
        out = pathlib.Path(args.build_dir) / f"{mode}-smoke.csv"

    if args.smoke:
        run_options = ["--benchmark_min_time=0.002", "--benchmark_repetitions=2"]
    elif args.sweep:
        run_options = ["--benchmark_min_time=0.02", "--benchmark_repetitions=3"]
    else:
        run_options = ["--benchmark_min_time=0.05", "--benchmark_repetitions=15"]
    if args.rows:
        sizes = "" if args.sweep else f"({CHECK_FILTER})"
        run_options.append(f"--benchmark_filter=^({args.rows})<.*{sizes}")
    elif not args.sweep:
        run_options.append(f"--benchmark_filter={CHECK_FILTER}")

    if args.program:
        configurations = [("this build", None, None, None)]
        shifts = [None]
    else:
        configurations = list(CONFIGURATIONS)
        if not pathlib.Path("/usr/lib/i386-linux-gnu/libbenchmark.so").exists():
            print("skipped GCC -O2 i386: libbenchmark-dev:i386 is not installed", file=sys.stderr)
            configurations = [c for c in configurations if c[3] is None]
        if not shutil.which("clang++-22"):
            print("skipped Clang 22: clang++-22 is not installed", file=sys.stderr)
            configurations = [c for c in configurations if c[1] != "clang++-22"]
        shifts = SWEEP_SHIFTS if args.sweep else SHIFTS
        if args.smoke:
            shifts = shifts[::4] if not args.sweep else shifts[:1]
        elif args.placements:
            shifts = shifts[::max(1, len(shifts) // args.placements)][:args.placements]

    started = time.monotonic()
    samples = {}
    for name, compiler, optimisation, toolchain in configurations:
        for shift in shifts:
            program = args.program or build(name, compiler, optimisation, toolchain, shift,
                                            pathlib.Path(args.build_dir))
            times = medians(str(program), run_options)
            ratios = ratios_of(times)
            for (row, peer, size), ratio in ratios.items():
                samples.setdefault((name, row, peer, size, "ratio"), []).append(ratio)
            for (row, peer, size), ns in per_element(times).items():
                if peer == "Checked" or row in LIMITS or (row, peer, size) in ratios:
                    samples.setdefault((name, row, peer, size, "ns_per_element"), []).append(ns)

    out.parent.mkdir(parents=True, exist_ok=True)
    lines = list(summarise(samples))
    measured = {line["row"] for line in lines}
    kept = []
    if args.rows and out.exists():
        with open(out, newline="") as f:
            kept = [line for line in csv.DictReader(f) if line["row"] not in measured]
    with open(out, "w", newline="") as f:
        writer = csv.DictWriter(f, fieldnames=["configuration", "row", "peer", "size", "measure",
                                               "median", "lowest", "highest", "builds"])
        writer.writeheader()
        writer.writerows(kept + lines)
    record = machine([c for c in configurations if c[1]], time.monotonic() - started, mode)
    record["placements"] = len(shifts)
    record_file = out.with_suffix(".json")
    if args.rows and record_file.exists():
        # The whole run's record stays; each partial run is added to it.
        whole = json.loads(record_file.read_text())
        whole.setdefault("rows_measured_again", []).append(
            {"rows": sorted(measured), **{k: record[k] for k in ("date", "seconds",
                                                               "placements", "compilers")}})
        record = whole
    record_file.write_text(json.dumps(record, indent=2) + "\n")

    results, names = read(out)
    print(f"{mode}: {len(shifts)} builds per configuration, "
          f"{round(time.monotonic() - started)} s; "
          f"results in {out}")
    print(table(results, names, TABLE_SIZES, markdown=False))


if __name__ == "__main__":
    main()
