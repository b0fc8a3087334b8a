#!/usr/bin/env bash
# Makes the Windows packages from a build tree and tries them under wine as a
# user would, in a wine prefix of their own:
#   the zip holds the program, its licence and readme, nothing else, and the
#     program starts from where it was unpacked;
#   the installer, run silently, puts the program in Program Files with a
#     Start-menu entry, and the installed program starts;
#   the uninstaller, run silently, leaves nothing behind: no file, no entry,
#     no registry key.
#   test-packages.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/e2e/xvfb.sh"
work=$(mktemp -d)
export DICHOTOMIE_WINEPREFIX=$work/prefix
start_xvfb "$work/xvfb.log"
finish() {
  WINEPREFIX=$DICHOTOMIE_WINEPREFIX wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
run() { "$top/tests/win/wine-run.sh" "$@"; }

(cd "$build" && cpack -G "ZIP;NSIS" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=$build/package/dichotomie-$version-win64.zip
installer=$build/package/dichotomie-$version-win64.exe

# The zip: exactly three files, in one folder.
listed=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
[ "$listed" = "dichotomie-$version-win64/ dichotomie-$version-win64/LICENCE.txt dichotomie-$version-win64/LISEZMOI.txt dichotomie-$version-win64/dichotomie.exe " ] ||
  [ "$listed" = "dichotomie-$version-win64/LICENCE.txt dichotomie-$version-win64/LISEZMOI.txt dichotomie-$version-win64/dichotomie.exe " ] ||
  fail "the zip holds: $listed"
file "$installer" | grep -q 'PE32+ executable (GUI) x86-64' || fail "the installer is not a 64-bit program: $(file "$installer")"

# Starts a Windows program, waits for its window and closes it: it must end with 0.
starts() {
  local program=$1 window
  WINEPREFIX=$DICHOTOMIE_WINEPREFIX WINEDEBUG=-all wine "$program" >"$work/program.log" 2>&1 &
  local pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Recherche dichotomique$' | head -n1) ||
    fail "$program: no window"
  "$top/tests/win/close-window.py" "$window"
  wait_for "$pid" 30
  [ "$status" -eq 0 ] || fail "$program ended with $status"
}

run cmd /c exit 0  # makes the prefix
drive=$DICHOTOMIE_WINEPREFIX/drive_c
mkdir -p "$drive/portable"
unzip -q "$zip" -d "$drive/portable"
starts 'C:\portable\dichotomie-'"$version"'-win64\dichotomie.exe'
echo "the portable program starts"

run "$installer" /S
installed="$drive/Program Files/dichotomie"
[ -f "$installed/dichotomie.exe" ] || fail "the installer put no dichotomie.exe in Program Files"
[ -f "$installed/Uninstall.exe" ] || fail "no uninstaller"
shortcut=$(find "$drive" -path '*Start Menu/Programs/*' -name 'Recherche dichotomique.lnk' | head -n1)
[ -n "$shortcut" ] || fail "no Start-menu entry"
run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\dichotomie' >/dev/null ||
  fail "no entry in the list of installed programs"
starts 'C:\Program Files\dichotomie\dichotomie.exe'
echo "the installer installs, with a Start-menu entry; the installed program starts"

# The uninstaller copies itself away and runs from there: wait for every wine process.
WINEPREFIX=$DICHOTOMIE_WINEPREFIX WINEDEBUG=-all wine 'C:\Program Files\dichotomie\Uninstall.exe' /S
WINEPREFIX=$DICHOTOMIE_WINEPREFIX wineserver -w
[ ! -e "$installed" ] || fail "the uninstaller left: $(find "$installed")"
left=$(find "$drive" -path '*Start Menu/Programs/*' -iname '*dichotomie*')
[ -z "$left" ] || fail "the uninstaller left: $left"
if run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\dichotomie' >/dev/null 2>&1; then
  fail "the uninstaller left its registry key"
fi
echo "the uninstaller leaves nothing behind"
echo "1 passed, 0 failed"
