#!/usr/bin/env bash
# Makes the Windows packages from a build tree and tries them under wine as a
# user would, in a wine prefix of their own:
#   the zip holds the program, its licence and readme, nothing else, and the
#     program starts from where it was unpacked;
#   the installer, run silently, puts the program in Program Files with a
#     Start-menu entry, and the installed program starts;
#   the uninstaller, run silently, leaves nothing behind: no file, no entry,
#     no registry key;
#   the MSI, installed silently, does the same as the installer; a later
#     version installs over it in place; uninstalled, it leaves nothing;
#   neither package installs over the other's program: each refuses.
#   test-packages.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/xvfb.sh"
work=$(mktemp -d)
export DICHOTOMIE_WINEPREFIX=$work/prefix
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"  # as wine-run.sh runs programs
start_xvfb "$work/xvfb.log"
finish() {
  WINEPREFIX=$DICHOTOMIE_WINEPREFIX wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
run() { "$top/tests/win32/wine-run.sh" "$@"; }

(cd "$build" && cpack -G ZIP >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
cmake --build "$build" --target installer >"$work/installer.log" 2>&1 || { cat "$work/installer.log"; fail "the installer was not made"; }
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
  window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Recherche dichotomique$' | head -n1) ||
    fail "$program: no window"
  close_until_ended "$pid" "$window" 120
  [ "$status" -eq 0 ] || fail "$program ended with $status$( [ "$status" != 124 ] || echo ": still running 120 s after the first close, with the windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | paste -sd,)")"
}

run cmd /c exit 0  # makes the prefix
drive=$DICHOTOMIE_WINEPREFIX/drive_c
mkdir -p "$drive/portable"
unzip -q "$zip" -d "$drive/portable"
starts 'C:\portable\dichotomie-'"$version"'-win64\dichotomie.exe'
echo "the portable program starts"

