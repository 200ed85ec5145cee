#!/bin/sh
# A calendar with many events from an iCalendar file, beside the same calendar without them:
# time (user + system, the best of ROUNDS) and the largest resident memory of each run.
#   calendar 2027 --ics with 1,000 and 10,000 yearly birthdays from 1950-1999
#   calendar 2380 --ics with rules of every frequency running since 1800
# Usage: bench/ics_calendar.sh BUILD_DIR [ROUNDS]
set -eu
build=${1:-build}
rounds=${2:-3}
jkcal="$build/jkcal"
[ -x "$jkcal" ] || { echo "no jkcal in $build" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'PY'
import sys, random
work = sys.argv[1]
random.seed(7)
head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n"
def birthdays(count):
    events = []
    for i in range(count):
        year, month, day = random.randint(1950, 1999), random.randint(1, 12), random.randint(1, 28)
        events.append("BEGIN:VEVENT\r\nUID:person-%d@example.com\r\nDTSTAMP:20270101T000000Z\r\n"
                      "DTSTART;VALUE=DATE:%04d%02d%02d\r\nRRULE:FREQ=YEARLY\r\n"
                      "SUMMARY:Person number %d\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n"
                      % (i, year, month, day, i))
    return head + "".join(events) + "END:VCALENDAR\r\n"
for count in (1000, 10000):
    open("%s/birthdays-%d.ics" % (work, count), "w", newline="").write(birthdays(count))
rules = ["FREQ=SECONDLY", "FREQ=MINUTELY;INTERVAL=7", "FREQ=HOURLY;BYHOUR=9",
         "FREQ=DAILY", "FREQ=WEEKLY;BYDAY=MO,TH", "FREQ=MONTHLY;BYDAY=2TU", "FREQ=YEARLY"]
events = "".join("BEGIN:VEVENT\r\nUID:rule-%d\r\nDTSTART:18000101T090000\r\nRRULE:%s\r\n"
                 "SUMMARY:Since 1800 %d\r\nEND:VEVENT\r\n" % (n, r, n) for n, r in enumerate(rules))
open("%s/since-1800.ics" % work, "w", newline="").write(head + events + "END:VCALENDAR\r\n")
PY

# The best time and the largest memory over the rounds: "SECONDS KB".
measure() {
  best=""
  for _ in $(seq "$rounds"); do
    rm -rf "$work/out" && mkdir "$work/out"
    /usr/bin/time -f "%U %S %M" -o "$work/time" "$jkcal" "$@" -o "$work/out" >/dev/null 2>&1
    line=$(awk '{printf "%.2f %d", $1 + $2, $3}' "$work/time")
    best=$(printf '%s\n%s\n' "$best" "$line" | awk 'NF { if (!t || $1 < t) t = $1; if ($2 > m) m = $2 } END { printf "%.2f %d", t, m }')
  done
  echo "$best"
}

report() {
  label=$1 file=$2 year=$3
  plain=$(measure calendar "$year")
  with=$(measure calendar "$year" --ics "$file")
  size=$(wc -c <"$file")
  printf '%-40s ' "$label"
  echo "$plain $with $size" | awk '{
    extra = ($4 - $2) * 1024 / $5
    printf "%6.2f s (plain %.2f s), memory %6d KB (plain %d KB): %.1fx the file (%d KB) beyond\n",
      $3, $1, $4, $2, extra, $5 / 1024 }'
}

report "calendar 2027 --ics 1,000 birthdays" "$work/birthdays-1000.ics" 2027
report "calendar 2027 --ics 10,000 birthdays" "$work/birthdays-10000.ics" 2027
report "calendar 2380 --ics rules since 1800" "$work/since-1800.ics" 2380
