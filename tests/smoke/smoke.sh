#!/usr/bin/env bash
# Starts a window program under the X display, waits for its window by exact title, closes it
# through the window manager protocol and checks that the program ends with exit status 0.
#   smoke.sh XWIN PROGRAM CAPTION_FILE ["BOX TITLE"]
# CAPTION_FILE holds the window\'s exact caption, which the build reads from the program\'s unit.
# With a box title, a message box of that title must appear first and is dismissed.
set -u
xwin=$1 program=$2 caption=$(cat "$3") box=${4:-}

[ -n "${DISPLAY:-}" ] || { echo "smoke: no DISPLAY; run under Xvfb"; exit 2; }

"$program" &
pid=$!
fail() {
  echo "smoke: $(basename "$program"): $*"
  kill "$pid" 2>/dev/null
  exit 1
}

if [ -n "$box" ]; then
  "$xwin" close "$box" 20 >/dev/null || fail "no message box titled \"$box\""
fi
"$xwin" close "$caption" 20 >/dev/null || fail "no window titled \"$caption\""

for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running 10 s after the close request"
wait "$pid"
status=$?
[ "$status" = 0 ] || fail "exit status $status"
echo "smoke: $(basename "$program"): \"$caption\" opened and closed, exit status 0"
