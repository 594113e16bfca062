#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""Builds the benchmark for each configuration with its code at several
placements (where a loop sits can by itself double its time here, so one
build decides nothing), runs every build, keeps every repetition in the
samples file beside the CSV and writes the results (ratios.py) and a record
of the machine. The design (ratios.DESIGN) fixes every number:

    matrix.py --sweep [--part NAME] [--rows REGEX] [--smoke] [...]  # the parts not done
    matrix.py --replicate [--part NAME] [...]  # the same at the other placements
    matrix.py --sweep --placements N [--sizes LIST] [--rows REGEX] --out CSV  # a short run
    matrix.py --design           # the design, its noise figure and budget, as JSON
    matrix.py --program BENCHMARK [--smoke] [--out CSV]
    matrix.py --describe RECORD_JSON

A part is a group of configurations at the design's builds and goal sizes,
or the curves (the other sizes at fewer builds); each joins its samples,
writes the results and counts what is left of the checks in each
configuration's first build (disassembly.py), so that it can be committed
alone, and the record lists it as done. No cell is measured again for its
verdict. --smoke: two placements and four sizes, briefly, into the build
folder; its figures mean nothing. --program: one build run once at the
tables' sizes. --placements N: a short run for trying a change, N of the
run's placements spread over the cycle, as one part: no verdict. The i386
build is skipped where libbenchmark-dev:i386 is missing, and Clang 22's
where clang++-22 is.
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
from ratios import (DESIGN, FIELDS, TABLE_SIZES, agreement, noise, read, read_samples,
                    sample_lines, samples_path, split, summarise, table, times_of,
                    write_samples)

SOURCE = pathlib.Path(__file__).resolve().parent.parent
# Each function starts on a 64-byte boundary and then this many bytes of
# no-ops in, so that every loop meets each place in the processor's 64-byte
# fetch windows that its alignment allows; a loop that straddles two windows
# can take twice as long. Steps of 8 also change how far apart two functions'
# loops fall, as each is padded to its own alignment.
# The design's run takes the even shifts, its replication the odd ones.
SWEEP_SHIFTS = list(range(0, 2 * DESIGN["builds"], 2))
REPLICATION_SHIFTS = [shift + 1 for shift in SWEEP_SHIFTS]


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
TIMES = {"sweep": (DESIGN["min_time"], DESIGN["repetitions"]), "program": (0.002, 15),
         "smoke": (0.002, 2)}
# The tables' sizes, and the rows that have none, for a single build.
PROGRAM_FILTER = "/(15|4096)$|Make<.*>/1048576$|RejectAndCatch|ImagePipeline"
# A smoke sweep's sizes: the program's 15, one inside the first cache and one
# past the second, and one element as its curve, enough for the plots'
# lines; every cell is a process, and a smoke run must stay brief.
SMOKE_FILTERS = ("/1$", "/(15|4096|1048576)$|^[^/]*$|ImagePipeline")


def build(name, compiler, optimisation, toolchain, shift, build_root):
    folder = build_root / f"{'-'.join(name.replace('-', '').split())}-s{shift}"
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


def machine(configurations, options):
    model = ""
    cpuinfo = pathlib.Path("/proc/cpuinfo")
    if cpuinfo.exists():
        model = next((line.split(":", 1)[1].strip() for line in cpuinfo.read_text().splitlines()
                      if line.startswith("model name")), "")
    siblings = pathlib.Path("/sys/devices/system/cpu/cpu0/topology/thread_siblings_list")
    compilers = sorted({c[1] for c in configurations})
    return {
        "cpu": model or platform.processor(),
        "cores": len([d for d in pathlib.Path("/sys/devices/system/cpu").glob("cpu[0-9]*")]),
        "core_cpu_list": siblings.read_text().strip() if siblings.exists() else "0",
        "caches": caches(),
        "compilers": {c: (subprocess.run([c, "--version"], capture_output=True, text=True,
                                         check=False).stdout.splitlines() or [""])[0]
                      for c in compilers},
        "benchmark_options": options,
        "date": time.strftime("%Y-%m-%d"),
    }


def size_text(number):
    return next((f"{number // scale} {unit}" for unit, scale in (("MiB", 1 << 20), ("KiB", 1024))
                 if number >= scale and number % scale == 0), f"{number} bytes")


