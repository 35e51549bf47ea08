#!/usr/bin/env bash
# Starts a window program under the X display without a session bus and then with one, each
# time with a home and a runtime folder of its own, closes its window as a window manager would
# and checks that it ended with status 0 and left nothing behind: no process (each run carries a
# mark in its environment, which whatever it starts inherits) and no file in its folders. With
# the session bus, the program's accessibility bridge must have asked it for the accessibility
# bus, as it does on a desktop.
#   left_behind.sh XWIN PROGRAM CAPTION_FILE
# CAPTION_FILE holds the window\'s exact caption, which the build reads from the program\'s unit.
set -u
xwin=$1 program=$2 caption=$(cat "$3") name=$(basename "$2")
[ -n "${DISPLAY:-}" ] || { echo "left_behind: no DISPLAY; run under Xvfb"; exit 2; }

scratch=$(mktemp -d)
bus_pid=
cleanup() {
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
fail() {
  echo "left_behind: $name $*"
  failures=$((failures + 1))
}

# The processes whose environment carries the mark; each is reported, then ended.
marked() {
  local mark=$1 environ pid
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    grep -qsz "^EVENTDEMOS_RUN=$mark\$" "$environ" || continue
    echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline")"
    kill -9 "$pid" 2>/dev/null
  done
}

# run WHAT ENV...: one run of the program under `env ENV...`, then the checks.
run() {
  local what=$1
  shift
  local mark=$name-$what-$$ home=$scratch/$what/home runtime=$scratch/$what/runtime pid status
  mkdir -p "$home" "$runtime"
  chmod 700 "$runtime"
  env "$@" HOME="$home" XDG_RUNTIME_DIR="$runtime" EVENTDEMOS_RUN="$mark" "$program" \
    >/dev/null 2>&1 &
  pid=$!
  if ! "$xwin" close "$caption" 20 >/dev/null; then
    fail "$what: no window titled \"$caption\""
    kill "$pid" 2>/dev/null
  fi
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && { fail "$what: still running 10 s after the close request"; kill "$pid"; }
  wait "$pid"
  status=$?
  [ "$status" = 0 ] || fail "$what: exit status $status"
  # What a program starts may take a moment to settle after the program has gone.
  sleep 0.5
  local left files
  left=$(marked "$mark")
  [ -z "$left" ] && echo "left_behind: $name $what: no process left" ||
    fail "$what: left these processes running:"$'\n'"$left"
  files=$(find "$home" "$runtime" -mindepth 1)
  [ -z "$files" ] && echo "left_behind: $name $what: no file left" ||
    fail "$what: left these files:"$'\n'"$files"
}

run "without-a-session-bus" -u DBUS_SESSION_BUS_ADDRESS

# A session bus of the test's own, and a monitor of what is asked of it.
bus=unix:path=$scratch/bus
dbus-daemon --session --address="$bus" --fork --print-pid >"$scratch/bus.pid" || exit 1
bus_pid=$(cat "$scratch/bus.pid")
dbus-monitor --address "$bus" "type='method_call',member='NameHasOwner'" >"$scratch/monitor" 2>&1 &
monitor=$!
for _ in $(seq 50); do
  [ -s "$scratch/monitor" ] && break
  sleep 0.1
done
run "with-a-session-bus" DBUS_SESSION_BUS_ADDRESS="$bus"
kill "$monitor" 2>/dev/null
wait "$monitor" 2>/dev/null
grep -q 'string "org.a11y.Bus"' "$scratch/monitor" &&
  echo "left_behind: $name with-a-session-bus: the accessibility bridge asked the bus" ||
  fail "with-a-session-bus: the accessibility bridge never asked the session bus for its bus"

[ "$failures" = 0 ]
