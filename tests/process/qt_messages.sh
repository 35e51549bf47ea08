#!/usr/bin/env bash
# Starts a window program under the X display with --events=all and no runtime folder named
# (XDG_RUNTIME_DIR unset), its temporary folder one of the test's own, types into its window
# and closes it as a window manager would: it must end with status 0, every line on standard
# error must be a line of the log (Qt's own marked as Qt's), and nothing may be left in the
# temporary folder (Qt would warn and make runtime-USER there).
#   qt_messages.sh XWIN PROGRAM "CAPTION"
set -u
xwin=$1 program=$2 caption=$3 name=$(basename "$2")
[ -n "${DISPLAY:-}" ] || { echo "qt_messages: no DISPLAY; run under Xvfb"; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tmp"
failures=0
fail() {
  echo "qt_messages: $name: $*"
  failures=$((failures + 1))
}

env -u XDG_RUNTIME_DIR TMPDIR="$scratch/tmp" "$program" --events=all 2>"$scratch/log" &
pid=$!
if window=$("$xwin" wait "$caption" 20); then
  xdotool windowfocus --sync "$window" type --delay 20 "ab"
  sleep 0.3
  "$xwin" close "$caption" 5 >/dev/null || fail "the window did not take the close request"
else
  fail "no window titled \"$caption\""
  kill "$pid"
fi
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && { fail "still running 10 s after the close request"; kill "$pid"; }
wait "$pid"
status=$?
[ "$status" = 0 ] || fail "exit status $status"
unmarked=$(grep -v -E '^ *[0-9]+ ' "$scratch/log")
[ -z "$unmarked" ] || fail "lines on standard error that are not the log's:"$'\n'"$unmarked"
grep -q 'OnKeyDown Key=66' "$scratch/log" || fail "the log does not show the keys"
left=$(find "$scratch/tmp" -mindepth 1)
[ -z "$left" ] || fail "left in the temporary folder:"$'\n'"$left"
[ "$failures" = 0 ] &&
  echo "qt_messages: $name: only the log's lines, nothing left in the temporary folder, exit status 0"
[ "$failures" = 0 ]
