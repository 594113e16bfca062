#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""Reads the generated code of the loops in loop_checks.cpp, for each
compiler and optimisation level, and prints a table: for every loop in the
function, whether it is vectorised and how many compares inside it branch to
the refusal, with the same for the loop over std::vector or std::span beside
it. Nothing is run or timed; it only compiles to assembly.

    loop_checks.py [--rows REGEX] [--configs REGEX] [--include DIR]
                   [--markdown] [--remarks] [--asm] [--jobs N] [--out CSV]
    loop_checks.py --from CSV [--markdown]

A cell reads `S1 V0 | S V`: the vector's function has a scalar loop with one
check and a vectorised loop with none; std::vector's has a scalar and a
vectorised loop. `-` is a function with no loop, `n/c` a row that doesn't
compile there. --remarks adds the vectoriser's remarks on the vector's
loops, --asm each loop's instructions. --include reads the headers from
another directory, to compare a change with what it replaces. --out keeps
the table as a CSV (loop,configuration,cell), and --from prints a kept one,
as bench/README.md does from results/loop-checks.csv.
"""
import argparse
import concurrent.futures
import csv
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
SOURCE = HERE / "loop_checks.cpp"
CONFIGURATIONS = [
    # (name, compiler, optimisation)
    ("GCC 12 -O2", "g++", "-O2"),
    ("GCC 12 -O3", "g++", "-O3"),
    ("GCC 11 -O2", "g++-11", "-O2"),
    ("GCC 11 -O3", "g++-11", "-O3"),
    ("Clang 14 -O2", "clang++", "-O2"),
    ("Clang 14 -O3", "clang++", "-O3"),
    ("Clang 22 -O2", "clang++-22", "-O2"),
    ("Clang 22 -O3", "clang++-22", "-O3"),
]
ROWS = [
    # (the ROW_ macro's name, how it reads in the table)
    ("range_for", "range-for"),
    ("range_for_view", "range-for over a view"),
    ("rbegin", "`rbegin()` loop"),
    ("rbegin_after_range_for", "`rbegin()` loop, after a range-for"),
    ("views_reverse", "`views::reverse`"),
    ("views_reverse_view", "`views::reverse` over a view"),
    ("fill", "`std::fill`"),
    ("ranges_fill", "`std::ranges::fill`"),
    ("for_each", "`std::for_each` writing"),
]
GCC_REMARKS = ["-fopt-info-vec-missed"]
CLANG_REMARKS = ["-Rpass=loop-vectorize", "-Rpass-missed=loop-vectorize",
                 "-Rpass-analysis=loop-vectorize"]

# What marks the refusal's path: the call to the one function that throws,
# or the throw itself where it is inlined.
REFUSAL = re.compile(r"refuse|__cxa_allocate_exception|__cxa_throw")
LABEL = re.compile(r"^([.\w$]+):")
# Where a function's code ends.
SIZE = re.compile(r"^\s+\.size\s+([.\w$]+),")
INSTRUCTION = re.compile(r"^\s+([a-z][a-z0-9]*)\b\s*(.*)")
# A packed store or packed arithmetic: what a vectorised loop of floats does
# and a scalar one (movss, addss) never does.
PACKED = re.compile(r"^v?(mov(u|a)p[sd]|movdq[ua]|p(add|sub|mul)\w+|(add|mul|sub)p[sd])$")


def compile_row(compiler, optimisation, row, peer, include, workdir):
    """Assembly and the compiler's remarks for one row; assembly None if the
    row doesn't compile."""
    out = pathlib.Path(workdir) / f"{compiler}{optimisation}{row}{'-peer' if peer else ''}.s"
    remarks = CLANG_REMARKS if "clang" in compiler else GCC_REMARKS
    command = [compiler, "-std=c++20", optimisation, "-DNDEBUG", "-S", "-o", str(out),
               f"-I{include}", f"-DROW_{row}", *(["-DPEER"] if peer else []), *remarks,
               str(SOURCE)]
    done = subprocess.run(command, capture_output=True, text=True, check=False)
    if done.returncode != 0:
        return None, done.stderr
    return out.read_text(), done.stderr


def parse(assembly):
    """The file as (label or None, mnemonic, operands) lines, and each
    label's index."""
    lines, labels = [], {}
    for text in assembly.splitlines():
        text = text.split("#", 1)[0].rstrip()
        if label := LABEL.match(text):
            labels[label.group(1)] = len(lines)
            lines.append((label.group(1), None, ""))
        elif size := SIZE.match(text):
            lines.append((None, ".size", size.group(1)))
        elif instruction := INSTRUCTION.match(text):
            lines.append((None, instruction.group(1), instruction.group(2)))
    return lines, labels


def is_jump(mnemonic):
    return mnemonic is not None and mnemonic.startswith("j")


def target(operands):
    name = operands.strip()
    return name if LABEL.match(name + ":") else None


def refuses_from(index, lines, labels):
    """Whether the code from this line on reaches the refusal with no other
    way out: no conditional branch or return before the throw."""
    seen = set()
    while index < len(lines) and index not in seen:
        seen.add(index)
        _, mnemonic, operands = lines[index]
        if mnemonic is None:
            index += 1
            continue
        if mnemonic.startswith("call") and REFUSAL.search(operands):
            return True
        if mnemonic.startswith("ret") or mnemonic == "ud2":
            return False
        if mnemonic == "jmp":
            destination = target(operands)
            if destination not in labels:
                return False
            index = labels[destination]
            continue
        if is_jump(mnemonic):
            return False
        index += 1
    return False


