#!/bin/sh
# An import with a rename, a write or an fsync failing, at every step (that one call, or it and
# every later one): every month as it was, or every month new and exit status 0, or a message
# that names exactly the months left new and says to run the import again, which completes it.
set -u
jkcal="$1"
command -v strace >/dev/null 2>&1 || { echo "no strace: skipped"; exit 77; }
# LeakSanitizer cannot run under ptrace: in a sanitizer build the other tests check for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
months="JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC"

entries() {  # the 80 lines of a month file holding the given entries first
  n=0
  for e in "$@"; do printf '"%s"\r\n' "$e"; n=$((n + 1)); done
  while [ "$n" -lt 80 ]; do printf '""\r\n'; n=$((n + 1)); done
}
mkdir "$work/before"
entries "Ann/3" >"$work/before/JAN"
entries "Bob/4" "Cy/5" >"$work/before/MAR"
entries "Dee/6" >"$work/before/DEC"
{
  printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n'
  for d in 20000107 20000211 20000309 20000704 20001225; do
    printf 'BEGIN:VEVENT\r\nUID:%s\r\nDTSTART;VALUE=DATE:%s\r\nRRULE:FREQ=YEARLY\r\n' "$d" "$d"
    printf 'SUMMARY:On%s\r\nEND:VEVENT\r\n' "$d"
  done
  printf 'END:VCALENDAR\r\n'
} >"$work/in.ics"
fresh() { rm -rf "$work/data" && cp -r "$work/before" "$work/data"; }
fresh
"$jkcal" import "$work/in.ics" --data-dir "$work/data" >/dev/null || fail "the import itself"
cp -r "$work/data" "$work/after"

same() {  # same DIR1 DIR2 MONTH: the month file alike in both (or absent from both)
  if [ -f "$1/$3" ]; then cmp -s "$1/$3" "$2/$3"; else [ ! -e "$2/$3" ]; fi
}

cases=0
for call in rename write fsync; do
  case "$call" in rename) calls=rename,renameat,renameat2 ;; *) calls=$call ;; esac
  for n in 1 2 3 4 5 6 7 8 9 10 11 12; do
    for when in "$n" "$n+"; do
      fresh
      strace -f -qq -o /dev/null -e trace="$calls" -e inject="$calls":error=EIO:when="$when" \
        "$jkcal" import "$work/in.ics" --data-dir "$work/data" >"$work/out" 2>"$work/err"
      status=$?
      cases=$((cases + 1))
      old="" new="" other=""
      for m in $months; do
        if same "$work/before" "$work/data" "$m"; then old="$old $m"
        elif same "$work/after" "$work/data" "$m"; then new="$new $m"
        else other="$other $m"; fi
      done
      what="$call when=$when (exit $status: $(cat "$work/err"))"
      [ -z "$other" ] || fail "$what: torn or wrong:$other"
      beside=$(ls -A "$work/data" | grep -vxE 'JAN|FEB|MAR|JUL|DEC')
      [ -z "$beside" ] || fail "$what: left beside the months: $beside"
      if [ -z "$new" ]; then
        [ "$status" -eq 2 ] || [ "$call" = write ] || fail "$what: nothing changed, exit $status"
        continue
      fi
      changed=$(for m in $new; do same "$work/before" "$work/after" "$m" || echo "$m"; done |
        tr '\n' ' ')
      all_new=yes
      for m in JAN FEB MAR JUL DEC; do case " $new " in *" $m "*) ;; *) all_new=no ;; esac; done
      if [ "$all_new" = yes ] && [ "$status" -eq 0 ]; then continue; fi
      [ "$status" -eq 2 ] || fail "$what: some months new, exit $status"
      grep -q "run the same import again to complete it" "$work/err" || fail "$what: no advice"
      for m in $changed; do grep -q "$m" "$work/err" || fail "$what: $m not named"; done
      # Again, without faults: complete, nothing twice, nothing left beside.
      "$jkcal" import "$work/in.ics" --data-dir "$work/data" >/dev/null 2>&1 ||
        fail "$what: the import again failed"
      for m in $months; do same "$work/after" "$work/data" "$m" || fail "$what: again: $m"; done
      [ -z "$(ls -A "$work/data" | grep -vxE 'JAN|FEB|MAR|JUL|DEC')" ] || fail "$what: leftovers"
    done
  done
done
echo "import faults: $cases cases, each all old, all new, or named and completed by a second run"
