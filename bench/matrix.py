#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""Builds the benchmark for each compiler and optimisation level, each with
its code in several places, runs every build once, and keeps every
repetition of every benchmark in the samples file beside the CSV, from which
it writes the results (both formats are in ratios.py) beside a record of
the machine, then prints the ratios. Where a loop sits in the code can by
itself double its time on these machines, so a ratio from one build decides
nothing.

    matrix.py --sweep [--rows REGEX] [--filter REGEX] [--smoke] [--side-by-side N] [...]
    matrix.py --check [--rows REGEX] [--filter REGEX] [--smoke] [--side-by-side N] [...]
    matrix.py --program BENCHMARK [--smoke] [--out CSV]
    matrix.py --describe RECORD_JSON

Every build is made first, --jobs at a time; then the builds run,
--side-by-side at a time (default 1, or one a CPU for --smoke), each pinned
to a CPU of its own.

--sweep: every size from 1 to 2^24 elements, in powers of 4, and 15, at
eight placements per configuration, nine repetitions of at least 2 ms
each, each cell in a process of its own. --check: the cells of the sweep's
results that are undecided (see ratios.py), again at sixteen placements, as a
run of its own that joins the samples. --rows: only the rows whose names
match, for rows that are new or changed: their samples, of the
configurations run, are replaced as a whole. --filter: only the benchmarks
whose names match (Google Benchmark's --benchmark_filter), to measure
single cells again, joining the samples as a check does. The machine record
notes each such run. --placements N: N of the mode's placements, the first
and the last among them and the rest spread evenly between. --smoke: two
placements, four sizes and brief runs, into the build folder, to show that
everything builds and runs; its figures mean nothing. --program: one benchmark
already built, run once at the tables' sizes, into the build folder unless
--out says otherwise. --describe: the machine record as the README states
it. --configurations, --min-time and --repetitions narrow a run, or trade
its length for its precision.

Each run also counts what is left of the checks in every row's function, at
the first placement of each configuration (disassembly.py), into
disassembly.csv beside the CSV. The i386 build is skipped where Debian's
libbenchmark-dev:i386 is missing, and Clang 22's where clang++-22 is.
"""
import argparse
import concurrent.futures
import csv
import json
import os
import pathlib
import platform
import queue
import re
import shutil
import subprocess
import sys
import time

import disassembly
from ratios import (FIELDS, TABLE_SIZES, cells, read, read_samples, sample_lines, samples_path,
                    split, summarise, table, times_of, write_samples)

SOURCE = pathlib.Path(__file__).resolve().parent.parent
# Each function starts on a 64-byte boundary and then this many bytes of
# no-ops in, so that every loop meets each place in the processor's 64-byte
# fetch windows that its alignment allows; a loop that straddles two windows
# can take twice as long. Steps of 8 also change how far apart two functions'
# loops fall, as each is padded to its own alignment.
SWEEP_SHIFTS = list(range(0, 64, 8))
# The check adds the places between, for the cells the sweep left open.
CHECK_SHIFTS = list(range(0, 64, 4))


def spread(shifts, n):
    """n of the shifts, both ends among them and the rest evenly between, so
    that fewer placements still cover the whole cycle of code alignment."""
    if n >= len(shifts):
        return list(shifts)
    if n == 1:
        return list(shifts[:1])
    return [shifts[round(i * (len(shifts) - 1) / (n - 1))] for i in range(n)]


CONFIGURATIONS = [
    # (name, compiler, optimisation, toolchain file)
    ("GCC -O2", "g++", "-O2", None),
    ("GCC -O3", "g++", "-O3", None),
    ("Clang -O2", "clang++", "-O2", None),
    ("Clang -O3", "clang++", "-O3", None),
    ("Clang 22 -O2", "clang++-22", "-O2", None),
    ("Clang 22 -O3", "clang++-22", "-O3", None),
    ("GCC -O2 i386", "g++", "-O2", "cmake/toolchains/linux-i686.cmake"),
    # Built without exceptions, the vector traps where it would throw, as the
    # hardened [] does: what the checks cost then.
    ("GCC -O2 no exceptions", "g++", "-O2 -fno-exceptions", None),
    ("Clang 22 -O2 no exceptions", "clang++-22", "-O2 -fno-exceptions", None),
    # Debug builds, as games and anything stepped through in a debugger are
    # built every day: there the small inline functions stay calls unless
    # the header forces them inline. Clang reads -Og as -O1.
    ("GCC -O0", "g++", "-O0", None),
    ("GCC -Og", "g++", "-Og", None),
    ("Clang 22 -O0", "clang++-22", "-O0", None),
    ("Clang 22 -Og", "clang++-22", "-Og", None),
    # libstdc++'s own hardened mode: Raw is then std::vector's checked []. The
    # macro changes only inline code, not a type's layout or a symbol, so
    # Google Benchmark's library, built without it, links as it is.
    ("GCC -O2 libstdc++ assertions", "g++", "-O2 -D_GLIBCXX_ASSERTIONS", None),
    ("Clang 22 -O2 libstdc++ assertions", "clang++-22", "-O2 -D_GLIBCXX_ASSERTIONS", None),
]
# (minimum seconds, repetitions) of each benchmark in each mode.
TIMES = {"sweep": (0.002, 9), "check": (0.002, 9), "program": (0.002, 15), "smoke": (0.002, 2)}
# The tables' sizes, and the rows that have none, for a single build.
PROGRAM_FILTER = "/(15|4096)$|Make<.*>/1048576$|RejectAndCatch|ImagePipeline"
# A smoke sweep's sizes: one element, the program's 15, one inside the first
# cache and one past the second, enough for the plots' lines; every cell is
# a process, and a smoke run must stay brief.
SMOKE_FILTER = "/(1|15|4096|1048576)$|RejectAndCatch|ImagePipeline"


def folder_of(name, shift, build_root):
    return build_root / f"{'-'.join(name.replace('-', '').split())}-s{shift}"


def build(name, compiler, optimisation, toolchain, shift, build_root):
    folder = folder_of(name, shift, build_root)
    flags = f"{optimisation} -DNDEBUG -falign-functions=64 -fpatchable-function-entry={shift}"
    configure = ["cmake", "-S", str(SOURCE), "-B", str(folder), "-G", "Ninja",
                 "-DCMAKE_BUILD_TYPE=Release", f"-DCMAKE_CXX_COMPILER={compiler}",
                 f"-DCMAKE_CXX_FLAGS_RELEASE={flags}", f"-DCMAKE_C_FLAGS_RELEASE={flags}",
                 "-DBUILD_TESTING=OFF", "-DBUILD_BENCHMARKS=ON"]
    if toolchain:
        configure.append(f"-DCMAKE_TOOLCHAIN_FILE={SOURCE / toolchain}")
    if compiler == "g++" and shift:
        # GCC 12 may file the patch areas of all of a file's functions under
        # its first function's section (at -O0 and -Og, and in the image
        # pipeline's files, whose functions are their own), and the linker
        # then finds entries of inline functions whose copies it dropped.
        # Nothing reads that table at run time; the link goes on past it, and
        # a real link error still fails the build at shift 0.
        configure.append("-DCMAKE_EXE_LINKER_FLAGS=-Wl,--noinhibit-exec")
    subprocess.run(configure, check=True, stdout=subprocess.DEVNULL)
    # One compile at a time in each build: --jobs builds run side by side.
    subprocess.run(["cmake", "--build", str(folder), "--target", "suVector_benchmark",
                    "--parallel", "1"], check=True, stdout=subprocess.DEVNULL)
    return folder / "bench" / "suVector_benchmark"


def build_all(configurations, shifts, build_root, jobs):
    """Every (configuration, shift) built, `jobs` at a time: their programs,
    in the order given."""
    plan = [(c, s) for c in configurations for s in shifts]
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(build, *c, s, build_root) for c, s in plan]
        return [(c, s, f.result()) for (c, s), f in zip(plan, futures)]


def first_line(command):
    try:
        done = subprocess.run(command, capture_output=True, text=True, check=False)
        return done.stdout.splitlines()[0] if done.stdout else ""
    except OSError:
        return ""


def caches():
    """The first CPU's caches as sysfs lists them: level, type, size in
    bytes, and the CPUs that share each (a list such as "0-14")."""
    found = []
    for index in sorted(pathlib.Path("/sys/devices/system/cpu/cpu0/cache").glob("index*")):
        size = (index / "size").read_text().strip()
        units = {"K": 1 << 10, "M": 1 << 20, "G": 1 << 30}
        number = int(size.rstrip("KMG")) * units.get(size[-1], 1)
        found.append({"level": int((index / "level").read_text()),
                      "type": (index / "type").read_text().strip(), "bytes": number,
                      "shared_cpu_list": (index / "shared_cpu_list").read_text().strip()})
    return found


def machine(configurations, seconds, mode, options):
    model = ""
    cpuinfo = pathlib.Path("/proc/cpuinfo")
    if cpuinfo.exists():
        model = next((line.split(":", 1)[1].strip() for line in cpuinfo.read_text().splitlines()
                      if line.startswith("model name")), "")
    siblings = pathlib.Path("/sys/devices/system/cpu/cpu0/topology/thread_siblings_list")
    compilers = sorted({c[1] for c in configurations})
    return {
        "mode": mode,
        "cpu": model or platform.processor(),
        "cores": len([d for d in pathlib.Path("/sys/devices/system/cpu").glob("cpu[0-9]*")]),
        "core_cpu_list": siblings.read_text().strip() if siblings.exists() else "0",
        "caches": caches(),
        "compilers": {c: first_line([c, "--version"]) for c in compilers},
        "benchmark_options": options,
        "seconds": round(seconds),
        "date": time.strftime("%Y-%m-%d"),
    }


def size_text(number):
    for unit, scale in (("MiB", 1 << 20), ("KiB", 1 << 10)):
        if number >= scale and number % scale == 0:
            return f"{number // scale} {unit}"
    return f"{number} bytes"


def side_by_side(record):
    runs = record.get("side_by_side", 1)
    return f", {runs} builds run at once, each on a CPU of its own" if runs > 1 else ""


def describe(record):
    """The machine record in words, as the README states it."""
    parts = []
    for cache in record["caches"]:
        kind = {"Data": " data", "Instruction": " instruction"}.get(cache["type"], "")
        sharing = cache.get("shared_cpu_list")
        if sharing is None:
            whose = "(sharing not recorded)"
        elif sharing == record.get("core_cpu_list", "0"):
            whose = "per core"
        else:
            whose = f"shared by CPUs {sharing}"
        parts.append(f"{size_text(cache['bytes'])} L{cache['level']}{kind} {whose}")
    compilers = ", ".join(record["compilers"][c] for c in sorted(record["compilers"]))
    text = (f"{record['cpu']}, {record['cores']} CPUs seen; caches as sysfs gives them: "
            f"{', '.join(parts)}. Compilers: {compilers}. {record['placements']} placements "
            f"per configuration, {record['seconds'] / 60:.0f} minutes ({record['seconds']:,} s), "
            f"{record['date']}{side_by_side(record)}.")
    for rerun in record.get("reruns", []):
        text += (f" Measured again: {rerun['what']}, {rerun['placements']} placements, "
                 f"{rerun['seconds']:,} s{side_by_side(rerun)}, {rerun['date']}.")
    return text


def merge(kept, measured, replaced=(), again=False):
    """The samples file's lines after a run: with `again` (a check or a
    filter) the run's lines join the kept ones as a run of their own;
    otherwise they replace the kept lines of the (configuration, row) pairs
    in `replaced`, or, with none named, all of them."""
    if again:
        run = 1 + max((int(line["run"]) for line in kept), default=-1)
        return kept + [{**line, "run": run} for line in measured]
    if not replaced:
        return list(measured)
    return [line for line in kept
            if (line["configuration"], line["row"]) not in replaced] + list(measured)


def write_csv(out, lines):
    """The results' lines into `out`, sorted by configuration as
    CONFIGURATIONS lists them and then by row, peer, size and measure."""
    order = {c[0]: i for i, c in enumerate(CONFIGURATIONS)}
    lines = sorted(lines, key=lambda l: (order.get(l["configuration"], len(order)),
                                         l["configuration"], l["row"], l["peer"],
                                         int(l["size"]), l["measure"]))
    out.parent.mkdir(parents=True, exist_ok=True)
    with open(out, "w", newline="") as f:
        writer = csv.DictWriter(f, fieldnames=FIELDS)
        writer.writeheader()
        writer.writerows(lines)


def cell_filters(names):
    """A filter for each row at each size among the benchmarks' `names`:
    the vector and its peers, to be run together."""
    groups = {}
    for name in names:
        row, _, size = split(name)
        groups.setdefault((row, size), []).append(name)
    # The names hold no character that a regular expression reads.
    return ["^(" + "|".join(group) + ")$" for group in groups.values()]


def run_all(programs, filters, options, side_by_side):
    """Every program run with its configuration's filter, `side_by_side`
    at a time, each pinned to a CPU of its own: the samples file's lines.
    This host's processors now and then run a loop at half speed, for a
    fraction of a millisecond to many milliseconds, whatever this machine
    is doing; so each cell is a short process of its own, its vector's and
    peers' repetitions interleaved, and a slow spell mostly falls on both
    sides of a ratio."""
    cpus = sorted(os.sched_getaffinity(0))[-side_by_side:]
    free = queue.Queue()
    for cpu in cpus:
        free.put(cpu)

    def one(name, shift, program):
        cpu = free.get()
        try:
            pinned = ["taskset", "-c", str(cpu)] if side_by_side > 1 else []
            command = pinned + [str(program)]
            times = {}
            names = subprocess.run([*command, f"--benchmark_filter={filters[name]}",
                                    "--benchmark_list_tests"],
                                   check=True, capture_output=True, text=True).stdout.split()
            for cell in cell_filters(names):
                times.update(times_of(command, [*options, f"--benchmark_filter={cell}"]))
        finally:
            free.put(cpu)
        return list(sample_lines(name, shift or 0, 0, times))

    with concurrent.futures.ThreadPoolExecutor(max_workers=side_by_side) as pool:
        futures = [pool.submit(one, name, shift, program)
                   for (name, *_), shift, program in programs]
        return [line for future in futures for line in future.result()]


def undecided_filters(results_path, configurations, only=None, rows=None):
    """Configuration -> a benchmark filter for the cells of `results_path`
    that their builds can't decide (and whose peer's name matches `only`,
    and whose row's name matches `rows`): the vector and the peer, at that
    size."""
    results, names = read(results_path)
    wanted = {}
    for configuration, row, peer, size, _, judged in cells(results, names):
        name = f"{row.name}<{peer}>" + (f"/{size}" if size else "")
        if (judged == "undecided" and (only is None or re.search(only, name))
                and (rows is None or re.fullmatch(rows, row.name))):
            wanted.setdefault(configuration, set()).add(
                f"{row.name}<(Checked|{peer})>" + (f"/{size}" if size else ""))
    return {c: "^(" + "|".join(sorted(wanted[c])) + ")$" for c in configurations if c in wanted}


def available(configurations):
    found = list(configurations)
    if not pathlib.Path("/usr/lib/i386-linux-gnu/libbenchmark.so").exists():
        print("skipped GCC -O2 i386: libbenchmark-dev:i386 is not installed", file=sys.stderr)
        found = [c for c in found if c[3] is None]
    if not shutil.which("clang++-22"):
        print("skipped Clang 22: clang++-22 is not installed", file=sys.stderr)
        found = [c for c in found if c[1] != "clang++-22"]
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    mode_group = parser.add_mutually_exclusive_group()
    mode_group.add_argument("--sweep", action="store_true")
    mode_group.add_argument("--check", action="store_true")
    mode_group.add_argument("--program", help="a benchmark already built, run as it is")
    mode_group.add_argument("--describe", metavar="RECORD_JSON")
    parser.add_argument("--smoke", action="store_true")
    parser.add_argument("--filter", help="only the benchmarks whose names match")
    parser.add_argument("--rows", help="only these rows (a regular expression of their names), "
                        "replacing their lines in the CSV")
    parser.add_argument("--placements", type=int,
                        help="fewer placements than the mode's, spread evenly over them")
    parser.add_argument("--shifts", help="these placements alone, in bytes, by commas")
    parser.add_argument("--configurations", help="these alone, by name, separated by commas")
    parser.add_argument("--min-time", type=float, help="seconds per repetition, for the mode's")
    parser.add_argument("--repetitions", type=int, help="repetitions, for the mode's")
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1),
                        help="builds made side by side (default: 6, or fewer CPUs)")
    parser.add_argument("--side-by-side", type=int, metavar="N",
                        help="builds run at once, each on a CPU of its own (default: 1; "
                        "with --smoke, whose figures mean nothing, one a CPU)")
    parser.add_argument("--build-dir", default=str(SOURCE / "build" / "bench-matrix"))
    parser.add_argument("--out", help="the CSV; its machine record goes beside it")
    args = parser.parse_args()
    if args.describe:
        print(describe(json.loads(pathlib.Path(args.describe).read_text())))
        return
    mode = "check" if args.check else "program" if args.program else "sweep"
    if not (args.sweep or args.check or args.program):
        parser.error("choose --sweep, --check or --program")
    build_root = pathlib.Path(args.build_dir)
    # Only a full sweep or check writes the committed results by default.
    default_out = (build_root / "program.csv" if args.program
                   else build_root / "sweep-smoke.csv" if args.smoke
                   else SOURCE / "bench" / "results" / "sweep.csv")
    out = pathlib.Path(args.out) if args.out else default_out

    if args.side_by_side is None:
        args.side_by_side = len(os.sched_getaffinity(0)) if args.smoke else 1
    min_time, repetitions = TIMES["smoke" if args.smoke else mode]
    min_time = args.min_time or min_time
    repetitions = args.repetitions or repetitions
    run_options = [f"--benchmark_min_time={min_time}", f"--benchmark_repetitions={repetitions}"]

    if args.program:
        configurations, shifts = [("this build", None, None, None)], [None]
        programs = [(configurations[0], None, pathlib.Path(args.program))]
        filters = {"this build": args.filter or PROGRAM_FILTER}
    else:
        configurations = available(CONFIGURATIONS)
        if args.configurations:
            chosen = args.configurations.split(",")
            configurations = [c for c in configurations if c[0] in chosen]
        shifts = CHECK_SHIFTS if args.check else SWEEP_SHIFTS
        if args.smoke:
            # Two, so that a smoke sweep has spreads and the check cells
            # to measure again; the check's are the sweep's, built already.
            shifts = SWEEP_SHIFTS[::4]
        elif args.placements:
            shifts = spread(shifts, args.placements)
        if args.shifts:
            shifts = [int(shift) for shift in args.shifts.split(",")]
        if args.check:
            filters = undecided_filters(out, [c[0] for c in configurations],
                                        args.filter, args.rows)
            configurations = [c for c in configurations if c[0] in filters]
            if not configurations:
                print(f"{out}: no undecided cells")
                return
        else:
            wanted = args.filter or (f"^({args.rows})<" if args.rows
                                     else SMOKE_FILTER if args.smoke else ".")
            filters = {c[0]: wanted for c in configurations}
        started = time.monotonic()
        programs = build_all(configurations, shifts, build_root, args.jobs)
        print(f"{len(programs)} builds in {time.monotonic() - started:.0f} s", file=sys.stderr)

    started = time.monotonic()
    first_builds = {}
    for (name, *_), _, program in programs:
        first_builds.setdefault(name, program.parent.parent)
    measured = run_all(programs, filters, run_options, args.side_by_side)
    seconds = time.monotonic() - started

    merged = args.check or args.filter is not None
    kept = read_samples(samples_path(out)) if merged or args.rows else []
    # New or changed rows: none of their old lines may stay beside the new.
    replaced = ({(line["configuration"], line["row"]) for line in measured}
                if args.rows and not merged else set())
    lines = merge(kept, measured, replaced, again=merged)
    write_samples(samples_path(out), lines)
    write_csv(out, summarise(lines))
    rerun = merged or args.rows is not None
    record_path = out.with_suffix(".json")
    options = {"min_time": min_time, "repetitions": repetitions}
    if rerun and record_path.exists():
        record = json.loads(record_path.read_text())
        what = "; ".join(part for part, chosen in (
            ("the undecided cells", args.check), (f"the rows matching {args.rows}", args.rows),
            (f"the benchmarks matching {args.filter}", args.filter)) if chosen)
        record.setdefault("reruns", []).append(
            {"what": what, "placements": len(shifts), "benchmark_options": options,
             "side_by_side": args.side_by_side, "seconds": round(seconds),
             "date": time.strftime("%Y-%m-%d")})
    else:
        record = machine([c for c in configurations if c[1]], seconds, mode, options)
        record["placements"] = len(shifts)
        record["side_by_side"] = args.side_by_side
    record_path.write_text(json.dumps(record, indent=2) + "\n")

    # What is left of the checks, from each configuration's first placement.
    counted = []
    for name, folder in first_builds.items():
        if disassembly.objects_of(folder):
            counted += disassembly.measure(folder, name)
    if counted:
        disassembly.write(out.parent / "disassembly.csv", counted, keep_others=rerun)

    results, names = read(out)
    print(f"{mode}: {len(shifts)} builds per configuration, {seconds:.0f} s of runs; "
          f"results in {out}")
    print(table(results, names, TABLE_SIZES, markdown=False))


if __name__ == "__main__":
    main()
