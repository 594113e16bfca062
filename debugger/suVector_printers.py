# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""gdb support for suVector and its views, suSpan: each prints as its length
and elements, and v[i] is answered by gdb itself, checked like the vector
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
    gdb.printing.register_pretty_printer(objfile, printers, replace=True)
    gdb.xmethod.register_xmethod_matcher(objfile, _SubscriptMatcher(), replace=True)


register(gdb.current_objfile())
