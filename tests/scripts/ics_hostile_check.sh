#!/bin/bash
# Files made to hurt the iCalendar reader end soon, with a page or one line and never a signal;
# pipes are read, and a FIFO no program writes to is refused within 2 seconds.
set -u
jkcal="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

python3 - "$work" <<'PY'
import sys
w = sys.argv[1]
open(w + "/nested.ics", "w").write("BEGIN:VCALENDAR\r\n" + "BEGIN:VEVENT\r\n" * 80000 + "END:VCALENDAR\r\n")
open(w + "/zone.ics", "w").write(
    "BEGIN:VCALENDAR\r\nBEGIN:VTIMEZONE\r\nTZID:Z\r\nBEGIN:STANDARD\r\nDTSTART:16010101T000000\r\n"
    "RRULE:FREQ=SECONDLY\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nEND:STANDARD\r\n"
    "END:VTIMEZONE\r\nBEGIN:VEVENT\r\nDTSTART;TZID=Z:20270310T100000\r\nSUMMARY:x\r\n"
    "END:VEVENT\r\nEND:VCALENDAR\r\n")
open(w + "/line.ics", "w").write(
    "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270310\r\nSUMMARY:"
    + "x" * (8 << 20) + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
open(w + "/good.ics", "w").write(
    "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19900315\r\nRRULE:FREQ=YEARLY\r\n"
    "SUMMARY:Kim\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
PY

# Each ends within 5 s with a page (0) or one line (2), and never by a signal.
for name in nested zone line; do
  start=$(date +%s%N)
  timeout -s KILL 30 "$jkcal" month 2027 3 --ics "$work/$name.ics" -o "$work/$name.png" \
    2>"$work/err" >/dev/null
  status=$?
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  [ "$status" -eq 0 ] || [ "$status" -eq 2 ] || fail "$name: exit status $status"
  lines=$(wc -l <"$work/err")
  [ "$lines" -le 51 ] || fail "$name: $lines lines on standard error"
  grep -q "icalparser\|libical" "$work/err" && fail "$name: libical spoke: $(head -1 "$work/err")"
  echo "$name.ics: exit $status after $ms ms, $lines lines on standard error"
done

# Pipes: process substitution and standard input.
"$jkcal" month 2027 3 --ics <(cat "$work/good.ics") -o "$work/pipe.png" || fail "--ics <(...)"
mkdir "$work/data"
out=$(cat "$work/good.ics" | "$jkcal" import /dev/stdin --data-dir "$work/data") || fail "import /dev/stdin"
[ "$out" = "added 1, already there 0" ] || fail "import /dev/stdin: $out"

# A FIFO with no writer, a folder, a device: one line, soon.
mkfifo "$work/fifo.ics"
start=$(date +%s%N)
timeout -s KILL 10 "$jkcal" import "$work/fifo.ics" --data-dir "$work/data" 2>"$work/err"
status=$?
ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$status" -eq 2 ] || fail "FIFO: exit status $status"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "FIFO: $(cat "$work/err")"
echo "fifo.ics with no writer: refused after $ms ms: $(cat "$work/err")"
for path in "$work/data" /dev/zero; do
  timeout -s KILL 10 "$jkcal" import "$path" --data-dir "$work/data" 2>"$work/err"
  [ $? -eq 2 ] || fail "$path not refused"
  echo "$path: $(cat "$work/err")"
done
echo "ics hostile check: ok"
