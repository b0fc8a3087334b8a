#!/usr/bin/env bash
# Starts the program with no session bus, closes it, and looks for any process
# it left running (a D-Bus daemon it would have launched for itself).
#   no-leftovers.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"
. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb "$out/xvfb-leftovers.log"
app=
cleanup() { for p in $app $xvfb; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

others() { ps -eo pid=,comm= | awk '$2 ~ /^dbus-(launch|daemon)$/ {print $1}' | sort; }
before=$(others)
export -n DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR
unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR
start_program "$program" "$out/program-leftovers.log"
sleep 1
xdotool key --window "$window" alt+F4 2>/dev/null || true
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
app=
sleep 0.5
left=$(comm -13 <(echo "$before") <(others) | paste -sd, -)
[ -z "$left" ] || fail "the program left processes running: $(ps -o pid=,args= -p "$left" 2>/dev/null | tr '\n' ';')"
echo "the program started no process that outlived it"
echo "1 passed, 0 failed"
