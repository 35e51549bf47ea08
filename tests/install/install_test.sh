#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR under an unusual prefix, then checks it against the
# list of programs in SOURCE/programs.
#   install_test.sh files BUILD SOURCE
#     the exact file list; every menu entry: valid, named by the caption, starting the program
#     itself, with its icon; the metainfo, the copyright file and the manual page; the launcher's
#     list, its answer to an unknown name, and the console program started through it.
#   install_test.sh start BUILD SOURCE XWIN
#     starts every installed window program as its menu entry says, in the entry's working
#     folder, and through the launcher from another folder, under the X display: its window
#     must carry the entry's window class and an icon, and close with exit status 0.
set -u
mode=$1 build=$2 source=$3
shift 3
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
installed=$root$prefix
launcher=$installed/bin/eventdemos

# The programs: name, caption (empty for the console program), sample files, comment.
names=() captions=() files=() comments=()
while IFS='|' read -r name _ caption file comment _; do
  case $name in '#'* | '') continue ;; esac
  names+=("$name") captions+=("$caption") files+=("$file") comments+=("$comment")
done <"$source/programs"
# Their Hungarian menu texts: name, comment.
declare -A comments_hu
while IFS='|' read -r name comment _; do
  case $name in '#'* | '') continue ;; esac
  comments_hu[$name]=$comment
done <"$source/desktop/programs.hu"

# key FILE KEY: the value of KEY in the entry's [Desktop Entry] group.
key() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}

entry_of() {
  echo "$installed/share/applications/eventdemos-$1.desktop"
}

# started NAME CAPTION CLASS FOLDER COMMAND...: runs COMMAND in FOLDER, waits for its window,
# checks the window's class and icon, closes it as a window manager would and checks the exit
# status.
started() {
  local name=$1 caption=$2 class=$3 folder=$4 window pid status
  shift 4
  (cd "$folder" && exec "$@") >/dev/null 2>&1 &
  pid=$!
  if ! window=$("$xwin" wait "$caption" 20); then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    fail "$name: no window titled \"$caption\" from $*"
    return
  fi
  xprop -id "$window" WM_CLASS | grep -qF "= \"$name\", \"$class\"" ||
    fail "$name: window class $(xprop -id "$window" WM_CLASS), not \"$class\""
  xprop -id "$window" _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) = ' ||
    fail "$name: the window has no icon"
  "$xwin" close "$caption" 10 >/dev/null
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    fail "$name: still running 10 s after the close request"
  fi
  wait "$pid"
  status=$?
  [ "$status" = 0 ] || fail "$name: exit status $status from $*"
}

