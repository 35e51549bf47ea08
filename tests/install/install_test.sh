#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR under an unusual prefix, then checks it.
#   install_test.sh files BUILD SOURCE NAME=CAPTION...
#     the exact file list, and every menu entry: valid, named by the caption, pointing into
#     the prefix, with its icon; the console program answers.
#   install_test.sh start BUILD XWIN SMOKE NAME=CAPTION...
#     starts every installed window program as its menu entry says, in the entry's working
#     folder, under the X display (SMOKE is tests/smoke/smoke.sh, XWIN its window tool).
set -u
mode=$1 build=$2
shift 2
prefix=/opt/eventdemos-test
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() {
  echo "install_test: $*"
  failures=$((failures + 1))
}

DESTDIR=$root cmake --install "$build" --prefix "$prefix" >/dev/null || {
  echo "install_test: cmake --install failed"
  exit 1
}

# key FILE KEY: the value of KEY in the entry's [Desktop Entry] group.
key() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}

entry_of() {
  echo "$root$prefix/share/applications/eventdemos-$1.desktop"
}

case "$mode" in
  files)
    source=$1
    shift
    expected=("bin/calc")
    [ -f "$source/piclist/SMILE.BMP" ] && expected+=("share/eventdemos/SMILE.BMP")
    for program in "$@"; do
      name=${program%%=*}
      expected+=("bin/$name" "share/applications/eventdemos-$name.desktop"
        "share/icons/hicolor/scalable/apps/eventdemos-$name.svg")
    done
    diff <(printf '%s\n' "${expected[@]}" | sort) \
      <(cd "$root$prefix" && find . -type f -printf '%P\n' | sort) ||
      fail "installed files differ from the expected list (< missing, > unexpected)"
    [ -z "$(find "$root" -mindepth 1 -maxdepth 1 ! -path "$root/opt")" ] ||
      fail "files installed outside the prefix"

    for program in "$@"; do
      name=${program%%=*} caption=${program#*=}
      entry=$(entry_of "$name")
      [ -f "$entry" ] || continue
      report=$(desktop-file-validate "$entry" 2>&1) || fail "$name: desktop-file-validate: $report"
      grep -E 'error:|warning:' <<<"$report" && fail "$name: desktop-file-validate complains"
      [ "$(key "$entry" Name)" = "$caption" ] || fail "$name: Name is not \"$caption\""
      [ -n "$(key "$entry" Comment)" ] || fail "$name: no Comment"
      [ "$(key "$entry" Categories)" = "Education;Development;" ] || fail "$name: Categories"
      [ "$(key "$entry" Exec)" = "\"$prefix/bin/$name\"" ] || fail "$name: Exec $(key "$entry" Exec)"
      [ -x "$root$prefix/bin/$name" ] || fail "$name: the executable is not executable"
      icon="$root$prefix/share/icons/hicolor/scalable/apps/$(key "$entry" Icon).svg"
      grep -q '<svg ' "$icon" 2>/dev/null || fail "$name: Icon does not name an installed SVG"
      if [ "$name" = piclist ]; then
        [ "$(key "$entry" Path)" = "$prefix/share/eventdemos" ] || fail "piclist: Path"
        [ -f "$root$(key "$entry" Path)/SMILE.BMP" ] || fail "piclist: no SMILE.BMP in Path"
      else
        [ -z "$(key "$entry" Path)" ] || fail "$name: a working folder it does not need"
      fi
    done

    answer=$(printf '+ 2 5\n1\n' | "$root$prefix/bin/calc" | head -n 1)
    [ "$answer" = "3*4 = 12" ] || fail "the installed calc says \"$answer\""
    ;;
  start)
    xwin=$1 smoke=$2
    shift 2
    for program in "$@"; do
      name=${program%%=*} caption=${program#*=}
      entry=$(entry_of "$name")
      command=$(key "$entry" Exec)
      command=${command#\"} command=${command%\"}
      folder=$(key "$entry" Path)
      [ -z "$folder" ] || folder=$root$folder
      # A picture list that found no picture would hold its window back behind an error box.
      (cd "${folder:-.}" && "$smoke" "$xwin" "$root$command" "$caption") ||
        fail "$name: the installed program did not start and close cleanly"
    done
    ;;
  *)
    echo "install_test: unknown mode $mode"
    exit 2
    ;;
esac

[ "$failures" = 0 ] || exit 1
echo "install_test $mode: all checks passed"
