# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""gdb support for suVector and its views, suSpan: each prints as its length
and elements; a grid, suGrid, and its blocks, suGridSpan, as their shape and
rows, and a column, suStridedSpan, as its length and elements; a refusal's
record, suRefusal, as its one line ($suLastRefusal() is the stopped thread's).
And v[i], g.operator()(r, c) and $suCell(g, r, c) are answered by gdb itself, checked like the vector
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


def _type_of(value):
    """The class of a value, or of the one a reference refers to (a frame's
    arguments are shown as references)."""
    kind = value.type.strip_typedefs()
    if kind.code in (gdb.TYPE_CODE_REF, gdb.TYPE_CODE_RVALUE_REF):
        kind = kind.target()
    return kind.unqualified().strip_typedefs()


class SuVectorPrinter:
    """suVector<float> of length 15 = {0 <repeats 15 times>}, and the same for
    a suSpan"""

    def __init__(self, value):
        self.value = value
        self.count = int(value["count"])

    def to_string(self):
        kind = _type_of(self.value)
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
        if "suGridSpan<" in _type_of(value).tag:
            self.first = value["extent"]["elements"]
            self.pitch = int(value["pitch"])
        else:
            self.first = value["elements"]["elements"]
            self.pitch = int(value["ncols"])
        self.rows = int(value["nrows"])
        self.cols = int(value["ncols"])

    def to_string(self):
        kind = _type_of(self.value)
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
        kind = _type_of(self.value)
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


class SuRefusalPrinter:
    """index 4 outside 0..2 of 3 elements at 0x4172b0: the line that the
    program's operator<< writes"""

    def __init__(self, value):
        self.value = value

    def _field(self, name):
        return int(self.value[name])

    def to_string(self):
        kind = str(self.value["kind"]).split("::")[-1]
        axis = str(self.value["axis"]).split("::")[-1]
        magnitude = (self._field("magnitudeHigh") << 64) | self._field("magnitude")
        number = f"-{magnitude}" if bool(self.value["negative"]) and magnitude else str(magnitude)
        bound, position = self._field("bound"), self._field("position")
        at = f" at {int(self.value['address'].cast(gdb.lookup_type('unsigned long'))):#x}"
        name = "column" if axis == "columns" else "row"
        counts = " elements" if axis == "none" else f" {name}s"
        if kind == "none":
            return "no refusal"
        if kind == "step":
            return f"step {number} from {position} outside 0..{bound} of {bound} elements{at}"
        if kind == "copy":
            return f"copy of {number} elements into {bound}{at}"
        if kind in ("part", "block"):
            what = "length or offset" if kind == "part" else f"block's {name}"
            return f"{what} {number} outside 0..{bound}{at}"
        what = {"element": "index" if axis == "none" else f"{name} index"}.get(kind, name)
        if bound == 0:
            return f"{what} {number} outside no{counts}{at}"
        return f"{what} {number} outside 0..{bound - 1} of {bound}{counts}{at}"


class _LastRefusal(gdb.Function):
    """$suLastRefusal(): the stopped thread's last refusal, which the printer
    shows as its line; the program need not have suLastRefusal() left to
    call."""

    def __init__(self):
        super().__init__("suLastRefusal")

    def invoke(self):
        return gdb.parse_and_eval("suRefusalDetail::last")


class _Cell(gdb.xmethod.XMethodWorker):
    def get_arg_types(self):
        return (gdb.lookup_type("int"), gdb.lookup_type("int"))

    def get_result_type(self, grid, r, c):
        return _element_type(grid.type.unqualified().strip_typedefs())

    def __call__(self, grid, r, c):
        if grid.type.strip_typedefs().code == gdb.TYPE_CODE_PTR:  # gdb passes `this`
            grid = grid.dereference()
        shape = SuGridPrinter(grid)
        r, c = int(r), int(c)
        if not 0 <= r < shape.rows or not 0 <= c < shape.cols:
            raise gdb.GdbError(f"({r}, {c}) is outside {shape.rows} x {shape.cols}; "
                               "the program would throw 12.5")
        return (shape.first + r * shape.pitch + c).dereference()


class _CellFunction(gdb.Function):
    """$suCell(grid, r, c): grid(r, c), checked as the program does; gdb
    reads g(r, c) on an object as a call of a function, never of its
    operator(), which the xmethod answers as g.operator()(r, c)."""

    def __init__(self):
        super().__init__("suCell")

    def invoke(self, grid, r, c):
        return _Cell()(grid, r, c)


class _CellMatcher(gdb.xmethod.XMethodMatcher):
    def __init__(self):
        super().__init__("suGrid")  # and suGridSpan
        self.methods = [gdb.xmethod.XMethod("operator()")]

    def match(self, class_type, method_name):
        if method_name != "operator()" or not re.match(r"^(suVectorNoExceptions::)?suGrid(Span)?<.*>$", class_type.tag or ""):
            return None
        return _Cell()


def register(objfile=None):
    printers = gdb.printing.RegexpCollectionPrettyPrinter("suVector")
    printers.add_printer("suVector", r"^(suVectorNoExceptions::)?suVector<.*>$", SuVectorPrinter)
    printers.add_printer("suSpan", r"^(suVectorNoExceptions::)?suSpan<.*>$", SuVectorPrinter)
    printers.add_printer("suGrid", r"^(suVectorNoExceptions::)?suGrid(Span)?<.*>$", SuGridPrinter)
    printers.add_printer("suStridedSpan", r"^(suVectorNoExceptions::)?suStridedSpan<.*>$",
                         SuStridedSpanPrinter)
    printers.add_printer("suRefusal", r"^suRefusal$", SuRefusalPrinter)
    gdb.printing.register_pretty_printer(objfile, printers, replace=True)
    gdb.xmethod.register_xmethod_matcher(objfile, _SubscriptMatcher(), replace=True)
    gdb.xmethod.register_xmethod_matcher(objfile, _CellMatcher(), replace=True)


register(gdb.current_objfile())
_LastRefusal()
_CellFunction()
