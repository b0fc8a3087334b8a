#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test:
#   1. the normal build (gcc, warnings as errors): unit, window, end-to-end and packaging tests;
#   2. the plain C++ parts alone, without Qt;
#   3. clang with AddressSanitizer and UndefinedBehaviorSanitizer: every test again,
#      and the fuzz targets replaying their corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs=$(nproc)
step() { printf '\n== %s\n' "$*"; }

step "build (gcc, warnings as errors)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDICHOTOMIE_WERROR=ON -DDICHOTOMIE_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
step "tests"
ctest --test-dir build --output-on-failure -j "$jobs"

step "build without Qt"
cmake -S . -B build-core -G Ninja -DDICHOTOMIE_GUI=OFF -DDICHOTOMIE_WERROR=ON >/dev/null
cmake --build build-core -j "$jobs"
ctest --test-dir build-core --output-on-failure -j "$jobs"

step "build with sanitizers and fuzzers (clang)"
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDICHOTOMIE_WERROR=ON \
  -DDICHOTOMIE_SANITIZE=ON -DDICHOTOMIE_FUZZ=ON >/dev/null
cmake --build build-asan -j "$jobs"
step "tests under sanitizers"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$jobs"
