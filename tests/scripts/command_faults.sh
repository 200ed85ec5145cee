#!/bin/sh
# The commands and the headless run at their edges, as processes: a standard error that is
# closed or whose reader has gone, odd things at the name -o gives, a signal while -o writes or
# while a spooler prints, and the file-size limit. Nothing may be lost, left behind or left
# running, and the exit status is the one the run has anyway.
set -u
jkcal="$1"
work=$(mktemp -d)
cleanup() {
  exec 3>&-
  for file in "$work"/*.pid; do [ -f "$file" ] && kill -KILL "$(cat "$file")" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
# Only what the run wrote itself may be in the folder.
only() {
  folder="$1"
  shift
  left=$(cd "$folder" && ls -A | tr '\n' ' ')
  [ "${left% }" = "$*" ] || fail "$folder holds '$left', not '$*'"
}
# True when the process whose id is in the file still runs (a zombie no longer does).
running() {
  [ -s "$1" ] || return 1
  state=$(sed -n 's/^State:[[:space:]]*\(.\).*/\1/p' "/proc/$(cat "$1")/status" 2>/dev/null)
  [ -n "$state" ] && [ "$state" != Z ]
}

# Descriptor 3: a pipe whose reader has gone, as `2>&1 | head -1` leaves standard error.
mkfifo "$work/gone"
(exec 4<"$work/gone"; sleep 0.2) &
exec 3>"$work/gone"
wait $!
rm "$work/gone"

