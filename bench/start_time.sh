#!/bin/sh
# Whole-process start-up against the Unix tools: `jkcal year 1987` against `cal -y 1987`, and a
# PNG month page against pcal's PostScript month, each pair measured by hyperfine in alternating
# rounds so that a change in the machine's load falls on both. Prints the medians and their ratio
# (jkcal / the other; at most 1.0 is the aim for the yearly calendar).
#   bench/start_time.sh [BUILD] [ROUNDS]     (scripts/setup.sh bench installs hyperfine, cal, pcal)
set -eu
build=${1:-build}
rounds=${2:-10}
jkcal=$(realpath "$build/jkcal")
for tool in hyperfine cal python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "needs $tool: scripts/setup.sh bench"; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# compare NAME COMMAND OTHER: hyperfine in rounds, then the medians of all the runs.
compare() {
  name=$1
  i=0
  while [ "$i" -lt "$rounds" ]; do
    hyperfine -N --warmup 3 --runs 30 --style none --export-json "$name-$i.json" "$2" "$3" \
      >/dev/null
    i=$((i + 1))
  done
  python3 - "$name" "$rounds" <<'PY'
import json, statistics, sys
name, rounds = sys.argv[1], int(sys.argv[2])
runs = {}
for i in range(rounds):
    for r in json.load(open(f"{name}-{i}.json"))["results"]:
        entry = runs.setdefault(r["command"], {"times": [], "user": [], "system": []})
        entry["times"] += r["times"]
        entry["user"].append(r["user"])
        entry["system"].append(r["system"])
medians = []
for command, e in runs.items():
    median = statistics.median(e["times"]) * 1000
    cpu = (statistics.mean(e["user"]) + statistics.mean(e["system"])) * 1000
    medians.append(median)
    print(f"  {command}\n    median {median:.2f} ms over {len(e['times'])} runs, "
          f"processor {cpu:.2f} ms a run")
print(f"  ratio of medians: {medians[0] / medians[1]:.2f}")
PY
}

echo "yearly calendar:"
compare year "$jkcal year 1987" "cal -y 1987"
if command -v pcal >/dev/null 2>&1; then
  echo "month page:"
  compare month "$jkcal month 1987 3 --design HEART -o x.png" "pcal -o x.ps 3 1987"
else
  echo "month page: pcal is not installed (scripts/setup.sh bench)"
fi
echo "version only:"
compare version "$jkcal --version" "cal -y 1987"
