#!/usr/bin/env bash
# Installs the program, built as run.sh builds it (in build-run/), under
# PREFIX, /usr/local by default, and records what it installed in
# PREFIX/share/dichotomie/installed-files for uninstall.sh: each file, then
# each folder the install made, deepest first. Run as root for a system prefix.
#   install.sh [PREFIX]
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=${1:-/usr/local}
. scripts/as-owner.sh
[ -f build-run/CMakeCache.txt ] || { echo "no build yet: run scripts/run.sh first" >&2; exit 1; }
as_owner cmake --build --preset run
record="$prefix/share/dichotomie/installed-files"
before=$(mktemp)
after=$(mktemp)
files=$(mktemp)
trap 'rm -f "$before" "$after" "$files"' EXIT
mkdir -p "$prefix"
find "$prefix" -xdev -type d 2>/dev/null | LC_ALL=C sort >"$before"
cmake --install build-run --prefix "$prefix"
# cmake rewrites build-run/install_manifest.txt on every install, cpack's
# included; this copy is ours alone. It ends without a newline: the last
# file must not run into the next line.
sed -e '$a\' build-run/install_manifest.txt >"$files"
mkdir -p "$(dirname "$record")"
find "$prefix" -xdev -type d 2>/dev/null | LC_ALL=C sort >"$after"
# Folders an earlier install made stay recorded: a second install finds them.
made=$(LC_ALL=C comm -13 "$before" "$after"
       [ ! -f "$record" ] || while IFS= read -r line; do [ -d "$line" ] && echo "$line"; done <"$record")
{
  cat "$files"
  echo "$record"
  [ -z "$made" ] || echo "$made" | LC_ALL=C sort -ru
} >"$record.new"
mv "$record.new" "$record"
echo "installed under $prefix; scripts/uninstall.sh $prefix removes it"
