#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test, with the presets
# of CMakePresets.json:
#   1. default: gcc, warnings as errors: unit, window, end-to-end and packaging tests;
#   2. core: the plain C++ parts alone, without Qt;
#   3. asan: clang with AddressSanitizer and UndefinedBehaviorSanitizer: every test
#      again, the fuzz targets replaying their corpus, and the monkey;
#   4. windows: cross-built with MinGW-w64, its tests and packages under wine
#      (scripts/windows.sh alone does this one);
#   5. web: the page, built with emscripten; its unit tests under node, its
#      behaviour and page tests in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/as-owner.sh
scripts/install-deps.sh test

jobs=$(nproc)
began=$SECONDS
step() { printf '\n== %s (at %d s)\n' "$*" $((SECONDS - began)); }

for preset in default core asan windows web; do
  step "build: $preset"
  as_owner cmake --preset "$preset" >/dev/null
  as_owner cmake --build --preset "$preset" -j "$jobs"
  step "tests: $preset"
  as_owner ctest --preset "$preset" -j "$jobs"
done
step "all presets built and tested"
