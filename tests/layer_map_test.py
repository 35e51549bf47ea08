#!/usr/bin/env python3
"""The README's map of the layer against the public headers it describes.

    layer_map_test.py SOURCE_DIR

Every class of forms/*.h with a public property, event or method has one row in the table under
"## A map of the layer", which names its header, what it derives from and exactly its own
public properties, events and methods; every row names such a class. The event log's list of
the layer's component classes (LayerClasses) names exactly the components with events that the
headers declare and derive nothing from. Prints each difference and exits 1 if there is any.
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
                or statement.startswith(("using ", "friend ", "static ", "enum ", "class ", "struct "))):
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
    text = (source / "forms" / "qt" / "event_log_selection.cpp").read_text(encoding="utf-8")
    listed = re.search(r"LayerClasses\[\]\s*=\s*\{(.*?)\}", text, flags=re.S)
    return set(re.findall(r'"(\w+)"', listed.group(1))) if listed else set()


def readme_rows(source):
    text = (source / "README.md").read_text(encoding="utf-8")
    section = re.search(r"^## A map of the layer\n(.*?)(?=^## )", text, flags=re.S | re.M)
    if not section:
        return None
    lines = [l for l in section.group(1).splitlines() if l.startswith("|")]
    columns = [c.strip() for c in lines[0].strip("|").split("|")]
    rows = {}
    for line in lines[2:]:
        cells = dict(zip(columns, (c.strip() for c in line.strip("|").split("|"))))
        name = cells["Class"].strip("`")
        names = lambda cell: set(re.findall(r"`(\w+)`", cell))
        rows[name] = {"Header": cells["Header"].strip("`"), "Is a": cells["Is a"].strip("`"),
                      **{kind: names(cells[kind]) for kind in MEMBER_KINDS}}
    return rows


def main():
    source = pathlib.Path(sys.argv[1])
    classes, rows = headers(source), readme_rows(source)
    if rows is None:
        print("layer map: README.md has no section \"## A map of the layer\"")
        return 1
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
    components, listed = component_classes(source), listed_classes(source)
    for name in sorted(components - listed):
        problems.append(f"{name}: a component class missing from LayerClasses")
    for name in sorted(listed - components):
        problems.append(f"{name}: in LayerClasses, but no component class of forms/*.h")
    for problem in problems:
        print("layer map:", problem)
    if not problems:
        print(f"layer map: {len(rows)} classes, as their headers declare them")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