def describe(record):
    """The machine record in words, as the README states it."""
    parts = []
    for cache in record["caches"]:
        kind = {"Data": " data", "Instruction": " instruction"}.get(cache["type"], "")
        sharing = cache.get("shared_cpu_list")
        whose = ("(sharing not recorded)" if sharing is None else "per core"
                 if sharing == record.get("core_cpu_list", "0") else f"shared by CPUs {sharing}")
        parts.append(f"{size_text(cache['bytes'])} L{cache['level']}{kind} {whose}")
    compilers = ", ".join(record["compilers"][c] for c in sorted(record["compilers"]))
    done = record.get("parts", {})
    text = (f"{record['cpu']}, {record['cores']} CPUs seen; caches as sysfs gives them: "
            f"{', '.join(parts)}. Compilers: {compilers}. ")
    for name, part in done.items():
        text += (f"{name}: {part['placements']} placements, {part['seconds']:,} s"
                 + (f", {part['side_by_side']} builds run at once, each on a CPU of its own"
                    if part.get("side_by_side", 1) > 1 else "") + f", {part['date']}. ")
    if not done:
        return text + "No part of the design has run on this header yet."
    return text + f"In all {sum(p['seconds'] for p in done.values()) / 60:.0f} minutes."


def merge(kept, measured):
    """The samples file's lines after a run: the measured lines in place of
    the kept ones of the same configuration, row, size and run."""
    replaced = {(l["configuration"], l["row"], int(l["size"]), int(l["run"])) for l in measured}
    return [line for line in kept if (line["configuration"], line["row"], int(line["size"]),
                                      int(line["run"])) not in replaced] + list(measured)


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


def chosen(names, pattern):
    """The benchmarks' names that `pattern` matches, by Python's expressions:
    the benchmark's own filter is POSIX, which has no look-ahead, and a
    filter with one matches nothing there."""
    return [name for name in names if re.search(pattern, name)]


def run_all(programs, filters, options, side_by_side):
    """Every program run with its configuration's filter, `side_by_side` at
    a time, each pinned to a CPU: the samples file's lines. Each cell is a
    short process of its own, its vector's and peers' repetitions
    interleaved, so that a slow spell of the processor falls on both sides."""
    free = queue.Queue()
    for cpu in sorted(os.sched_getaffinity(0))[-side_by_side:]:
        free.put(cpu)

    def one(name, shift, program):
        cpu = free.get()
        try:
            command = (["taskset", "-c", str(cpu)] if side_by_side > 1 else []) + [str(program)]
            times = {}
            listed = subprocess.run([*command, "--benchmark_list_tests"], check=True,
                                    capture_output=True, text=True).stdout.split()
            for cell in cell_filters(chosen(listed, filters[name])):
                times.update(times_of(command, [*options, f"--benchmark_filter={cell}"]))
        finally:
            free.put(cpu)
        return list(sample_lines(name, shift or 0, 0, times))

    with concurrent.futures.ThreadPoolExecutor(max_workers=side_by_side) as pool:
        futures = [pool.submit(one, name, shift, program)
                   for (name, *_), shift, program in programs]
        return [line for future in futures for line in future.result()]


