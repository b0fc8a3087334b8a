#!/usr/bin/env bash
# Drives the real executable on a real X server (Xvfb) with real key events:
# types a list and a value, presses the button from the keyboard, reads the
# results back through the clipboard, triggers and dismisses one error box (its
# text is checked by the window tests and the screen-reader test), and
# saves screenshots of the window.
#   e2e-xvfb.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"

. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb "$out/xvfb.log"
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

start_program "$program" "$out/program.log"

key() { xdotool key --delay 40 "$@"; }
typed() { xdotool type --delay 20 "$1"; }

# Focus starts on the button; Tab goes to the value, the two results, the list.
key Tab
typed 5
key Tab Tab Tab
for n in 1 3 5 5 5 8; do typed "$n"; key Return; done
typed 9
key Tab          # back to the button
key space        # press it
key Tab Tab      # the first result
de=$(copied ctrl+a ctrl+c)
key Tab
a=$(copied ctrl+a ctrl+c)
[ "$de" = 3 ] || fail "first position: expected 3, read '$de'"
[ "$a" = 5 ] || fail "last position: expected 5, read '$a'"
echo "search: de=$de a=$a"
import -window "$window" "$out/window.png"

# A line that is not a number: an error box, dismissed with Enter.
key Tab
key ctrl+End Return
typed abc
key Tab Return
box=$(window_of dichotomie) || fail "no error box appeared"
xdotool windowfocus --sync "$box"   # no window manager here to focus it
import -window "$box" "$out/error-box.png"
echo "error box: titled $(xdotool getwindowname "$box")"
key Return
until_gone dichotomie 60 || fail "the error box did not close"
kill -0 "$app" 2>/dev/null || fail "the program ended after the error"

# The window is still usable and the results kept their texts.
xdotool windowfocus --sync "$window"
key Tab Tab      # from the button to the first result
de=$(copied ctrl+a ctrl+c)
[ "$de" = 3 ] || fail "after the error the first position reads '$de'"
echo "after the error: de=$de"

# F2 opens the step window on the last search that completed; Right steps on.
key F2
step=$(window_of "Déroulement — Recherche dichotomique") || fail "F2 opened no step window"
xdotool windowfocus --sync "$step"
key Right Right Right
import -window "$step" "$out/step-window.png"
import -window root "$out/both-windows.png"
kill -0 "$app" 2>/dev/null || fail "the program ended in the step window"
echo "step window: opened with F2, stepped with Right"

# Escape in an open drop-down list closes the list, not the window; then the window.
key Tab          # from the list's grid (the first of the window) to the language
# The open list is a window of its own, shown above the others.
shown() { [ "$(xdotool search --onlyvisible --name '' 2>/dev/null | wc -l)" "$1" "$2" ]; }
closed=$(xdotool search --onlyvisible --name '' 2>/dev/null | wc -l)
key alt+Down
until_true 60 shown -gt "$closed" || fail "Alt+Down opened no list"
key Escape
until_true 60 shown -eq "$closed" || fail "Escape left the list open"
visible "Déroulement — Recherche dichotomique" || fail "Escape in the open list closed the step window"
key Escape
until_gone "Déroulement — Recherche dichotomique" 60 || fail "Escape, the list closed, left the step window open"
echo "step window: Escape closed the open list, then the window"
echo "1 passed, 0 failed"
