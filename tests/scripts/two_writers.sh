#!/bin/sh
# Two copies of the program editing January and one import into it, all at once, every save
# slowed at random by strace (delays on open and fsync): each round, every entry either program
# confirmed and every imported one is in January, the file is whole and nothing lies beside it.
# Usage: two_writers.sh JKCAL [ROUNDS]
set -u
jkcal="$1"
rounds="${2:-40}"
command -v strace >/dev/null 2>&1 || { echo "no strace: skipped"; exit 77; }
# LeakSanitizer cannot run under ptrace: in a sanitizer build the other tests check for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: round $round: $*"; cat "$work"/err* 2>/dev/null; exit 1; }

# A: entries 80 down to 76, B: 70 down to 66, each in a list session of its own, so that the
# import's entries (from entry 1 on) meet both programs' lists open over an older file.
for who in A B; do
  : >"$work/$who.keys"
  i=1
  while [ "$i" -le 5 ]; do
    if [ "$who" = A ]; then number=$((81 - i)); else number=$((71 - i)); fi
    printf '{Right}{Down}{Enter}{Enter}e%d{Enter}%s%d{Enter}%d{Enter}{Esc}n' \
      "$number" "$who" "$i" "$i" >>"$work/$who.keys"
    i=$((i + 1))
  done
  printf 'q' >>"$work/$who.keys"
done
{
  printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n'
  i=1
  while [ "$i" -le 5 ]; do
    printf 'BEGIN:VEVENT\r\nUID:i%d\r\nDTSTART;VALUE=DATE:200001%02d\r\nRRULE:FREQ=YEARLY\r\n' \
      "$i" "$i"
    printf 'SUMMARY:Imported%d\r\nEND:VEVENT\r\n' "$i"
    i=$((i + 1))
  done
  printf 'END:VCALENDAR\r\n'
} >"$work/in.ics"

# strace with its own random delays, in microseconds, on the calls a save makes.
slowed() {
  strace -f -qq --seccomp-bpf -o /dev/null -e trace=openat,fsync \
    -e inject=openat:delay_enter=$(($(od -An -N2 -tu2 /dev/urandom) % 3000)) \
    -e inject=fsync:delay_enter=$(($(od -An -N2 -tu2 /dev/urandom) % 20000)) "$@"
}

round=1
while [ "$round" -le "$rounds" ]; do
  rm -rf "$work/data" "$work"/out* && mkdir "$work/data"
  slowed "$jkcal" --headless --keys "$work/A.keys" --out "$work/outA" --data-dir "$work/data" \
    2>"$work/errA" &
  a=$!
  slowed "$jkcal" --headless --keys "$work/B.keys" --out "$work/outB" --data-dir "$work/data" \
    2>"$work/errB" &
  b=$!
  # The import starts while the lists are at work.
  sleep "0.$(($(od -An -N1 -tu1 /dev/urandom) % 10))"
  slowed "$jkcal" import "$work/in.ics" --data-dir "$work/data" >"$work/report" 2>"$work/errI"
  ri=$?
  wait "$a"; ra=$?
  wait "$b"; rb=$?
  [ "$ra" -eq 0 ] && [ "$rb" -eq 0 ] && [ "$ri" -eq 0 ] || fail "exit $ra, $rb, import $ri"
  grep -qx 'added 5, already there 0' "$work/report" || fail "import said $(cat "$work/report")"
  [ "$(tr -cd '\n' <"$work/data/JAN" | wc -c)" -eq 80 ] || fail "JAN is not 80 lines"
  [ "$(grep -c '^"[^"]*"'"$(printf '\r')"'$' "$work/data/JAN")" -eq 80 ] || fail "JAN is torn"
  beside=$(ls -A "$work/data" | grep -vx JAN)
  [ -z "$beside" ] || fail "beside JAN: $beside"
  i=1
  while [ "$i" -le 5 ]; do
    for entry in "A$i/$i" "B$i/$i" "Imported$i/$i"; do
      grep -q "^\"$entry\"" "$work/data/JAN" || fail "$entry is lost"
    done
    i=$((i + 1))
  done
  round=$((round + 1))
done
echo "two writers and an import: $rounds rounds, every confirmed and imported entry kept"
