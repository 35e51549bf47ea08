#!/usr/bin/env bash
# ./run's own work around a build, on a scratch project that builds nothing: a folder
# configured once and then reused, configured anew when CXX, CXXFLAGS, LDFLAGS or
# CMAKE_BUILD_TYPE change (each reaching CMake's cache, none lost in a reused folder), and the
# packages asked of dpkg in one call, then not at all while nothing was installed or removed.
#   run_test.sh SOURCE
set -u
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "run_test: $*"
  failures=$((failures + 1))
}

cp "$source/run" "$work/run"
touch "$work/programs"
cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(scratch LANGUAGES NONE)
file(WRITE ${CMAKE_BINARY_DIR}/seen "${CMAKE_CXX_FLAGS}|${CMAKE_EXE_LINKER_FLAGS}|${CMAKE_BUILD_TYPE}")
add_custom_target(scratch ALL)
CMAKE
# A dpkg-query that has every package installed and counts its calls.
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'QUERY'
#!/usr/bin/env bash
echo call >>"$DPKG_CALLS"
for p in "$@"; do case $p in -*) ;; *) printf 'ii %s ' "$p" ;; esac; done
QUERY
chmod +x "$work/bin/dpkg-query"
export PATH=$work/bin:$PATH DPKG_CALLS=$work/dpkg-calls
unset CXX CXXFLAGS LDFLAGS CMAKE_BUILD_TYPE

# step WHAT EXPECT_CONFIGURE EXPECT_SEEN [VAR=VALUE...]: runs ./run build with the variables.
step() {
  local what=$1 configure=$2 seen=$3
  shift 3
  local out
  out=$(cd "$work" && env "$@" ./run build 2>&1) || { fail "$what: ./run build failed: $out"; return; }
  if [ "$configure" = yes ] && ! grep -q "^run: .*configur\|^run: a first build" <<<"$out"; then
    fail "$what: the folder was not configured: $out"
  elif [ "$configure" = no ] && grep -q "^run: " <<<"$out"; then
    fail "$what: configured again with nothing changed: $out"
  fi
  [ "$(cat "$work/build/seen")" = "$seen" ] || fail "$what: CMake saw \"$(cat "$work/build/seen")\", not \"$seen\""
}

step "first build" yes "||Release"
step "the same again" no "||Release"
step "CXXFLAGS set" yes "-Werror||Release" CXXFLAGS=-Werror
step "the same flags again" no "-Werror||Release" CXXFLAGS=-Werror
step "LDFLAGS set" yes "-Werror|-Wl,-z,now|Release" CXXFLAGS=-Werror LDFLAGS=-Wl,-z,now
step "a debug build" yes "||Debug" CMAKE_BUILD_TYPE=Debug
step "flags gone" yes "||Release"

# dpkg was asked once, in one call for every package; the stamp spared every later run.
[ "$(wc -l <"$DPKG_CALLS")" = 1 ] || fail "dpkg-query was called $(wc -l <"$DPKG_CALLS") times, not once"
# A change to dpkg's database would ask again; a stamp older than it is not trusted.
touch -d '2000-01-01' "$work/build/.packages"
step "packages asked again" no "||Release"
[ "$(wc -l <"$DPKG_CALLS")" = 2 ] || fail "an old stamp did not make ./run ask dpkg again"

[ "$failures" = 0 ] && echo "run_test: configured when and only when its options changed; dpkg asked once"
exit $((failures > 0))
