#!/usr/bin/env bash
# Pastes from nothing into every text control of the real program: with no
# owner of the PRIMARY and CLIPBOARD selections (a fresh X server), with an
# owner that quits between the press and the release of the middle button, and
# with an owner that holds no text. After each gesture the program must be
# alive, and at the end every control must hold exactly what was typed.
#   paste-xvfb.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"
. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb "$out/xvfb-paste.log"
app= owner=
cleanup() {
  for p in $owner $app $xvfb; do kill "$p" 2>/dev/null || true; done
}
trap cleanup EXIT

start_program "$program" "$out/program-paste.log"

# Where each control is, in the window at its designed size (96 DPI here).
declare -A at=([MNombres]="60 140" [ECherche]="80 28" [EDe]="60 300" [EA]="150 300")
declare -A typed=([MNombres]=$'1\n3\n5' [ECherche]=5 [EDe]=2 [EA]=9)

alive() { kill -0 "$app" 2>/dev/null || fail "the program died after: $*"; }
click() { xdotool mousemove --window "$window" ${at[$1]} click 1; sleep 0.1; }

for control in MNombres ECherche EDe EA; do
  click "$control"
  xdotool key ctrl+End
  mapfile -t lines <<<"${typed[$control]}"
  for i in "${!lines[@]}"; do  # Enter between lines, as a user types them
    ((i == 0)) || xdotool key Return
    xdotool type --delay 10 "${lines[i]}"
  done
done
for sel in primary clipboard; do
  xclip -o -selection "$sel" >/dev/null 2>&1 && fail "the $sel selection has an owner before the test"
done

for control in MNombres ECherche EDe EA; do
  click "$control"
  xdotool mousemove --window "$window" ${at[$control]} click 2; sleep 0.2; alive "middle click in $control"
  xdotool key ctrl+v; sleep 0.2; alive "Ctrl+V in $control"
  xdotool key shift+Insert; sleep 0.2; alive "Shift+Insert in $control"

  # An owner that is gone by the time the button is released.
  printf 'gone' | xclip -quiet -i -selection primary >/dev/null 2>&1 &
  owner=$!
  sleep 0.2
  xdotool mousemove --window "$window" ${at[$control]} mousedown 2
  kill "$owner"; wait "$owner" 2>/dev/null || true; owner=
  sleep 0.1
  xdotool mouseup 2; sleep 0.2; alive "middle click in $control while the owner quit"

  # An owner that offers no text.
  printf '\x89PNG' | xclip -quiet -i -selection primary -t image/png >/dev/null 2>&1 &
  owner=$!
  sleep 0.2
  xdotool mousemove --window "$window" ${at[$control]} click 2; sleep 0.3
  alive "middle click in $control from an owner of an image"
  kill "$owner"; wait "$owner" 2>/dev/null || true; owner=
done

# Read every control back through the clipboard: exactly what was typed.
for control in MNombres ECherche EDe EA; do
  click "$control"
  held=$(copied ctrl+a ctrl+c) || fail "nothing was copied from $control"
  [ "$held" = "${typed[$control]}" ] || fail "$control holds '$held', typed '${typed[$control]}'"
done
echo "every paste from nothing left the program alive and the controls as typed"
echo "1 passed, 0 failed"
