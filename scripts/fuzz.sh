#!/usr/bin/env bash
# Fuzzes the data-file reader and LixCalc's duty-cycle CSV reader with libFuzzer (ASan + UBSan),
# SECONDS seconds each: scripts/fuzz.sh [SECONDS]
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DLIX_FUZZ=ON -DLIX_GUI=OFF -DLIX_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_data_file fuzz_duty_csv -j2

# The corpora grow in build-fuzz; the example data files and duty cycles are the seeds.
artifacts="$build/fuzz-artifacts"
mkdir -p "$build/fuzz-corpus/data_file" "$build/fuzz-corpus/duty_csv" "$artifacts"

"$build/fuzz/fuzz_data_file" \
    -max_total_time="$seconds" -print_final_stats=1 \
    -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -dict="$root/fuzz/data_file.dict" \
    -artifact_prefix="$artifacts/" \
    "$build/fuzz-corpus/data_file" "$root/examples"

exec "$build/fuzz/fuzz_duty_csv" \
    -max_total_time="$seconds" -print_final_stats=1 \
    -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts/" \
    "$build/fuzz-corpus/duty_csv" "$root/examples/duty"
