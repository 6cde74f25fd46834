#!/usr/bin/env bash
# Builds Lix (scripts/setup.sh) and runs the benchmarks: the calculation engine, then LixCalc as
# whole processes against its goals. Usage: scripts/bench.sh [build-dir] [benchmark options]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
shift || true
scripts/setup.sh "$build_dir"
cmake --build "$build_dir" --target bench_calc bench_lixcalc bench_studies -j"$(nproc)" >/dev/null
echo "== the calculation engine"
"$build_dir/bench/bench_calc" "$@"
echo "== LixCalc as whole processes"
"$build_dir/bench/bench_lixcalc" "$@"
echo "== LixCalc's design studies as whole processes"
"$build_dir/bench/bench_studies" "$@"
