# Sourced by the process tests, which set xwin and caption and define fail.
# closes PID: asks the window to close and checks that the program ends with status 0.
closes() {
  local pid=$1 status
  "$xwin" close "$caption" 5 >/dev/null || fail "the window did not take the close request"
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "still running 10 s after the close request"
    kill "$pid"
  fi
  wait "$pid"
  status=$?
  [ "$status" = 0 ] || fail "exit status $status"
}
