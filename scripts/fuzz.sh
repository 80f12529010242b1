#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer) and runs each for SECONDS (default 600) at random:
#   scripts/fuzz.sh [SECONDS]
# An input that breaks a property is kept in build-fuzz/fuzz-findings/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
scripts/packages.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTOLVANA_FUZZ=ON >/dev/null
cmake --build build-fuzz --target tolvana_fuzzers -j "$(nproc)"
exec fuzz/run.sh build-fuzz "${1:-600}"
