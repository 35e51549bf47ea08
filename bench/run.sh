#!/usr/bin/env bash
# Prints the benchmark table: start-up and memory against bare baselines, drawing, scale,
# timers, idle cost, the event log's cost and the edit loop, each figure beside its budget where
# it has one.
# Called by ./run bench with the build folder; bench/README.md explains the figures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
bin=$build/bin bench=$build/bench xwin=$build/tools/xwin
pairs=${BENCH_PAIRS:-10}
began=$(date +%s)

# The programs that measure text before their window shows (a text field lays out its text when
# made).
measures_text=" echoes "

# name|caption|client width|client height|text, for the window programs of the project's list:
# the caption as the build read it from the unit, and the client size from the form's designed
# SetBounds there, less the nominal frame (4 pixels left, right and bottom, 23 on top); those
# that read sample files start in their own folder, where the files are.
programs=() own_folder=" "
while IFS='|' read -r name unit files _; do
  case $name in '#'* | '') continue ;; esac
  [ -f "$build/programs/$name/caption" ] || continue
  caption=$(cat "$build/programs/$name/caption")
  read -r width height < <(sed -nE 's/^ *SetBounds\(-?[0-9]+, *-?[0-9]+, *([0-9]+), *([0-9]+)\);.*/\1 \2/p' \
    "$root/$name/$unit.cpp" | head -1)
  [ -n "${height:-}" ] || { echo "bench: $name/$unit.cpp sets no SetBounds(...) to size its baseline"; exit 1; }
  text=''
  [[ $measures_text == *" $name "* ]] && text=text
  programs+=("$name|$caption|$((width - 8))|$((height - 27))|$text")
  [ -n "$files" ] && own_folder+="$name "
done <"$root/programs"
# Programs whose timer runs while nobody touches them: their idle cost has no budget.
timed=" ballgame runaway "

folder() {
  if [[ $own_folder == *" $1 "* ]]; then echo "$root/$1"; else echo "$build"; fi
}

fifo=
exec {fifo}<> <(:)
Xvfb -displayfd "$fifo" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
read -r -t 10 display <&"$fifo"
export DISPLAY=:$display
# With no session bus libdbus would fork a helper to launch one during the measured start-up;
# a desktop session has a bus, so here the connection is made to fail at once instead.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=$build/no-session-bus}

echo "eventdemos benchmarks · $(date -u '+%Y-%m-%d %H:%M UTC') · $(uname -n)"
echo "$(nproc) cores · $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')" \
  "· load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
echo

echo "1. Start-up: exec to window mapped, and resident memory then; median of $pairs"
echo "   alternating pairs (program, baseline) after a warm-up; the budget is on the median of"
echo "   the pairwise ratios. Baseline: a bare Qt window of the same client size; for a program"
echo "   whose text fields lay out their text before the window shows, also (+ text) the same"
echo "   window measuring and showing one line of text"
echo "   program         time    baseline  ratio          RSS    baseline  ratio       budget"
startup() {
  local p=$1 caption=$2
  shift 2
  (cd "$(folder "$p")" &&
    "$bench/startup" window "$pairs" 1.15 "$bin/$p" "$caption" "$bench/bare_window" "bare window" "$@")
}
for entry in "${programs[@]}"; do
  IFS='|' read -r p caption width height text <<<"$entry"
  [ -x "$bin/$p" ] || continue
  startup "$p" "$caption" "$width" "$height" | sed 's/^/   /'
  if [ -n "$text" ]; then
    startup "$p" "$caption" "$width" "$height" text | sed -E 's/^.{13}/     + text     /'
  fi
done
if [ -x "$bin/calc" ]; then
  "$bench/startup" console "$((pairs * 3))" 1.10 "$bin/calc" "$bench/three_lines" | sed 's/^/   /'
fi
echo "   (calc against a C++ program that only writes three lines, $((pairs * 3)) pairs)"

echo
"$bench/drawing_bench" 2>/dev/null
echo
"$bench/scale_bench" 2>/dev/null
echo
"$bench/timer_bench" 2>/dev/null

echo
echo "5. Idle: CPU time used in 10 s while nobody touches the window, utime+stime from"
echo "   /proc/PID/stat (in 10 ms ticks) and the scheduler's exact figure from schedstat"
pids=() names=()
for entry in "${programs[@]}"; do
  IFS='|' read -r p caption _ _ _ <<<"$entry"
  [ -x "$bin/$p" ] || continue
  (cd "$(folder "$p")" && exec "$bin/$p") >/dev/null 2>&1 &
  pids+=($!) names+=("$p")
  "$xwin" wait "$caption" 30 >/dev/null || echo "   $p: no window"
