#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""Times what including the vector costs a build: a file that includes the
header and uses every member (include_cost/uses_every_member.cpp), against
the same work done with std::vector (include_cost/uses_std_vector.cpp), and
against files that include only the standard headers the header itself
includes, only <vector>, only <array> and only <span>, each compiled at -O2
(or -O0) to an object. For each compiler and standard it prints the median of many
compiles, taken in turns so that a change in the machine's load falls on
all alike, and the ratios from that one run.

Where the compiler builds the module (Clang 16 on, C++20 on), the same file
is also compiled through `import suVector;`, beside the module's own build,
which a project pays once. Goal: at most 1.10 against the same work with
std::vector; a * marks a miss. Compilers that aren't installed are skipped.

    include_cost.py [--runs N] [--markdown] [--syntax-only | -O0 | --parse]
                    [--module-only] [--workload] [--out CSV]
    include_cost.py --from CSV [--markdown]

--syntax-only parses and instantiates without making code, to tell the
headers' and templates' cost from the code's; --module-only times only the
compilers that build the module. --parse times the include alone, parsed
only: suVector.h against <vector> (and <span> from C++20, which the views
stand for), with suGrid.h and `import suVector;` alone beside it; its goal
is at most 1.25. --workload times a realistic file, the benchmark's image
pipeline (workload/image_checked.cpp: vectors, views and a grid), against
the same over std::vector (workload/image_standard.cpp), with GCC 12 and
Clang 22 at C++17 and C++20 and each file's includes alone beside them.
--out keeps the medians, a line per compiler, standard and file, and --from
prints such a file's table again:

    compiler,standard,file,median_ms,compiles,output
"""
import argparse
import csv
import math
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
HEADER = HERE.parent / "include" / "suVector.h"
MODULE = HERE.parent / "module" / "suVector.cppm"
USES_EVERY_MEMBER = HERE / "include_cost" / "uses_every_member.cpp"
USES_STD_VECTOR = HERE / "include_cost" / "uses_std_vector.cpp"
INCLUDED = "suVector.h, every member used"
SAME_WORK = "the same with std::vector"
GOAL = 1.10
IMPORTED = "imported, every member used"
MODULE_BUILT = "the module, built once"
# The table of the include alone, parsed only (--parse).
ALONE = "suVector.h alone"
PEER_ALONE = "<vector>, and <span> from C++20"
GRID_ALONE = "suGrid.h alone"
IMPORTED_ALONE = "import suVector; alone"
PARSE_GOAL = 1.25
# The realistic file of --workload, and the same over std::vector.
WORKLOAD = {"the image pipeline, checked (ms)": HERE / "workload" / "image_checked.cpp",
            "the same over std::vector (ms)": HERE / "workload" / "image_standard.cpp"}
INCLUDES = ["its includes alone (ms)", "the std::vector file's includes alone (ms)"]
# (name, compiler, extra flags)
COMPILERS = [
    ("GCC 11", "g++-11", []),
    ("GCC 12", "g++", []),
    ("Clang 14", "clang++", []),
    ("Clang 22", "clang++-22", []),
    ("Clang 22, libc++", "clang++-22", ["-stdlib=libc++"]),
]
STANDARDS = ["17", "20", "23"]
# The files the table compares the vector's against, in its order; the
# module's two columns follow them.
LABELS = [INCLUDED, SAME_WORK, "the headers it needs", "<vector>", "<array>", "<span>"]


def workload_sources(folder):
    """The two files of --workload, and two of their includes alone."""
    files = dict(WORKLOAD)
    for label, path in zip(INCLUDES, WORKLOAD.values()):
        files[label] = folder / f"{path.stem}-includes.cpp"
        files[label].write_text("".join(
            line.replace('#include "', f'#include "{path.parent}/')
            for line in path.read_text().splitlines(True) if line.startswith("#")))
    return files


def standard_flag(compiler, standard):
    """-std=c++23 where the compiler knows the name, its older c++2b
    elsewhere."""
    for flag in (f"-std=c++{standard}", "-std=c++2b" if standard == "23" else None):
        if flag and subprocess.run([compiler, flag, "-x", "c++", "-fsyntax-only", "-"],
                                   input="", text=True, capture_output=True).returncode == 0:
            return flag
    return None


def needed_headers(command):
    """The standard headers that the vector's headers include themselves,
    with this compiler and standard: those that -H lists with one of the
    project's headers as the one that includes them."""
    listed = subprocess.run([*command, "-H", "-fsyntax-only", "-x", "c++", "-"],
                            input=f'#include "{HEADER}"\n', capture_output=True, text=True,
                            check=True).stderr
    ours = HEADER.parent.resolve()
    parents = {}  # depth -> whether the header at that depth is the project's
    names = []
    for line in listed.splitlines():
        dots, _, path = line.partition(" ")
        if not dots or set(dots) != {"."}:
            continue
        depth = len(dots)
        is_ours = pathlib.Path(path.strip()).resolve().parent == ours
        if (depth == 1 or parents.get(depth - 1)) and not is_ours:
            names.append(pathlib.Path(path.strip()).name)
        parents[depth] = is_ours
    return "".join(f"#include <{name}>\n" for name in dict.fromkeys(names))


