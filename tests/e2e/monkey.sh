#!/usr/bin/env bash
# The monkey for SECONDS on a fresh Xvfb; the random stream is
# $DICHOTOMIE_MONKEY_RAND when set, else 20261215.
#   monkey.sh PROGRAM OUTPUT_DIR SECONDS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/with-xvfb.sh" "$2" /usr/bin/python3 "$here/monkey.py" "$1" "$2" \
  --seconds "$3" --rand "${DICHOTOMIE_MONKEY_RAND:-20261215}"