done
# Start-up work is over once every window is up and has had a second to settle.
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
nanos() { awk '{print $1}' "/proc/$1/schedstat"; }
declare -A t0 n0
for pid in "${pids[@]}"; do t0[$pid]=$(ticks "$pid") n0[$pid]=$(nanos "$pid"); done
sleep 10
hz=$(getconf CLK_TCK)
echo "   program        stat    schedstat   budget"
for i in "${!pids[@]}"; do
  pid=${pids[$i]} p=${names[$i]}
  t=$(($(ticks "$pid") - t0[$pid]))
  n=$(($(nanos "$pid") - n0[$pid]))
  ms=$(awk -v n="$n" 'BEGIN {printf "%.2f", n / 1e6}')
  if [[ $timed == *" $p "* ]]; then
    verdict="no budget: its timer runs"
    [ "$p" = ballgame ] && verdict="$verdict (until the game is lost, ~2 s in; then its box waits)"
  elif awk -v ms="$ms" 'BEGIN {exit !(ms < 10)}'; then
    verdict="< 10 ms  ok"
  else
    verdict="< 10 ms  over"
  fi
  printf '   %-12s %4d ms %9s ms   %s\n' "$p" $((t * 1000 / hz)) "$ms" "$verdict"
  kill "$pid" 2>/dev/null || true
done
for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done

echo
echo "6. Event log: one event's cost in process, offscreen, without the option, with --events and"
echo "   with --events=all, the log written to /dev/null, and with --events read through a pipe by"
echo "   a reader that keeps up; median of 5 runs, no budget"
none=$("$bench/event_log_bench" 2>/dev/null)
handled=$("$bench/event_log_bench" --events 2>/dev/null)
all=$("$bench/event_log_bench" --events=all 2>/dev/null)
piped=$("$bench/event_log_bench" --events 2> >(cat >/dev/null))
inspected=$("$bench/event_log_bench" --inspect 2>/dev/null)
echo "   event                        no option      --events          --events=all      --events | cat"
# Each event logs one line with --events and two with --events=all.
awk -v none="$none" -v handled="$handled" -v all="$all" -v piped="$piped" 'BEGIN {
  split(none, n, " "); split(handled, h, " "); split(all, a, " "); split(piped, p, " ")
  name[1] = "echo: source text change"; name[2] = "click labels: press"
  for (i = 1; i <= 2; ++i)
    printf "   %-26s %7.2f us   %7.2f us (1 line)  %7.2f us (2 lines)  %7.2f us (1 line)\n",
           name[i], n[i], h[i], a[i], p[i]
  printf "   one logged line: %.2f us (--events less no option, on the text change)\n", h[1] - n[1]
}'
echo "   With --inspect, the inspector open beside the form, each event followed by the turn of"
echo "   the event loop in which the inspector shows its line and reads the properties anew:"
awk -v none="$none" -v inspected="$inspected" 'BEGIN {
  split(none, n, " "); split(inspected, i, " ")
  printf "   echo: source text change   %7.2f us   click labels: press %7.2f us\n", i[1], i[2]
}'

echo
echo "7. Edit loop: a line added to a unit, to its window mapped through ./run NAME (the unit"
echo "   compiled, the program linked, ./run's own checks, the program's start-up), ccache off;"
echo "   median of 5 after a warm-up, and ninja's own times of the compile and the link"
if [ "$build" = "$root/build" ]; then
  for p in sketcher blankform; do
    "$root/bench/edit_loop.sh" "$root" "$xwin" 5 "$p" | sed 's/^/   /'
  done
else
  echo "   (only for build/, which ./run NAME builds into)"
fi

echo
echo "8. Watch loop: ./run watch on two cores (taskset -c 0,1) under a window manager, a line"
echo "   added to the unit or to its header, from the save to the new window mapped; median of 5"
echo "   after a warm-up; then a save that does not compile"
if [ "$build" = "$root/build" ] && command -v openbox >/dev/null && command -v xdotool >/dev/null; then
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  "$root/bench/watch_loop.sh" "$root" 5 sketcher | sed 's/^/   /'
  kill "$wm" 2>/dev/null || true
else
  echo "   (only for build/, with openbox and xdotool installed)"
fi

echo
echo "took $(($(date +%s) - began)) s · load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
