#!/usr/bin/env bash
# Removes what install.sh put under PREFIX (/usr/local by default), as its
# record lists it, and nothing else: a listed file that a Debian package owns
# is left alone, and a folder the install made is removed once empty.
#   uninstall.sh [PREFIX]
set -euo pipefail
prefix=${1:-/usr/local}
record="$prefix/share/dichotomie/installed-files"
[ -f "$record" ] || { echo "nothing installed by install.sh under $prefix ($record is missing)" >&2; exit 1; }
folders=()
while IFS= read -r file || [ -n "$file" ]; do
  [ -n "$file" ] || continue
  case $file in "$prefix"/*) ;; *) echo "kept $file: outside $prefix" >&2; continue ;; esac
  if [ -d "$file" ] && [ ! -L "$file" ]; then
    folders+=("$file")
    continue
  fi
  if dpkg-query -S "$file" >/dev/null 2>&1; then
    echo "kept $file: it belongs to a package" >&2
    continue
  fi
  [ "$file" = "$record" ] || rm -fv "$file"
done <"$record"
rm -f "$record"
# Deepest first, as recorded; a folder that still holds something stays.
for folder in "${folders[@]}"; do rmdir "$folder" 2>/dev/null || true; done
rmdir "$prefix/share/dichotomie" 2>/dev/null || true
