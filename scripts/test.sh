#!/usr/bin/env bash
# Sets up and builds Lix, then runs every test headless through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j"$(nproc)"
