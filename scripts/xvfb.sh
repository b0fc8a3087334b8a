# Sourced by the scripts and tests that need an X server of their own (the
# fresh-root check, the end-to-end and wine tests, the benchmarks, the Windows
# packages' test):
#   start_xvfb LOG     starts Xvfb on a free display, exports DISPLAY, sets $xvfb
#   fail MESSAGE       reports a failure and exits 1
#   window_of NAME     waits up to 60 s for a visible window titled exactly NAME
# The bounds are generous: they only stop a test that would wait forever, on
# a machine that may be busy with other work.
#   start_program PROGRAM LOG   starts the program (its pid in $app), waits for
#                      its window (in $window) and gives it the keyboard

fail() { echo "FAIL: $*" >&2; exit 1; }

start_xvfb() {
  local fd number
  # Xvfb picks a free display number and tells us on a pipe.
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >"$1" 2>&1 &
  xvfb=$!
  read -r -t 60 -u "$fd" number || fail "Xvfb did not start within 60 s"
  exec {fd}>&-
  export DISPLAY=":$number"
}

window_of() {
  local found
  found=$(timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
  [ -n "$found" ] && echo "$found"
}

start_program() {
  "$1" >"$2" 2>&1 &
  app=$!
  window=$(window_of "Recherche dichotomique") || fail "the window did not appear"
  xdotool windowfocus --sync "$window"
  sleep 0.3
}

# wait_for PID SECONDS: waits for a background process to end, at most SECONDS;
# its exit code in $status (124 when it did not end).
wait_for() {
  local pid=$1 deadline=$((SECONDS + $2))
  status=124
  while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || return 0
    sleep 0.2
  done
  status=0
  wait "$pid" || status=$?
}