def loops_of(lines, labels, function):
    """Each loop in the function, in code order, as (first, last) line: a
    jump back to a label at or before it. Only the innermost loop of a
    nest holds its lines."""
    start = labels[function]
    end = start + 1
    while end < len(lines) and lines[end][1:] != (".size", function):
        end += 1
    spans = []
    for index in range(start, end):
        _, mnemonic, operands = lines[index]
        if is_jump(mnemonic):
            destination = target(operands)
            if destination in labels and start <= labels[destination] <= index:
                spans.append((labels[destination], index))
    inner = [s for s in spans
             if not any(o != s and s[0] <= o[0] and o[1] <= s[1] for o in spans)]
    return sorted(set(inner))


def summary(assembly, function="row"):
    """The function's loops as (vectorised, checks, instructions)."""
    lines, labels = parse(assembly)
    if function not in labels:
        return []
    found = []
    for first, last in loops_of(lines, labels, function):
        checks, packed, body = 0, False, []
        for index in range(first, last + 1):
            label, mnemonic, operands = lines[index]
            body.append(f"{label}:" if label else f"    {mnemonic} {operands}".rstrip())
            if mnemonic is None:
                continue
            if PACKED.match(mnemonic):
                packed = True
            if is_jump(mnemonic) and mnemonic != "jmp":
                destination = target(operands)
                if (destination in labels and refuses_from(labels[destination], lines, labels)) \
                        or refuses_from(index + 1, lines, labels):
                    checks += 1
        found.append((packed, checks, body))
    return found


def cell(checked, peer):
    if checked is None:
        return "n/c"

    def loops(found, with_checks):
        if not found:
            return "-"
        return " ".join(("V" if packed else "S") + (str(checks) if with_checks else "")
                        for packed, checks, _ in found)

    return loops(checked, True) + (" | " + loops(peer, False) if peer is not None else "")


def remarks_of(text):
    """The compiler's remarks and errors, each once, from the first keyword on."""
    found = (re.search(r"(remark|missed|optimized|error):.*", line) for line in text.splitlines())
    return list(dict.fromkeys(match.group().strip() for match in found if match))


def print_table(header, table, markdown):
    if markdown:
        print("| " + " | ".join(header) + " |")
        print("|" + "---|" * len(header))
        for line in table:
            # A cell's own | is escaped, so as not to split the column.
            print("| " + " | ".join(text.replace("|", "\\|") for text in line) + " |")
    else:
        widths = [max(len(line[i]) for line in [header] + table) for i in range(len(header))]
        for line in [header] + table:
            print("  ".join(text.ljust(width) for text, width in zip(line, widths)).rstrip())
    print("\nV vectorised, S scalar loop, with the compares in it that branch to the refusal;"
          " after | the same loop over std::vector or std::span; - no loop; n/c doesn't compile")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n", 1)[0])
    parser.add_argument("--rows", default="", help="regular expression on the rows' names")
    parser.add_argument("--configs", default="", help="regular expression on the configurations")
    parser.add_argument("--include", default=str(HERE.parent / "include"))
    parser.add_argument("--markdown", action="store_true")
    parser.add_argument("--remarks", action="store_true")
    parser.add_argument("--asm", action="store_true")
    parser.add_argument("--jobs", type=int, default=3, choices=range(1, 7))
    parser.add_argument("--out", help="keep the table in this CSV")
    parser.add_argument("--from", dest="source", help="print the table of a kept CSV")
    arguments = parser.parse_args()

    if arguments.source:
        with open(arguments.source, newline="") as kept:
            lines = list(csv.DictReader(kept))
        labels = dict(ROWS)
        names = list(dict.fromkeys(line["configuration"] for line in lines))
        loops = list(dict.fromkeys(line["loop"] for line in lines))
        cells = {(line["loop"], line["configuration"]): line["cell"] for line in lines}
        print_table(["loop"] + names,
                    [[labels.get(r, r)] + [cells.get((r, c), "") for c in names]
                     for r in loops], arguments.markdown)
        return

    configurations = [c for c in CONFIGURATIONS
                      if re.search(arguments.configs, c[0]) and shutil.which(c[1])]
    for name, compiler, _ in CONFIGURATIONS:
        if not shutil.which(compiler):
            print(f"skipped {name}: {compiler} is not installed", file=sys.stderr)
    rows = [r for r in ROWS if re.search(arguments.rows, r[0])]

    results = {}
    with tempfile.TemporaryDirectory() as workdir, \
            concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        jobs = {(c[0], r[0], peer): pool.submit(compile_row, c[1], c[2], r[0], peer,
                                                 arguments.include, workdir)
                for c in configurations for r in rows for peer in (False, True)}
        for key, job in jobs.items():
            assembly, remarks = job.result()
            results[key] = (None if assembly is None else summary(assembly), remarks)

    cells = {(r, c[0]): cell(results[(c[0], r, False)][0], results[(c[0], r, True)][0])
             for c in configurations for r, _ in rows}
    print_table(["loop"] + [c[0] for c in configurations],
                [[label] + [cells[(r, c[0])] for c in configurations] for r, label in rows],
                arguments.markdown)
    if arguments.out:
        with open(arguments.out, "w", newline="") as out:
            writer = csv.writer(out, lineterminator="\n")
            writer.writerow(["loop", "configuration", "cell"])
            for r, _ in rows:
                for c in configurations:
                    writer.writerow([r, c[0], cells[(r, c[0])]])

    if arguments.remarks or arguments.asm:
        for r, label in rows:
            for c in configurations:
                found, remarks = results[(c[0], r, False)]
                print(f"\n{label}, {c[0]}: {cell(found, None)}")
                if arguments.remarks:
                    for line in remarks_of(remarks):
                        print("  " + line)
                if arguments.asm and found:
                    for number, (_, _, body) in enumerate(found, 1):
                        print(f"  loop {number}:")
                        print("\n".join("  " + line for line in body))


if __name__ == "__main__":
    main()
