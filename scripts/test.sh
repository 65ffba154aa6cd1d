#!/usr/bin/env bash
# Sets up what is missing, builds, fuzzes the file readers and Calculate for
# a bounded time and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build

# The fuzz targets under libFuzzer with the address and undefined-behaviour
# sanitizers, one after the other on a copy of each seed corpus, within about
# a minute in all. Any crash, sanitizer report, leak, hang (-timeout seconds
# for one input) or memory beyond the limit ends it with an error.
FUZZ_DIR=build-fuzz
FUZZ_TARGETS=(project_file_fuzz open_calculate_fuzz profile_table_fuzz rail_table_fuzz
              steel_grade_table_fuzz)
CC=clang CXX=clang++ cmake -S . -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTAVRIK_BUILD_FUZZ=ON -DTAVRIK_BUILD_UI=OFF -DTAVRIK_BUILD_TESTS=OFF -DTAVRIK_BUILD_BENCH=OFF
cmake --build "$FUZZ_DIR" --target "${FUZZ_TARGETS[@]}" --parallel
rm -rf "$FUZZ_DIR/fuzz-run"

# target, seconds, -max_len, -timeout. A project of 30 spans, each with its
# own section, and a library of as many takes about 50 kB; 128 kB lets
# libFuzzer grow inputs well past that (the reader takes files up to 64 MB,
# but inputs that large would only slow every run). The delivered tables
# take at most 12 kB. The seconds leave room for each run's start and end
# within the minute.
FUZZ_RUNS=(
  "project_file_fuzz      14 131072 10"
  "open_calculate_fuzz    17 131072 30"
  "profile_table_fuzz      7  16384 10"
  "rail_table_fuzz         7  16384 10"
  "steel_grade_table_fuzz  7  16384 10"
)
for run in "${FUZZ_RUNS[@]}"; do
  read -r target seconds max_len timeout <<<"$run"
  dir="$FUZZ_DIR/fuzz-run/$target"
  mkdir -p "$dir/artifacts"
  cp -r "$FUZZ_DIR/fuzz/corpus/$target" "$dir/corpus"
  echo "== $target: $seconds s"
  "$FUZZ_DIR/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" -timeout="$timeout" \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/artifacts/" "$dir/corpus"
done

# The unit and window tests last, so that their summary (and the reasons of
# the skipped ones) close the output.
export QT_QPA_PLATFORM=offscreen
rc=0
ctest --test-dir build --output-on-failure --parallel "$(nproc)" || rc=$?

# ctest lists skipped tests without the reason each gives; the reason stands
# in the test's own output, between GoogleTest's "Skipped" line and its
# "[  SKIPPED ]" line.
LOG=build/Testing/Temporary/LastTest.log
if [ -f "$LOG" ] && grep -q '^\[  SKIPPED \] [^0-9]' "$LOG"; then
  echo
  echo "Skipped tests and their reasons:"
  awk '
    /^\[ RUN      \] / { name = $4; reason = ""; inReason = 0; next }
    /: Skipped$/ { inReason = 1; next }
    /^\[  SKIPPED \] / && inReason {
      print "  " name ": " reason; inReason = 0; next
    }
    inReason { reason = (reason == "" ? $0 : reason " " $0) }
  ' "$LOG"
fi
exit "$rc"
