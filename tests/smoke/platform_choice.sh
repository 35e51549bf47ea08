#!/usr/bin/env bash
# Starts a window program on a Wayland desktop, a headless weston of its own beside the X
# display, and checks where its window opens, the environment alone choosing: with the X display
# there, on X11, where it opens at its designed place; with the X display out of reach or not
# named, on Wayland, and without a word on standard error; with the user's choice of Wayland,
# on Wayland. Where the window opens on Wayland, the client's own protocol trace (WAYLAND_DEBUG)
# shows the window titled with its caption; where it opens on X11, the program never spoke to the
# compositor.
#   platform_choice.sh XWIN PROGRAM "CAPTION"
set -u
xwin=$1 program=$2 caption=$3 name=$(basename "$2")
[ -n "${DISPLAY:-}" ] || { echo "platform_choice: no DISPLAY; run under Xvfb"; exit 2; }

scratch=$(mktemp -d)
weston_pid=
cleanup() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
runtime=$scratch/runtime
mkdir -m 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
socket=eventdemos-test
weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 \
  >"$scratch/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  sleep 0.1
done
[ -S "$runtime/$socket" ] || { echo "platform_choice: weston did not start"; cat "$scratch/weston.log"; exit 1; }
unreachable=:65000
[ ! -e /tmp/.X11-unix/X65000 ] || { echo "platform_choice: display $unreachable is served"; exit 2; }

failures=0
fail() {
  echo "platform_choice: $name $*"
  failures=$((failures + 1))
}

# on_x11 WHAT ENV...: the window must open on the X display, and close with status 0.
on_x11() {
  local what=$1 pid status
  shift
  env "$@" WAYLAND_DEBUG=client "$program" >/dev/null 2>"$scratch/err" &
  pid=$!
  if "$xwin" close "$caption" 20 >/dev/null; then
    echo "platform_choice: $name with $what: opened on X11"
  else
    fail "with $what: no window titled \"$caption\" on the X display"
    kill "$pid" 2>/dev/null
  fi
  wait "$pid"
  status=$?
  [ "$status" = 0 ] || fail "with $what: exit status $status"
  grep -q 'wl_display' "$scratch/err" && fail "with $what: spoke to the Wayland compositor"
}

# on_wayland WHAT ENV...: the window must open on the compositor, with nothing on standard error
# but the protocol trace.
on_wayland() {
  local what=$1 pid opened=
  shift
  env "$@" WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client "$program" >/dev/null 2>"$scratch/err" &
  pid=$!
  for _ in $(seq 200); do
    grep -qF "set_title(\"$caption\")" "$scratch/err" && { opened=yes; break; }
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  # Long enough for a late complaint to come.
  [ -n "$opened" ] && sleep 1
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null
  else
    wait "$pid"
    fail "with $what: ended with status $?"
  fi
  if [ -n "$opened" ]; then
    echo "platform_choice: $name with $what: opened on Wayland"
  else
    fail "with $what: no window titled \"$caption\" on Wayland"
  fi
  if grep -v '^\[ *[0-9.]*\] ' "$scratch/err" | grep -q .; then
    fail "with $what: said on standard error:"
    grep -v '^\[ *[0-9.]*\] ' "$scratch/err" | sed 's/^/    /'
  fi
}

on_x11 "a Wayland desktop and its X display" -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland \
  WAYLAND_DISPLAY="$socket"
on_wayland "a Wayland desktop whose X display cannot be reached" -u QT_QPA_PLATFORM \
  XDG_SESSION_TYPE=wayland DISPLAY=$unreachable
on_wayland "a Wayland desktop with no X display" -u QT_QPA_PLATFORM -u DISPLAY \
  XDG_SESSION_TYPE=wayland
on_wayland "the user's choice of Wayland beside the X display" QT_QPA_PLATFORM=wayland \
  XDG_SESSION_TYPE=wayland
[ "$failures" = 0 ]