def parts(configurations, smoke=False):
    """(name, run, configurations, shifts, goal sizes or not) of each part
    of the sweep (run 0) and of the replication (run 1)."""
    groups = {}
    for configuration in configurations:
        name = next(n for n, pattern in DESIGN["parts"] if re.search(pattern, configuration[0]))
        groups.setdefault(name, []).append(configuration)
    # A smoke run's replication reuses its builds.
    shifts = [SWEEP_SHIFTS[::16]] * 2 if smoke else [SWEEP_SHIFTS, REPLICATION_SHIFTS]
    found = [(("replicate-" if run else "") + name, run, chosen, shifts[run], True)
             for run in (0, 1) for name, chosen in groups.items()]
    count = 1 if smoke else DESIGN["curve_builds"]
    return found + [("curves", 0, list(configurations),
                     SWEEP_SHIFTS[::len(SWEEP_SHIFTS) // count][:count], False)]


def design(configurations, samples):
    """The design record: its numbers, the noise figure of `samples` that
    set the builds, and the budget of every part."""
    seconds, debug = DESIGN["build_seconds"], dict(DESIGN["parts"])["debug"]
    record = {**{k: v for k, v in DESIGN.items() if k != "parts"},
              "noise": noise([l for l in samples if l["run"] == "0"], 1 << 20), "parts": {}}
    for name, _, chosen, shifts, goal in parts(configurations):
        kinds = ["debug" if re.search(debug, c[0]) else "optimised" for c in chosen]
        cpu = sum(len(shifts) * (seconds[k][0] + seconds[k][1 if goal else 2]) for k in kinds)
        record["parts"][name] = {
            "configurations": len(chosen), "builds": len(shifts), "cpu_seconds": cpu,
            "minutes": round(cpu / DESIGN["side_by_side"] / 60)}
    total = sum(part["cpu_seconds"] for part in record["parts"].values())
    record["budget"] = (f"{total:,} CPU-seconds, configurations x builds x (compile + run), "
                        f"{DESIGN['side_by_side']} side by side: "
                        f"{total / DESIGN['side_by_side'] / 60:.0f} minutes")
    return record


def available(configurations):
    found = list(configurations)
    if not pathlib.Path("/usr/lib/i386-linux-gnu/libbenchmark.so").exists():
        print("skipped GCC -O2 i386: libbenchmark-dev:i386 is not installed", file=sys.stderr)
        found = [c for c in found if c[3] is None]
    if not shutil.which("clang++-22"):
        print("skipped Clang 22: clang++-22 is not installed", file=sys.stderr)
        found = [c for c in found if c[1] != "clang++-22"]
    return found


def wanted(args, goal):
    """The benchmarks a part runs: the goal sizes, or the curves' others."""
    sizes = (args.sizes or ",".join(map(str, DESIGN["goal_sizes"]))).replace(",", "|")
    found = (SMOKE_FILTERS[goal] if args.smoke else f"/({sizes})$|^[^/]*$" if goal
             else f"/(?!({sizes})$)[0-9]+$")
    return f"^({args.rows})<.*({found})" if args.rows else found


def run_part(args, part, out, record, run_options):
    """One part built, run and written: its samples in place of the same
    cells' earlier ones, both runs' results, and the part in the record."""
    name, run, configurations, shifts, goal = part
    programs = build_all(configurations, shifts, pathlib.Path(args.build_dir), args.jobs)
    started = time.monotonic()
    measured = [{**line, "run": run} for line in
                run_all(programs, {c[0]: wanted(args, goal) for c in configurations}, run_options,
                        args.side_by_side)]
    lines = merge(read_samples(samples_path(out)), measured)
    write_samples(samples_path(out), lines)
    replication = out.with_name("replication.csv")
    for path, number in ((out, "0"), (replication, "1")):
        chosen = [line for line in lines if str(line["run"]) == number]
        if chosen:
            write_csv(path, summarise(chosen))
    if replication.exists():
        first, names = read(out)
        agreement(first, read(replication)[0], names, out.with_name("agreement.csv"))
    record.setdefault("parts", {})[name] = {
        "placements": len(shifts), "side_by_side": args.side_by_side,
        "seconds": round(time.monotonic() - started), "date": time.strftime("%Y-%m-%d"),
        **({"rows": args.rows} if args.rows else {})}
    out.with_suffix(".json").write_text(json.dumps(record, indent=2) + "\n")
    # What is left of the checks, from each configuration's first placement.
    counted = []
    for configuration, _, program in programs[::len(shifts)]:
        if disassembly.objects_of(program.parent.parent):
            counted += disassembly.measure(program.parent.parent, configuration[0])
    if counted:
        disassembly.write(out.parent / "disassembly.csv", counted, keep_others=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    mode_group = parser.add_mutually_exclusive_group()
    mode_group.add_argument("--sweep", action="store_true")
    mode_group.add_argument("--replicate", action="store_true")
    mode_group.add_argument("--design", action="store_true")
    mode_group.add_argument("--program", help="a benchmark already built, run as it is")
    mode_group.add_argument("--describe", metavar="RECORD_JSON")
    parser.add_argument("--part", help="this part alone, run again if done")
    parser.add_argument("--smoke", action="store_true")
    parser.add_argument("--rows", help="only the rows whose names match, replacing their lines")
    parser.add_argument("--placements", type=int, choices=range(1, len(SWEEP_SHIFTS) + 1),
                        metavar="N", help="a short run at N placements, with --out")
    parser.add_argument("--sizes", help="a short run's sizes, separated by commas")
    parser.add_argument("--configurations", help="these alone, by name, separated by commas")
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1),
                        help="builds made side by side (default: 6, or fewer CPUs)")
    parser.add_argument("--side-by-side", type=int, metavar="N", help="builds run at once, "
                        "a CPU each (default: the design's; with --smoke, one a CPU)")
    parser.add_argument("--build-dir", default=str(SOURCE / "build" / "bench-matrix"))
    parser.add_argument("--out", help="the CSV; its machine record goes beside it")
    args = parser.parse_args()
    if args.describe:
        print(describe(json.loads(pathlib.Path(args.describe).read_text())))
        return
    results_dir = SOURCE / "bench" / "results"
    if args.design:
        # The committed run's, fixed before it measured: its samples would
        # give another noise figure. A new one where no run has begun.
        record_path = results_dir / "sweep.json"
        found = json.loads(record_path.read_text()).get("design") if record_path.exists() else None
        found = found or design(available(CONFIGURATIONS),
                                read_samples(results_dir / "sweep-samples.csv.gz"))
        # Indented, as the README shows it.
        print("\n".join("    " + line for line in json.dumps(found, indent=1).splitlines()))
        return
    if not (args.sweep or args.replicate or args.program):
        parser.error("choose --sweep, --replicate, --design or --program")
    build_root = pathlib.Path(args.build_dir)
    # Only a full sweep writes the committed results by default.
    out = pathlib.Path(args.out) if args.out else (
        build_root / "program.csv" if args.program else build_root / "sweep-smoke.csv"
        if args.smoke else results_dir / "sweep.csv")
    if (args.placements or args.sizes) and not (args.placements and args.sweep and args.out
                                                and out.resolve().parent != results_dir):
        parser.error("--placements N [--sizes LIST] makes a short --sweep, whose figures are "
                     "no verdict: give it an --out outside bench/results")
    if args.side_by_side is None:
        args.side_by_side = (len(os.sched_getaffinity(0)) if args.smoke else 1 if args.program
                             else DESIGN["side_by_side"])
    min_time, repetitions = TIMES["smoke" if args.smoke else "program" if args.program
                                  else "sweep"]
    run_options = [f"--benchmark_min_time={min_time}", f"--benchmark_repetitions={repetitions}"]

    if args.program:
        measured = run_all([(("this build",), None, pathlib.Path(args.program))],
                           {"this build": PROGRAM_FILTER}, run_options, 1)
        write_csv(out, summarise(measured))
    else:
        configurations = available(CONFIGURATIONS)
        if args.configurations:
            configurations = [c for c in configurations
                              if c[0] in args.configurations.split(",")]
        record_path = out.with_suffix(".json")
        record = json.loads(record_path.read_text()) if record_path.exists() else {}
        if args.smoke or args.placements or "design" not in record:
            # A new sweep: the design fixed from the samples before it, and
            # none of them kept.
            record = {**machine(configurations, {"min_time": min_time,
                                                 "repetitions": repetitions}),
                      "design": design(configurations,
                                       read_samples(results_dir / "sweep-samples.csv.gz")),
                      "parts": {}}
            write_samples(samples_path(out), [])
        spread = [SWEEP_SHIFTS[i * len(SWEEP_SHIFTS) // args.placements]
                  for i in range(args.placements or 0)]
        chosen = [("short", 0, configurations, spread, True)] if args.placements else [
            part for part in parts(configurations, args.smoke)
            if (part[1] == int(args.replicate) or args.smoke) and (
                part[0] == args.part if args.part else part[0] not in record.get("parts", {}))]
        for part in chosen:
            run_part(args, part, out, record, run_options)
    results, names = read(out)
    print(f"results in {out}")
    print(table(results, names, TABLE_SIZES))


if __name__ == "__main__":
    main()
