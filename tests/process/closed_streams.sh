#!/usr/bin/env bash
# Starts a window program under the X display with --events=all and each standard stream closed
# in turn, types into its window and closes it as a window manager would: the closed stream
# must be the null device, the program must take the keys and end with status 0, and where
# standard error is open the log must show the keys' events.
#   closed_streams.sh XWIN PROGRAM "CAPTION"
set -u
xwin=$1 program=$2 caption=$3 name=$(basename "$2")
[ -n "${DISPLAY:-}" ] || { echo "closed_streams: no DISPLAY; run under Xvfb"; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/closes.sh"
failures=0
fail() {
  echo "closed_streams: $name with $what closed: $*"
  failures=$((failures + 1))
}

for stream in 0 1 2; do
  what=$(echo "standard input|standard output|standard error" | cut -d'|' -f$((stream + 1)))
  log=$scratch/log$stream
  : >"$log"
  case $stream in
    0) "$program" --events=all <&- >/dev/null 2>"$log" & ;;
    1) "$program" --events=all </dev/null >&- 2>"$log" & ;;
    2) "$program" --events=all </dev/null >/dev/null 2>&- & ;;
  esac
  pid=$!
  if ! window=$("$xwin" wait "$caption" 20); then
    fail "no window titled \"$caption\""
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    continue
  fi
  target=$(readlink "/proc/$pid/fd/$stream")
  [ "$target" = /dev/null ] || fail "descriptor $stream is $target, not /dev/null"
  xdotool windowfocus --sync "$window" type --delay 20 "ab"
  xdotool key --delay 20 Tab
  sleep 0.3
  closes "$pid"
  if [ "$stream" != 2 ] && ! grep -q 'OnKeyDown Key=66' "$log"; then
    fail "the log does not show the keys:"$'\n'"$(head -20 "$log")"
  fi
  echo "closed_streams: $name with $what closed: /dev/null in its place, keys taken, ended by the close request"
done
[ "$failures" = 0 ]
