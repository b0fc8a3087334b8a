#!/usr/bin/env bash
# Runs a Windows program under wine, the way every Windows test starts one.
#   wine-run.sh PROGRAM.exe [ARGUMENT...]
# Its own wine prefix at DICHOTOMIE_WINE_DPI dots per inch (96 unless set):
# DICHOTOMIE_WINEPREFIX, else wine-DPI in DICHOTOMIE_WINE_HOME (the build
# tree's, as ctest runs it; the user's cache otherwise), made once. An X server
# of its own: a fresh Xvfb, unless DISPLAY is one a test started itself
# (scripts/xvfb.sh); never the user's desktop. Afterwards no wine process is
# left behind. With DICHOTOMIE_WINE_STARTED set to a path, that file is made
# once the prefix is ready and the program starting, so that a caller's bound
# on the program's window leaves out the prefix. The program's exit code is
# this script's. The prefix is locked while in use: one program at a time per
# prefix, and a wait for another says whom it waits for.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/xvfb.sh"

command -v wine >/dev/null || fail "wine is missing: bash scripts/install-deps.sh test installs it"
dpi=${DICHOTOMIE_WINE_DPI:-96}
home=${DICHOTOMIE_WINE_HOME:-${XDG_CACHE_HOME:-$HOME/.cache}/dichotomie}
export WINEPREFIX=${DICHOTOMIE_WINEPREFIX:-$home/wine-$dpi}
export WINEDEBUG=${WINEDEBUG:--all}
# No offer to install Mono or Gecko, and no desktop menu made from the Start
# menu's shortcuts (work a test does not need, on a machine that may be busy).
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>>"$WINEPREFIX.lock"  # the lock
# Wine's processes are not given the lock: one left behind by a run that was
# killed would hold it for ever. A prefix still locked after this long is said
# rather than waited on.
bound=${DICHOTOMIE_WINE_LOCK_WAIT:-1800}
if ! flock -n 9; then
  echo "wine-run.sh: waiting for the wine prefix $WINEPREFIX, in use by: $(cat "$WINEPREFIX.user" 2>/dev/null || echo 'a program that did not say')" >&2
  flock -w "$bound" 9 ||
    fail "the wine prefix $WINEPREFIX stayed locked for $bound s (WINEPREFIX=$WINEPREFIX wineserver -k ends what is left of an earlier run)"
fi
echo "process $$ in $PWD, running $*" >"$WINEPREFIX.user"

started_xvfb=
if [ -z "${DISPLAY:-}" ] || [ "$DISPLAY" != "${DICHOTOMIE_XVFB_DISPLAY:-}" ]; then
  start_xvfb "$(mktemp /tmp/wine-xvfb.XXXXXX.log)" 9>&-
  started_xvfb=$xvfb
fi
finish() {
  wineserver -k 2>/dev/null || true
  [ -n "$started_xvfb" ] && kill "$started_xvfb" 2>/dev/null || true
  rm -f "$WINEPREFIX.user"
}
trap finish EXIT

if [ ! -f "$WINEPREFIX/.made" ]; then
  rm -rf "$WINEPREFIX"
  wineboot --init 9>&- >/dev/null 2>&1 || true
  wineserver -w
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f 9>&- >/dev/null 2>&1
  # A program that crashes prints its backtrace and ends, rather than waiting
  # on a crash dialog that no one will close.
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f 9>&- >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.made"
fi

status=0
[ -n "${DICHOTOMIE_WINE_STARTED:-}" ] && touch "$DICHOTOMIE_WINE_STARTED"
wine "$@" 9>&- || status=$?
exit "$status"
