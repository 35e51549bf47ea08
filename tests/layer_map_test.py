#!/usr/bin/env python3
"""The READMEs' map of the layer against the public headers it describes.

    layer_map_test.py SOURCE_DIR

In README.md under "## A map of the layer", and in README.hu.md under "## A réteg térképe":
every class of forms/*.h with a public property, event or method has one row in the first
table, which names its header, what it derives from and exactly its own public properties,
events and methods; every row names such a class. The events' table gives each event of an
event property with the parameters its handler takes, as forms/event.h words them; the map
names every colour of forms/colors.h and every value of the headers' enumerations. The list of
the layer's component classes (FORMS_COMPONENTS in forms/components.h) names exactly the
components with events that the headers declare and derive nothing from. The layout of the
code ("## How the code is laid out", "## A kód felépítése") names every file of forms/ and
forms/qt/, and no other. Prints each difference and exits 1 if there is any.
"""
import pathlib
import re
import sys

MEMBER_KINDS = ("Properties", "Events", "Methods")


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def class_bodies(text):
    """(name, base, body) of each class or struct defined in the text, nested ones included."""
    for match in re.finditer(
            r"\b(class|struct)\s+(\w+)\s*(?:final\s*)?(?::\s*public\s+([\w:]+))?\s*\{", text):
        depth, i = 1, match.end()
        while depth and i < len(text):
            depth += {"{": 1, "}": -1}.get(text[i], 0)
            i += 1
        yield match.group(1), match.group(2), match.group(3) or "", text[match.end():i - 1]


def public_parts(kind, body):
    """The body's public declarations, at its own level (nested bodies blanked out)."""
    flat, depth = [], 0
    for c in body:
        if c == "}":
            depth -= 1
        flat.append(c if depth == 0 else " ")
        if c == "{":
            depth += 1
    flat = "".join(flat)
    public = kind == "struct"
    kept = []
    for piece in re.split(r"\b(public|protected|private)\s*:", flat):
        if piece in ("public", "protected", "private"):
            public = piece == "public"
        elif public:
            kept.append(piece)
    return "".join(kept)


def without_template_arguments(text):
    while True:
        shorter = re.sub(r"<[^<>]*>", "", text)
        if shorter == text:
            return text
        text = shorter


def members(name, declarations):
    """A class's public properties (properties, and fields such as Owner or Font), events
    (the members named On...) and methods, constructors and operators left out."""
    found = {kind: {} for kind in MEMBER_KINDS}
    for statement in re.split(r"[;}]", declarations):
        statement = " ".join(statement.split())
        statement = re.sub(r"^template ?<.*?> ?(?=\w)", "", statement)
        if (not statement or "operator" in statement
                or statement.startswith(("using ", "friend ", "static ", "enum ", "class ", "struct ",
                                         "detail::"))):
            continue
        prop = re.match(r"^(?:ReadOnly)?Property<.*> (\w+) ?\{", statement)
        plain = without_template_arguments(statement)
        method = re.match(r"^(?:virtual |explicit |inline |constexpr )*[\w:&* ]*?\b(\w+) ?\(", plain)
        field = re.match(r"^(?:const )?[\w:]+(?: ?[*&])?(?: const)? (\w+) ?(?:[{=].*)?$", plain)
        if prop:
            member = prop.group(1)
            found["Events" if member.startswith("On") else "Properties"][member] = True
        elif method:
            if method.group(1) != name:
                found["Methods"][method.group(1)] = True
        elif field:
            member = field.group(1)
            found["Events" if member.startswith("On") else "Properties"][member] = True
    return found


def headers(source):
    classes = {}
    for header in sorted((source / "forms").glob("*.h")):
        text = strip_comments(header.read_text(encoding="utf-8"))
        for kind, name, base, body in class_bodies(text):
            # The learner's vocabulary: the T classes, the application and the platform's
            # exception; the binding's helpers stay out.
            if not (name.startswith("T") or name in ("Application", "Exception")):
                continue
            found = members(name, public_parts(kind, body))
            if any(found.values()):
                classes[name] = {"Header": "forms/" + header.name, "Is a": base, **found}
    return classes


