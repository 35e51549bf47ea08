#!/usr/bin/env bash
# The learner's edit loop: one unit changed, then `./run NAME` until its window is mapped, as a
# learner meets it, with ccache out of the way (an edit is never in its cache).
#   edit_loop.sh ROOT XWIN RUNS [NAME]
# Needs DISPLAY and a build/ that is up to date. Prints one line: the median of RUNS loops, and
# of their compile and link steps as ninja's log records them; the rest is ./run itself and the
# program's start-up. The unit is restored afterwards, and build/ rebuilt from it.
set -euo pipefail
root=$1 xwin=$2 runs=$3 name=${4:-sketcher}
unit=$(awk -F'|' -v n="$name" '$1 == n {print $2}' "$root/programs")
source=$root/$name/$unit.cpp
caption_file=$root/build/programs/$name/caption
[ -f "$source" ] || { echo "edit loop: no unit for $name"; exit 1; }
caption=$(cat "$caption_file")

saved=$(mktemp)
cp -p "$source" "$saved"
restore() {
  cp "$saved" "$source"
  rm -f "$saved"
  ninja -C "$root/build" --quiet "$name" >/dev/null 2>&1 || true
}
trap restore EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# ninja's log: one line an edge, "start end mtime output hash", times in ms from ninja's start.
step_ms() {
  awk -v pattern="$1" '$4 ~ pattern {ms = $2 - $1} END {print ms + 0}' "$root/build/.ninja_log"
}

totals=() compiles=() links=()
for i in $(seq 0 "$runs"); do
  cp "$saved" "$source"
  echo "// edit $i $(date +%s%N)" >>"$source"
  began=$(now_ms)
  CCACHE_DISABLE=1 "$root/run" "$name" >/dev/null 2>&1 &
  pid=$!
  "$xwin" wait "$caption" 60 >/dev/null || { echo "edit loop: no window of $name"; exit 1; }
  ended=$(now_ms)
  "$xwin" close "$caption" 10 >/dev/null
  wait "$pid" || true
  # The first loop warms the file cache and is not counted.
  [ "$i" = 0 ] && continue
  totals+=($((ended - began)))
  compiles+=("$(step_ms "$unit\\.cpp\\.o\$")")
  links+=("$(step_ms "bin/$name\$")")
done
printf '%s\n' "${totals[@]}" | median >"$saved.total"
total=$(cat "$saved.total") compile=$(printf '%s\n' "${compiles[@]}" | median)
link=$(printf '%s\n' "${links[@]}" | median)
rm -f "$saved.total"
verdict=over
awk -v t="$total" 'BEGIN {exit !(t <= 1500)}' && verdict=ok
printf '%-12s %7.0f ms   compile %5.0f ms   link %4.0f ms   rest %4.0f ms   <= 1500 ms  %s\n' \
  "$name" "$total" "$compile" "$link" "$((${total%.*} - ${compile%.*} - ${link%.*}))" "$verdict"
