#!/usr/bin/env bash
# Installs what is missing, builds the page (preset web: build-web/) and serves
# it on 127.0.0.1 for a look in a browser. The page is one file,
# build-web/app/dichotomie.html, that opens from a disk or a USB stick as well.
#   web.sh [port]        builds, then serves on http://127.0.0.1:port/ (8000 by default)
#   web.sh --build       builds only
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/as-owner.sh
scripts/install-deps.sh web

as_owner cmake --preset web >/dev/null
as_owner cmake --build --preset web --target dichotomie
page=build-web/app/dichotomie.html
echo "The page: $PWD/$page ($(stat -c %s "$page") bytes)"
[ "${1:-}" = --build ] && exit 0

port=${1:-8000}
echo "Serving http://127.0.0.1:$port/dichotomie.html (Ctrl+C stops)"
as_owner python3 -m http.server --bind 127.0.0.1 --directory build-web/app "$port"
