#!/usr/bin/env bash
# Starts a window program where no window can open, the environment alone saying why: a platform
# that does not exist, no display, a display that cannot be reached, Wayland with no compositor,
# and a Wayland desktop that can reach neither its X display nor its compositor. Each time it must
# end at once with status 1 and say why in one line of its own on standard error: what could
# not be reached, and, for a platform that is not installed, the package that brings it and the
# platforms there are. What Qt itself may add there is not counted. The Wayland platform may be
# installed or not: the first answer's list of platforms tells which to expect.
#   no_platform.sh PROGRAM
set -u
program=$1 name=$(basename "$1")
[ -n "${DISPLAY:-}" ] || { echo "no_platform: no DISPLAY; run under Xvfb"; exit 2; }

# A private runtime folder, as a desktop session has, so that Qt finds no cause to warn of it;
# no compositor listens in it.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
# An X display that no server serves.
unreachable=:65000
[ ! -e /tmp/.X11-unix/X65000 ] || { echo "no_platform: display $unreachable is served"; exit 2; }

failures=0
said=
# check WHAT EXPECTED-PATTERN ENV...: runs the program under `env ENV...`; its one line must
# match the pattern.
check() {
  local what=$1 pattern=$2
  shift 2
  local err status own
  err=$(env "$@" timeout 20 "$program" 2>&1 >/dev/null)
  status=$?
  own=$(grep "^$name: " <<<"$err")
  if [ "$status" != 1 ] || [ "$(grep -c "^$name: " <<<"$err")" != 1 ] || ! [[ $own =~ $pattern ]]; then
    echo "no_platform: $name with $what: status $status, said:"
    printf '%s\n' "$err" | sed 's/^/    /'
    failures=$((failures + 1))
  else
    echo "no_platform: $name with $what: $own"
  fi
  said=$own
}

start="^$name: cannot open a window: "
available='; the available ones are ([a-z0-9-]+, )*offscreen, ([a-z0-9-]+, )*xcb(, [a-z0-9-]+)*$'
check "a platform that does not exist" "${start}the platform \"bogus\" is not installed$available" \
  QT_QPA_PLATFORM=bogus
if [[ $said =~ available.*\ wayland(,|$) ]]; then
  echo "no_platform: the Wayland platform is installed"
  no_compositor='the Wayland display "no-such-wayland-display" could not be reached$'
else
  echo "no_platform: the Wayland platform is not installed"
  no_compositor="the platform \"wayland\" is not installed \(the package qt6-wayland brings it\)$available"
fi
# No display named at all, and one named that no server serves.
check "no display" "${start}no display could be reached \(DISPLAY is not set\)$" \
  -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE
check "a display that cannot be reached" "${start}the display \"$unreachable\" could not be reached$" \
  -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE DISPLAY=$unreachable
check "Wayland and no Wayland compositor" "${start}$no_compositor" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=no-such-wayland-display
check "a Wayland desktop that reaches neither display" \
  "${start}the display \"$unreachable\" could not be reached; $no_compositor" \
  -u QT_QPA_PLATFORM DISPLAY=$unreachable WAYLAND_DISPLAY=no-such-wayland-display \
  XDG_SESSION_TYPE=wayland
[ "$failures" = 0 ]
