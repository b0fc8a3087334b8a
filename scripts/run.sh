#!/usr/bin/env bash
# Installs what is missing, builds the program and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/as-owner.sh
scripts/install-deps.sh run
as_owner cmake --preset run >/dev/null
as_owner cmake --build --preset run
as_owner build-run/app/dichotomie
