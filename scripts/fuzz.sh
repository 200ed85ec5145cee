#!/usr/bin/env bash
# Runs the fuzz targets (built by the main build into BUILD/fuzz when clang is there).
#   fuzz.sh smoke FUZZ_BUILD TARGET SECONDS   a short run over the checked-in corpus, for the tests
#   fuzz.sh run FUZZ_BUILD SECONDS [TARGET..]  every target (or those named) side by side for that
#                                             long, keeping what they find in FUZZ_BUILD/corpus-*
# Prints each target's executions and time; a crash leaves its input in FUZZ_BUILD/artifacts.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
targets=(month_file_reader key_script_parser engine_keys ics_reader)
mode="${1:?smoke or run}"
build="${2:?the fuzz build folder}"
[ -d "$build" ] && build="$(cd "$build" && pwd)"

# One target for `seconds`, new inputs into `grown`, the checked-in corpus read as well.
fuzz_one() {
  local target="$1" seconds="$2" grown="$3" log="$4"
  local binary="$build/fuzz_$target"
  # A calendar file wants more room than a key script.
  local max_len=4096
  [ "$target" = ics_reader ] && max_len=131072
  mkdir -p "$grown" "$build/artifacts"
  local status=0
  "$binary" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=$max_len \
    -error_exitcode=1 -timeout_exitcode=1 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
    "$grown" "$here/tests/fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  local runs per_second
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  per_second="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")"
  echo "fuzz_$target: ${runs:-?} executions in ${seconds} s (${per_second:-?}/s), status $status"
  if [ "$status" -ne 0 ]; then
    grep -E "ERROR|SUMMARY|Test unit written|^#0|^ *#[0-9]+ " "$log" | head -40 || true
  fi
  return "$status"
}

case "$mode" in
  smoke)
    target="${3:?target}"
    seconds="${4:-10}"
    if [ ! -x "$build/fuzz_$target" ]; then
      echo "skipped: fuzz_$target is not built (clang++ with libFuzzer is not installed)"
      exit 77
    fi
    scratch="$(mktemp -d "${TMPDIR:-/tmp}/jkcal-fuzz-$target.XXXXXX")"
    trap 'rm -rf "$scratch"' EXIT
    cd "$scratch"
    fuzz_one "$target" "$seconds" "$scratch/corpus" "$scratch/log"
    ;;
  run)
    seconds="${3:-600}"
    shift 3 || shift $#
    [ $# -gt 0 ] && targets=("$@")
    for target in "${targets[@]}"; do
      [ -x "$build/fuzz_$target" ] || { echo "fuzz_$target is not built: install clang" >&2; exit 1; }
    done
    cd "$build"
    pids=()
    for target in "${targets[@]}"; do
      fuzz_one "$target" "$seconds" "$build/corpus-$target" "$build/$target.log" &
      pids+=($!)
    done
    failed=0
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
    exit "$failed"
    ;;
  *)
    echo "usage: fuzz.sh smoke FUZZ_BUILD TARGET SECONDS | run FUZZ_BUILD SECONDS [TARGET...]" >&2
    exit 2
    ;;
esac
