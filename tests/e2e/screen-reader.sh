#!/usr/bin/env bash
# Runs the program on a real X server with the accessibility bus and reads it
# through AT-SPI (screen-reader.py).
#   screen-reader.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"

. "$here/../../scripts/xvfb.sh"
start_xvfb "$out/xvfb-a11y.log"
trap 'kill $xvfb 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export PROGRAM=$program HERE=$here OUT=$out

# The program registers with the accessibility bus when it starts, so the bus
# is started first.
dbus-run-session -- bash -c '
  set -euo pipefail
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
  "$PROGRAM" >"$OUT/program-a11y.log" 2>&1 &
  app=$!
  trap "kill $app 2>/dev/null || true" EXIT
  /usr/bin/python3 "$HERE/screen-reader.py"
' 2> >(grep -v -e "^dbus-daemon" -e "SpiRegistry daemon" >&2)
