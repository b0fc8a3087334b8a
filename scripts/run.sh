#!/usr/bin/env bash
# Installs what is missing, builds the program and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/as-owner.sh
scripts/install-deps.sh run
as_owner cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
as_owner cmake --build build
as_owner build/app/dichotomie
