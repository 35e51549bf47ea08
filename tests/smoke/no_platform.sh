#!/usr/bin/env bash
# Starts a window program with a display there but a platform that cannot be loaded, and with no
# display at all, and checks that each time it ends at once with status 1 and one line on
# standard error that says why: the platform it could not load and the ones it can, or the
# display it could not reach.
#   no_platform.sh PROGRAM
set -u
program=$1 name=$(basename "$1")
[ -n "${DISPLAY:-}" ] || { echo "no_platform: no DISPLAY; run under Xvfb"; exit 2; }

# A private runtime folder, as a desktop session has, so that Qt finds no cause to warn of it.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime

failures=0
# check WHAT EXPECTED-PATTERN ENV...: runs the program under `env ENV...`.
check() {
  local what=$1 pattern=$2
  shift 2
  local err status
  err=$(env "$@" timeout 20 "$program" 2>&1 >/dev/null)
  status=$?
  if [ "$status" != 1 ] || [ "$(printf '%s\n' "$err" | wc -l)" != 1 ] ||
     ! [[ $err =~ $pattern ]]; then
    echo "no_platform: $name with $what: status $status, said:"
    printf '%s\n' "$err" | sed 's/^/    /'
    failures=$((failures + 1))
  else
    echo "no_platform: $name with $what: $err"
  fi
}

available='; the available ones are ([a-z0-9-]+, )*offscreen, ([a-z0-9-]+, )*xcb(, [a-z0-9-]+)*$'
check "a platform that does not exist" \
  "^$name: cannot open a window: the platform \"bogus\" could not be loaded$available" \
  QT_QPA_PLATFORM=bogus
check "Wayland and no Wayland compositor" \
  "^$name: cannot open a window: the platform \"wayland\" could not be loaded$available" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=no-such-wayland-display
check "no display" \
  "^$name: cannot open a window: no display could be reached \(is DISPLAY set\?\)$" \
  -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY
[ "$failures" = 0 ]
