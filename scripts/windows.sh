#!/usr/bin/env bash
# Installs what is missing, cross-builds the Windows program with MinGW-w64
# (preset windows: build-win/), and runs the Windows tests under wine, each on
# an Xvfb of its own. The program is build-win/app/dichotomie.exe; with
# --package, the zip, the installer and the MSI are then made in build-win/package/.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/as-owner.sh
scripts/install-deps.sh windows

jobs=$(nproc)
as_owner cmake --preset windows >/dev/null
as_owner cmake --build --preset windows -j "$jobs"
as_owner ctest --preset windows -j "$jobs"
if [ "${1:-}" = --package ]; then
  (cd build-win && as_owner cpack && as_owner cmake --build . --target msi)
fi
