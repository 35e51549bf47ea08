"""What the Orca screen reader says of the programs, used by keyboard alone: each step's keys,
typed as a keyboard would, and the words Orca must say after them, read from its debug log.

    dbus-run-session -- /usr/bin/python3 screen_reader.py BIN_DIR PICLIST_DIR [PROGRAM...]

Runs under an X display. Orca's own words are English here; the layer's words are English or,
once translated, Hungarian.
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import Session  # noqa: E402


def words(english, hungarian):
    """The layer's text in either language."""
    return "(?:%s|%s)" % (english, hungarian)


SELECTED = words("selected", "kijelölve")
NOT_SELECTED = words("not selected", "nincs kijelölve")


def place(row, column):
    return words("row %d, column %d" % (row, column), "%d\\. sor, %d\\. oszlop" % (row, column))


# Each program: (keys, what Orca must say after them). A key is an xdotool key name, or
# "type:TEXT" for letters typed one by one.
PROGRAMS = {
    # Left alone, the ball is lost; the box is read, and its button closes it and the game.
    "ballgame": [
        ([], ["alert ballgame", "Sajnos vesztettél!", "OK push button"]),
        (["Return"], []),
    ],
    "echoes": [
        ([], ["Foablak frame", "Forrás: text"]),
        (["type:al"], ["notification Rögtön: al"]),
        # The field's text is read whole, and the field left tells its echo.
        (["Tab"], ["Rögtön: text", "^al selected", "notification Kilépésre: al"]),
        (["Tab"], ["Kilépésre: text", "^al selected"]),
        # An empty field is entered aloud, every time.
        (["Tab"], ["Gombra: text"]),
        (["shift+Tab"], ["Kilépésre: text"]),
        (["Tab"], ["Gombra: text"]),
        (["shift+Tab"], ["Kilépésre: text"]),
        (["Tab"], ["Gombra: text"]),
        (["Tab"], ["Kilép push button"]),
        (["Tab"], ["Gomb push button"]),
        (["space"], ["notification Gombra: al"]),
    ],
    "listmover": [
        # Entered, the list names the row the user is on.
        ([], ["Listadobozok frame", "Bal lista", "^1\\. elem", "^%s" % NOT_SELECTED]),
        (["Down"], ["^2\\. elem", "^%s" % SELECTED]),
        (["Down"], ["^3\\. elem", "^%s" % SELECTED]),
        (["ctrl+Down"], ["^4\\. elem", "^%s" % NOT_SELECTED]),
        (["ctrl+space"], ["^selected"]),
        (["Tab"], ["Jobb lista"]),
        (["Tab"], ["^> push button", "A kijelölt elemeket a jobb listába viszi"]),
        # The button moved all it could, so the focus went on to the next one.
        (["space"], ["notification Jobb lista: 4\\. elem, 3\\. elem", "^>> push button"]),
        (["space"], ["notification Jobb lista: 5\\. elem, 2\\. elem, 1\\. elem", "^<< push button"]),
        # Many items are told by their number.
        (["space"], ["notification Bal lista: " + words("5 items", "5 elem")]),
    ],
    # The first board is the same at every start: the gap in the top-left corner.
    "slider": [
        ([], ["Tili-toli frame"]),
        (["Right"], ["^1 push button", place(1, 3)]),
        (["Left"], ["^7 push button", place(1, 2)]),
        # At the board's edge the focus stays; the gap is passed over.
        (["Left", "Up", "Right"], ["^1 push button", place(1, 3)]),
        (["Left", "space"], ["notification 7: " + place(1, 1)]),
        (["Down"], ["^2 push button", place(2, 1)]),
        (["Up"], ["^7 push button", place(1, 1)]),
    ],
    "piclist": [
        ([], ["Lista rajzzal frame", "Képes lista", "^1\\. elem"]),
        (["Down"], ["^2\\. elem"]),
        (["Down"], ["^3\\. elem"]),
    ],
    # The tools are reached and pressed through Orca's flat review: they are painted and take
    # no focus, as the drawing program's tool buttons are meant.
    "sketcher": [
        ([], ["Rajzolóprogram frame"]),
        (["KP_Up"], ["^not selected Egyenes vonal selected Szabadkézi rajz"]),
        (["KP_Right"], ["^Egyenes vonal"]),
        (["KP_Divide", "sleep:2"], []),
        (["KP_Up"], ["^selected Egyenes vonal not selected Szabadkézi rajz"]),
        (["KP_Prior"], ["Rajzlap"]),
    ],
}


def run(session, name, program, cwd):
    process = session.start(program, cwd=cwd)
    ok = True
    for keys, expected in PROGRAMS[name]:
        for key in keys:
            if key.startswith("type:"):
                session.type(key[5:])
            elif key.startswith("sleep:"):
                time.sleep(float(key[6:]))
            else:
                session.keys(key)
        patterns = [re.compile(e) for e in expected]

        def heard_all(said):
            return all(any(p.search(s) for s in said) for p in patterns)

        said = session.wait_for(heard_all, 25)
        said += session.quiet(0.8, 5)
        step = "%s: %s" % (name, " ".join(keys) or "start")
        if heard_all(said):
            print("ok   %s -> %s" % (step, said))
        else:
            missing = [p.pattern for p in patterns if not any(p.search(s) for s in said)]
            print("FAIL %s: missing %s; Orca said %s" % (step, missing, said))
            ok = False
    process.terminate()
    process.wait(10)
    return ok


def main():
    bin_dir, piclist_dir = sys.argv[1:3]
    names = sys.argv[3:] or list(PROGRAMS)
    session = Session()
    failed = []
    try:
        for name in names:
            cwd = piclist_dir if name == "piclist" else None
            if not run(session, name, os.path.join(bin_dir, name), cwd):
                failed.append(name)
            time.sleep(2)
    finally:
        session.close()
    if failed:
        print("screen reader: what Orca said was not right for %s" % ", ".join(failed))
        return 1
    print("screen reader: Orca read each program as it is used by keyboard alone")
    return 0


if __name__ == "__main__":
    sys.exit(main())
