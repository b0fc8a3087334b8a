#!/usr/bin/env bash
# Pastes into the list while the program that owns the clipboard quits, a few
# hundred rounds: the owner is killed 0 to 20 ms after Ctrl+V or Shift+Insert.
# The program must stay alive, and the list must hold either what it had or
# the pasted text, never anything else.
#   paste-race-xvfb.sh PROGRAM OUTPUT_DIR [ROUNDS]
set -euo pipefail
program=$1
out=$2
rounds=${3:-300}
mkdir -p "$out"
. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb "$out/xvfb-race.log"
app= owner=
cleanup() {
  for p in $owner $app $xvfb; do kill "$p" 2>/dev/null || true; done
}
trap cleanup EXIT

start_program "$program" "$out/program-race.log"
xdotool mousemove --window "$window" 60 140 click 1; sleep 0.1  # the list
xdotool type --delay 5 "5"

keys=(ctrl+v shift+Insert)
for ((round = 1; round <= rounds; round++)); do
  printf '1\n3\n5' | xclip -quiet -i -selection clipboard >/dev/null 2>&1 &
  owner=$!
  sleep 0.03
  xdotool key ctrl+a "${keys[round % 2]}"
  sleep "0.0$(printf '%02d' $((RANDOM % 21)))"  # 0 to 20 ms
  kill -9 "$owner" 2>/dev/null || true; wait "$owner" 2>/dev/null || true; owner=
  kill -0 "$app" 2>/dev/null || fail "the program died in round $round (${keys[round % 2]})"
done
sleep 0.3
kill -0 "$app" 2>/dev/null || fail "the program died after the last round"

# What the list holds now: the pasted text, or what it had.
held=$(copied ctrl+a ctrl+c) || fail "nothing was copied from the list"
case "$held" in
  $'1\n3\n5' | 5) ;;
  *) fail "the list holds '$held'" ;;
esac
echo "$rounds pastes while the clipboard's owner quit left the program alive"
echo "1 passed, 0 failed"