# --- Standard error closed, or its reader gone: the run goes on and ends as it would.
mkdir "$work/pdf"
for how in gone closed; do
  if [ "$how" = gone ]; then redirect="2>&3"; else redirect="2>&-"; fi
  rm -f "$work/pdf"/*
  eval '"$jkcal" year 1987 --printer "pdf:$work/pdf"' "$redirect"
  status=$?
  [ "$status" -eq 0 ] || fail "stderr $how: year --printer exit status $status"
  only "$work/pdf" jkcal-print-001.pdf
  eval '"$jkcal" year 1809' "$redirect"
  status=$?
  [ "$status" -eq 2 ] || fail "stderr $how: a bad year gives exit status $status"
  eval '"$jkcal" year 1987 -o "$work/y.txt"' "$redirect"
  [ -s "$work/y.txt" ] || fail "stderr $how: -o wrote nothing"
  rm -f "$work/y.txt"

  # Headless: two entries confirmed in January's list, the screen dumped, the list left.
  rm -rf "$work/data" "$work/run" && mkdir "$work/data"
  printf '{PrtSc}{Right}{Down}{Enter}{Enter}e1{Enter}Ann{Enter}3{Enter}e2{Enter}Bob{Enter}4{Enter}{Esc}Y' \
    >"$work/keys"
  eval '"$jkcal" --headless --keys "$work/keys" --out "$work/run" --data-dir "$work/data" \
    --printer "pdf:$work/pdf"' "$redirect"
  status=$?
  [ "$status" -eq 0 ] || fail "stderr $how: headless exit status $status"
  [ "$(head -2 "$work/data/JAN" | tr -d '\r' | tr '\n' ' ')" = '"Ann/3" "Bob/4" ' ] ||
    fail "stderr $how: JAN holds $(head -c 200 "$work/data/JAN")"
  grep -q '"text": "printed 1 page' "$work/run/events.jsonl" || fail "stderr $how: no sheet"
done

# --- Odd things at the name -o gives.
mkdir "$work/odd" && cd "$work/odd" || exit 1
"$jkcal" year 1987 -o made.txt || fail "-o a new file"
mkdir real && printf old >real/cal.txt && chmod 600 real/cal.txt && ln -s real/cal.txt link.txt
"$jkcal" year 1987 -o link.txt || fail "-o a link"
[ -L link.txt ] || fail "the link became a file"
cmp -s made.txt real/cal.txt || fail "the link's target was not written"
[ "$(stat -c %a real/cal.txt)" = 600 ] || fail "a 0600 file became $(stat -c %a real/cal.txt)"
mkfifo pipe.txt
cat pipe.txt >read.txt &
"$jkcal" year 1987 -o pipe.txt || fail "-o a named pipe"
wait $!
[ -p pipe.txt ] || fail "the named pipe was replaced"
cmp -s made.txt read.txt || fail "the named pipe's reader did not get the calendar"
"$jkcal" year 1987 -o /dev/null || fail "-o /dev/null"
[ -c /dev/null ] || fail "/dev/null is no longer a device"
[ "$("$jkcal" year 1987 -o /dev/stdout | cmp - made.txt && echo same)" = same ] ||
  fail "-o /dev/stdout"
printf keep >locked.txt && chmod 444 locked.txt
mkdir folder.txt
for name in locked.txt folder.txt ""; do
  "$jkcal" year 1987 -o "$name" 2>err
  status=$?
  [ "$status" -eq 2 ] || fail "-o '$name': exit status $status"
  [ "$(wc -l <err)" -eq 1 ] || fail "-o '$name': not one line: $(cat err)"
done
[ "$(cat locked.txt)" = keep ] || fail "the read-only file was written"
[ "$(stat -c %a locked.txt)" = 444 ] || fail "the read-only file's mode changed"
rm -f err read.txt
only . folder.txt link.txt locked.txt made.txt pipe.txt real

# --- The file-size limit: a failure like a full disk, not a death.
if command -v prlimit >/dev/null 2>&1; then
  mkdir "$work/limit" && cd "$work/limit" || exit 1
  prlimit --fsize=2000 "$jkcal" year 1987 -o big.txt 2>err
  status=$?
  [ "$status" -eq 2 ] || fail "past the size limit: exit status $status"
  grep -q "big.txt: File too large" err || fail "past the size limit: $(cat err)"
  rm err
  only .
fi

# --- A signal while -o writes, each write and sync slowed down: no file beside the target.
if command -v strace >/dev/null 2>&1; then
  mkdir "$work/slow" && cd "$work/slow" || exit 1
  for delay in 0.05 0.1 0.2 0.3 0.5 0.8; do
    for signal in TERM INT HUP; do
      strace -f -o /dev/null -e trace=write,fsync -e inject=write:delay_exit=20000 \
        -e inject=fsync:delay_exit=300000 "$jkcal" calendar 1987 -o cal.pdf 2>/dev/null &
      tracer=$!
      sleep "$delay"
      pkill -"$signal" -P "$tracer" -x jkcal 2>/dev/null || pkill -"$signal" -x -P "$tracer" jkcal
      wait "$tracer"
      left=$(ls -A | grep -v '^cal.pdf$')
      [ -z "$left" ] || fail "SIG$signal at $delay s during -o left $left"
    done
  done
fi

# --- A signal while a command prints to a spooler that hangs: nothing of it is left running.
mkdir "$work/bin"
cat >"$work/bin/lp" <<EOF
#!/bin/sh
echo \$\$ > "$work/lp.pid"
sleep 3600 &
echo \$! > "$work/child.pid"
wait
EOF
chmod +x "$work/bin/lp"
for signal in INT TERM HUP; do
  rm -f "$work/lp.pid" "$work/child.pid"
  PATH="$work/bin:$PATH" "$jkcal" year 1987 --printer lp 2>/dev/null &
  pid=$!
  for _ in $(seq 50); do [ -s "$work/child.pid" ] && break; sleep 0.1; done
  [ -s "$work/child.pid" ] || fail "the spooler did not start"
  kill -"$signal" "$pid"
  wait "$pid"
  status=$?
  case "$signal" in INT) want=130 ;; TERM) want=143 ;; HUP) want=129 ;; esac
  [ "$status" -eq "$want" ] || fail "SIG$signal while printing: exit status $status, not $want"
  sleep 2
  running "$work/lp.pid" && fail "SIG$signal while printing left lp running"
  running "$work/child.pid" && fail "SIG$signal while printing left lp's child running"
done
# A program killed outright takes its spooler with it.
rm -f "$work/lp.pid" "$work/child.pid"
PATH="$work/bin:$PATH" "$jkcal" year 1987 --printer lp 2>/dev/null &
pid=$!
for _ in $(seq 50); do [ -s "$work/child.pid" ] && break; sleep 0.1; done
kill -KILL "$pid"
wait "$pid"
sleep 1
running "$work/lp.pid" && fail "SIGKILL while printing left lp running"
kill -KILL "$(cat "$work/child.pid")" 2>/dev/null
echo "command faults: ok"
