#!/usr/bin/env bash
# A learner's fault under gdb with the commands, printers and frames that ./run debug loads: gdb
# stops with the program's own line selected, where a field's property prints as its value and
# an event as its handler; the backtrace names the layer's inlined accessor by its property and
# sums up Qt's frames in a line; the program, let go on, shows the error box.
#   debug.sh PROGRAM UNIT DEBUG_FOLDER
set -uo pipefail
program=$1 unit=$2 debug=$3
line=$(grep -n -- "// <- create\$" "$unit" | cut -d: -f1)
failed=0

# The box of a modal loop that nobody answers would wait for ever: gdb ends the program at it.
out=$(HIBAK=create QT_QPA_PLATFORM=offscreen timeout 120 gdb -batch -nx \
  -iex 'set debuginfod enabled off' -x "$debug/forms.gdb" -x "$debug/forms_printers.py" \
  -x "$debug/forms_frames.py" -ex run -ex 'echo selected:\n' -ex frame -ex 'print Kep->Width' \
  -ex 'print bSzamlal->OnClick' \
  -ex backtrace -ex 'break QDialog::exec' -ex continue -ex kill --args "$program" 2>&1)

# expect WHAT PATTERN: a line of gdb's output matches the pattern of grep -E.
expect() {
  if printf '%s\n' "$out" | grep -qE -- "$2"; then
    echo "ok   $1"
  else
    echo "FAIL $1: no line matching $2"
    failed=1
  fi
}

selected=$(printf '%s\n' "$out" | grep -A1 '^selected:$' | tail -1)
if [[ $selected =~ ^#1\ +TfHibak::FormCreate\ .*\ at\ .*/uHibak\.cpp:$line$ ]]; then
  echo "ok   the stop selects the program's line"
else
  echo "FAIL the stop selects: $selected"
  failed=1
fi
expect "a property prints as its value" '^\$1 = 64$'
expect "an event prints as its handler" '^\$2 = bSzamlalClick$'
expect "the accessor's frame by its property" '^#0 .* forms::Property<"Width">::operator int \(\) at .*/property\.h:[0-9]+$'
expect "Qt's frames in a line" '^#[0-9]+ +\.\.\. [0-9]+ frames of Qt and the system libraries'
expect "the program's own start-up" '^#[0-9]+ .* main \(argc=1, .* at .*/main\.cpp:[0-9]+$'
expect "the box opens after it" '^Breakpoint 1, .*QDialog::exec'
if printf '%s\n' "$out" | grep -E '^#' | grep -q '(char)'; then
  echo "FAIL the backtrace spells a name as character codes"
  failed=1
fi
[ "$failed" = 0 ] || printf '%s\n' "$out"
exit $failed