cmake --build "$build" --target msi >"$work/msi.log" 2>&1 || { cat "$work/msi.log"; fail "the MSI was not made"; }
msi=$build/package/dichotomie-$version-win64.msi
windows_path() { echo "Z:$1" | tr / '\\'; }
# The entries named "Recherche dichotomique" among the installed programs, and their versions.
entries() {
  run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
    awk '/^HKEY/ { key = $0 } /DisplayName +REG_SZ +Recherche dichotomique$/ { print key }' | wc -l
}
version_shown() {
  run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
    awk '/DisplayName +REG_SZ +Recherche dichotomique$/ { found = 1 } /DisplayVersion/ && found { print $3; exit }'
}
run "$installer" /S
installed="$drive/Program Files/dichotomie"
[ -f "$installed/dichotomie.exe" ] || fail "the installer put no dichotomie.exe in Program Files"
[ -f "$installed/Uninstall.exe" ] || fail "no uninstaller"
shortcut=$(find "$drive" -path '*Start Menu/Programs/*' -name 'Recherche dichotomique.lnk' | head -n1)
[ -n "$shortcut" ] || fail "no Start-menu entry"
entry=$(run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\dichotomie' 2>/dev/null | tr -d '\r') ||
  fail "no entry in the list of installed programs"
for value in 'NoModify +REG_DWORD +0x1' 'NoRepair +REG_DWORD +0x1' 'EstimatedSize +REG_DWORD +0x[0-9a-f]+' \
             'InstallLocation +REG_SZ +C:\\Program Files\\dichotomie$'; do
  echo "$entry" | grep -Eq "^ +$value" || fail "the entry has no value /$value/: $entry"
done
extra=$(find "$drive" -path '*Start Menu/Programs/*' -iname '*.lnk' -newer "$zip" | grep -v 'Recherche dichotomique.lnk' || true)
[ -z "$extra" ] || fail "the installer made other Start-menu entries: $extra"
starts 'C:\Program Files\dichotomie\dichotomie.exe'
echo "the installer installs, with one Start-menu entry and a whole entry; the installed program starts"

# The MSI over the installer's program: refused, and the program left as it was.
if run msiexec /i "$(windows_path "$msi")" /qn; then fail "the MSI installed over the installer's program"; fi
[ -f "$installed/dichotomie.exe" ] && [ -f "$installed/Uninstall.exe" ] || fail "the refused MSI changed the installed program"
[ "$(entries)" = 1 ] || fail "after the refused MSI the installed programs show $(entries) entries"
echo "the MSI refuses to install over the installer's program"

# The uninstaller copies itself away and runs from there: wait for every wine process.
WINEPREFIX=$DICHOTOMIE_WINEPREFIX WINEDEBUG=-all wine 'C:\Program Files\dichotomie\Uninstall.exe' /S
WINEPREFIX=$DICHOTOMIE_WINEPREFIX wineserver -w
[ ! -e "$installed" ] || fail "the uninstaller left: $(find "$installed")"
left=$(find "$drive" -path '*Start Menu/Programs/*' -iname '*dichotomie*')
[ -z "$left" ] || fail "the uninstaller left: $left"
if run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\dichotomie' >/dev/null 2>&1; then
  fail "the uninstaller left its registry key"
fi
if run reg query 'HKLM\Software\The dichotomie developers' >/dev/null 2>&1; then
  fail "the uninstaller left HKLM\Software\The dichotomie developers"
fi
echo "the uninstaller leaves nothing behind"

run msiexec /i "$(windows_path "$msi")" /qn || fail "msiexec /i ended with $?"
[ -f "$installed/dichotomie.exe" ] || fail "the MSI put no dichotomie.exe in Program Files"
shortcut=$(find "$drive" -path '*Start Menu/Programs/*' -name 'Recherche dichotomique.lnk' | head -n1)
[ -n "$shortcut" ] || fail "the MSI made no Start-menu shortcut"
[ "$(entries)" = 1 ] || fail "the MSI made $(entries) entries in the installed programs"
icon=$(run reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | tr -d '\r' |
       awk '/ProductIcon +REG_SZ/ { print $3 }' | head -n1)
[ -n "$icon" ] || fail "the entry in the installed programs has no icon"
[ -f "$drive/$(echo "${icon#?:\\}" | tr '\\' /)" ] || fail "the entry's icon $icon is not there"
starts 'C:\Program Files\dichotomie\dichotomie.exe'
location=$(run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
           awk '/InstallLocation +REG_SZ/ { sub(/.*REG_SZ +/, ""); print; exit }')
[ "$location" = 'C:\Program Files\dichotomie\' ] || fail "the entry's InstallLocation is '$location'"
echo "the MSI installs, with a Start-menu shortcut and an entry; the installed program starts"

# The installer over the MSI's program: refused, with its own exit code.
refused=0
run "$installer" /S || refused=$?
[ "$refused" = 3 ] || fail "the installer over the MSI's program ended with $refused, not 3 (refused)"
[ ! -e "$installed/Uninstall.exe" ] || fail "the refused installer put its uninstaller in the MSI's folder"
[ "$(entries)" = 1 ] || fail "after the refused installer the installed programs show $(entries) entries"
echo "the installer refuses to install over the MSI's program"

# A rebuild of the same version (a new product code, as every build has)
# replaces the installed one: one entry still.
rebuilt=$work/rebuilt
cp -r "$build/packaging/windows/msi" "$rebuilt"
(cd "$rebuilt" && wixl -a x64 -o rebuilt.msi dichotomie.wxs && "$top/packaging/windows/finish-msi.sh" "$rebuilt/rebuilt.msi") \
  >"$work/wixl.log" 2>&1 || { cat "$work/wixl.log"; fail "wixl"; }
run msiexec /i "$(windows_path "$rebuilt/rebuilt.msi")" /qn || fail "installing a rebuild ended with $?"
[ "$(entries)" = 1 ] || fail "a rebuild of the same version made $(entries) entries in the installed programs"
[ -f "$installed/dichotomie.exe" ] || fail "the rebuild left no program"
echo "a rebuild of the same version replaces the installed one"

# A later version, the same package but for its version, upgrades in place.
later=$work/later
cp -r "$build/packaging/windows/msi" "$later"
sed -i "s/ Version=\"$version\"/ Version=\"99.0.0\"/" "$later/dichotomie.wxs"
(cd "$later" && wixl -a x64 -o later.msi dichotomie.wxs && "$top/packaging/windows/finish-msi.sh" "$later/later.msi") \
  >"$work/wixl.log" 2>&1 || { cat "$work/wixl.log"; fail "wixl"; }
run msiexec /i "$(windows_path "$later/later.msi")" /qn || fail "the upgrade ended with $?"
[ "$(entries)" = 1 ] || fail "after the upgrade the installed programs show $(entries) entries"
[ "$(version_shown)" = 99.0.0 ] || fail "after the upgrade the version shown is $(version_shown)"
[ -f "$installed/dichotomie.exe" ] || fail "the upgrade left no program"
echo "a later MSI upgrades in place"

run msiexec /x "$(windows_path "$later/later.msi")" /qn || fail "msiexec /x ended with $?"
WINEPREFIX=$DICHOTOMIE_WINEPREFIX wineserver -w
[ ! -e "$installed" ] || fail "the MSI's uninstall left: $(find "$installed")"
left=$(find "$drive" -path '*Start Menu/Programs/*' -iname '*dichotomie*')
[ -z "$left" ] || fail "the MSI's uninstall left: $left"
[ "$(entries)" = 0 ] || fail "the MSI's uninstall left its entry in the installed programs"
if run reg query 'HKLM\Software\dichotomie' >/dev/null 2>&1; then fail "the MSI's uninstall left a registry key"; fi
echo "the MSI's uninstall leaves nothing behind"
echo "1 passed, 0 failed"
