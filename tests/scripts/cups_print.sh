#!/bin/bash
# A real print spooler: a private CUPS server of the test's own, with a queue that writes PDF
# (cups-pdf), takes an occasion sheet printed with --printer lp:QUEUE. What it wrote must be one
# page whose text holds the accented name as typed.
# Usage: cups_print.sh JKCAL. Exit 77 (skipped) where it cannot run: not root, or no CUPS.
set -u
jkcal="$1"
skip() {
  echo "SKIP: $*"
  exit 77
}
fail() {
  echo "FAIL: $*"
  [ -f "$dir/log/error_log" ] && tail -n 30 "$dir/log/error_log"
  exit 1
}
# The machine will not run a private print server (a confined cupsd, say): nothing of ours failed.
cannot_serve() {
  [ -f "$dir/log/error_log" ] && tail -n 10 "$dir/log/error_log"
  skip "$*"
}

[ "$(id -u)" -eq 0 ] || skip "a private cupsd with the cups-pdf backend needs root"
for tool in cupsd lpadmin lp lpstat pdftotext pdfinfo gs; do
  command -v "$tool" >/dev/null ||
    skip "$tool is missing (scripts/setup.sh installs cups, printer-driver-cups-pdf, poppler-utils)"
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x /usr/lib/cups/backend/cups-pdf ] && [ -r "$ppd" ] || skip "printer-driver-cups-pdf is missing"
id lp >/dev/null 2>&1 || skip "no lp user for the CUPS filters"
[ -d /etc/cups ] && [ -w /etc/cups ] || skip "/etc/cups cannot take the queue's cups-pdf settings"

# cups-pdf reads its settings for a queue named by its device URI from
# /etc/cups/cups-pdf-NAME.conf; the name is this run's own, and the file goes with it.
queue="jkcal-test-$$"
queue_conf="/etc/cups/cups-pdf-$queue.conf"
[ -e "$queue_conf" ] && skip "$queue_conf exists already"
dir=$(mktemp -d /tmp/jkcal-cups.XXXXXX) || skip "no temporary folder"
cupsd_pid=
cleanup() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
  fi
  rm -f "$queue_conf"
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

chmod 755 "$dir"
mkdir -p "$dir/root/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/out" \
  "$dir/data"
chmod 1777 "$dir/spool/tmp" "$dir/out"
cat >"$dir/cups-files.conf" <<EOF
ServerRoot $dir/root
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
User lp
Group lp
SystemGroup root
EOF
cat >"$dir/cupsd.conf" <<EOF
LogLevel info
Listen $dir/socket
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
EOF
cat >"$queue_conf" <<EOF
Out $dir/out
AnonDirName $dir/out
Spool $dir/cups-pdf-spool
Log $dir/log
Grp root
EOF

export CUPS_SERVER="$dir/socket"
cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" &
cupsd_pid=$!
for _ in $(seq 50); do
  lpstat -r 2>/dev/null | grep -q "is running" && break
  kill -0 "$cupsd_pid" 2>/dev/null || cannot_serve "a private cupsd does not start here"
  sleep 0.2
done
lpstat -r 2>/dev/null | grep -q "is running" || cannot_serve "cupsd does not answer on $CUPS_SERVER"
lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" 2>/dev/null ||
  cannot_serve "the private cupsd refuses a cups-pdf queue"

# January's first occasion is "José/5"; the sheet is printed as the list is left.
printf '{Right}{Down}{Enter}{Enter}e1{Enter}José{Enter}5{Enter}{Esc}y{Snap menu}' >"$dir/keys"
"$jkcal" --headless --keys "$dir/keys" --out "$dir/run" --data-dir "$dir/data" \
  --printer "lp:$queue" --paper letter 2>"$dir/said" || fail "the run failed: $(cat "$dir/said")"
grep -q "printed 1 page: sent to the queue $queue as job $queue-" "$dir/said" ||
  fail "the job's destination was not said: $(cat "$dir/said")"

pdf=
for _ in $(seq 150); do
  pdf=$(find "$dir/out" -name '*.pdf' -size +0 | head -n 1)
  [ -n "$pdf" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && break
  sleep 0.2
done
[ -n "$pdf" ] || fail "the queue wrote no PDF within 30 s"

pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
[ "$pages" = 1 ] || fail "the sheet came out as $pages pages"
pdftotext "$pdf" "$dir/sheet.txt" || fail "pdftotext cannot read $pdf"
grep -q "José/5" "$dir/sheet.txt" || fail "no José/5 in the printed text: $(head -c 400 "$dir/sheet.txt")"
grep -q "JANUARY OCCASION LIST FOR J&K CALENDAR" "$dir/sheet.txt" || fail "no title in the sheet"
pdfinfo "$pdf" | grep -q "612 x 792" || fail "not printed on Letter: $(pdfinfo "$pdf" | grep 'Page size')"
echo "cups print: ok"
