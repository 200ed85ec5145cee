#!/bin/sh
# Two copies of the program editing and saving January at the same time, ten rounds of 20 saves
# each: every save of both succeeds, and January ends as one whole version with nothing beside it.
set -u
jkcal="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for who in A B; do
  i=1
  : >"$work/$who.keys"
  while [ "$i" -le 20 ]; do
    printf '{Right}{Down}{Enter}{Enter}e%d{Enter}%s%d{Enter}%d{Enter}{Esc}n' "$i" "$who" "$i" "$i" \
      >>"$work/$who.keys"
    i=$((i + 1))
  done
  printf 'q' >>"$work/$who.keys"
done
round=1
while [ "$round" -le 10 ]; do
  rm -rf "$work/data" && mkdir "$work/data"
  "$jkcal" --headless --keys "$work/A.keys" --out "$work/outA" --data-dir "$work/data" 2>"$work/errA" &
  a=$!
  "$jkcal" --headless --keys "$work/B.keys" --out "$work/outB" --data-dir "$work/data" 2>"$work/errB" &
  b=$!
  wait "$a"; ra=$?
  wait "$b"; rb=$?
  lines=$(tr -cd '\n' <"$work/data/JAN" | wc -c)
  beside=$(ls "$work/data" | grep -vx JAN)
  if [ "$ra" -ne 0 ] || [ "$rb" -ne 0 ] || [ "$lines" -ne 80 ] || [ -n "$beside" ]; then
    echo "FAIL: round $round: exit $ra and $rb, JAN has $lines lines, beside it: $beside"
    cat "$work/errA" "$work/errB"
    exit 1
  fi
  case "$(sed -n 20p "$work/data/JAN")" in
    '"A20/20"'* | '"B20/20"'*) ;;
    *) echo "FAIL: round $round: entry 20 is not the last save's"; exit 1 ;;
  esac
  round=$((round + 1))
done
echo "two instances: 10 rounds, every save kept January whole"
