#!/bin/sh
# Composing a year page here beside `cal -y YEAR` for the same 571 years, in one run.
# Usage: bench/compare_cal.sh BUILD_DIR   (a Release build with the benchmarks)
set -eu
build=${1:-build-rel}
bench="$build/bench/bench_year_page"
[ -x "$bench" ] || bench="$build/bench_year_page"
[ -x "$bench" ] || { echo "no bench_year_page in $build" >&2; exit 2; }
command -v cal >/dev/null || { echo "cal not found (Debian package ncal)" >&2; exit 2; }

ours_ns=$("$bench" --benchmark_format=json --benchmark_min_time=1 2>/dev/null |
  python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print(b["real_time"]*{"ns":1,"us":1e3,"ms":1e6,"s":1e9}[b["time_unit"]]/571)')

start=$(date +%s%N)
year=1810
while [ "$year" -le 2380 ]; do
  cal -y "$year" >/dev/null
  year=$((year + 1))
done
cal_ns=$(( ($(date +%s%N) - start) / 571 ))

python3 - "$ours_ns" "$cal_ns" <<'PY'
import sys
ours, cal = float(sys.argv[1]), float(sys.argv[2])
print(f"compose one year page: {ours:10.0f} ns")
print(f"cal -y YEAR (process): {cal:10.0f} ns")
print(f"ratio cal / ours:      {cal / ours:10.0f}")
PY
