#!/usr/bin/env bash
# ./run while another program holds the package manager: on a scratch project whose packages
# dpkg reports missing, with a stand-in apt-get that only records its calls, a real lock of the
# package manager is held (fcntl, as apt and dpkg take them). Held for a moment, ./run says in
# one line what it waits for and goes on once it is free; held past RUN_LOCK_WAIT, it stops
# saying why and calls no apt-get. Needs root, as the locks do.
#   run_lock_test.sh SOURCE
set -u
source=$1
if [ "$(id -u)" != 0 ]; then
  echo "run_lock_test: skipped: the package manager's locks need root"
  exit 77
fi
failures=0
fail() {
  echo "run_lock_test: $*"
  failures=$((failures + 1))
}

# scratch: a new scratch project in $work whose every package is missing.
scratch() {
  work=$(mktemp -d)
  cp "$source/run" "$work/run"
  touch "$work/programs"
  cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(scratch LANGUAGES NONE)
add_custom_target(scratch ALL)
CMAKE
  mkdir "$work/bin"
  printf '#!/bin/sh\n' >"$work/bin/dpkg-query"
  cat >"$work/bin/apt-get" <<'APT'
#!/bin/sh
when=before
[ -e "$WORK/released" ] && when=after
echo "$when $1" >>"$WORK/apt-calls"
APT
  chmod +x "$work/bin/dpkg-query" "$work/bin/apt-get"
}

# hold FILE SECONDS: holds the lock FILE in the background for SECONDS or until $work/let-go
# appears, and writes $work/released just before it lets go; returns once the lock is held.
hold() {
  python3 - "$1" "$2" "$work" <<'PY' &
import fcntl, os, sys, time
lock = open(sys.argv[1], "a")
fcntl.lockf(lock, fcntl.LOCK_EX)
work = sys.argv[3]
open(os.path.join(work, "held"), "w").close()
end = time.monotonic() + float(sys.argv[2])
while time.monotonic() < end and not os.path.exists(os.path.join(work, "let-go")):
    time.sleep(0.1)
open(os.path.join(work, "released"), "w").close()
PY
  holder=$!
  for _ in $(seq 300); do
    [ -e "$work/held" ] && return
    sleep 0.1
  done
  fail "could not take $1 for the test"
}

# How ./run names the test's holder.
holds='python3 (pid [0-9]*) holds'

run_build() {
  (cd "$work" && PATH=$work/bin:$PATH WORK=$work RUN_LOCK_WAIT=$1 ./run build 2>&1)
}

# Held until ./run has waited a second: one line naming the lock and its holder, then apt-get
# once the lock is free.
scratch
hold /var/lib/apt/lists/lock 120
run_build 120 >"$work/out" &
build=$!
for _ in $(seq 600); do
  grep -q '^run: waiting' "$work/out" && break
  kill -0 "$build" 2>/dev/null || break
  sleep 0.1
done
sleep 1
touch "$work/let-go"
wait "$build" || fail "./run build failed after the lists were held for a while: $(cat "$work/out")"
wait "$holder"
out=$(cat "$work/out")
waits=$(grep -c '^run: waiting for the package manager' <<<"$out")
[ "$waits" = 1 ] || fail "said $waits times that it waits, not once: $out"
grep -q "^run: waiting for the package manager: $holds /var/lib/apt/lists/lock;" <<<"$out" ||
  fail "did not say which program holds which lock: $out"
[ "$(cat "$work/apt-calls" 2>/dev/null)" = "$(printf 'after update\nafter install')" ] ||
  fail "apt-get was not called once the lock was free: $(cat "$work/apt-calls" 2>/dev/null)"
rm -rf "$work"

# Held past the time ./run waits: it stops, says why, and leaves apt-get alone.
scratch
hold /var/lib/dpkg/lock-frontend 30
began=$SECONDS
out=$(run_build 2) && fail "./run build went on while the package manager was held: $out"
kill "$holder"
wait "$holder" 2>/dev/null
grep -q "^run: stopped waiting for the package manager: $holds /var/lib/dpkg/lock-frontend still" \
  <<<"$out" ||
  fail "did not say why it stopped: $out"
[ ! -e "$work/apt-calls" ] || fail "apt-get was called while the package manager was held"
[ $((SECONDS - began)) -lt 25 ] || fail "waited $((SECONDS - began)) s, not about 2"
rm -rf "$work"

[ "$failures" = 0 ] &&
  echo "run_lock_test: waited for a lock held for a moment, stopped on one held too long"
exit $((failures > 0))
