"""What ./run debug loads into gdb so that a stop and a backtrace read as the program's own code.

A fault in a property's accessor, which is inlined into the handler, stops gdb in that accessor;
the program's own line is selected and shown instead, so that 'print Kep->Width' reads the
handler's fields. In 'backtrace' the layer's frames keep their names without the type arguments
and values, and each run of Qt's and the system libraries' frames is one line; 'backtrace
-no-filters' shows every frame as gdb has it."""

import os
import re

import gdb
from gdb.FrameDecorator import FrameDecorator

# The layer's sources, the folder this file lies in the folder of.
LAYER = os.path.dirname(os.path.dirname(os.path.realpath(__file__))) + os.sep


def source_of(frame):
    """The frame's source file, or None for a frame of a library without debug information."""
    symtab = frame.find_sal().symtab
    return symtab.fullname() if symtab else None


def kind_of(frame):
    """'own' for the program's own code, 'layer' for the layer's, 'system' for the rest."""
    source = source_of(frame)
    if source is None or source.startswith("/usr/"):
        return "system"
    return "layer" if os.path.realpath(source).startswith(LAYER) else "own"


# A name carried in a type, as gdb spells it: forms::Literal<8ul>{char [8]{(char)67, ...}}.
LITERAL = re.compile(r"forms::Literal<\d+ul>\{char \[\d+\]\{([^{}]*)\}\}")
# A parameter list that ends a name, with its const.
PARAMETERS = re.compile(r"\((?:[^()]|\([^()]*\))*\)(?: const)?$")


def short_name(name):
    """The function's name with each type's arguments left out but for the names they carry:
    forms::Property<"Caption">::operator=, forms::qt::Delivery::operator()<"OnClick">."""
    name = LITERAL.sub(
        lambda m: '"%s"' % "".join(chr(int(c)) for c in re.findall(r"\(char\)(\d+)", m[1])), name)
    out, depth, kept = [], 0, []
    for c in name:
        if c == "<" and not "".join(out).endswith(("operator", "operator<")):
            if depth == 0:
                kept = []
            depth += 1
        elif c == ">" and depth:
            depth -= 1
            if depth == 0:
                names = re.findall(r'"[^"]*"', "".join(kept))
                if names:
                    out.append("<" + ", ".join(names) + ">")
        elif depth:
            kept.append(c)
        else:
            out.append(c)
    name = "".join(out).replace("std::__cxx11::basic_string", "std::string")
    # The parameters, which gdb gives an inlined function's name, but for those of a lambda's
    # enclosing function.
    params = PARAMETERS.search(name)
    if params and not name[: params.start()].endswith("operator"):
        name = name[: params.start()]
    return name


class OwnFrame(FrameDecorator):
    """One of the program's frames, named as the program names the function."""

    def function(self):
        return self.inferior_frame().name() or super().function()


class LayerFrame(FrameDecorator):
    """One of the layer's frames: its short name and its place, without arguments."""

    def function(self):
        name = self.inferior_frame().name()
        return short_name(name) if name else super().function()

    def frame_args(self):
        return None


class SystemFrames(FrameDecorator):
    """A run of Qt's and the system libraries' frames, as one line."""

    def __init__(self, first, count):
        super().__init__(first)
        self.count = count

    def function(self):
        return "... %d frame%s of Qt and the system libraries" % (
            self.count, "" if self.count == 1 else "s")

    def address(self):
        return None

    def filename(self):
        return None

    def line(self):
        return None

    def frame_args(self):
        return None


class ProgramsFrames:
    def __init__(self):
        self.name = "forms"
        self.priority = 100
        self.enabled = True
        gdb.frame_filters[self.name] = self

    def filter(self, frames):
        run = []
        for decorator in frames:
            kind = kind_of(decorator.inferior_frame())
            if kind == "system":
                run.append(decorator)
                continue
            if run:
                yield SystemFrames(run[0], len(run))
                run = []
            yield LayerFrame(decorator) if kind == "layer" else OwnFrame(decorator)
        if run:
            yield SystemFrames(run[0], len(run))


def on_stop(event):
    """At a signal in the layer's code inlined into the program's, selects the program's line."""
    if not isinstance(event, gdb.SignalEvent):
        return
    frame = gdb.newest_frame()
    while frame is not None and frame.type() == gdb.INLINE_FRAME and kind_of(frame) != "own":
        frame = frame.older()
    if frame is None or frame == gdb.newest_frame() or kind_of(frame) != "own":
        return
    frame.select()
    gdb.write("In the program's own code, at its line:\n")
    gdb.execute("frame")


ProgramsFrames()
gdb.events.stop.connect(on_stop)
