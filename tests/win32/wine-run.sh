#!/usr/bin/env bash
# Runs a Windows program under wine, the way every Windows test starts one.
#   wine-run.sh PROGRAM.exe [ARGUMENT...]
# Its own wine prefix (made once, in the cache) at DICHOTOMIE_WINE_DPI dots per
# inch (96 unless set); a fresh Xvfb of its own when DISPLAY is not set; and
# afterwards no wine process left behind. With DICHOTOMIE_WINE_STARTED set to a
# path, that file is made once the prefix is ready and the program starting,
# so that a caller's bound on the program's window leaves out the prefix. The program's exit code is this
# script's. The prefix is locked while in use: one program at a time per prefix.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/xvfb.sh"

command -v wine >/dev/null || fail "wine is missing: bash scripts/install-deps.sh test installs it"
dpi=${DICHOTOMIE_WINE_DPI:-96}
export WINEPREFIX=${DICHOTOMIE_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/dichotomie/wine-$dpi}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="  # no offer to install Mono or Gecko
mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"  # the lock
# Wine's processes are not given the lock: one left behind by a run that was
# killed would hold it for ever. A prefix still locked after this long is said
# rather than waited on.
bound=${DICHOTOMIE_WINE_LOCK_WAIT:-1800}
flock -w "$bound" 9 ||
  fail "the wine prefix $WINEPREFIX stayed locked for $bound s (WINEPREFIX=$WINEPREFIX wineserver -k ends what is left of an earlier run)"

started_xvfb=
if [ -z "${DISPLAY:-}" ]; then
  start_xvfb "$(mktemp /tmp/wine-xvfb.XXXXXX.log)" 9>&-
  started_xvfb=$xvfb
fi
finish() {
  wineserver -k 2>/dev/null || true
  [ -n "$started_xvfb" ] && kill "$started_xvfb" 2>/dev/null || true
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
