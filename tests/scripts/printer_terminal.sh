#!/bin/sh
# The printer's bad paths in the terminal host, as a user meets them in a terminal (tmux):
#   reader-closes  a file: FIFO whose reader closes after 3,000 bytes: the yearly printout offers
#                  the choice again, the sheet ends on the error screen (exit 1)
#   lp-silent      an lp that sleeps for an hour: the yearly printout fails within 40 s
#   sigterm        SIGTERM while the sheet waits on that lp: the program ends at once, the list saved
set -u
jkcal="$1"
case_="$2"
onCleanup() { [ -s "$dir/lp.pid" ] && kill -9 "$(cat "$dir/lp.pid")" 2>/dev/null; }
. "$(dirname "$0")/tmux_harness.sh"
now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }

mkdir "$dir/bin"
cat > "$dir/bin/lp" <<LP
#!/bin/sh
echo \$\$ > "$dir/lp.pid"
exec sleep 3600
LP
chmod +x "$dir/bin/lp"

# January's list, long enough that its sheet is over 3,000 bytes.
i=1
while [ $i -le 80 ]; do
  printf '"Occasion number %d of the month/%d"\r\n' $i $((i % 28 + 1))
  i=$((i + 1))
done > "$dir/data/JAN"

# The program at its menu with that printer, the spooler being the lp above; $pid is its id.
startWith() {
  runEnv="PATH='$dir/bin':\$PATH"
  start 100 30 C.UTF-8 --host terminal --printer "$1"
  waitFor "YEARLY CALENDAR" 10 || fail "no menu"
  pid=$(programPid)
}
yearlyPrint() {
  keys Down Enter
  waitFor "Enter year" 5 || fail "no year prompt"
  keys 1987 Enter
  waitFor "[P] Print" 5 || fail "no choice"
  keys p
}
openJanuary() {
  keys Right Down Enter
  waitFor "JANUARY" 5 || fail "no month list"
  keys Enter
  waitFor "OCCASION LIST" 5 || fail "no occasion list"
}
lpGone() {
  lp=$(cat "$dir/lp.pid" 2>/dev/null)
  [ -n "$lp" ] || fail "lp never ran"
  tries=20
  while [ $tries -gt 0 ]; do
    state=$(awk '{ print $3 }' "/proc/$lp/stat" 2>/dev/null)
    [ -z "$state" ] || [ "$state" = Z ] && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  fail "lp still runs"
}

case "$case_" in
reader-closes)
  mkfifo "$dir/fifo"
  head -c 3000 "$dir/fifo" > "$dir/got" &
  startWith "file:$dir/fifo"
  yearlyPrint
  waitFor "printer closed the connection after 3,000 bytes" 10 || fail "no cause shown"
  waitFor "[P] Print" 5 || fail "the choice did not come back"
  kill -0 "$pid" 2>/dev/null || fail "the program died"
  [ "$(wc -c < "$dir/got")" -eq 3000 ] || fail "the reader did not get 3,000 bytes"
  keys m
  waitFor "YEARLY CALENDAR" 5 || fail "no menu after the printout"
  head -c 3000 "$dir/fifo" > "$dir/got" &
  openJanuary
  keys Escape
  waitFor "DO YOU WANT DATABASE SHEET PRINTED" 5 || fail "no sheet question"
  keys y
  waitFor "ERROR...Enter for DOS" 10 || fail "no error screen"
  keys Enter
  [ "$(exitStatus)" = 1 ] || fail "exit status $(cat "$dir/status" 2>/dev/null), not 1"
  wait
  ;;
lp-silent)
  startWith lp
  begin=$(now)
  yearlyPrint
  waitFor "printer not responding" 45 || fail "no failure within 45 s"
  took=$(elapsed "$begin")
  waitFor "[P] Print" 2 || fail "the choice did not come back"
  awk -v t="$took" 'BEGIN { exit !(t >= 29 && t < 40) }' || fail "failed after $took s"
  lpGone
  echo "printer not responding after $took s"
  ;;
sigterm)
  rm "$dir/data/JAN"
  startWith lp
  openJanuary
  keys e 1 Enter Ann Enter 3 Enter Escape
  waitFor "DO YOU WANT DATABASE SHEET PRINTED" 5 || fail "no sheet question"
  keys y
  waitFor "PRINTING DATABASE SHEET" 5 || fail "no printing message"
  sleep 1
  [ -s "$dir/lp.pid" ] || fail "lp never ran"
  begin=$(now)
  kill -TERM "$pid"
  status=$(exitStatus)
  took=$(elapsed "$begin")
  [ "$status" = 0 ] || fail "exit status $status, not 0"
  awk -v t="$took" 'BEGIN { exit !(t < 1.5) }' || fail "ended after $took s"
  head -c 7 "$dir/data/JAN" | grep -qF '"Ann/3"' || fail "the list was not saved"
  lpGone
  echo "ended $took s after SIGTERM"
  ;;
*)
  echo "unknown case $case_"
  exit 2
  ;;
esac
echo "printer in the terminal ($case_): ok"
