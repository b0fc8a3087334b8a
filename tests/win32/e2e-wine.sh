#!/usr/bin/env bash
# The real dichotomie.exe under wine on an Xvfb of its own, driven by keys as
# a user would: type a list and a value, press Cherche with Enter, read the
# results back through the clipboard; then an error: its box appears, Enter
# dismisses it, the results and the focus stay; the window closes with exit
# code 0. Screenshots of the window and of the error box go to OUT.
#   e2e-wine.sh PROGRAM.exe OUT
set -euo pipefail
program=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/xvfb.sh"
mkdir -p "$out"
start_xvfb "$out/xvfb.log"
app=
finish() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap finish EXIT

# The prefix may have to be made first (minutes on a busy machine): the
# window's bound starts once wine starts the program.
started="$out/started"
rm -f "$started"
DICHOTOMIE_WINE_STARTED=$started "$here/wine-run.sh" "$program" >"$out/program.log" 2>&1 &
app=$!
while [ ! -e "$started" ]; do
  kill -0 "$app" 2>/dev/null || fail "wine ended before starting the program: $(cat "$out/program.log")"
  sleep 0.2
done
window=$(timeout 180 xdotool search --sync --onlyvisible --name '^Recherche dichotomique$' | head -n1) ||
  fail "the window did not appear within 180 s of wine starting the program"
xdotool windowfocus --sync "$window"

key() { xdotool key --delay 80 "$@"; sleep 0.3; }

# The focus starts on Cherche; the memo is four Tabs on.
key Tab Tab Tab Tab
xdotool type --delay 40 $'1\n3\n5\n5\n5\n8\n9'
key Tab Tab
xdotool type --delay 40 5
key shift+Tab Return
key Tab Tab
de=$(copied ctrl+a ctrl+c)
[ "$de" = 3 ] || fail "De should be 3, is '$de'"
key Tab
a=$(copied ctrl+a ctrl+c)
[ "$a" = 5 ] || fail "A should be 5, is '$a'"
import -window root "$out/window.png"

# An error: the box appears over the window; Enter dismisses it.
key shift+Tab shift+Tab
xdotool type --delay 40 abc
key shift+Tab Return
box=$(timeout 60 xdotool search --sync --onlyvisible --name '^Dichotomie$' | head -n1) || fail "no error box"
import -window root "$out/error-box.png"
# With no window manager, a click on the box gives it the keyboard; Enter then
# presses OK, its one button, and the box may take a moment to go. A click
# that came before wine gave the box its keys is lost: the two are made again,
# long enough after for a box that took them to be gone.
for attempt in 1 2 3 4 5 6; do
  xdotool mousemove --window "$box" 20 10 click 1
  key Return
  until_gone Dichotomie 10 && break
done
visible Dichotomie && fail "the error box is still up after six clicks and Enter"
xdotool windowfocus --sync "$window"
# The focus is back on Cherche: one Tab reaches the value, as typed.
key Tab
value=$(copied ctrl+a ctrl+c)
[ "$value" = abc ] || fail "the value should still be abc, is '$value'"
key Tab
de=$(copied ctrl+a ctrl+c)
[ "$de" = 3 ] || fail "De should still be 3 after the error, is '$de'"

close_until_ended "$app" "$window" 120
app=
[ "$status" -eq 0 ] || fail "the program ended with $status"
echo "1 passed, 0 failed"
