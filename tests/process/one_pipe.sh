#!/usr/bin/env bash
# Two timer programs log their events to one pipe for some seconds, while its reader falls far
# behind and then catches up: every line the reader gets must be one whole line of one log, lines
# of both programs must have come through, and the reader must have found the pipe full.
#   one_pipe.sh PROGRAM PROGRAM [PAUSE SECONDS]
set -u
first=$1 second=$2 pause=${3:-8} seconds=${4:-12}
reader=$(cd "$(dirname "$0")" && pwd)/trickle_reader.py
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen
failures=0
fail() {
  echo "one_pipe: $*"
  failures=$((failures + 1))
}

mkfifo "$scratch/pipe"
/usr/bin/python3 "$reader" "$pause" "$scratch/got" <"$scratch/pipe" &
reader_pid=$!
exec 3>"$scratch/pipe"
for _ in $(seq 100); do
  [ -e "$scratch/got.ready" ] && break
  sleep 0.1
done
"$first" --events 2>&3 &
first_pid=$!
"$second" --events 2>&3 &
second_pid=$!
exec 3>&-
sleep "$seconds"
kill "$first_pid" "$second_pid"
wait "$first_pid" "$second_pid" 2>/dev/null
wait "$reader_pid"

# A line of the log: the milliseconds, then an event with its handler or none, a box opening
# or closing, a message of Qt's, or the count of lines dropped.
awk '!/^ *[0-9]+ +([A-Za-z][A-Za-z0-9#]*\.On[A-Za-z]+( [^>]*)?( -> [A-Za-z0-9_()]+| \(no handler\))|[A-Za-z ]+ ".*" opens|[A-Za-z ]+ closes|Qt: .*|\.\.\. [0-9 ]+ lines? dropped)$/ {
       print "one_pipe: not a whole line: " $0; bad = 1 }
     END { exit bad }' "$scratch/got" || failures=$((failures + 1))
# Each program has a timer of its own name.
[ "$(grep -o -E '[A-Za-z]+\.OnTimer' "$scratch/got" | sort -u | wc -l)" -ge 2 ] ||
  fail "the lines of only one program came through"
[ -e "$scratch/got.full" ] || fail "the pipe was never full"
echo "one_pipe: $(wc -l <"$scratch/got") lines of $(basename "$first") and $(basename "$second") on one pipe"
[ "$failures" = 0 ]
