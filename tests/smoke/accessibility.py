"""What a screen reader sees of the event echoes and the drawing program, through the desktop's
accessibility bus, and what it can do there: the trees' roles and names, the labels that name
the fields, the speed buttons' press action, and a press of "Gomb" that fills the third echo.

    dbus-run-session -- /usr/bin/python3 accessibility.py XWIN ECHOES SKETCHER

Runs under an X display; each program is started with Qt's accessibility bridge on.
"""

import os
import subprocess
import sys
import time

from gi.repository import Gio, GLib


def session_accessibility_bus():
    """The address of this session's accessibility bus, which starts it. Qt finds the bus through
    the session; the accessibility library would look first on the X display, where a desktop's
    window manager may have published a bus of its own, so this script is told the session's."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                              GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000, None)
    return reply.unpack()[0]


os.environ["AT_SPI_BUS_ADDRESS"] = session_accessibility_bus()

import pyatspi  # noqa: E402  (reads the address above when it starts)

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)
    return condition


def eventually(test, seconds=5):
    end = time.monotonic() + seconds
    while True:
        if test():
            return True
        if time.monotonic() > end:
            return False
        time.sleep(0.05)


def start(program):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # Given the address, Qt's bridge would not join the bus.
    del env["AT_SPI_BUS_ADDRESS"]
    return subprocess.Popen([program], env=env)


def window_of(process, caption):
    """The program's top-level window with the caption, once it is on the bus."""
    found = []

    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.clear_cache()
        for app in desktop:
            if app is None or app.get_process_id() != process.pid:
                continue
            # The program may have joined the bus before its window showed.
            app.clear_cache()
            found.extend(w for w in app if w is not None and w.name == caption)
        return bool(found)

    if eventually(look, 20):
        return found[0]
    print("on the bus: %s" % [(a.name, a.get_process_id(), [w.name for w in a])
                              for a in pyatspi.Registry.getDesktop(0) if a is not None])
    return None


def children(node, role=None):
    return [c for c in node if c is not None and (role is None or c.getRoleName() == role)]


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def press(node):
    action = node.queryAction()
    return action.doAction(actions(node).index("Press"))


def related(node, relation):
    return [r.getTarget(i) for r in node.getRelationSet() if r.getRelationType() == relation
            for i in range(r.getNTargets())]


def text(node):
    return node.queryText().getText(0, -1)


def states(node):
    # Asked of the program itself, not answered from what the library cached earlier.
    node.clear_cache()
    return node.getState()


def ended(process, what):
    try:
        status = process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        status = None
    check(status == 0, what + ", exit status %s" % status)


def echoes(program):
    process = start(program)
    window = window_of(process, "Foablak")
    if not check(window is not None, 'echoes: window "Foablak" on the accessibility bus'):
        process.kill()
        return
    check(window.getRoleName() == "frame", "echoes: the form is a frame: %r" % window.getRoleName())

    fields = {f.name: f for f in children(window, "text")}
    names = ["Forrás:", "Rögtön:", "Kilépésre:", "Gombra:"]
    check(sorted(fields) == sorted(names), "echoes: the fields are named %s: %s" % (names, sorted(fields)))
    for name in names:
        field = fields.get(name)
        if field is None:
            continue
        labels = related(field, pyatspi.RELATION_LABELLED_BY)
        check(len(labels) == 1 and labels[0].getRoleName() == "label" and labels[0].name == name,
              "echoes: %r is labelled by the label %r" % (name, name))
        if labels:
            check([f.name for f in related(labels[0], pyatspi.RELATION_LABEL_FOR)] == [name],
                  "echoes: the label %r is the label for its field" % name)

    buttons = {b.name: b for b in children(window, "push button")}
    check(sorted(buttons) == ["Gomb", "Kilép"], "echoes: buttons Gomb and Kilép: %s" % sorted(buttons))
    if len(fields) != 4 or "Gomb" not in buttons or "Kilép" not in buttons:
        process.kill()
        return

    source, at_once, on_exit, on_button = (fields[n] for n in names)
    source.queryEditableText().setTextContents("alma")
    check(eventually(lambda: text(at_once) == "alma"), "echoes: the source's new text echoes at once")
    check(text(on_button) == "", "echoes: the third echo is empty before Gomb")
    check("Press" in actions(buttons["Gomb"]), "echoes: Gomb offers Press")
    press(buttons["Gomb"])
    check(eventually(lambda: text(on_button) == "alma"), "echoes: pressing Gomb fills the third echo")

    press(buttons["Kilép"])
    ended(process, "echoes: pressing Kilép ends the program")


def sketcher(program, xwin):
    process = start(program)
    caption = "Rajzolóprogram"
    window = window_of(process, caption)
    if not check(window is not None, 'sketcher: window "%s" on the accessibility bus' % caption):
        process.kill()
        return
    check(window.getRoleName() == "frame", "sketcher: the form is a frame")
    panels = children(window, "panel")
    check(len(panels) == 1, "sketcher: the tool strip is a panel")
    check(len(children(window, "image")) == 1, "sketcher: the picture is an image")
    # Exactly one of the group is down: to a screen reader they are radio buttons.
    tools = children(panels[0], "radio button") if panels else []
    if not check(len(tools) == 2, "sketcher: two tool buttons on the strip"):
        process.kill()
        return
    line, freehand = sorted(tools, key=lambda t: t.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x)
    check(line.name and freehand.name and line.name != freehand.name,
          "sketcher: the tools are named apart: %r, %r" % (line.name, freehand.name))
    for tool in tools:
        check(actions(tool) == ["Press"], "sketcher: %r offers Press: %s" % (tool.name, actions(tool)))

    def down():
        return [states(t).contains(pyatspi.STATE_CHECKED) for t in (line, freehand)]

    check(down() == [False, True], "sketcher: freehand is down at start")
    press(line)
    check(eventually(lambda: down() == [True, False]), "sketcher: pressing the line tool puts it down alone")
    press(line)
    check(eventually(lambda: down() == [True, False]), "sketcher: pressing it again leaves it down")
    press(freehand)
    check(eventually(lambda: down() == [False, True]), "sketcher: pressing freehand puts it back")

    subprocess.run([xwin, "close", caption, "10"], stdout=subprocess.DEVNULL, check=False)
    ended(process, "sketcher: closed through the window manager protocol")


def main():
    xwin, echoes_program, sketcher_program = sys.argv[1:4]
    # Starts the accessibility bus and its registry before any program looks for them.
    pyatspi.Registry.getDesktop(0).childCount
    echoes(echoes_program)
    sketcher(sketcher_program, xwin)
    if failures:
        print("accessibility: %d check(s) failed" % len(failures))
        return 1
    print("accessibility: both programs read and driven through the accessibility bus")
    return 0


if __name__ == "__main__":
    sys.exit(main())
