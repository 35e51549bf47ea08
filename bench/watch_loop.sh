#!/usr/bin/env bash
# ./run watch as a learner meets it, on two cores (taskset -c 0,1): a save of the unit, of its
# header, then a save that does not compile, each to what the learner sees. A save's time runs
# from the file written to the new window mapped (another window of the same caption than the
# one before); a broken save must leave the old window up and name the unit's line.
#   watch_loop.sh ROOT RUNS [NAME]
# Needs DISPLAY with a window manager, xdotool and a build/ that is up to date. The unit and
# header are restored afterwards, and build/ rebuilt from them.
set -euo pipefail
root=$1 runs=$2 name=${3:-sketcher}
unit=$(awk -F'|' -v n="$name" '$1 == n {print $2}' "$root/programs")
source=$root/$name/$unit.cpp header=$root/$name/$unit.h
caption=$(cat "$root/build/programs/$name/caption")
work=$(mktemp -d)
cp -p "$source" "$work/unit"
cp -p "$header" "$work/header"
log=$work/watch.log
watcher=
restore() {
  [ -n "$watcher" ] && kill "$watcher" 2>/dev/null
  wait 2>/dev/null || true
  cp "$work/unit" "$source"
  cp "$work/header" "$header"
  ninja -C "$root/build" --quiet "$name" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap restore EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
windows() { xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null || true; }
# new_window OLD SECONDS: waits for a window of the caption other than OLD; prints its id.
new_window() {
  local old=$1 until=$(($(now_ms) + $2 * 1000)) w
  while [ "$(now_ms)" -lt "$until" ]; do
    w=$(windows | grep -vx "$old" | head -1 || true)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.02
  done
  return 1
}

# settled COUNT: waits until the watcher has said COUNT times that it waits for a save.
waits() { grep -c "waiting for a save" "$log" || true; }
settled() {
  until [ "$(waits)" -ge "$1" ]; do sleep 0.05; done
  # The old window goes once the new one is there.
  sleep 0.3
}

CCACHE_DISABLE=1 taskset -c 0,1 "$root/run" watch "$name" >"$log" 2>&1 &
watcher=$!
window=$(new_window none 120) || { echo "watch loop: no window of $name"; exit 1; }
settled 1

# ninja's log: one line an edge, "start end mtime output hash", times in ms from ninja's start.
# build_steps: the last build's unit compile, its link and its end, where the link ended.
build_steps() {
  awk -v unit="/$unit.cpp.o" -v program="bin/$name" '
    substr($4, length($4) - length(unit) + 1) == unit {compile = $2 - $1}
    $4 == program {link = $2 - $1; end = $2}
    END {print compile + 0, link + 0, end + 0}' "$root/build/.ninja_log"
}

# save FILE ORIGINAL LINE: the file saved with one line more, in one write as an editor saves, to
# the new window; prints ms, then the build's steps (build_steps).
save() {
  local began count total
  count=$(waits)
  { cat "$2" && echo "$3"; } >"$work/saved"
  cp "$work/saved" "$1"
  began=$(now_ms)
  window=$(new_window "$window" 60) || { echo "watch loop: no new window after a save" >&2; exit 1; }
  total=$(($(now_ms) - began))
  echo "$total $(build_steps)"
  settled $((count + 1))
}

# report WHAT BUDGET <TIMES: the medians of the saves: the whole, ninja's compile of the unit,
# its link and its whole build; the rest is ./run watch's own work and the program's start-up.
report() {
  local what=$1 budget=$2 total compile link build verdict=over
  cat >"$work/report"
  total=$(cut -d' ' -f1 "$work/report" | median)
  compile=$(cut -d' ' -f2 "$work/report" | median)
  link=$(cut -d' ' -f3 "$work/report" | median)
  build=$(cut -d' ' -f4 "$work/report" | median)
  awk -v t="$total" -v b="$budget" 'BEGIN {exit !(t <= b)}' && verdict=ok
  printf '%-10s %-10s %5.0f ms  ninja %4.0f (compile %4.0f, link %3.0f)  rest %4.0f  <= %4d ms  %s\n' \
    "$name" "$what" "$total" "$build" "$compile" "$link" "$((${total%.*} - ${build%.*}))" "$budget" "$verdict"
}

save "$source" "$work/unit" "// warm-up" >/dev/null
# The times go through a file: a loop in a pipeline would keep the window it saw to itself.
for i in $(seq "$runs"); do save "$source" "$work/unit" "// edit $i $(date +%s%N)"; done >"$work/times"
report ".cpp saved" 1500 <"$work/times"
save "$source" "$work/unit" "" >/dev/null
for i in $(seq "$runs"); do save "$header" "$work/header" "// edit $i $(date +%s%N)"; done >"$work/times"
report ".h saved" 2500 <"$work/times"

# A save that does not compile: the error at the unit's line, the old window still there.
save "$header" "$work/header" "" >/dev/null
broken=$(($(wc -l <"$work/unit") + 1))
before=$(wc -l <"$log")
{ cat "$work/unit" && echo "int broken = ;"; } >"$work/saved"
cp "$work/saved" "$source"
until tail -n +"$((before + 1))" "$log" | grep -q "stays as it was"; do sleep 0.1; done
if tail -n +"$((before + 1))" "$log" | grep -q "^$name/$unit.cpp:$broken: " &&
  windows | grep -qx "$window"; then
  printf '%-10s %-10s the old window stays, the error names %s\n' "$name" "broken save" "$unit.cpp:$broken"
else
  printf '%-10s %-10s FAILED: the old window or the error line is missing\n' "$name" "broken save"
  sed 's/^/    /' "$log" | head -20
  exit 1
fi