def module_commands(folder, standard, command, output, level):
    """The commands that build the module and compile the same file through
    `import suVector;`, or None where this compiler and standard can't:
    Clang 16 or later (the oldest that CMake builds modules with), C++20 on.
    The module is built once here so that the importer finds it."""
    version = subprocess.run([command[0], "-dumpversion"], capture_output=True, text=True)
    if (standard == "17" or "clang" not in command[0]
            or int(version.stdout.split(".")[0] or 0) < 16):
        return None
    interface = folder / "suVector.pcm"
    if "-fsyntax-only" in output:
        build = [*command, "-I", str(HEADER.parent), "--precompile", "-x", "c++-module",
                 str(MODULE), "-o", str(interface)]
    else:
        build = [*command, "-I", str(HEADER.parent), level, "-x", "c++-module",
                 f"-fmodule-output={interface}", "-c", str(MODULE), "-o", str(folder / "module.o")]
    if subprocess.run(build, capture_output=True).returncode != 0:
        return None
    use = [*command, "-DINCLUDE_COST_IMPORT", f"-fmodule-file=suVector={interface}", *output,
           str(USES_EVERY_MEMBER)]
    return {IMPORTED: use, MODULE_BUILT: build}


def written(folder, texts):
    """Each of `texts` in a file of its own in `folder`: their paths."""
    files = {}
    for number, (label, text) in enumerate(texts.items()):
        files[label] = folder / f"alone{number}.cpp"
        files[label].write_text(text)
    return files


def sources(folder, standard, command):
    """The files of the table: the two that do the work, and the standard
    headers alone."""
    texts = {"the headers it needs": needed_headers(command), "<vector>": "#include <vector>\n",
             "<array>": "#include <array>\n"}
    if standard != "17":
        texts["<span>"] = "#include <span>\n"
    return {INCLUDED: USES_EVERY_MEMBER, SAME_WORK: USES_STD_VECTOR, **written(folder, texts)}


def parse_sources(folder, standard, command):
    """The files of --parse: each header alone, the standard headers that
    a std::vector user includes instead, and those the header includes."""
    return written(folder, {
        ALONE: f'#include "{HEADER}"\n',
        PEER_ALONE: "#include <vector>\n" + ("" if standard == "17" else "#include <span>\n"),
        "the headers it needs": needed_headers(command),
        GRID_ALONE: f'#include "{HEADER.parent / "suGrid.h"}"\n',
    })


