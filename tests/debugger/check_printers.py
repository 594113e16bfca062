# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""Run by `gdb -batch -x`: loads the printers from PRINTERS (an installed
copy), stops printer_probe and checks what gdb shows of its vectors; then
checks that the natvis file in NATVIS is well-formed and names only fields
that the vector really has. Exits 1 with the differences."""
import os
import re
import xml.etree.ElementTree as ET

import gdb

failures = []


def shown(command):
    return re.sub(r"^\$\d+ = ", "", gdb.execute(command, to_string=True).strip())


def expect(command, expected):
    got = shown(command)
    if got != expected:
        failures.append(f"{command}: expected {expected!r}, got {got!r}")


def expect_refused(command, message):
    try:
        got = shown(command)
        failures.append(f"{command}: expected an error, got {got!r}")
    except gdb.error as error:
        if message not in str(error):
            failures.append(f"{command}: expected {message!r} in {str(error)!r}")


gdb.execute("set pagination off")
gdb.execute("source " + os.environ["PRINTERS"])
gdb.execute("break stopHere")
gdb.execute("run")
gdb.execute("up")
expect("print values", "suVector<float> of length 15 = {0, 0, 0, 19.5" + ", 0" * 11 + "}")
expect("print empty", "suVector<int> of length 0")
expect("print values[3]", "19.5")
expect("print part", "suSpan<float> of length 3 = {0, 19.5, 0}")
expect("print none", "suSpan<const int> of length 0")
expect("print part[1]", "19.5")
expect_refused("print part[3]", "Python")
expect("print grid", "suGrid<int> of 2 x 3 = {{0, 1, 2}, {10, 11, 12}}")
expect("print corner", "suGridSpan<int> of 2 x 2 = {{1, 2}, {11, 12}}")
expect("print noGrid", "suGrid<int> of 0 x 0")
expect("print block", "suGridSpan<const int> of 0 x 0")
expect("print column", "suStridedSpan<int> of length 2 = {2, 12}")
# Refused by the printers' own check, in Python, not by a throw in the program.
expect_refused("print values[15]", "Python")
expect_refused("print values[-1]", "Python")

NS = "{http://schemas.microsoft.com/vstudio/debugger/natvis/2010}"
root = ET.parse(os.environ["NATVIS"]).getroot()
types = root.findall(NS + "Type")
shown_types = {"suVector<*>": "suVector<float>", "suSpan<*>": "suSpan<float>",
               "suGrid<*>": "suGrid<int>", "suGridSpan<*>": "suGridSpan<int>",
               "suStridedSpan<*>": "suStridedSpan<int>"}
if root.tag != NS + "AutoVisualizer" or [t.get("Name") for t in types] != list(shown_types):
    failures.append(f"natvis: expected the Types {list(shown_types)} in an AutoVisualizer")
for vector in types:
    fields = {field.name for field in gdb.lookup_type(shown_types.get(vector.get("Name"), "int")).fields()}
    names = set(re.findall(r"(?<!\{)\{(\w+)\}", vector.findtext(NS + "DisplayString", "")))
    for tag in ("Item", "ArrayItems/" + NS + "Size", "ArrayItems/" + NS + "ValuePointer",
                "IndexListItems/" + NS + "Size", "IndexListItems/" + NS + "ValueNode"):
        for e in vector.iterfind(NS + "Expand/" + NS + tag):
            # the first name of each chain of members; $i is natvis's own
            names.update(re.findall(r"(?<![\w.$])[A-Za-z_]\w*", e.text))
    if not names or not names <= fields:
        failures.append(f"natvis: names {sorted(names)}, {vector.get('Name')}'s fields are {sorted(fields)}")

gdb.execute("kill")
print("\n".join(failures) if failures else "the printers show the vectors as expected")
gdb.execute(f"quit {1 if failures else 0}")
