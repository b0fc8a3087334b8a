#!/usr/bin/env bash
# Runs a command on a fresh Xvfb with no window manager; the server ends with
# the command.
#   with-xvfb.sh LOG_DIR COMMAND...
set -euo pipefail
out=$1
shift
mkdir -p "$out"
. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb "$out/xvfb-run.log"
trap 'kill $xvfb 2>/dev/null || true' EXIT
"$@"