def import_alone(folder, standard, command):
    """The command that parses `import suVector;` alone, by its label, the
    module built first, or None where this compiler and standard can't."""
    module = module_commands(folder, standard, command, ["-fsyntax-only"], "-O2")
    if module is None:
        return None
    (folder / "import.cpp").write_text("import suVector;\n")
    return {IMPORTED_ALONE: module[IMPORTED][:-1] + [str(folder / "import.cpp")]}


def print_line(cells, markdown, header=False):
    print(("| " + " | ".join(cells) + " |") if markdown else "  ".join(cells))
    if markdown and header:
        print("|" + "---|" * len(cells))


def ms(seconds):
    return f"{seconds * 1000:.0f}"


def ratio(ours, theirs, goal=None, judged=None):
    """ours / theirs to two places; against a goal, a * where the unrounded
    ratio misses it, and the miss or not appended to `judged`."""
    if goal is None:
        return f"{ours / theirs:.2f}"
    judged.append(ours / theirs > goal)
    return f"{ours / theirs:.2f}{'*' if judged[-1] else ''}"


def print_parse_table(rows, runs, markdown):
    print_line(["compiler", "C++", f"{ALONE} (ms)", f"against {PEER_ALONE}",
                "against the headers it needs", f"{GRID_ALONE} (ms)",
                "suGrid.h against suVector.h", f"{IMPORTED_ALONE} (ms)",
                "imported against included"], markdown, header=True)
    judged = []
    for name, standard, medians in rows:
        ours, imported = medians[ALONE], medians.get(IMPORTED_ALONE)
        print_line([name, standard, ms(ours),
                    ratio(ours, medians[PEER_ALONE], PARSE_GOAL, judged),
                    ratio(ours, medians["the headers it needs"]), ms(medians[GRID_ALONE]),
                    ratio(medians[GRID_ALONE], ours),
                    *([ms(imported), ratio(imported, ours)] if IMPORTED_ALONE in medians
                      else ["", ""])], markdown)
    print(f"median of {runs} compiles each, the include alone, parsed only (-fsyntax-only); "
          f"goal: at most {PARSE_GOAL:.2f} against {PEER_ALONE}, * a miss: met in "
          f"{judged.count(False)} of {len(judged)} cells")


def compile_time(command):
    started = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - started


def write_results(path, rows, runs, how):
    with open(path, "w", newline="") as f:
        writer = csv.writer(f)
        writer.writerow(["compiler", "standard", "file", "median_ms", "compiles", "output"])
        for name, standard, medians in rows:
            for label, seconds in medians.items():
                writer.writerow([name, standard, label, f"{seconds * 1000:.1f}", runs, how])


def read_results(path):
    """The rows, the number of compiles and how they compiled, from a CSV
    that --out wrote."""
    rows, runs, how = {}, 0, ""
    with open(path, newline="") as f:
        for line in csv.DictReader(f):
            rows.setdefault((line["compiler"], line["standard"]), {})[line["file"]] = (
                float(line["median_ms"]) / 1000)
            runs, how = int(line["compiles"]), line["output"]
    return [(name, standard, medians) for (name, standard), medians in rows.items()], runs, how


def files_to_pay(medians):
    """How many importing files save, together, what building the module
    once costs: the fewest n with n * (included - imported) >= built."""
    saved = medians[INCLUDED] - medians[IMPORTED]
    return str(math.ceil(medians[MODULE_BUILT] / saved)) if saved > 0 else "none"


