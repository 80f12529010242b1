#!/usr/bin/env bash
# Runs every fuzz target of a build folder for a fixed time each: fuzz/run.sh BUILD_DIR [SECONDS]
# With FUZZ_RUNS=N each target runs N inputs from a fixed random seed instead: the same inputs
# on every machine, so the test run finds a fault every time or never (no flaky failures).
# A target first runs its seed inputs (corpus/<target>/), then inputs of its own making, which
# go to BUILD_DIR/fuzz-work/ and never into the repository. An input that breaks a property,
# crashes, trips a sanitizer or runs longer than 10 s is kept in BUILD_DIR/fuzz-findings/ and
# fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=${2:-30}
mkdir -p "$build/fuzz-work"
targets=$(sed -n 's/^tolvana_add_fuzzer(\(fuzz_[a-z0-9_]*\) .*/\1/p' fuzz/CMakeLists.txt)
# Targets with a fault found and not yet fixed (fuzz/open-findings.txt, "target: what") only run
# their seeds: fuzzing them would find the same fault again. Their reproducers are in
# fuzz/findings/<target>/; once fixed, the reproducer moves to the seed folder and the line goes.
open_findings=$(sed -n 's/^\(fuzz_[a-z0-9_]*\):.*/\1/p' fuzz/open-findings.txt 2>/dev/null || true)
if [ -n "${FUZZ_RUNS:-}" ]; then bound=(-runs="$FUZZ_RUNS" -seed=1); else bound=(-max_total_time="$seconds"); fi
status=0
for t in $targets; do
  if grep -qx "$t" <<<"$open_findings"; then
    if "$build/fuzz/$t" -runs=0 -artifact_prefix="$build/fuzz-work/" "fuzz/corpus/$t" >"$build/fuzz-work/$t.log" 2>&1; then
      echo "$t: nur die Startwerte, offener Befund: $(grep "^$t:" fuzz/open-findings.txt | cut -d: -f2-)"
    else
      echo "$t: BEFUND in den Startwerten"; grep -v '^#' "$build/fuzz-work/$t.log" | tail -40; status=1
    fi
    continue
  fi
  work=$build/fuzz-work/$t
  findings=$build/fuzz-findings/$t
  log=$build/fuzz-work/$t.log
  rm -rf "$work"
  t0=$(date +%s)
  mkdir -p "$work" "$findings"
  if "$build/fuzz/$t" "${bound[@]}" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
      -print_final_stats=1 -artifact_prefix="$findings/" "$work" "fuzz/corpus/$t" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$t: ${runs:-?} Eingaben in $(($(date +%s) - t0)) s, ohne Befund"
  else
    echo "$t: BEFUND (Eingabe in $findings/)"
    grep -v '^#' "$log" | tail -40
    status=1
  fi
done
exit $status
