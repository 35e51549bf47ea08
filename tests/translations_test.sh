#!/usr/bin/env bash
# The layer's texts against their Hungarian: lupdate reads the layer's sources afresh into a
# copy of forms/qt/forms_hu.ts, which must then hold a Hungarian for every text, none left
# unfinished or vanished, each with the same %1, %2, ... as its English; and ./run's lines
# against run.hu likewise. To add a text to the layer, write it with
# QCoreApplication::translate("forms", "...") (or QT_TRANSLATE_NOOP("forms", "...") given to
# LayerText, before the application runs), then run
#   /usr/lib/qt6/bin/lupdate -locations none -no-obsolete forms -ts forms/qt/forms_hu.ts
# and write its Hungarian in the new <translation> of forms/qt/forms_hu.ts.
#   translations_test.sh SOURCE LRELEASE
set -u
source=$1 lupdate=$(dirname "$2")/lupdate
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

cp "$source/forms/qt/forms_hu.ts" "$work/forms_hu.ts"
(cd "$source" && "$lupdate" -silent -locations none -no-obsolete forms -ts "$work/forms_hu.ts") ||
  { echo "translations: lupdate failed"; exit 1; }
if ! diff -q "$source/forms/qt/forms_hu.ts" "$work/forms_hu.ts" >/dev/null; then
  echo "translations: forms/qt/forms_hu.ts is not as lupdate leaves it; the difference:"
  diff "$source/forms/qt/forms_hu.ts" "$work/forms_hu.ts" | sed 's/^/    /'
  failures=$((failures + 1))
fi
python3 - "$work/forms_hu.ts" <<'PY' || failures=$((failures + 1))
import re, sys, xml.etree.ElementTree as ET
bad = 0
for message in ET.parse(sys.argv[1]).getroot().iter("message"):
    source = message.findtext("source")
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete") or not translation.text:
        print(f"translations: no Hungarian for {source!r}")
        bad = 1
    elif sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", translation.text)):
        print(f"translations: {source!r} and its Hungarian name different places (%1, ...)")
        bad = 1
sys.exit(bad)
PY

# ./run's lines: every format it gives say or say_error, and those of the programs' list that
# its usage shows, has its line in run.hu, with as many %s.
formats=$(grep -oE "say(_error)? \"[^\"]*(\\\\\"[^\"]*)*\"" "$source/run" | sed -E 's/^say(_error)? "//; s/"$//; s/\\"/"/g')
formats+=$'\n'$(sed -n 's/^[a-z0-9]*|[^|]*|[^|]*|\([^|]*\)|.*/\1/p' "$source/programs")
while IFS= read -r format; do
  [ -n "$format" ] && [[ $format != "$"* ]] || continue
  hungarian=$(awk -v en="en $format" '$0 == en {getline; if (sub(/^hu /, "")) print; exit}' "$source/run.hu")
  if [ -z "$hungarian" ]; then
    echo "translations: run.hu has no Hungarian for \"$format\""
    failures=$((failures + 1))
  elif [ "$(grep -o '%s' <<<"$format" | wc -l)" != "$(grep -o '%s' <<<"$hungarian" | wc -l)" ]; then
    echo "translations: run.hu's \"$hungarian\" has not the %s of \"$format\""
    failures=$((failures + 1))
  fi
done <<<"$formats"

[ "$failures" = 0 ] && echo "translations: every text of the layer's and of ./run's has its Hungarian"
[ "$failures" = 0 ]
