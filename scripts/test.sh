#!/usr/bin/env bash
# Sets up what is missing, builds, fuzzes the project-file reader for a
# bounded time and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build

# The reader of project files under libFuzzer with the address and
# undefined-behaviour sanitizers, for about a minute, on a copy of the seed
# corpus. Any crash, sanitizer report, leak or hang ends it with an error.
FUZZ_DIR=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTAVRIK_BUILD_FUZZ=ON -DTAVRIK_BUILD_UI=OFF -DTAVRIK_BUILD_TESTS=OFF -DTAVRIK_BUILD_BENCH=OFF
cmake --build "$FUZZ_DIR" --target project_file_fuzz --parallel
rm -rf "$FUZZ_DIR/fuzz-run"
mkdir -p "$FUZZ_DIR/fuzz-run/artifacts"
cp -r "$FUZZ_DIR/fuzz/corpus" "$FUZZ_DIR/fuzz-run/corpus"
"$FUZZ_DIR/fuzz/project_file_fuzz" -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$FUZZ_DIR/fuzz-run/artifacts/" \
  "$FUZZ_DIR/fuzz-run/corpus"

# The unit and window tests last, so that their summary closes the output.
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
