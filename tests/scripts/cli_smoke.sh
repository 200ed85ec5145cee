#!/bin/sh
# The command line as a user meets it: help, version, bad input, and one scripted run.
set -u
jkcal="$1"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$jkcal" --help | grep -q "Usage: jkcal" || fail "--help"
"$jkcal" --version | grep -q "jkcal" || fail "--version"

"$jkcal" --bogus 2>"$out/err"; [ $? -eq 2 ] || fail "bad option exit status"
[ "$(wc -l < "$out/err")" -eq 1 ] || fail "bad option message is one line"

"$jkcal" --host terminal --data-dir "$out/none" </dev/null 2>"$out/err"; [ $? -eq 2 ] || fail "missing data folder"
grep -q "data folder" "$out/err" || fail "missing data folder message"

"$jkcal" --paper b5 --help 2>"$out/err"; [ $? -eq 2 ] || fail "bad paper exit status"
grep -q "letter or a4" "$out/err" || fail "bad paper message"
"$jkcal" --paper A4 --help >/dev/null || fail "--paper A4"

printf '{Nope}' > "$out/bad.keys"
"$jkcal" --headless --keys "$out/bad.keys" --out "$out/run" 2>"$out/err"; [ $? -eq 2 ] || fail "bad script"
"$jkcal" --headless --keys "$out/missing.keys" --out "$out/run" 2>/dev/null; [ $? -eq 2 ] || fail "missing script"

printf '{Snap menu}q' | "$jkcal" --headless --keys - --out "$out/run" || fail "scripted run"
for f in menu.png menu.txt final.png final.txt events.jsonl; do
  [ -s "$out/run/$f" ] || fail "missing $f"
done
[ "$(wc -l < "$out/run/menu.txt")" -eq 25 ] || fail "menu.txt has 25 lines"
grep -q '"reason": "quit"' "$out/run/events.jsonl" || fail "end event"

# A printout's destination is said on standard error and in the events.
printf '{Down}{Enter}1987{Enter}pq' | "$jkcal" --headless --keys - --out "$out/year" 2>"$out/err" ||
  fail "yearly printout run"
grep -q "printed 4171 bytes to $out/year/printer.prn" "$out/err" || fail "printout destination said"
grep -q '"text": "printed 4171 bytes' "$out/year/events.jsonl" || fail "message event"
echo "cli smoke: ok"
