#!/usr/bin/env bash
# Installs what is missing, builds, starts a throwaway MariaDB server, runs every test on
# SQLite and MariaDB, runs them all again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every fuzz target for a short time, and stops the server.
#   TOLVANA_SANITIZERS=0      leaves out the sanitizer build and run
#   TOLVANA_FUZZ_RUNS=N       inputs per fuzz target, the same ones every run (default 100000;
#                             0 leaves fuzzing out); fuzz/run.sh runs them longer and at random
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache keys on paths relative to the checkout, so every clone shares the compiled objects.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
started=$(date +%s)
SANITIZERS=${TOLVANA_SANITIZERS:-1}
FUZZ_RUNS=${TOLVANA_FUZZ_RUNS:-100000}
scripts/packages.sh
scripts/build.sh
if [ "$SANITIZERS" != 0 ]; then
  # GCC, the whole suite; any report ends the test that trips it.
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANA_SANITIZE=ON >/dev/null
  cmake --build build-asan -j "$(nproc)"
fi
if [ "$FUZZ_RUNS" != 0 ]; then
  # clang with libFuzzer; only the fuzz targets and the libraries they need.
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTOLVANA_FUZZ=ON >/dev/null
  cmake --build build-fuzz --target tolvana_fuzzers -j "$(nproc)"
fi
echo "Gebaut nach $(($(date +%s) - started)) s"

DBDIR=$(mktemp -d /tmp/tolvana-mariadb.XXXXXX)
# The first free port from 33071 on, unless one is given.
PORT=${TOLVANA_TEST_PORT:-33071}
if [ -z "${TOLVANA_TEST_PORT:-}" ]; then
  while (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null; do PORT=$((PORT + 1)); done
fi
trap 'scripts/mariadb.sh stop "$DBDIR"; rm -rf "$DBDIR"' EXIT
scripts/mariadb.sh start "$DBDIR" "$PORT"
export TOLVANA_TEST_MARIADB="host=127.0.0.1;port=$PORT;user=root;password="
echo "MariaDB läuft auf Port $PORT"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 300 "$@"
echo "MariaDB-Tests: $(ctest --test-dir build -N | grep -c MariaDB) ausgeführt"
echo "Tests fertig nach $(($(date +%s) - started)) s"

if [ "$SANITIZERS" != 0 ]; then
  # Two checks stay off for the suite, because the browser engine (Chromium inside Qt
  # WebEngine, not built with the sanitizers) trips them in its own code and ASan has no
  # suppression for either: leaks (Qt, fontconfig and the engine keep memory until the
  # process ends, and allocation stacks through those libraries, built without frame
  # pointers, are too unreliable for suppressions that never flake) and the size check of
  # operator delete (the engine deletes its objects through base classes of another size;
  # our own deletes through a base without a virtual destructor are compiler warnings).
  # The fuzz targets, which load no browser engine, keep both on.
  export ASAN_OPTIONS=detect_leaks=0:new_delete_type_mismatch=0:check_initialization_order=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)" --timeout 600 "$@"
  echo "Sanitizer-Lauf fertig nach $(($(date +%s) - started)) s"
  unset ASAN_OPTIONS UBSAN_OPTIONS
fi

if [ "$FUZZ_RUNS" != 0 ]; then
  FUZZ_RUNS=$FUZZ_RUNS fuzz/run.sh build-fuzz
fi
echo "Alles fertig nach $(($(date +%s) - started)) s"
