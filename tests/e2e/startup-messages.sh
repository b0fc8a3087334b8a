#!/usr/bin/env bash
# What the program says when it cannot open its window: one line naming the
# missing display and how to get a virtual one, or, when a display or platform
# was named but failed, Qt's own words about it. It always exits with 1.
#   startup-messages.sh PROGRAM
set -uo pipefail
program=$1
failed=0
expect() {  # expect NAME PATTERN ENV...
  local name=$1 pattern=$2 said code
  shift 2
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1)
  code=$?
  if [ $code -ne 1 ] || ! grep -qE "$pattern" <<<"$said"; then
    echo "FAIL: $name: exit $code, said: $said" >&2
    failed=1
  fi
}
expect "no display at all" "no display to open a window on.*package xvfb"
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
if [ "$(printf '%s\n' "$said" | wc -l)" -ne 1 ]; then
  echo "FAIL: no display at all: said in more than one line: $said" >&2
  failed=1
fi
expect "no display, the package to get one named" "package xvfb"
expect "a display that does not answer" "could not connect to display :97" DISPLAY=:97
expect "X asked for, no display" "no display to open a window on" QT_QPA_PLATFORM=xcb
expect "a platform plugin that is missing" 'platform plugin "nowhere"' QT_QPA_PLATFORM=nowhere DISPLAY=:97
[ $failed -eq 0 ] && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