def print_table(rows, runs, how, markdown):
    if rows and ALONE in rows[0][2]:
        print_parse_table(rows, runs, markdown)
        return
    judged = []
    if rows and list(WORKLOAD)[0] in rows[0][2]:
        print_line(["compiler", "C++", *WORKLOAD, "against std::vector", *INCLUDES], markdown,
                   header=True)
        for name, standard, medians in rows:
            ours, theirs = (medians[label] for label in WORKLOAD)
            print_line([name, standard, ms(ours), ms(theirs), ratio(ours, theirs, GOAL, judged),
                        *(ms(medians[label]) for label in INCLUDES)], markdown)
        print(f"median of {runs} compiles each, {how}; goal: at most {GOAL:.2f}, * a miss: "
              f"met in {judged.count(False)} of {len(judged)} cells")
        return
    ours = LABELS[0]
    print_line(["compiler", "C++", f"{ours} (ms)", *[f"against {label}" for label in LABELS[1:]],
                f"{IMPORTED} (ms)", "imported against included", f"{MODULE_BUILT} (ms)",
                "files that make up for the module's build"], markdown, header=True)
    for name, standard, medians in rows:
        cells = [name, standard, ms(medians[ours])]
        for label in LABELS[1:]:
            goal = GOAL if label == SAME_WORK else None
            cells.append(ratio(medians[ours], medians[label], goal, judged)
                         if label in medians else "")
        if IMPORTED in medians:
            cells += [ms(medians[IMPORTED]), ratio(medians[IMPORTED], medians[ours]),
                      ms(medians[MODULE_BUILT]), files_to_pay(medians)]
        else:
            cells += ["", "", "", ""]
        print_line(cells, markdown)
    print(f"median of {runs} compiles each, {how}; goal: at most {GOAL:.2f} against the same "
          f"work with std::vector, * a miss: met in {judged.count(False)} of {len(judged)} cells")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("--markdown", action="store_true")
    level = parser.add_mutually_exclusive_group()
    level.add_argument("--syntax-only", action="store_true")
    level.add_argument("-O0", dest="unoptimised", action="store_true",
                       help="compile at -O0 instead of -O2")
    level.add_argument("--parse", action="store_true",
                       help="parse each header alone, against <vector> (and <span>)")
    parser.add_argument("--module-only", action="store_true")
    parser.add_argument("--workload", action="store_true", help="the image pipeline's files")
    parser.add_argument("--out", help="keep the medians in this CSV")
    parser.add_argument("--from", dest="source", metavar="CSV",
                        help="print the table of a CSV that --out wrote, compiling nothing")
    args = parser.parse_args()
    if args.source:
        print_table(*read_results(args.source), args.markdown)
        return
    optimise = "-O0" if args.unoptimised else "-O2"
    how = ("the include alone, parsed only (-fsyntax-only)" if args.parse
           else "parsed only (-fsyntax-only)" if args.syntax_only
           else f"at {optimise} to an object")

    rows = []
    with tempfile.TemporaryDirectory() as temporary:
        folder = pathlib.Path(temporary)
        for name, compiler, extra in COMPILERS:
            if not shutil.which(compiler):
                print(f"skipped {name}: {compiler} is not installed", file=sys.stderr)
                continue
            for standard in STANDARDS:
                flag = standard_flag(compiler, standard)
                if flag is None or (args.workload and (name not in ("GCC 12", "Clang 22")
                                                       or standard == "23")):
                    continue
                command = [compiler, flag, *extra]
                output = (["-fsyntax-only"] if args.syntax_only or args.parse
                          else [optimise, "-c", "-o", str(folder / "out.o")])
                if args.workload:
                    module = None
                elif args.parse:
                    module = import_alone(folder, standard, command)
                else:
                    module = module_commands(folder, standard, command, output, optimise)
                if args.module_only and module is None:
                    continue
                files = workload_sources(folder) if args.workload else (
                    parse_sources if args.parse else sources)(folder, standard, command)
                commands = {label: [*command, "-I", str(HEADER.parent), *output, str(path)]
                            for label, path in files.items()}
                commands.update(module or {})
                times = {label: [] for label in commands}
                for run in range(args.runs):
                    order = list(commands) if run % 2 == 0 else list(commands)[::-1]
                    for label in order:
                        times[label].append(compile_time(commands[label]))
                medians = {label: statistics.median(t) for label, t in times.items()}
                rows.append((name, f"C++{standard}", medians))

    if args.out:
        write_results(args.out, rows, args.runs, how)
    print_table(rows, args.runs, how, args.markdown)


if __name__ == "__main__":
    main()
