# Sourced by the scripts and tests that need an X server of their own (the
# fresh-root check, the end-to-end and wine tests, the benchmarks, the Windows
# packages' test):
#   start_xvfb LOG     starts Xvfb on a free display, exports DISPLAY (and, as
#                      DICHOTOMIE_XVFB_DISPLAY, that it is a test's own), sets $xvfb
#   fail MESSAGE       reports a failure and exits 1
#   window_of NAME     waits up to 60 s for a visible window titled exactly NAME
# The bounds are generous: they only stop a test that would wait forever, on
# a machine that may be busy with other work.
#   start_program PROGRAM LOG   starts the program (its pid in $app), waits for
#                      its window (in $window) and gives it the keyboard
#   until_true SECONDS COMMAND...   polls COMMAND until it succeeds; fails after SECONDS
#   until_gone NAME SECONDS   polls until no visible window is titled exactly NAME
#   copied KEYS...     sends KEYS (a copy) and prints what reached the clipboard
#   close_until_ended PID WINDOW SECONDS   asks WINDOW to close, again every few
#                      seconds, until PID ends; its exit code in $status (124 when
#                      it did not end within SECONDS)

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
  export DICHOTOMIE_XVFB_DISPLAY=$DISPLAY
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
}

until_true() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1  # the next poll
  done
}

visible() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
until_gone() {
  local deadline=$((SECONDS + $2))
  while visible "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1  # the next poll
  done
}

# A copy may reach the clipboard some time after its keys: the clipboard first
# holds a text of ours, and what replaces it is the copy.
copied() {
  local nothing="nothing copied yet $$ $RANDOM" text deadline=$((SECONDS + 30))
  printf "%s" "$nothing" | xclip -i -selection clipboard >/dev/null 2>&1
  xdotool key --delay 40 "$@"
  while :; do
    text=$(xclip -o -selection clipboard 2>/dev/null) || text=$nothing
    [ "$text" = "$nothing" ] || break
    [ "$SECONDS" -lt "$deadline" ] || { echo "copied: nothing reached the clipboard within 30 s" >&2; return 1; }
    sleep 0.1  # the next poll
  done
  printf '%s\n' "$text"
}

# A close that comes before the program can take it (its window mapped, its
# loop not yet reading) is lost: it is asked again until the program ends.
close_until_ended() {
  local pid=$1 window=$2 deadline=$((SECONDS + $3)) asked=-100
  local here
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  status=124
  while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || return 0
    if [ $((SECONDS - asked)) -ge 3 ]; then
      "$here/../tests/win32/close-window.py" "$window" 2>/dev/null || true
      asked=$SECONDS
    fi
    sleep 0.2
  done
  status=0
  wait "$pid" || status=$?
}
