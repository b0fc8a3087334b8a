#!/usr/bin/env bash
# Installs the program, built as run.sh builds it (in build-run/), under PREFIX, /usr/local by default, and records what it installed in
# PREFIX/share/dichotomie/installed-files for uninstall.sh. Run as root for a
# system prefix.
#   install.sh [PREFIX]
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=${1:-/usr/local}
. scripts/as-owner.sh
[ -f build-run/CMakeCache.txt ] || { echo "no build yet: run scripts/run.sh first" >&2; exit 1; }
as_owner cmake --build --preset run
record="$prefix/share/dichotomie/installed-files"
manifest=$(mktemp)
trap 'rm -f "$manifest"' EXIT
cmake --install build-run --prefix "$prefix"
# cmake rewrites build-run/install_manifest.txt on every install, cpack's included;
# this copy is ours alone.
cp build-run/install_manifest.txt "$manifest"
mkdir -p "$(dirname "$record")"
{ cat "$manifest"; echo "$record"; } >"$record"
echo "installed under $prefix; scripts/uninstall.sh $prefix removes it"
