#!/usr/bin/env bash
# Starts a window program under the X display, waits for its window by exact title, then has
# another client destroy that window outright (xdotool windowclose, not a close request) and
# checks that the program ends as if the window had been closed: soon, with exit status 0.
#   destroyed.sh XWIN PROGRAM CAPTION_FILE
# CAPTION_FILE holds the window\'s exact caption, which the build reads from the program\'s unit.
set -u
xwin=$1 program=$2 caption=$(cat "$3")

[ -n "${DISPLAY:-}" ] || { echo "destroyed: no DISPLAY; run under Xvfb"; exit 2; }

"$program" &
pid=$!
fail() {
  echo "destroyed: $(basename "$program"): $*"
  kill "$pid" 2>/dev/null
  exit 1
}

window=$("$xwin" wait "$caption" 20) || fail "no window titled \"$caption\""
xdotool windowclose "$window" || fail "xdotool could not destroy window $window"

for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running 10 s after its window was destroyed"
wait "$pid"
status=$?
[ "$status" = 0 ] || fail "exit status $status"
echo "destroyed: $(basename "$program"): window destroyed from outside, exit status 0"
