#!/bin/sh
# The month files exported as iCalendar, read back by a second reader (Python's icalendar, as
# the calendars people use would read them): each entry a yearly all-day event with its name and
# day. Skipped where Debian's python3-icalendar is not installed.
set -u
jkcal="$1"
/usr/bin/python3 -c 'import icalendar' 2>/dev/null || { echo "python3-icalendar is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

month_file() {
  # $1 file, $2 the first entry (PC characters); 79 empty entries after it.
  { printf '"%s"\r\n' "$2"; i=1; while [ $i -lt 80 ]; do printf '""\r\n'; i=$((i + 1)); done; } >"$1"
}
month_file "$work/MAR" "Kim/15"
month_file "$work/DEC" "$(printf 'Jos\202/24')"  # e acute in the PC character set

"$jkcal" export -o "$work/all.ics" --data-dir "$work" >"$work/report" || fail "export"
grep -qx "exported 2, left out 0 (not a day of the month)" "$work/report" || fail "report"

/usr/bin/python3 - "$work/all.ics" <<'PY' || fail "the export does not read back"
import sys, datetime, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
events = [c for c in cal.walk('VEVENT')]
got = sorted((str(e['SUMMARY']), e['DTSTART'].dt, e['RRULE']['FREQ'], str(e['UID'])) for e in events)
want = [('José', datetime.date(2000, 12, 24)), ('Kim', datetime.date(2000, 3, 15))]
assert [(n, d) for n, d, _, _ in got] == want, got
for name, day, freq, uid in got:
    assert type(day) is datetime.date, (name, day)  # all day, not a time
    assert freq == ['YEARLY'], (name, freq)
    assert uid, name
assert len({uid for *_, uid in got}) == 2
PY

# The file the second reader wrote back imports as nothing new.
/usr/bin/python3 - "$work/all.ics" "$work/again.ics" <<'PY' || fail "rewrite"
import sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
open(sys.argv[2], 'wb').write(cal.to_ical())
PY
"$jkcal" import "$work/again.ics" --data-dir "$work" >"$work/report" || fail "import"
grep -qx "added 0, already there 2" "$work/report" || fail "re-import"
echo "ics check: ok"
