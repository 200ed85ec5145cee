#!/bin/sh
# Short of memory, an iCalendar file that reading could not hold in the room the limits leave
# (40 MB under ulimit -v 100 MiB) is refused at once with one line, before it is read.
#   ics_memory_room.sh JKCAL
set -u
jkcal="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 -c "import sys; open(sys.argv[1], 'w').write('BEGIN:VCALENDAR\r\nX-BIG:' + 'x' * (40 << 20) + '\r\nEND:VCALENDAR\r\n')" "$work/big.ics"
mkdir "$work/data"
(ulimit -v 102400 && exec "$jkcal" import "$work/big.ics" --data-dir "$work/data") 2>"$work/err" >/dev/null
status=$?
if [ "$status" -ne 2 ] || [ "$(wc -l <"$work/err")" -ne 1 ] ||
  ! grep -q "larger than the memory left" "$work/err"; then
  echo "FAIL: 40 MB under ulimit -v 100 MiB: exit status $status: $(cat "$work/err")"
  exit 1
fi
echo "40 MB under ulimit -v 100 MiB: $(cat "$work/err")"
