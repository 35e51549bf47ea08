#!/usr/bin/env bash
# Checks that the Hungarian README keeps in step with the English one: both describe every
# program of the list, name the same handlers and functions of the programs' units, and the same
# options. Sets of names are compared, not texts, so either may say more around them.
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