def component_classes(source):
    """The classes of forms/*.h that derive from TComponent, have events and that no other
    class there derives from: the components a program makes and the log shows."""
    bases, evented = {}, set()
    for header in sorted((source / "forms").glob("*.h")):
        for _, name, base, body in class_bodies(strip_comments(header.read_text(encoding="utf-8"))):
            bases[name] = base.split("::")[-1]
            if "EventProperty<" in body:
                evented.add(name)
    def ancestry(name):
        while name in bases:
            yield name
            name = bases[name]
    derived_from = set(bases.values())
    return {n for n in bases if "TComponent" in ancestry(n) and n != "TComponent" and
            n not in derived_from and evented & set(ancestry(n))}


def listed_classes(source):
    text = (source / "forms" / "components.h").read_text(encoding="utf-8")
    listed = re.search(r"#define FORMS_COMPONENTS\(X\)((?:.*\\\n)*.*)", text)
    return set(re.findall(r"\bX\((\w+)\)", listed.group(1))) if listed else set()


COLUMNS = ("Class", "Header", "Is a") + MEMBER_KINDS
MAPS = {"README.md": "A map of the layer", "README.hu.md": "A réteg térképe"}


def map_section(source, readme):
    text = (source / readme).read_text(encoding="utf-8")
    section = re.search(r"^## " + re.escape(MAPS[readme]) + r"\n(.*?)(?=^## |\Z)", text,
                        flags=re.S | re.M)
    return section.group(1) if section else None


def tables(section):
    """Each table of the section: its rows after the heading row, as lists of cells."""
    found, rows = [], None
    for line in section.splitlines() + [""]:
        if line.startswith("|"):
            if rows is None:
                rows = []
            rows.append([c.strip() for c in line.strip().strip("|").split("|")])
        elif rows is not None:
            found.append(rows[2:])
            rows = None
    return found


def readme_rows(section):
    rows = {}
    for line in tables(section)[0]:
        cells = dict(zip(COLUMNS, line))
        name = cells["Class"].strip("`")
        names = lambda cell: set(re.findall(r"`(\w+)`", cell))
        rows[name] = {"Header": cells["Header"].strip("`"), "Is a": cells["Is a"].strip("`"),
                      **{kind: names(cells[kind]) for kind in MEMBER_KINDS}}
    return rows


def event_signatures(source):
    """Each event's handler parameters, from the list of events in forms/event.h."""
    text = (source / "forms" / "event.h").read_text(encoding="utf-8")
    return dict(re.findall(r'\bX\((On\w+), "(\([^)]*\))"\)', text))


def names_to_tell(source):
    """The colours and the enumerations' values a learner writes."""
    names = set()
    for header in (source / "forms").glob("*.h"):
        text = strip_comments(header.read_text(encoding="utf-8"))
        names |= set(re.findall(r"constexpr TColor (cl\w+) =", text)) - {"clSystemColor"}
        for body in re.findall(r"\benum\s+\w+\s*(?::\s*\w+\s*)?\{(.*?)\}", text, flags=re.S):
            names |= set(re.findall(r"\b([a-z]{2}[A-Z]\w*)\b", body))
    return names


def check_readme(source, readme, classes):
    section = map_section(source, readme)
    if section is None:
        return [f"{readme} has no section \"## {MAPS[readme]}\""]
    rows = readme_rows(section)
    problems = []
    signatures = event_signatures(source)
    given = {}
    for table in tables(section)[1:]:
        for line in table:
            if line and re.fullmatch(r"`On\w+`", line[0]) and len(line) > 2:
                given[line[0].strip("`")] = line[2].strip("`")
    for event in sorted(set(signatures) | set(given)):
        if event not in given:
            problems.append(f"{readme}: the events' table has no row for {event}")
        elif event not in signatures:
            problems.append(f"{readme}: the events' table has {event}, which no event has")
        elif given[event] != signatures[event]:
            problems.append(f"{readme}: {event} takes {signatures[event]}, the table says {given[event]}")
    told = set(re.findall(r"`(\w+)`", section))
    for name in sorted(names_to_tell(source) - told):
        problems.append(f"{readme}: the map does not name {name}")
    return problems + [f"{readme}: {p}" for p in compare_rows(classes, rows)]


