#!/usr/bin/env bash
# Prints the benchmark table: start-up and memory against bare baselines, drawing, scale,
# timers and idle cost. Called by ./run bench with the build folder.
set -euo pipefail
build=$1
bin=$build/bin bench=$build/bench
pairs=${BENCH_PAIRS:-10}

caption() {
  case $1 in
    sketcher) echo "Rajzolóprogram" ;; ballgame) echo "Fallabda" ;; slider) echo "Tili-toli" ;;
    watcher) echo "Figyellek!" ;; runaway) echo "Mászkáló gomb" ;; listmover) echo "Listadobozok" ;;
    piclist) echo "Lista rajzzal" ;; clicklabels) echo "Cimkék" ;; echoes) echo "Foablak" ;;
    blankform) echo "Form1" ;;
  esac
}
window_programs=()
for p in sketcher ballgame slider watcher runaway listmover piclist clicklabels echoes blankform; do
  [ -x "$bin/$p" ] && window_programs+=("$p")
done

fifo=
exec {fifo}<> <(:)
Xvfb -displayfd "$fifo" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
read -r -t 10 display <&"$fifo"
export DISPLAY=:$display

echo "eventdemos benchmarks · $(date -u '+%Y-%m-%d %H:%M UTC') · $(nproc) cores · $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo
echo "1. Start-up (exec to window mapped) and resident memory, $pairs alternating pairs after a warm-up"
echo "   program      median    baseline  ratio      median RSS    baseline  ratio    (budget 1.15; calc 1.10)"
for p in "${window_programs[@]}"; do
  # piclist finds its picture in its own folder.
  if [ "$p" = piclist ]; then dir=$(dirname "$0")/../piclist; else dir=.; fi
  (cd "$dir" && "$OLDPWD/$bench/startup" window "$pairs" "$OLDPWD/$bin/$p" "$(caption "$p")" \
    "$OLDPWD/$bench/bare_window" "bare window") | sed 's/^/   /'
done
"$bench/startup" console "$pairs" "$bin/calc" "$bench/three_lines" | sed 's/^/   /'

echo
echo "2. Drawing (in process, offscreen; move cost ratio 4000x3000 / 688x453 budget 1.2)"
"$bench/drawing_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  2>/dev/null | grep -E '_median' | sed 's/^/   /'

for extra in scale_bench timer_bench; do
  [ -x "$bench/$extra" ] || continue
  echo
  "$bench/$extra" 2>/dev/null | sed 's/^/   /'
done

echo
echo "5. Idle cost: CPU used in 10 s untouched (utime+stime from /proc/PID/stat, 10 ms ticks;"
echo "   schedstat in ms for precision); budget under 10 ms without a running timer"
pids=()
for p in "${window_programs[@]}"; do
  if [ "$p" = piclist ]; then (cd "$(dirname "$0")/../piclist" && exec "$OLDPWD/$bin/$p") >/dev/null 2>&1 &
  else "$bin/$p" >/dev/null 2>&1 & fi
  pids+=($!)
done
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
nanos() { awk '{print $1}' "/proc/$1/schedstat"; }
declare -A t0 n0
for pid in "${pids[@]}"; do t0[$pid]=$(ticks "$pid"); n0[$pid]=$(nanos "$pid"); done
sleep 10
hz=$(getconf CLK_TCK)
for i in "${!pids[@]}"; do
  pid=${pids[$i]}
  t=$(( $(ticks "$pid") - t0[$pid] ))
  n=$(( $(nanos "$pid") - n0[$pid] ))
  printf '   %-12s %6d ms (stat)  %8.2f ms (schedstat)\n' "${window_programs[$i]}" $(( t * 1000 / hz )) \
    "$(echo "$n / 1000000" | bc -l)"
  kill "$pid" 2>/dev/null || true
done
for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
