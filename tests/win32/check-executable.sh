#!/usr/bin/env bash
# The Windows executable as shipped: x86_64, a GUI program, under 1.5 MB once
# stripped, importing only DLLs every Windows has, with its icon, manifest and
# version information.
#   check-executable.sh PROGRAM.exe
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
tools=x86_64-w64-mingw32
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tools-strip" -o "$work/stripped.exe" "$program"
size=$(stat -c %s "$work/stripped.exe")
echo "stripped size: $size bytes"
[ "$size" -lt 1500000 ] || fail "the stripped program is $size bytes, over 1.5 MB"

headers=$("$tools-objdump" -p "$program")
grep -q 'Magic.*020b' <<<"$headers" || fail "not a 64-bit (PE32+) image"
grep -q 'Subsystem.*0002' <<<"$headers" || fail "not a GUI program"
imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z' | sort -u)
echo "imports: $(tr '\n' ' ' <<<"$imports")"
system="comctl32.dll gdi32.dll kernel32.dll msvcrt.dll user32.dll uxtheme.dll advapi32.dll shell32.dll"
for dll in $imports; do
  case " $system " in *" $dll "*) ;; *) fail "imports $dll, which is not a system DLL" ;; esac
done

resources=$("$tools-windres" --input-format=coff --output-format=rc -i "$program" 2>/dev/null ||
            "$tools-objdump" -s -j .rsrc "$program")
grep -q 'MAINICON' <<<"$resources" || fail "no MAINICON icon"
for entry in 'Microsoft.Windows.Common-Controls' 'PerMonitorV2' 'supportedOS'; do
  grep -qaF "$entry" "$program" || fail "the manifest lacks $entry"
done
# Version strings are UTF-16: each character followed by a zero byte.
grep -qaP 'F\x00i\x00l\x00e\x00D\x00e\x00s\x00c\x00r\x00i\x00p\x00t\x00i\x00o\x00n' "$program" ||
  fail "no version information"
echo "1 passed, 0 failed"
