#!/usr/bin/env bash
# The program in a Wayland session, on a headless weston: the real executable
# starts on Qt's Wayland platform, names its desktop entry, and shows its
# window (read from the client's own protocol log); the window tests then check
# every control's place and kind, and that closing the window ends the event
# loop with exit code 0. Not checked there: the window's position (a Wayland
# client cannot place its window) and typed keys (a headless weston has no
# keyboard, and Qt's Wayland plugin fails on keys sent without one).
#   wayland.sh PROGRAM WINDOW_TEST OUTPUT_DIR
set -euo pipefail
program=$1
window_test=$2
out=$3
mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
socket=wayland-dichotomie
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "${weston:-}" ] && kill "$weston" 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$out/weston.log" 2>&1 &
weston=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start"
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
# Widgets draw in shared memory: the GPU buffers' integration is left out. Its
# driver, loaded and unloaded by EGL, leaves allocations that the leak checker
# can no longer name once it is gone (nor suppress as a system library's).
export QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
unset DISPLAY

WAYLAND_DEBUG=client "$program" >"$out/program-wayland.log" 2>&1 &
app=$!
for _ in $(seq 100); do
  grep -q 'set_title("Recherche dichotomique")' "$out/program-wayland.log" &&
    grep -q 'wl_surface@[0-9]*\.attach' "$out/program-wayland.log" && break
  kill -0 "$app" 2>/dev/null || fail "the program ended: $(tail -5 "$out/program-wayland.log")"
  sleep 0.1
done
grep -q 'set_title("Recherche dichotomique")' "$out/program-wayland.log" || fail "no window titled Recherche dichotomique"
grep -q 'set_app_id("org.dichotomie.dichotomie")' "$out/program-wayland.log" ||
  fail "the window does not name the desktop entry org.dichotomie.dichotomie"
grep -q 'wl_surface@[0-9]*\.attach' "$out/program-wayland.log" || fail "the window was never drawn"
echo "the program showed its window on Wayland, as org.dichotomie.dichotomie"
kill "$app"
app=

"$window_test" controls fieldsReferToTheirControls closingTheMainWindowEndsTheProgram >"$out/window-wayland.log" 2>&1 ||
  { cat "$out/window-wayland.log"; fail "the window tests on Wayland"; }
echo "on Wayland the controls stand as designed, and closing the window ends the loop with 0"
echo "1 passed, 0 failed"
