#!/bin/sh
# Short of memory, a command ends as the README says: under every address-space limit (ulimit -v,
# in KiB) from the smallest at which the program starts to the first at which it succeeds, and a
# little beyond, `month 1987 3 -o x.png` ends with exit status 0 and the picture written, or with
# one line on standard error saying "out of memory" and exit status 1 or 2. Never by a signal,
# and never naming as missing a library that is there.
#   memory_limits.sh JKCAL
set -u
jkcal=$(realpath "$1") || exit 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2

# run LIMIT: the command under that limit; its exit status in $status, standard error in err.
run() {
  rm -f x.png
  (ulimit -v "$1" && exec "$jkcal" month 1987 3 -o x.png) >out 2>err
  status=$?
}
# starts LIMIT: the program gets as far as its own first line under that limit (below it, the
# kernel or the dynamic loader cannot map the program, its libraries or its thread's data).
starts() { [ "$( (ulimit -v "$1" && exec "$jkcal" --version) 2>/dev/null)" = "jkcal 2.0" ]; }

limit=256
until starts "$limit"; do
  limit=$((limit + 64))
  [ "$limit" -le 262144 ] || { echo "FAIL: the program does not start under 256 MiB"; exit 1; }
done
while [ "$limit" -gt 1 ] && starts $((limit - 1)); do limit=$((limit - 1)); done
first=$limit

bad=0
succeeded=""
while :; do
  run "$limit"
  lines=$(wc -l <err | tr -d ' ')
  if [ "$status" -eq 0 ] && [ -s x.png ] && [ "$lines" -eq 0 ]; then
    [ -n "$succeeded" ] || succeeded=$limit
  elif [ "$status" -ge 1 ] && [ "$status" -le 2 ] && [ "$lines" -eq 1 ] &&
    grep -q "out of memory" err; then
    :
  else
    echo "FAIL under ulimit -v $limit: exit status $status, standard error:"
    sed 's/^/  /' err
    bad=1
  fi
  # A little beyond the first success, in case a later step needs more.
  if [ -n "$succeeded" ] && [ "$limit" -ge $((succeeded + 256)) ]; then break; fi
  limit=$((limit + 1))
  [ "$limit" -le 262144 ] || { echo "FAIL: no success under 256 MiB"; exit 1; }
done
[ "$bad" -eq 0 ] || exit 1
echo "memory limits: from $first KiB (the program starts) to $succeeded KiB (the page is made)" \
  "and 256 KiB beyond, every run ends with the page or one line saying out of memory"
