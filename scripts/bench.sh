#!/usr/bin/env bash
# Builds Lix (scripts/setup.sh) and runs the benchmarks: the calculation engine, then LixCalc as
# whole processes against its goals, then the Python module lix (when built) against LixCalc.
# Usage: scripts/bench.sh [build-dir] [benchmark options]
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
if grep -q '^Python3_EXECUTABLE:[A-Z]*=' "$build_dir/CMakeCache.txt" && cmake --build "$build_dir" --target lixpython -j"$(nproc)" >/dev/null 2>&1; then
  echo "== the Python module lix"
  python=$(sed -n 's/^Python3_EXECUTABLE:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
  PYTHONPATH="$build_dir/python/module" "$python" python/bench_lix.py "$build_dir/bin/LixCalc" examples
else
  echo "== the Python module lix is not built (LIX_PYTHON=OFF, or no Python 3 or pybind11): not measured"
fi
