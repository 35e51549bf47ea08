#!/usr/bin/env bash
# Starts a timer program under the X display with its event log going to three readers in turn:
# one that exits after three lines, one that stops reading for a while and then reads on, and
# one that never reads again. Each time the window's picture must keep changing while the
# reader is gone or behind, the program must end with status 0 when its window is closed as a
# window manager would, and what the readers got must be whole lines in order, the lines that
# did not fit counted in one line where they were.
#   readers.sh XWIN PROGRAM "CAPTION"
set -u
xwin=$1 program=$2 caption=$3 name=$(basename "$2")
reader=$(cd "$(dirname "$0")" && pwd)/slow_reader.py
[ -n "${DISPLAY:-}" ] || { echo "readers: no DISPLAY; run under Xvfb"; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "readers: $name with $what: $*"
  failures=$((failures + 1))
}

# The window's picture changes within a second.
changing() {
  local first next
  first=$("$xwin" digest "$caption" 5) || return 1
  for _ in 1 2 3 4 5; do
    sleep 0.2
    next=$("$xwin" digest "$caption" 5) || return 1
    [ "$next" != "$first" ] && return 0
  done
  return 1
}

# closes PID: asks the window to close and checks that the program ends with status 0.
source "$(dirname "$0")/closes.sh"

# Every line as the log writes it: the milliseconds, then the line; the times never go back.
whole_lines() {
  awk '!/^ *[0-9]+ [^ ]/ { print "not a line of the log: " $0; bad = 1 }
       { t = $1 + 0; if (t < last) { print "time goes back: " $0; bad = 1 }; last = t }
       END { exit bad }' "$1"
}

wait_for() {
  for _ in $(seq 200); do
    [ -e "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# start READER...: the program with its log going through a pipe to the reader; sets pid and
# reader_pid.
start() {
  rm -f "$scratch/pipe"
  mkfifo "$scratch/pipe"
  "$@" <"$scratch/pipe" &
  reader_pid=$!
  "$program" --events 2>"$scratch/pipe" &
  pid=$!
}

what="a reader that exits after three lines"
start head -3 >"$scratch/three"
"$xwin" wait "$caption" 20 >/dev/null || fail "no window titled \"$caption\""
wait "$reader_pid"
sleep 0.5
changing || fail "the picture stopped changing after the reader went"
kill -0 "$pid" 2>/dev/null || fail "the program ended when its reader went"
closes "$pid"
[ "$(wc -l <"$scratch/three")" = 3 ] || fail "the reader got $(wc -l <"$scratch/three") lines"
whole_lines "$scratch/three" || fail "the reader got broken lines"
echo "readers: $name with $what: went on, exit status 0"

what="a reader that stops reading, then reads on"
start /usr/bin/python3 "$reader" 8 "$scratch/behind"
"$xwin" wait "$caption" 20 >/dev/null || fail "no window titled \"$caption\""
wait_for "$scratch/behind.paused" || fail "the reader never got three lines"
sleep 6
changing || fail "the picture stopped changing while the reader was behind"
sleep 3
changing || fail "the picture stopped changing after the reader caught up"
closes "$pid"
wait "$reader_pid"
dropped=$(grep -n -E '^ *[0-9]+ \.\.\. [0-9]{1,3}( [0-9]{3})* lines? dropped$' "$scratch/behind")
[ -n "$dropped" ] || fail "no line counts the lines dropped"
at=${dropped%%:*}
tail -n +"$((at + 1))" "$scratch/behind" | grep -q 'OnTimer' ||
  fail "no tick came after the lines dropped"
whole_lines "$scratch/behind" || fail "the reader got broken lines"
echo "readers: $name with $what: went on, then${dropped#*:}, exit status 0"

what="a reader that never reads again"
start /usr/bin/python3 "$reader" 3600 "$scratch/never"
"$xwin" wait "$caption" 20 >/dev/null || fail "no window titled \"$caption\""
wait_for "$scratch/never.paused" || fail "the reader never got three lines"
sleep 6
changing || fail "the picture stopped changing while the reader read nothing"
closes "$pid"
kill "$reader_pid" 2>/dev/null
wait "$reader_pid" 2>/dev/null
echo "readers: $name with $what: went on, exit status 0"
[ "$failures" = 0 ]
