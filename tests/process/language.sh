#!/usr/bin/env bash
# The layer speaks the user's language and leaves the program's words as they are, as a user
# meets it: under a Hungarian locale the error box that the layer words itself, for a fault or
# an odd value thrown in a handler, is Hungarian, and so are the event log's own words; the text
# of an error raised with a text of its own (the program's, a bitmap's) is that text with a full
# stop, in any language. The box's text is read from the event log, which writes each box as it
# opens; the buttons are clicked on the X display as a user clicks them.
#   language.sh FAULTS UNIT PICLIST SANITIZED
# FAULTS is the window with the mistakes, UNIT its source, where "// <- MARK" marks the lines.
# Under the sanitizers (SANITIZED 1) a fault is their report, and only the thrown values count.
# The Hungarian quotation marks below are the log's own.
# shellcheck disable=SC1111
set -u
faults=$(realpath "$1") unit=$2 piclist=$(realpath "$3") sanitized=$4
[ -n "${DISPLAY:-}" ] || { echo "language: no DISPLAY; run under Xvfb"; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# line MARK: uHibak.cpp:N, the unit's line marked "<- MARK".
line() {
  echo "uHibak.cpp:$(grep -n -- "// <- $1\$" "$unit" | cut -d: -f1)"
}

# box LOCALE PROGRAM X,Y: the line of the event log that the first box writes as it opens,
# without its time, after a click at X,Y of the program's window (none for a box that opens by
# itself); the program runs in an empty folder, under the locale and nothing else of the
# caller's language, with HIBAK from the environment. The window is found by the program's
# process: where the locale is not installed, Qt writes an accented caption into the window's
# old Latin-1 name as UTF-8 bytes, which a search by name does not match.
box() {
  local locale=$1 program=$2 at=$3 pid window
  mkdir -p "$scratch/folder"
  : >"$scratch/log"
  (cd "$scratch/folder" &&
    exec env -u LC_ALL -u LC_MESSAGES -u LANGUAGE "LANG=$locale" "$program" --events 2>"$scratch/log") &
  pid=$!
  if [ "$at" != - ]; then
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -1)
    [ -n "$window" ] && xdotool mousemove --window "$window" "${at%,*}" "${at#*,}" click 1
  fi
  for _ in $(seq 100); do
    grep -qE '(error box|hibaablak) ' "$scratch/log" && break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  grep -m1 -E '(error box|hibaablak) ' "$scratch/log" | sed -E 's/^ *[0-9]+ +//'
}

# expect NAME LOCALE MISTAKE PROGRAM X,Y LINE: the box's log line is LINE.
expect() {
  local name=$1 locale=$2 mistake=$3 got
  if [ "$sanitized" = 1 ] && [[ $6 == *" at uHibak.cpp:"* || $6 == *" itt: uHibak.cpp:"* ]]; then
    echo "--   $name ($locale): a fault, which the sanitizers report"
    return
  fi
  got=$(HIBAK=$mistake box "$locale" "$4" "$5")
  if [ "$got" = "$6" ]; then
    echo "ok   $name ($locale): $got"
  else
    echo "FAIL $name ($locale): the log said: $got"
    echo "     not: $6"
    failed=1
  fi
}

# button NAME: the middle of the button, at its place in the unit's list of buttons, which the
# window lays out four to a row in cells of 124 x 24 from (8, 8), each 120 x 21.
button() {
  local i
  i=$(sed -n '/const char\* names\[\] = {/,/};/p' "$unit" | grep -o '"b[A-Za-z]*"' |
    grep -nx "\"$1\"" | cut -d: -f1)
  [ -n "$i" ] || { echo "language: no button $1 in $unit" >&2; exit 2; }
  local column=$(((i - 1) % 4)) row=$(((i - 1) / 4))
  echo "$((8 + column * 124 + 60)),$((8 + row * 24 + 10))"
}

hu=hu_HU.UTF-8 en=C.UTF-8
zero=$(button bNulla) int=$(button bThrowInt) type=$(button bThrowType)
exception=$(button bException)
expect "a division by zero" $hu "" "$faults" "$zero" \
  "hibaablak „bNullaClick egész számot osztott nullával, itt: $(line 'zero division').” megnyílik"
expect "a division by zero" $en "" "$faults" "$zero" \
  "error box \"bNullaClick divided an integer by zero, at $(line 'zero division').\" opens"
expect "an int thrown" $hu "" "$faults" "$int" \
  "hibaablak „bThrowIntClick egy int értéket dobott: 42.” megnyílik"
expect "a value of a type of the program's thrown" $hu "" "$faults" "$type" \
  "hibaablak „bThrowTypeClick egy TPont típusú értéket dobott.” megnyílik"
expect "a fault in the creation handler" $hu create "$faults" - \
  "hibaablak „FormCreate null mutatón át olvasott, itt: $(line create).” megnyílik"
expect "the program's own exception" $hu "" "$faults" "$exception" \
  "hibaablak „Érvénytelen érték.” megnyílik"
expect "a missing bitmap" $hu "" "$piclist" - \
  "hibaablak „Cannot open file SMILE.BMP.” megnyílik"
exit $failed
