# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""Run by `gdb -batch -x`: runs refused_line (SOURCE is its source) to its
refusal, stopped by `catch throw` (MODE=throw), by a breakpoint on the
recording functions (MODE=break) or by the trap (MODE=trap), and checks
that the backtrace shows pick() at the line of the refused access; with
exceptions, it also checks what the printers show of the record and of a
grid's g(r, c). Exits 1 with the differences."""
import os
import re

import gdb

failures = []
source = os.environ["SOURCE"]
mode = os.environ["MODE"]
with open(source, encoding="utf-8") as text:
    refused = next(n for n, line in enumerate(text, 1) if line.rstrip().endswith("// refused"))

try:
    gdb.execute("set pagination off")
    gdb.execute("source " + os.environ["PRINTERS"])
    if mode == "throw":
        gdb.execute("catch throw")
    elif mode == "break":
        gdb.execute("break suVectorDetail::refuseValue")
        gdb.execute("break suVectorDetail::refuseStep")
    gdb.execute("run", to_string=True)
    trace = gdb.execute("bt", to_string=True)
    frame = next((line for line in trace.splitlines() if re.search(r"\bpick \(", line)), "")
    where = f"{os.path.basename(source)}:{refused}"
    if not frame.endswith(where):
        failures.append(f"{mode}: expected pick() at {where} in the backtrace:\n{trace}")

    if mode != "trap":
        gdb.execute("break stopHere")
        gdb.execute("continue", to_string=True)
        shown = gdb.execute("print $suLastRefusal()", to_string=True)
        if not re.fullmatch(r"\$\d+ = index 4 outside 0\.\.2 of 3 elements at 0x[0-9a-f]+\n", shown):
            failures.append(f"print $suLastRefusal(): {shown!r}")
        for cell in ("grid.operator()({}, {})", "$suCell(grid, {}, {})"):
            shown = gdb.execute("print " + cell.format(1, 2), to_string=True)
            if not re.fullmatch(r"\$\d+ = 12\n", shown):
                failures.append(f"print {cell.format(1, 2)}: {shown!r}")
            try:
                shown = gdb.execute("print " + cell.format(2, 0), to_string=True)
                failures.append(f"print {cell.format(2, 0)}: {shown!r}")
            except gdb.error as error:
                # the xmethod's own message is printed apart, before gdb's
                if not re.search("outside 2 x 3|Python", str(error)):
                    failures.append(f"print {cell.format(2, 0)}: {error}")
    gdb.execute("kill")
except gdb.error as error:  # no program, or no such frame: a failure too
    failures.append(f"{mode}: {error}")
print("\n".join(failures) if failures else f"{mode}: gdb stops at the refused line")
gdb.execute(f"quit {1 if failures else 0}")
