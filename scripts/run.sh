#!/usr/bin/env bash
# Sets up what is missing, builds in Release and starts Tavrik EC.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
exec ./build/app/tavrik "$@"
