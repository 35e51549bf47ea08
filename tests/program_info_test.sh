#!/usr/bin/env bash
# What the build reads of a window program from its own unit, the one place its class and
# caption are written: a table of units, each with the class and caption the build must find,
# or the error it must stop with.
#   program_info_test.sh CMAKE PROGRAM_INFO_CMAKE
set -u
cmake=$1 script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case NAME HEADER SOURCE EXPECTED: EXPECTED is "CLASS|CAPTION", or "error: TEXT" for a unit
# the build must refuse with TEXT in its message.
case_() {
  local name=$1 header=$2 source=$3 expected=$4 out=$work/$1
  printf '%s\n' "$header" >"$work/$name.h"
  printf '%s\n' "$source" >"$work/$name.cpp"
  local said status
  said=$("$cmake" "-DHEADER=$work/$name.h" "-DSOURCE=$work/$name.cpp" "-DUNIT=u/$name.cpp" \
    "-DSHOWS=what \"it\" shows" "-DOUT=$out" -P "$script" 2>&1)
  status=$?
  if [[ $expected == error:* ]]; then
    # CMake wraps its messages: compare with the spaces and line ends run together.
    if [ "$status" = 0 ] || [[ $(tr -s ' \n' '  ' <<<"$said") != *"${expected#error: }"* ]]; then
      echo "program_info: $name: expected an error with \"${expected#error: }\"; status $status, said:"
      printf '%s\n' "$said" | sed 's/^/    /'
      failures=$((failures + 1))
    fi
    return
  fi
  local caption class
  caption=$(cat "$out/caption" 2>/dev/null)
  class=$(sed -n 's/^ *\.FormClass = "\(.*\)",$/\1/p' "$out/about.cpp" 2>/dev/null)
  if [ "$status" != 0 ] || [ "$class|$caption" != "$expected" ]; then
    echo "program_info: $name: expected \"$expected\", got \"$class|$caption\" (status $status)"
    printf '%s\n' "$said" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
}

form_header='#pragma once
#include <forms/form.h>
using namespace forms;
class TfSzamlalo final : public TForm {
 public:
  TfSzamlalo();
};'

case_ plain "$form_header" 'TfSzamlalo::TfSzamlalo() {
  Caption = "Számláló";
}' 'TfSzamlalo|Számláló'
case_ controls_first "$form_header" 'TfSzamlalo::TfSzamlalo() {
  bGomb = new TButton(this);
  bGomb->Caption = "Gomb";
  Caption = "Ablak";
  lCimke->Caption = "x";
}' 'TfSzamlalo|Ablak'
case_ escapes "$form_header" 'TfSzamlalo::TfSzamlalo() {
	Caption = "Az \"A\" és a \\ jel";
}' 'TfSzamlalo|Az "A" és a \ jel'
case_ not_final '#pragma once
class TFoablak : public TForm {
};' '  Caption = "Foablak";' 'TFoablak|Foablak'
case_ helper_class_first '#pragma once
struct TPont { int x; };
class TForm1 final : public TForm {
};' '  Caption = "Form1";' 'TForm1|Form1'
case_ no_caption "$form_header" 'TfSzamlalo::TfSzamlalo() {
  bGomb->Caption = "Gomb";
}' 'error: sets no caption'
case_ no_form '#pragma once
class Calculator {
};' '  Caption = "x";' 'error: declares no window class'

# What --help says it shows is written into C++ as the list gives it, quotes and all.
grep -qF '.Shows = "what \"it\" shows",' "$work/plain/about.cpp" ||
  { echo "program_info: the text of what a program shows is not escaped"; failures=$((failures + 1)); }

# An edit of the unit that leaves class and caption alone rewrites neither file, so that nothing
# that reads them is rebuilt.
before=$(stat -c %Y.%N "$work/plain/about.cpp" "$work/plain/caption" 2>/dev/null)
sleep 1.1
"$cmake" "-DHEADER=$work/plain.h" "-DSOURCE=$work/plain.cpp" "-DUNIT=u/plain.cpp" \
  "-DSHOWS=what \"it\" shows" "-DOUT=$work/plain" -P "$script"
[ "$(stat -c %Y.%N "$work/plain/about.cpp" "$work/plain/caption")" = "$before" ] ||
  { echo "program_info: unchanged class and caption rewrote the files"; failures=$((failures + 1)); }

[ "$failures" = 0 ] && echo "program_info: every unit read as expected"
exit $((failures > 0))
