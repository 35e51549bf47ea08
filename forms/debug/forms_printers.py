"""gdb's printers for the layer's properties and events, which ./run debug loads: 'print Kep->Width'
shows the width the property reads, 'print bOk->OnClick' the name of the handler it calls."""

import re

import gdb

# The getter, as gdb spells a pointer to a member function: "... <forms::TControl::GetLeft() const>",
# or "&virtual forms::TControl::GetWidth() const" for a virtual one.
GETTER = re.compile(r"(?:<|&virtual )(?P<cls>[\w:]+)::(?P<name>\w+)(?:\[abi:\w+\])?\(\)(?: const)?")


class PropertyPrinter:
    def __init__(self, value):
        self.value = value

    def to_string(self):
        owner = self.value["owner_"]
        getter = GETTER.search(str(self.value["get_"]))
        if int(owner) == 0:
            return "(no value: the property belongs to no object)"
        if not getter:
            return "(cannot be read here: its getter is %s)" % self.value["get_"]
        try:
            return gdb.parse_and_eval(
                "((%s*)%d)->%s()" % (getter["cls"], int(owner), getter["name"]))
        except gdb.error as error:
            return "(cannot be read here: %s)" % error


class EventPrinter:
    def __init__(self, value):
        self.value = value

    def to_string(self):
        event = self.value
        first = event.type.strip_typedefs().fields()[0]
        if first.is_base_class:
            event = event.cast(first.type)
        if int(event["object_"]) == 0 and int(event["call_"]) == 0:
            return "(no handler)"
        name = event["name_"]
        return name.string() if int(name) != 0 else "(a handler bound without a name)"


def lookup(value):
    tag = value.type.strip_typedefs().tag
    if not tag:
        return None
    if re.match(r"^forms::(ReadOnly)?Property<", tag):
        return PropertyPrinter(value)
    if re.match(r"^forms::(EventProperty|Event)<", tag):
        return EventPrinter(value)
    return None


gdb.pretty_printers.append(lookup)
