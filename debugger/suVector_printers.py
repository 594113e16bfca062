# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""gdb support for suVector and its views, suSpan: each prints as its length
and elements; a grid, suGrid, and its blocks, suGridSpan, as their shape and
rows, and a column, suStridedSpan, as its length and elements. And and v[i] is answered by gdb itself, checked like the vector
does, without calling into the program (which may have no operator[] left to
call once optimised). A view keeps the same two fields as a vector, count
and elements, so one printer and one check serve both.

Load it with `source PREFIX/share/checked-vector/suVector_printers.py`, from
the command line or from ~/.gdbinit.
"""
import re

import gdb
import gdb.printing
import gdb.xmethod


def _element_type(vector_type):
    return vector_type.template_argument(0)


class SuVectorPrinter:
    """suVector<float> of length 15 = {0 <repeats 15 times>}, and the same for
    a suSpan"""

    def __init__(self, value):
        self.value = value
        self.count = int(value["count"])

    def to_string(self):
        kind = self.value.type.unqualified().strip_typedefs()
        return f"{kind.tag.split('<')[0]}<{_element_type(kind)}> of length {self.count}"

    def children(self):
        elements = self.value["elements"]
        for index in range(max(self.count, 0)):
            yield f"[{index}]", (elements + index).dereference()

    def display_hint(self):
        return "array"


def _rows_of(first, rows, cols, pitch):
    """Each row of rows x cols from `first`, `pitch` elements apart, as a gdb
    array of cols elements."""
    row_type = first.type.target().array(cols - 1)
    for row in range(max(rows, 0)):
        yield f"[{row}]", (first + row * pitch).dereference().cast(row_type)


class SuGridPrinter:
    """suGrid<int> of 2 x 3 = {{0, 1, 2}, {10, 11, 12}}, and the same for a
    block, suGridSpan"""

    def __init__(self, value):
        self.value = value
        if "suGridSpan<" in value.type.unqualified().strip_typedefs().tag:
            self.first = value["extent"]["elements"]
            self.pitch = int(value["pitch"])
        else:
            self.first = value["elements"]["elements"]
            self.pitch = int(value["ncols"])
        self.rows = int(value["nrows"])
        self.cols = int(value["ncols"])

    def to_string(self):
        kind = self.value.type.unqualified().strip_typedefs()
        return f"{kind.tag.split('<')[0]}<{_element_type(kind)}> of {self.rows} x {self.cols}"

    def children(self):
        if self.rows > 0 and self.cols > 0:
            yield from _rows_of(self.first, self.rows, self.cols, self.pitch)

    def display_hint(self):
        return "array"


class SuStridedSpanPrinter:
    """suStridedSpan<int> of length 3 = {2, 12, 22}: a column"""

    def __init__(self, value):
        self.value = value
        self.count = int(value["count"])

    def to_string(self):
        kind = self.value.type.unqualified().strip_typedefs()
        return f"suStridedSpan<{_element_type(kind)}> of length {self.count}"

    def children(self):
        elements = self.value["elements"]
        step = int(self.value["step"])
        for index in range(max(self.count, 0)):
            yield f"[{index}]", (elements + index * step).dereference()

    def display_hint(self):
        return "array"


class _Subscript(gdb.xmethod.XMethodWorker):
    def get_arg_types(self):
        return gdb.lookup_type("int")

    def get_result_type(self, vector, index):
        return _element_type(vector.type.unqualified().strip_typedefs())

    def __call__(self, vector, index):
        count = int(vector["count"])
        if not 0 <= int(index) < count:
            raise gdb.GdbError(f"index {int(index)} is outside 0 to {count - 1}; "
                               "the program would throw 12.5")
        return (vector["elements"] + index).dereference()


class _SubscriptMatcher(gdb.xmethod.XMethodMatcher):
    def __init__(self):
        super().__init__("suVector")  # and suSpan
        self.methods = [gdb.xmethod.XMethod("operator[]")]

    def match(self, class_type, method_name):
        if method_name != "operator[]" or not re.match(r"^(suVectorNoExceptions::)?su(Vector|Span)<.*>$", class_type.tag or ""):
            return None
        return _Subscript()


def register(objfile=None):
    printers = gdb.printing.RegexpCollectionPrettyPrinter("suVector")
    printers.add_printer("suVector", r"^(suVectorNoExceptions::)?suVector<.*>$", SuVectorPrinter)
    printers.add_printer("suSpan", r"^(suVectorNoExceptions::)?suSpan<.*>$", SuVectorPrinter)
    printers.add_printer("suGrid", r"^(suVectorNoExceptions::)?suGrid(Span)?<.*>$", SuGridPrinter)
    printers.add_printer("suStridedSpan", r"^(suVectorNoExceptions::)?suStridedSpan<.*>$",
                         SuStridedSpanPrinter)
    gdb.printing.register_pretty_printer(objfile, printers, replace=True)
    gdb.xmethod.register_xmethod_matcher(objfile, _SubscriptMatcher(), replace=True)


register(gdb.current_objfile())
