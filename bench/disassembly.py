#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""Counts what is left of the checks in each row's function of a benchmark
build: calls to the vector's refusal (suVectorDetail::refuse, or
refuseValue and refuseStep, which record it first), throws of the double
made in line, the hardened peer's traps and at's throws. The
function of Row<Peer> is counted with its clones (GCC's .cold parts) and
every function of the build's own that it calls, but not into the refusal.
A loop that keeps its check shows a call to the refusal here; one that has
lost it shows none. It reads the build's object files (objdump -dr), whose
relocations name every call and the type information of every throw, as a
linked program doesn't for calls through the GOT.

    disassembly.py BUILD_DIR [--configuration NAME] [--out CSV] [--show ROW PEER]
    disassembly.py --from CSV
    disassembly.py BUILD_DIR --sizes [--configuration NAME] [--out CSV]

--show prints the disassembly of one row's function and what it calls, to
read the loop itself. --from prints the README's table of a CSV that
matrix.py wrote: the refusals left in the vector's function of each row, per
configuration. The CSV has a line per configuration, row and peer:

    configuration,row,peer,refusals,double_throws,traps,at_throws

--sizes measures code instead: the bytes of each row's function with its
clones, and with all it reaches (nm -S), and the code and data of the
workload's two programs (size) where the build has them; --out adds the
configuration's lines to the CSV, whose table --from prints:

    configuration,row,peer,bytes,with_callees
"""
import argparse
import csv
import pathlib
import re
import subprocess
import sys

import ratios
from ratios import rows

FUNCTION = re.compile(r"^[0-9a-f]+ <(.+)>:$")
INSTRUCTION = re.compile(r"^\s+([0-9a-f]+):\s+(\S+)\s*(.*)$")
RELOCATION = re.compile(r"^\s+[0-9a-f]+: R_\S+\s+(.+?)(?:[-+]0x[0-9a-f]+)?$")
# A call or jump to a function of the same object, resolved without a
# relocation: objdump names its target.
LOCAL_TARGET = re.compile(r"^[0-9a-f]+ <(.+?)>$")
PADDING_LEA = re.compile(r"^0x0\((%[a-z]+)(,%[a-z]+,1)?\),\1$")
# The refusal: the bare one, or one of the functions that record what was
# refused and then refuse.
REFUSAL = re.compile(r"^(void )?suVectorDetail::refuse(Value|Step)?(<.*>)?\(")
COUNTS = ["refusals", "double_throws", "traps", "at_throws"]
# Not a row's own code, though its function calls them: Google Benchmark's
# state, counters and names, which every row calls alike, and the workload
# row's check of its results against the raw form's, run once before timing.
NOT_THE_ROW = re.compile(r"^(benchmark::|std::map<std::__cxx11::basic_string|std::__cxx11::"
                         r"basic_string)|sameAsRaw<")
SYMBOL = re.compile(r"^[0-9a-f]+ ([0-9a-f]+) \S (.+)$")
# The workload as whole programs: the checked grid's and std::vector's with at.
PROGRAMS = {"Checked": "workload-checked", "At": "workload-at"}
PROGRAM_GOAL = 1.10


def parse(listing, where, found):
    """Adds the functions of one object's `objdump -drC` listing to
    `found`, keyed by (where, name)."""
    current = None
    for line in listing.splitlines():
        if (match := FUNCTION.match(line)) is not None:
            current = found.setdefault((where, match.group(1)), [])
        elif current is None:
            continue
        elif (match := RELOCATION.match(line)) is not None and current:
            current[-1][2].append(match.group(1))
        elif (match := INSTRUCTION.match(line)) is not None:
            current.append((match.group(2), match.group(3), [], match.group(1)))
    return found


def functions(objects):
    """(object, name) -> its instructions, each (mnemonic, operands, the
    symbols its relocations name, address), from every object file. Two
    files may each have a local function of the same name."""
    found = {}
    for path in objects:
        parse(subprocess.run(["objdump", "-drC", "--no-show-raw-insn", str(path)],
                             capture_output=True, text=True, check=True).stdout,
              path.name, found)
    return found


def padding(mnemonic, operands):
    """Whether an instruction is one of the no-ops that align the next
    function."""
    return (mnemonic.startswith("nop") or mnemonic in ("xchg", "data16", "cs", "ds")
            or (mnemonic == "lea" and PADDING_LEA.match(operands) is not None))


def callees(instructions, defined, where):
    """The functions of the build's own that these instructions, of object
    `where`, call or jump to: the object's own first, then any other's. A
    jump over the padding at a function's end, which the assembler writes
    where the padding is long, goes nowhere."""
    names = set()
    for index, (mnemonic, operands, symbols, _) in enumerate(instructions):
        if not mnemonic.startswith(("call", "j")):
            continue
        if symbols:
            targets = symbols
        elif (m := LOCAL_TARGET.match(operands)) is not None:
            if mnemonic == "jmp" and all(padding(m2, o2) for m2, o2, *_ in
                                         instructions[index + 1:]):
                continue
            targets = [m.group(1)]
        else:
            continue
        for target in targets:
            if (where, target) in defined:
                names.add((where, target))
            else:
                names.update(key for key in defined if key[1] == target)
    return names


def row_functions(defined, row, peer):
    """The (object, name) of Row<bench::Peer>(benchmark::State&) and its
    clones."""
    pattern = re.compile(rf"(^|[\s:]){re.escape(row)}<bench::{re.escape(peer)}>\(benchmark::State&\)")
    return sorted(key for key in defined if pattern.search(key[1]))


def reached(defined, roots):
    """The roots and every function of the build's own they reach, the
    refusal left out: the roots first, then the rest by name."""
    seen, todo = set(), list(roots)
    while todo:
        key = todo.pop()
        if key in seen or REFUSAL.match(key[1]) or (key not in roots
                                                    and NOT_THE_ROW.search(key[1])):
            continue
        seen.add(key)
        todo.extend(callees(defined[key], defined, key[0]))
    return list(roots) + sorted(seen - set(roots), key=lambda key: (key[1], key[0]))


def count(defined, keys):
    counts = dict.fromkeys(COUNTS, 0)
    for key in keys:
        for mnemonic, _, symbols, _ in defined[key]:
            if mnemonic == "ud2":
                counts["traps"] += 1
            for symbol in symbols:
                if REFUSAL.match(symbol):
                    counts["refusals"] += 1
                elif symbol == "typeinfo for double":
                    counts["double_throws"] += 1
                elif symbol.startswith("std::__throw_out_of_range"):
                    counts["at_throws"] += 1
    return counts


def objects_of(build_dir):
    return sorted(pathlib.Path(build_dir).glob("bench/CMakeFiles/suVector_benchmark.dir/**/*.o"))


def row_roots(defined):
    """(row, peer, its function and clones) for the vector and each peer of
    every row of ROWS that the build has."""
    for row in rows():
        for peer in ["Checked", *dict.fromkeys(p for p, _ in row.peers)]:
            roots = row_functions(defined, row.name, peer)
            if roots:
                yield row.name, peer, roots


def measure(build_dir, configuration):
    """The CSV's lines for one build."""
    defined = functions(objects_of(build_dir))
    return [{"configuration": configuration, "row": row, "peer": peer,
             **count(defined, reached(defined, roots))} for row, peer, roots in row_roots(defined)]


def sizes(build_dir, configuration):
    """The --sizes lines of one build: every row's and peer's bytes, and
    the programs'."""
    objects = objects_of(build_dir)
    defined = functions(objects)
    size_of = {}
    for path in objects:
        listing = subprocess.run(["nm", "-SC", "--defined-only", str(path)], capture_output=True,
                                 text=True, check=True).stdout
        for match in filter(None, map(SYMBOL.match, listing.splitlines())):
            size_of[(path.name, match.group(2))] = int(match.group(1), 16)
    lines = [{"configuration": configuration, "row": row, "peer": peer,
              "bytes": sum(size_of.get(k, 0) for k in roots),
              "with_callees": sum(size_of.get(k, 0) for k in reached(defined, roots))}
             for row, peer, roots in row_roots(defined)]
    for peer, name in PROGRAMS.items():
        program = pathlib.Path(build_dir) / "bench" / name
        if program.exists():
            # Its code and data as loaded: the file's own size moves in pages.
            text, data = subprocess.run(["size", str(program)], capture_output=True, text=True,
                                        check=True).stdout.splitlines()[1].split()[:2]
            lines.append({"configuration": configuration, "row": "program", "peer": peer,
                          "bytes": int(text) + int(data), "with_callees": ""})
    return lines


def size_table(lines):
    """The vector's bytes over each peer's, a column per configuration: of
    each row's code, all its function reaches, then of the programs,
    judged against the goal."""
    configurations = list(dict.fromkeys(line["configuration"] for line in lines))
    found = {(l["configuration"], l["row"], l["peer"]): l for l in lines}
    out, judged = [], []
    for name, label in [*((r.name, r.label) for r in rows()),
                        ("program", "the workload, a whole program (code and data)")]:
        column = "bytes" if name == "program" else "with_callees"
        for peer in dict.fromkeys(l["peer"] for l in lines
                                  if l["row"] == name and l["peer"] != "Checked"):
            cells = []
            for c in configurations:
                ours, theirs = (int(found[(c, name, p)][column]) if (c, name, p) in found else 0
                                for p in ("Checked", peer))
                if not (ours and theirs):
                    cells.append("")
                    continue
                missed = name == "program" and ours / theirs > PROGRAM_GOAL
                judged += [missed] if name == "program" else []
                cells.append(f"{ours / theirs:.2f}{'*' * missed} ({ours:,} / {theirs:,})")
            out.append([label, ratios.PEER_NAMES.get(peer, peer), *cells])
    header = ["the vector's code, with what it calls", "against", *configurations]
    return (ratios.markdown(header, out) + "\nbytes, the vector's / the peer's; goal: the whole "
            f"program at most {PROGRAM_GOAL:.2f} against std::vector's with `at`, * a miss: met "
            f"in {judged.count(False)} of {len(judged)} cells; the rows have none")


def write(path, lines, keep_others=False):
    """The lines into `path`. With `keep_others`, the lines there already of
    configurations that `lines` doesn't have stay, and each configuration
    keeps its place: a run of some configurations keeps the others' counts."""
    path = pathlib.Path(path)
    by_configuration = {}
    if keep_others and path.exists():
        with open(path, newline="") as f:
            for line in csv.DictReader(f):
                by_configuration.setdefault(line["configuration"], []).append(line)
    for configuration in dict.fromkeys(line["configuration"] for line in lines):
        by_configuration[configuration] = [l for l in lines
                                           if l["configuration"] == configuration]
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(path, "w", newline="") as f:
        writer = csv.DictWriter(f, fieldnames=list(lines[0]))
        writer.writeheader()
        for kept in by_configuration.values():
            writer.writerows(kept)


def table(lines):
    """The refusals (calls and throws in line) left in the vector's function
    of each row, a column per configuration, in the order of ROWS."""
    lines = [line for line in lines if line["peer"] == "Checked"]
    configurations = list(dict.fromkeys(line["configuration"] for line in lines))
    left = {(line["configuration"], line["row"]):
            int(line["refusals"]) + int(line["double_throws"]) for line in lines}
    return ratios.markdown(["the vector's function of", *configurations],
                           [[row.label, *(left.get((c, row.name), "") for c in configurations)]
                            for row in rows()
                            if any((c, row.name) in left for c in configurations)])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build_dir", nargs="?")
    parser.add_argument("--from", dest="source", metavar="CSV")
    parser.add_argument("--configuration", default="this build")
    parser.add_argument("--out")
    parser.add_argument("--show", nargs=2, metavar=("ROW", "PEER"))
    parser.add_argument("--sizes", action="store_true")
    args = parser.parse_args()
    if args.source:
        with open(args.source, newline="") as f:
            lines = list(csv.DictReader(f))
        print(size_table(lines) if lines and "bytes" in lines[0] else table(lines))
        return
    if not args.build_dir or not objects_of(args.build_dir):
        sys.exit(f"{args.build_dir}: no object files of the benchmark")
    if args.show:
        defined = functions(objects_of(args.build_dir))
        for key in reached(defined, row_functions(defined, *args.show)):
            name = key[1]
            print(f"<{name}> in {key[0]}:")
            for mnemonic, operands, symbols, address in defined[key]:
                operands = operands.replace(f"<{name}+", "<+")
                print(f"  {address:>6} {mnemonic:8} {operands}" +
                      (f"    [{', '.join(symbols)}]" if symbols else ""))
        return
    if args.sizes:
        lines = sizes(args.build_dir, args.configuration)
        if args.out:
            write(args.out, lines, keep_others=True)
        print(size_table(lines))
        return
    lines = measure(args.build_dir, args.configuration)
    if args.out:
        write(args.out, lines)
    for line in lines:
        print(f"{line['row']:28} {line['peer']:9} " +
              " ".join(f"{k} {line[k]}" for k in COUNTS))


if __name__ == "__main__":
    main()