LAYOUTS = {"README.md": "How the code is laid out", "README.hu.md": "A kód felépítése"}


def layout_problems(source, readme):
    """The files of forms/ (listed two deep) and forms/qt/ (four deep) that the layout's block
    leaves out, and the names it lists that are no file there."""
    text = (source / readme).read_text(encoding="utf-8")
    found = re.search(r"^## " + re.escape(LAYOUTS[readme]) + r"\n+```\n(.*?)^```", text,
                      flags=re.S | re.M)
    if not found:
        return [f"{readme} has no section \"## {LAYOUTS[readme]}\" with the layout"]
    listed = {2: set(), 4: set()}
    inside = False
    for line in found.group(1).splitlines():
        if line.startswith("forms/"):
            inside = True
            continue
        if inside and not line.startswith(" "):
            break
        indent = len(line) - len(line.lstrip(" "))
        if not inside or indent not in listed:
            continue
        names = line.strip().split("  ")[0]
        # "button, edit, ... (.h/.cpp)" or "(.h)": the names before the extensions they share.
        if re.search(r"\(\.h(/\.cpp)?\)", names):
            listed[indent] |= set(re.findall(r"[a-z_]+", names.split("(")[0]))
        listed[indent] |= set(re.findall(r"\b([a-z_]+)\.(?:h|cpp|ts|\*)", names))
    files = {2: {f.name.split(".")[0] for f in (source / "forms").iterdir() if f.is_file()},
             4: {f.name.split(".")[0] for f in (source / "forms" / "qt").iterdir() if f.is_file()}}
    problems = []
    for indent, folder in ((2, "forms/"), (4, "forms/qt/")):
        for name in sorted(files[indent] - listed[indent]):
            problems.append(f"{readme}: the layout does not list {folder}{name}")
        for name in sorted(listed[indent] - files[indent]):
            problems.append(f"{readme}: the layout lists {folder}{name}, which is no file there")
    return problems


def main():
    source = pathlib.Path(sys.argv[1])
    classes = headers(source)
    problems = []
    for readme in MAPS:
        problems += check_readme(source, readme, classes)
        problems += layout_problems(source, readme)
    components, listed = component_classes(source), listed_classes(source)
    for name in sorted(components - listed):
        problems.append(f"{name}: a component class missing from FORMS_COMPONENTS")
    for name in sorted(listed - components):
        problems.append(f"{name}: in FORMS_COMPONENTS, but no component class of forms/*.h")
    for problem in problems:
        print("layer map:", problem)
    if not problems:
        print(f"layer map: {len(classes)} classes, as their headers declare them, and every file "
              "of the layer, in both READMEs")
    return 1 if problems else 0


def compare_rows(classes, rows):
    problems = []
    for name in sorted(set(classes) - set(rows)):
        problems.append(f"{name} ({classes[name]['Header']}) has no row")
    for name in sorted(set(rows) - set(classes)):
        problems.append(f"{name}: a row, but no such class with public members in forms/*.h")
    for name in sorted(set(rows) & set(classes)):
        for column in ("Header", "Is a"):
            if rows[name][column] != classes[name][column]:
                problems.append(f"{name}: {column} is `{classes[name][column]}`, "
                                f"the row says `{rows[name][column]}`")
        for kind in MEMBER_KINDS:
            missing = set(classes[name][kind]) - rows[name][kind]
            extra = rows[name][kind] - set(classes[name][kind])
            if missing:
                problems.append(f"{name}: {kind.lower()} missing from the row: {sorted(missing)}")
            if extra:
                problems.append(f"{name}: {kind.lower()} in the row but not the header: {sorted(extra)}")
    return problems


if __name__ == "__main__":
    sys.exit(main())
