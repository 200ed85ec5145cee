#!/bin/sh
# The printer's bad paths in the terminal host, as a user meets them in a terminal (tmux):
#   reader-closes  a file: FIFO whose reader closes after 3,000 bytes: the yearly printout offers
#                  the choice again, the sheet ends on the error screen (exit 1)
#   lp-silent      an lp that sleeps for an hour: the yearly printout fails within 40 s
#   sigterm        SIGTERM while the sheet waits on that lp: the program ends at once, the list saved
set -u
jkcal="$1"
case_="$2"
command -v tmux >/dev/null 2>&1 || { echo "SKIP: tmux is not installed"; exit 77; }

dir=$(mktemp -d)
tmux="tmux -L jkcal-printer-$$ -f /dev/null"
cleanup() {
  $tmux kill-server 2>/dev/null
  [ -s "$dir/lp.pid" ] && kill -9 "$(cat "$dir/lp.pid")" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
fail() {
  echo "FAIL ($case_): $*"
  echo "--- screen:"; $tmux capture-pane -p -t jk 2>/dev/null
  echo "--- stderr:"; cat "$dir/err" 2>/dev/null
  exit 1
}
now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }

mkdir "$dir/bin" "$dir/data"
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

start() {
  cat > "$dir/run.sh" <<RUN
#!/bin/sh
echo \$\$ > "$dir/shell.pid"
PATH="$dir/bin:\$PATH" "$jkcal" --host terminal --data-dir "$dir/data" --dump-dir "$dir" \
  --printer "$1" 2>"$dir/err"
echo \$? > "$dir/status"
exec sleep 600
RUN
  chmod +x "$dir/run.sh"
  LANG=C.UTF-8 $tmux new-session -d -x 100 -y 30 -s jk "$dir/run.sh"
  waitFor "YEARLY CALENDAR" 10 || fail "no menu"
  pid=$(pgrep -P "$(cat "$dir/shell.pid")")
}
screenHas() { $tmux capture-pane -p -t jk | grep -qF "$1"; }
waitFor() {  # TEXT SECONDS
  tries=$(($2 * 10))
  while [ $tries -gt 0 ]; do
    screenHas "$1" && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}
keys() { $tmux send-keys -t jk "$@"; }
exitStatus() {  # waits up to 5 s for the program to end; prints its status
  tries=50
  while [ ! -s "$dir/status" ] && [ $tries -gt 0 ]; do sleep 0.1; tries=$((tries - 1)); done
  cat "$dir/status" 2>/dev/null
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
  start "file:$dir/fifo"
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
  start lp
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
  start lp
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
