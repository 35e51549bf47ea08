#!/usr/bin/env bash
# Checks that every test of the suite is named by what it checks, as ./run test shows it: no
# dump of a parameter's value and no space in a name, and every parameterised case named by
# its own name rather than by its number.
#   test_names.sh BUILD
set -u
build=$1
names=$(ctest --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$names" ] || { echo "test_names: ctest lists no test in $build"; exit 1; }
bad=$(grep -E '[[:space:]#<>]|/[0-9]+$' <<<"$names")
if [ -n "$bad" ]; then
  echo "test_names: tests named by a value or a number, not by what they check:"
  sed 's/^/    /' <<<"$bad"
  exit 1
fi
echo "test_names: $(wc -l <<<"$names") tests, each named by what it checks"
