#!/usr/bin/env bash
# ./run test's result lines, from ctest's own: each at most 100 columns, the name whole when the
# pieces it is broken into are put together again, the outcome kept, ctest's start lines left
# out and every other line passed on as it is; a table of ctest's lines, the long and odd ones
# among them.
#   run_results_test.sh SOURCE
set -u
source=$1
failures=0
fail() {
  echo "run_results_test: $*"
  failures=$((failures + 1))
}
dots=$(printf '.%.0s' $(seq 120))
long=Lifetime/HandlerFrees.TheEventFinishesAndWhatIsLeftWorks/LabelItselfOnMouseDown
short=language_and_look_Hungarian
unbroken=TheNameOfATestThatHasNoSlashOrDotAndIsLongerThanAnyLineOfAHundredColumnsCanHoldInOnePiece
# name|outcome as shown|ctest's line
cases=(
  "calc_dialogue|Passed|  1/322 Test   #3: calc_dialogue ......   Passed    0.03 sec"
  "$long|***Failed| 12/322 Test  #12: $long ***Failed Required regular expression  0.10 sec"
  "$short|***Failed|288/322 Test #288: $short $dots***Failed  0.44 sec"
  "$long|***Exception:| 13/322 Test  #13: $long ...***Exception: SegFault  0.20 sec"
  "$unbroken|***Timeout|300/322 Test #300: $unbroken .***Timeout  60.01 sec"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name outcome line <<<"$entry"
  out=$(printf '      Start  3: %s\n%s\n' "$name" "$line" |
    timeout 10 bash -c 'source "$1/run"; results' _ "$source")
  [ $? = 0 ] || { fail "$name: the results did not end"; continue; }
  wide=$(awk 'length > 100' <<<"$out")
  [ -z "$wide" ] || fail "$name: lines wider than 100 columns: $wide"
  [ "$(awk '{ printf "%s", $NF }' <<<"$out")" = "$name" ] ||
    fail "$name: the name is not whole: $out"
  [ "$(head -n 1 <<<"$out" | awk '{ print $2 }')" = "$outcome" ] ||
    fail "$name: not \"$outcome\": $out"
  grep -q 'Start' <<<"$out" && fail "$name: the start line was kept: $out"
done
other='100% tests passed, 0 tests failed out of 322'
[ "$(echo "$other" | bash -c 'source "$1/run"; results' _ "$source")" = "$other" ] ||
  fail "another line of ctest's was changed"
[ "$failures" = 0 ] &&
  echo "run_results_test: ${#cases[@]} kinds of result line, each in 100 columns"
exit $((failures > 0))
