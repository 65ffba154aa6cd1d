#!/usr/bin/env bash
# Sets up what is missing, builds in Release and starts Tavrik EC.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only the program: the tests are built by scripts/test.sh.
bash scripts/setup.sh build tavrik
program="$PWD/build/app/tavrik"
# The program starts in the home folder, so that nothing it writes lands in
# this checkout.
cd "${HOME:-/}"
exec "$program" "$@"
