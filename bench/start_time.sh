#!/bin/sh
# Whole-process start-up against the Unix tools, every command in one interleaved run: each round
# runs `jkcal year 1987`, `cal -y 1987`, the month page as PNG and as PDF, and pcal's PostScript
# month, a few times each, in an order that turns from round to round, so that a change in the
# machine's load falls on all of them alike.
# Prints each command's median over all rounds and the ratios of medians that matter: the yearly
# calendar against cal (at most 0.75 is the aim), the PNG against pcal (1.5), the PDF (3).
#   bench/start_time.sh [BUILD or PROGRAM] [ROUNDS]   (scripts/setup.sh bench: hyperfine, cal, pcal)
# The files go to a fresh folder in the current one (so that the disk's fsync is the disk's the
# user writes to), removed at the end.
set -eu
target=${1:-build}
rounds=${2:-36}
if [ -d "$target" ]; then jkcal=$(realpath "$target/jkcal"); else jkcal=$(realpath "$target"); fi
for tool in hyperfine cal pcal python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "needs $tool: scripts/setup.sh bench"; exit 2; }
done
work=$(mktemp -d "$PWD/.start-time.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

# The command that comes first in a round runs slower (the machine wakes to hyperfine's start),
# so each round starts with the next command in turn.
set -- "$jkcal year 1987" "cal -y 1987" "$jkcal month 1987 3 --design HEART -o x.png" \
  "$jkcal month 1987 3 --design HEART -o x.pdf" "pcal -o x.ps 3 1987"
i=0
while [ "$i" -lt "$rounds" ]; do
  hyperfine -N --warmup 3 --runs 10 --style none --export-json "round-$i.json" "$@" >/dev/null
  first=$1
  shift
  set -- "$@" "$first"
  i=$((i + 1))
done
python3 - "$rounds" "$jkcal" <<'PY'
import json, statistics, sys
rounds, jkcal = int(sys.argv[1]), sys.argv[2]
runs = {}
for i in range(rounds):
    for r in json.load(open(f"round-{i}.json"))["results"]:
        entry = runs.setdefault(r["command"].replace(jkcal, "jkcal"), {"times": [], "cpu": []})
        entry["times"] += r["times"]
        entry["cpu"].append(r["user"] + r["system"])
median = {}
for command, e in runs.items():
    median[command] = statistics.median(e["times"]) * 1000
    print(f"{command:50} median {median[command]:6.2f} ms over {len(e['times'])} runs, "
          f"processor {statistics.mean(e['cpu']) * 1000:.2f} ms a run")
def ratio(name, a, b, aim):
    print(f"{name:22} {median[a] / median[b]:5.2f}x  (aim: at most {aim}x)")
ratio("year / cal -y", "jkcal year 1987", "cal -y 1987", 0.75)
ratio("month PNG / pcal", "jkcal month 1987 3 --design HEART -o x.png", "pcal -o x.ps 3 1987", 1.5)
ratio("month PDF / pcal", "jkcal month 1987 3 --design HEART -o x.pdf", "pcal -o x.ps 3 1987", 3)
PY
