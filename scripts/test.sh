#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test, with the presets
# of CMakePresets.json:
#   1. default: gcc, warnings as errors: unit, window, end-to-end and packaging tests;
#   2. core: the plain C++ parts alone, without Qt;
#   3. asan: clang with AddressSanitizer and UndefinedBehaviorSanitizer: the unit
#      and window tests at one density and screen, the fuzz targets replaying
#      their corpus, and the stress tests of the real window (pastes, the monkey);
#   4. windows: cross-built with MinGW-w64, its tests and packages under wine
#      (scripts/windows.sh alone does this one);
#   5. web: the page, built with emscripten; its unit tests under node, its
#      behaviour and page tests in headless Chromium, while the Windows tests run.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/as-owner.sh
scripts/install-deps.sh test

jobs=$(nproc)
began=$SECONDS
step() { printf '\n== %s (at %d s)\n' "$*" $((SECONDS - began)); }

build() {
  step "build: $1"
  as_owner cmake --preset "$1" >/dev/null
  as_owner cmake --build --preset "$1" -j "$jobs"
}

for preset in default core asan; do
  build "$preset"
  step "tests: $preset"
  as_owner ctest --preset "$preset" -j "$jobs"
done

# The Windows tests run one at a time under wine and mostly wait on it: the
# page is built and tested meanwhile, and their report follows.
build windows
step "tests: windows, in the background"
windows_log=$(mktemp)
as_owner ctest --preset windows -j "$jobs" >"$windows_log" 2>&1 &
windows_tests=$!
build web
step "tests: web"
web_status=0
as_owner ctest --preset web -j "$jobs" || web_status=$?
windows_status=0
wait "$windows_tests" || windows_status=$?
step "tests: windows"
cat "$windows_log"
rm -f "$windows_log"
if [ "$web_status" -ne 0 ] || [ "$windows_status" -ne 0 ]; then
  echo "test.sh: the web tests ended with $web_status, the Windows tests with $windows_status" >&2
  exit 1
fi
step "all presets built and tested"
