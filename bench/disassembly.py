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

--show prints the disassembly of one row's function and what it calls, to
read the loop itself. --from prints the README's table of a CSV that
matrix.py wrote: the refusals left in the vector's function of each row, per
configuration. The CSV has a line per configuration, row and peer:

    configuration,row,peer,refusals,double_throws,traps,at_throws
"""
import argparse
import csv
import pathlib
import re
import subprocess
import sys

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
        if key in seen or REFUSAL.match(key[1]):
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
    return sorted(pathlib.Path(build_dir).glob("bench/CMakeFiles/suVector_benchmark.dir/*.o"))


def measure(build_dir, configuration):
    """The CSV's lines for one build: every row of ROWS with the vector and
    each of its peers."""
    defined = functions(objects_of(build_dir))
    lines = []
    for row in rows():
        for peer in ["Checked", *dict.fromkeys(p for p, _ in row.peers)]:
            roots = row_functions(defined, row.name, peer)
            if not roots:
                continue
            counts = count(defined, reached(defined, roots))
            lines.append({"configuration": configuration, "row": row.name, "peer": peer,
                          **counts})
    return lines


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
        writer = csv.DictWriter(f, fieldnames=["configuration", "row", "peer", *COUNTS])
        writer.writeheader()
        for kept in by_configuration.values():
            writer.writerows(kept)


def table(path):
    """The refusals (calls and throws in line) left in the vector's function
    of each row, a column per configuration, in the order of ROWS."""
    with open(path, newline="") as f:
        lines = [line for line in csv.DictReader(f) if line["peer"] == "Checked"]
    configurations = list(dict.fromkeys(line["configuration"] for line in lines))
    left = {(line["configuration"], line["row"]):
            int(line["refusals"]) + int(line["double_throws"]) for line in lines}
    out = ["| the vector's function of | " + " | ".join(configurations) + " |",
           "|" + "---|" * (len(configurations) + 1)]
    for row in rows():
        if any((c, row.name) in left for c in configurations):
            out.append(f"| {row.label} | " +
                       " | ".join(str(left.get((c, row.name), "")) for c in configurations) +
                       " |")
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build_dir", nargs="?")
    parser.add_argument("--from", dest="source", metavar="CSV")
    parser.add_argument("--configuration", default="this build")
    parser.add_argument("--out")
    parser.add_argument("--show", nargs=2, metavar=("ROW", "PEER"))
    args = parser.parse_args()
    if args.source:
        print(table(args.source))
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
    lines = measure(args.build_dir, args.configuration)
    if args.out:
        write(args.out, lines)
    for line in lines:
        print(f"{line['row']:28} {line['peer']:9} " +
              " ".join(f"{k} {line[k]}" for k in COUNTS))


if __name__ == "__main__":
    main()
