#!/usr/bin/env bash
# Fuzzes the data-file reader with libFuzzer (ASan + UBSan) for SECONDS seconds: scripts/fuzz.sh [SECONDS]
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DLIX_FUZZ=ON -DLIX_GUI=OFF -DLIX_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_data_file -j2

# The corpus grows in build-fuzz; the example data files are the seeds.
corpus="$build/fuzz-corpus/data_file"
artifacts="$build/fuzz-artifacts"
mkdir -p "$corpus" "$artifacts"

exec "$build/fuzz/fuzz_data_file" \
    -max_total_time="$seconds" -print_final_stats=1 \
    -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -dict="$root/fuzz/data_file.dict" \
    -artifact_prefix="$artifacts/" \
    "$corpus" "$root/examples"
