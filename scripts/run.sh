#!/usr/bin/env bash
# Sets up what is missing, builds in Release and starts Tavrik EC.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
program="$PWD/build/app/tavrik"
# The program starts in the home folder, so that nothing it writes lands in
# this checkout.
cd "${HOME:-/}"
exec "$program" "$@"
