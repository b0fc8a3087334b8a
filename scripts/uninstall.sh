#!/usr/bin/env bash
# Removes what install.sh put under PREFIX (/usr/local by default), as its
# record lists it, and nothing else: a listed file that a Debian package owns
# is left alone.
#   uninstall.sh [PREFIX]
set -euo pipefail
prefix=${1:-/usr/local}
record="$prefix/share/dichotomie/installed-files"
[ -f "$record" ] || { echo "nothing installed by install.sh under $prefix ($record is missing)" >&2; exit 1; }
while IFS= read -r file; do
  case $file in "$prefix"/*) ;; *) echo "kept $file: outside $prefix" >&2; continue ;; esac
  if dpkg-query -S "$file" >/dev/null 2>&1; then
    echo "kept $file: it belongs to a package" >&2
    continue
  fi
  [ "$file" = "$record" ] || rm -fv "$file"
done <"$record"
rm -f "$record"
rmdir "$prefix/share/dichotomie" 2>/dev/null || true