case "$mode" in
  files)
    metainfo=$(cd "$installed/share/metainfo" 2>/dev/null && echo *.metainfo.xml)
    doc=share/doc/eventdemos
    expected=(bin/eventdemos share/man/man1/eventdemos.1.gz "share/metainfo/$metainfo"
      "$doc/README.md" "$doc/README.hu.md" "$doc/copyright" "$doc/changelog.gz")
    while IFS= read -r picture; do
      expected+=("$doc/$picture")
    done < <(cd "$source" && find docs/screenshots -name '*.png')
    for i in "${!names[@]}"; do
      name=${names[$i]}
      expected+=("lib/eventdemos/$name")
      while IFS= read -r unit; do
        expected+=("$doc/$unit")
      done < <(cd "$source" && find "$name" -name '*.cpp' -o -name '*.h')
      for file in ${files[$i]}; do expected+=("share/eventdemos/$file"); done
      [ -n "${captions[$i]}" ] && expected+=("share/applications/eventdemos-$name.desktop"
        "share/icons/hicolor/scalable/apps/eventdemos-$name.svg")
    done
    diff <(printf '%s\n' "${expected[@]}" | sort) \
      <(cd "$installed" && find . -type f -printf '%P\n' | sort) ||
      fail "installed files differ from the expected list (< missing, > unexpected)"
    [ -z "$(find "$root" -mindepth 1 -maxdepth 1 ! -path "$root/opt")" ] ||
      fail "files installed outside the prefix"
    [ -z "$(find "$installed/bin" -type f ! -name eventdemos)" ] ||
      fail "more than the launcher on the PATH"

    for i in "${!names[@]}"; do
      name=${names[$i]} caption=${captions[$i]}
      [ -x "$installed/lib/eventdemos/$name" ] || fail "$name: the executable is not executable"
      [ -n "$caption" ] || continue
      entry=$(entry_of "$name")
      [ -f "$entry" ] || continue
      report=$(desktop-file-validate "$entry" 2>&1) || fail "$name: desktop-file-validate: $report"
      grep -E 'error:|warning:' <<<"$report" && fail "$name: desktop-file-validate complains"
      [ "$(key "$entry" Name)" = "$caption" ] || fail "$name: Name is not \"$caption\""
      [ "$(key "$entry" Comment)" = "${comments[$i]}" ] || fail "$name: Comment"
      [ -n "$(key "$entry" GenericName)" ] || fail "$name: no GenericName"
      [[ $(key "$entry" Keywords) == *\; ]] || fail "$name: no Keywords"
      [ "$(key "$entry" 'Name\[hu\]')" = "$caption" ] || fail "$name: Name[hu] is not \"$caption\""
      [ "$(key "$entry" 'Comment\[hu\]')" = "${comments_hu[$name]}" ] || fail "$name: Comment[hu]"
      [ -n "$(key "$entry" 'GenericName\[hu\]')" ] || fail "$name: no GenericName[hu]"
      [[ $(key "$entry" 'Keywords\[hu\]') == *\; ]] || fail "$name: no Keywords[hu]"
      [ "$(key "$entry" Categories)" = "Education;ComputerScience;" ] || fail "$name: Categories"
      [ "$(key "$entry" Exec)" = "\"$prefix/lib/eventdemos/$name\"" ] ||
        fail "$name: Exec $(key "$entry" Exec)"
      [ "$(key "$entry" StartupWMClass)" = "$name" ] || fail "$name: StartupWMClass"
      icon="$installed/share/icons/hicolor/scalable/apps/$(key "$entry" Icon).svg"
      grep -q '<svg ' "$icon" 2>/dev/null || fail "$name: Icon does not name an installed SVG"
      grep -qF "<launchable type=\"desktop-id\">eventdemos-$name.desktop<" \
        "$installed/share/metainfo/$metainfo" || fail "$name: not launchable in the metainfo"
      if [ -n "${files[$i]}" ]; then
        [ "$(key "$entry" Path)" = "$prefix/share/eventdemos" ] || fail "$name: Path"
        for file in ${files[$i]}; do
          [ -f "$root$(key "$entry" Path)/$file" ] || fail "$name: no $file in Path"
        done
      else
        [ -z "$(key "$entry" Path)" ] || fail "$name: a working folder it does not need"
      fi
    done

    report=$(LC_ALL=C.UTF-8 appstreamcli validate --no-net --pedantic \
      "$installed/share/metainfo/$metainfo" 2>&1) ||
      fail "appstreamcli validate: $report"
    grep -qvx '✔ Validation was successful.' <<<"$report" && fail "appstreamcli validate: $report"
    for element in summary p; do
      grep -q "<$element xml:lang=\"hu\">" "$installed/share/metainfo/$metainfo" ||
        fail "the metainfo has no Hungarian $element"
    done
    for name in "${names[@]}"; do
      grep -qF "${comments_hu[$name]}</li>" "$installed/share/metainfo/$metainfo" ||
        fail "the metainfo's Hungarian list has no $name"
    done
    grep -q '^License: Expat$' "$installed/$doc/copyright" ||
      fail "the copyright file names no licence"
    grep -qF "$(sed -n 's/^Permission/ Permission/p' "$source/LICENSE")" "$installed/$doc/copyright" ||
      fail "the copyright file does not hold the licence's text"
    manual=$(gzip -dc "$installed/share/man/man1/eventdemos.1.gz")
    for name in "${names[@]}"; do
      grep -qx ".B $name" <<<"$manual" || fail "the manual page does not list $name"
    done
    grep -qF "$prefix/lib/eventdemos/" <<<"$manual" || fail "the manual page names other files"

    # The launcher: alone, a line a program; an unknown name, one line on stderr and status 2.
    listing=$("$launcher")
    [ "$(wc -l <<<"$listing")" = "${#names[@]}" ] || fail "the launcher lists $listing"
    for i in "${!names[@]}"; do
      grep -qxF "  $(printf '%-12s %s' "${names[$i]}" "${comments[$i]}")" <<<"$listing" ||
        fail "the launcher's list has no line for ${names[$i]}"
    done
    for unknown in nosuch ../bin/eventdemos "calc blankform" -x; do
      out=$("$launcher" "$unknown" 2>"$root/stderr")
      status=$?
      [ "$status" = 2 ] || fail "the launcher gives status $status for \"$unknown\""
      [ -z "$out" ] && [ "$(wc -l <"$root/stderr")" = 1 ] && grep -qF "'$unknown'" "$root/stderr" ||
        fail "the launcher says \"$out\" / \"$(cat "$root/stderr")\" for \"$unknown\""
    done
    answer=$(printf '+ 2 5\n1\n' | "$launcher" calc | head -n 1)
    [ "$answer" = "3*4 = 12" ] || fail "the installed calc says \"$answer\""
    ;;
  start)
    xwin=$1
    [ -n "${DISPLAY:-}" ] || { echo "install_test: no DISPLAY; run under Xvfb"; exit 2; }
    for i in "${!names[@]}"; do
      name=${names[$i]} caption=${captions[$i]}
      [ -n "$caption" ] || continue
      entry=$(entry_of "$name")
      command=$(key "$entry" Exec)
      command=${command#\"} command=${command%\"}
      folder=$(key "$entry" Path)
      # A picture list that found no picture would hold its window back behind an error box.
      started "$name" "$caption" "$(key "$entry" StartupWMClass)" "$root${folder:-/}" \
        "$root$command"
      started "$name" "$caption" "$name" / "$launcher" "$name"
    done
    # The launcher passes its arguments on: a display that does not exist stops the program.
    timeout 20 "$launcher" blankform -display :nosuch >/dev/null 2>&1 &&
      fail "blankform started on a display that does not exist"
    [ $? = 124 ] && fail "blankform opened its window on DISPLAY, not on the display it was given"
    ;;
  *)
    echo "install_test: unknown mode $mode"
    exit 2
    ;;
esac

[ "$failures" = 0 ] || exit 1
echo "install_test $mode: all checks passed"
