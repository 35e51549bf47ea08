#!/usr/bin/env bash
# What ends a program, started as a user starts it: an error in a form's constructor is one line
# on standard error and exit status 3; a fault in the layer's code or the C library's, or in the
# program's where no handler runs or in a function that may not throw, is one line that says what
# and where, and the fault's own end (std::terminate's for the last). Under the sanitizers, their
# own report of a fault in a handler stands.
# Usage: faults.sh PROGRAM UNIT SANITIZED
set -uo pipefail
program=$1 unit=$2 sanitized=$3
failed=0

# line MARK: the unit's line marked "<- MARK".
line() {
  grep -n -- "// <- $1\$" "$unit" | cut -d: -f1
}

# expect MISTAKE STATUS TEXT: the program, making the mistake, ends with the status and one line
# on standard error, which is TEXT (a pattern of grep -E).
expect() {
  local mistake=$1 status=$2 text=$3 stderr got
  stderr=$(HIBAK=$mistake timeout 20 "$program" 2>&1 >/dev/null)
  got=$?
  # The offscreen platform's own remark on window hints.
  stderr=$(printf '%s\n' "$stderr" | grep -v '^This plugin does not support')
  if [ "$got" != "$status" ]; then
    echo "FAIL $mistake: status $got, not $status; it said: $stderr"
    failed=1
  elif [ "$(printf '%s\n' "$stderr" | grep -c .)" != 1 ] || ! printf '%s\n' "$stderr" | grep -qE -- "$text"; then
    echo "FAIL $mistake: it said: $stderr"
    echo "     not one line matching: $text"
    failed=1
  else
    echo "ok   $mistake ($status): $stderr"
  fi
}

if [ "$sanitized" = 1 ]; then
  # UBSan finds the member of a null object before the access faults, where ASan would report
  # the fault; either names the line.
  stderr=$(HIBAK=create timeout 60 "$program" 2>&1 >/dev/null)
  got=$?
  if [ "$got" != 0 ] && printf '%s\n' "$stderr" |
    grep -qE "AddressSanitizer: SEGV|runtime error: member access within null pointer" &&
    printf '%s\n' "$stderr" | grep -q "uHibak\.cpp:$(line create)\b"; then
    echo "ok   create: the sanitizer's own report, at the line (status $got)"
  else
    echo "FAIL create: status $got, no report of the sanitizers' at the line: $stderr"
    failed=1
  fi
  exit $failed
fi

expect constructor 3 "^hibak: TfHibak's constructor read through a null pointer, at uHibak\.cpp:$(line constructor)\.\$"
expect throw 3 "^hibak: TfHibak's constructor: Nem sikerült\.\$"
expect destructor 139 "^hibak: read through a null pointer in TfHibak::~TfHibak\(\) at uHibak\.cpp:$(line destructor), where no handler runs: the program ends\$"
expect layer 139 "^hibak: read through a wild pointer \(address 0xdead00[0-9a-f]{2}\) in forms::TCanvas::BrushCopy\(.*\), in the layer's code, while a handler ran: the program ends\$"
expect noexcept 134 "^hibak: read through a null pointer at uHibak\.cpp:$(line noexcept), in a function that may not throw \(noexcept\): the program ends\$"
expect library 139 "^hibak: read through a wild pointer \(address 0xdead0000\) in (.* \()?libc\.so\.6\)?, while a handler ran: the program ends\$"
# In a Hungarian locale the line is Hungarian, its words translated before any fault.
LC_ALL= LC_MESSAGES= LANG=hu_HU.UTF-8 expect destructor 139 "^hibak: null mutatón át olvasott, függvény: TfHibak::~TfHibak\(\), itt: uHibak\.cpp:$(line destructor), kezelőn kívül: a program véget ér\$"
exit $failed
