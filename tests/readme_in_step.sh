#!/usr/bin/env bash
# Checks that the Hungarian README keeps in step with the English one: the same structure (the
# same headings at each level in the same order, and in each section the same code blocks,
# tables and pictures in the same order), every program of the list described, the same
# handlers and functions of the programs' units named, and the same options. Structures and
# sets of names are compared, not texts, so either may say more around them.
#   readme_in_step.sh SOURCE
set -u
source=$1
en=$source/README.md hu=$source/README.hu.md
failures=0

# compare WHAT ENGLISH HUNGARIAN: the two sets, one name a line.
compare() {
  local report
  if ! report=$(diff <(sort -u <<<"$2") <(sort -u <<<"$3")); then
    echo "readme_in_step: the READMEs name different $1 (< only README.md, > only README.hu.md):"
    sed 's/^/    /' <<<"$report"
    failures=$((failures + 1))
  fi
}

# The programs a README describes, one section each.
programs() {
  sed -n 's/^### \([a-z0-9]*\) — .*/\1/p' "$1"
}

# The functions the programs' units define: the first name before "(" on a line that starts a
# definition.
defined=$(while IFS='|' read -r name unit _; do
  case $name in '#'* | '') continue ;; esac
  grep -hE '^[A-Za-z]' "$source/$name/$unit.cpp" "$source/$name/main.cpp" |
    grep -oE '[A-Za-z_][A-Za-z0-9_]*\(' | tr -d '('
done <"$source/programs" | sort -u)

# The handlers and functions of the units that a README names in backticks.
handlers() {
  grep -oE '`[A-Za-z_][A-Za-z0-9_]*`' "$1" | tr -d '`' | sort -u | comm -12 - <(echo "$defined")
}

options() {
  grep -oE -- '--[a-z][a-z=-]*' "$1"
}

# The structure of both, section by section: a section is a heading and what follows it up to
# the next one; what it holds is its code blocks (C), tables (T) and pictures (I) in order.
python3 - "$en" "$hu" <<'PY' || failures=$((failures + 1))
import re, sys

def sections(path):
    found, fence, table = [], False, False
    for line in open(path, encoding="utf-8"):
        if line.startswith("```"):
            fence = not fence
            if fence:
                found[-1][2].append("C")
            continue
        if fence:
            continue
        heading = re.match(r"^(#+) (.*)", line)
        if heading:
            found.append((len(heading.group(1)), heading.group(2).strip(), []))
        elif not found:
            found.append((0, "(before the first heading)", []))
        elif line.startswith("|") and not (found[-1][2] and found[-1][2][-1] == "T" and table):
            found[-1][2].append("T")
        elif "<img " in line or re.search(r"!\[[^]]*\]\(", line):
            found[-1][2].append("I")
        table = line.startswith("|")
    return found

en, hu = sections(sys.argv[1]), sections(sys.argv[2])
bad = 0
for i in range(max(len(en), len(hu))):
    a = en[i] if i < len(en) else None
    b = hu[i] if i < len(hu) else None
    if a is None or b is None:
        level, title, _ = a or b
        where = "README.md" if a else "README.hu.md"
        print(f"readme_in_step: only {where} has {'#' * level} {title} (section {i + 1})")
        bad = 1
        break
    if a[0] != b[0] or a[2] != b[2]:
        print(f"readme_in_step: section {i + 1} differs: README.md {'#' * a[0]} {a[1]} holds "
              f"{' '.join(a[2]) or 'no block'}, README.hu.md {'#' * b[0]} {b[1]} holds "
              f"{' '.join(b[2]) or 'no block'} (C code, T table, I picture)")
        bad = 1
        break
sys.exit(bad)
PY

listed=$(sed -n 's/^\([a-z0-9]*\)|.*/\1/p' "$source/programs")
compare "programs than the list" "$listed" "$(programs "$en")"
compare programs "$(programs "$en")" "$(programs "$hu")"
compare handlers "$(handlers "$en")" "$(handlers "$hu")"
compare options "$(options "$en")" "$(options "$hu")"
[ -n "$(handlers "$en")" ] && [ -n "$(options "$en")" ] ||
  { echo "readme_in_step: README.md names no handler or no option"; failures=$((failures + 1)); }
grep -qF '](README.hu.md)' "$en" || { echo "readme_in_step: README.md has no link to README.hu.md"; failures=$((failures + 1)); }
[ "$failures" = 0 ] && echo "readme_in_step: both name $(programs "$en" | wc -l) programs," \
  "$(handlers "$en" | wc -l) handlers and functions, $(options "$en" | sort -u | wc -l) options"
[ "$failures" = 0 ]
