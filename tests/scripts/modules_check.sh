#!/bin/sh
# The program where its window, terminal, PDF and iCalendar modules are missing (a copy of the
# program alone in a folder): the commands and the headless host work; --host sdl and
# --host terminal are refused in one line, naming the package to reinstall; with only the
# terminal's module the default host falls back to the terminal, and with no terminal either it
# starts in the terminal emulator or says why in a notification; a PDF is a printer failure that
# says why.
set -u
jkcal="$1"
work=$(mktemp -d)
server=""
tmux="tmux -L jkcal-modules-$$ -f /dev/null"
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  $tmux kill-server 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/err" ] && sed 's/^/  stderr: /' "$work/err"; exit 1; }

mkdir "$work/bin" "$work/out"
cp "$jkcal" "$work/bin/jkcal"
alone="$work/bin/jkcal"
[ -e "$work/bin/jkcal-window.so" ] && fail "a module beside the copy"

"$alone" year 1987 >"$work/year.txt" 2>"$work/err" || fail "year without the modules"
[ "$(wc -l <"$work/year.txt")" -eq 66 ] || fail "year gives 66 lines"
"$alone" month 1987 3 --design heart -o "$work/p.png" 2>"$work/err" || fail "month PNG"

"$alone" year 1987 -o "$work/y.pdf" 2>"$work/err"
[ $? -eq 2 ] || fail "a PDF without the module exits 2"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "one line"
grep -q "cannot make a PDF: jkcal-pdf.so" "$work/err" || fail "the PDF failure names the module"
[ -e "$work/y.pdf" ] && fail "a PDF left behind"

printf 'BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n' >"$work/k.ics"
"$alone" month 2027 3 --ics "$work/k.ics" -o "$work/m.png" 2>"$work/err"
[ $? -eq 2 ] || fail "--ics without the module exits 2"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "--ics: one line"
grep -q "iCalendar files: jkcal-ical.so" "$work/err" || fail "--ics names the module"
[ -e "$work/m.png" ] && fail "a page left behind"
"$alone" export -o "$work/e.ics" --data-dir "$work" 2>"$work/err"
[ $? -eq 2 ] || fail "export without the module exits 2"
grep -q "jkcal-ical.so" "$work/err" || fail "export names the module"

# The modules there but a library of theirs missing (its name made one that no system has): the
# message names the Debian package to install.
mkdir "$work/broken"
cp "$jkcal" "$work/broken/jkcal"
modules=$(dirname "$jkcal")
perl -0777 -pe 's/libcairo\.so\.2/libcairo.so.0/g' "$modules/jkcal-pdf.so" >"$work/broken/jkcal-pdf.so"
perl -0777 -pe 's/libical\.so\.3/libical.so.0/g' "$modules/jkcal-ical.so" >"$work/broken/jkcal-ical.so"
perl -0777 -pe 's/libSDL2-2\.0\.so\.0/libSDL2-2.0.so.8/g' "$modules/jkcal-window.so" \
  >"$work/broken/jkcal-window.so"
"$work/broken/jkcal" year 1987 -o "$work/y.pdf" 2>"$work/err"
[ $? -eq 2 ] || fail "a PDF without cairo exits 2"
grep -q "libcairo.so.0: cannot open shared object file.*(install the package libcairo2)" \
  "$work/err" || fail "the PDF failure does not name libcairo2"
"$work/broken/jkcal" month 2027 3 --ics "$work/k.ics" -o "$work/m.png" 2>"$work/err"
[ $? -eq 2 ] || fail "--ics without libical exits 2"
grep -q "(install the package libical3)" "$work/err" || fail "--ics does not name libical3"

# The yearly printout to pdf: in a scripted run: the printer fails, the program goes on.
printf '{Down}{Enter}1987{Enter}p{Snap back}' >"$work/keys"
"$alone" --headless --keys "$work/keys" --out "$work/out" --printer "pdf:$work" 2>"$work/err" ||
  fail "headless run"
grep -q '"printer-failure"' "$work/out/events.jsonl" || fail "no printer failure event"
grep -q "jkcal-pdf.so" "$work/err" || fail "the printer failure does not say why"

if command -v Xvfb >/dev/null 2>&1; then
  . "$(dirname "$0")/x_server.sh"
  startXServer 800x600x24
  display=$xDisplay
  DISPLAY=$display "$alone" --host sdl 2>"$work/err" </dev/null
  [ $? -eq 2 ] || fail "--host sdl without the module exits 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "--host sdl: one line"
  grep -q "cannot open a window: jkcal-window.so" "$work/err" || fail "--host sdl names the module"
  DISPLAY=$display "$work/broken/jkcal" --host sdl 2>"$work/err" </dev/null
  [ $? -eq 2 ] || fail "--host sdl without SDL exits 2"
  grep -q "(install the package libsdl2-2.0-0)" "$work/err" || fail "--host sdl names libsdl2-2.0-0"

  # Started from the desktop (no terminal) where the window cannot open: the program starts again
  # in the system's terminal emulator, its arguments passed one by one; where it cannot, the
  # reason goes into a desktop notification as well as on standard error. Stand-ins on PATH
  # record how they were called.
  mkdir "$work/terminal" "$work/stand-ins" "$work/notify-only" "$work/a b;c"
  cp "$jkcal" "$modules/jkcal-terminal.so" "$work/terminal/"
  for tool in x-terminal-emulator notify-send; do
    printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/%s.args"\n' "$work" "$tool" >"$work/stand-ins/$tool"
    chmod +x "$work/stand-ins/$tool"
  done
  cp "$work/stand-ins/notify-send" "$work/notify-only/"
  DISPLAY=$display PATH="$work/stand-ins:$PATH" "$work/terminal/jkcal" --data-dir "$work/a b;c" \
    </dev/null >/dev/null 2>"$work/err" || fail "the start in the terminal emulator"
  printf '%s\n' -e "$work/terminal/jkcal" --data-dir "$work/a b;c" --host terminal >"$work/expected"
  cmp -s "$work/expected" "$work/x-terminal-emulator.args" ||
    fail "x-terminal-emulator was called with: $(cat "$work/x-terminal-emulator.args" 2>/dev/null)"
  [ -e "$work/notify-send.args" ] && fail "a notification besides the terminal emulator"

  waitForNotice() {
    for _ in $(seq 50); do [ -s "$work/notify-send.args" ] && break; sleep 0.1; done
    grep -q "$1" "$work/notify-send.args" || fail "the notification: $(cat "$work/notify-send.args")"
    rm -f "$work/notify-send.args"
  }
  DISPLAY=$display PATH="$work/notify-only" "$work/terminal/jkcal" </dev/null >/dev/null 2>"$work/err"
  [ $? -eq 2 ] || fail "no terminal emulator: exit 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "no terminal emulator: one line"
  grep -q "jkcal-window.so is missing: the package jkcal is incomplete, reinstall it; from source: build jkcal_window_module; no terminal is attached and x-terminal-emulator cannot be started" \
    "$work/err" || fail "no terminal emulator: the reason"
  waitForNotice "x-terminal-emulator cannot be started"
  # Without the terminal's module too, the terminal emulator would show nothing.
  rm "$work/x-terminal-emulator.args"
  DISPLAY=$display PATH="$work/stand-ins:$PATH" "$alone" </dev/null >/dev/null 2>"$work/err"
  [ $? -eq 2 ] || fail "no module at all: exit 2"
  [ -e "$work/x-terminal-emulator.args" ] &&
    fail "the terminal emulator started without the terminal's module"
  waitForNotice "cannot use the terminal: jkcal-terminal.so is missing"

  if command -v tmux >/dev/null 2>&1; then
    $tmux new-session -d -s t -x 90 -y 30 \
      "'$alone' --host terminal 2>'$work/err'; echo \$? >'$work/status'"
    for _ in $(seq 50); do [ -s "$work/status" ] && break; sleep 0.1; done
    [ "$(cat "$work/status")" = 2 ] || fail "--host terminal without the module exits 2"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "--host terminal: one line"
    grep -q "cannot use the terminal: jkcal-terminal.so is missing: the package jkcal is incomplete, reinstall it; from source: build jkcal_terminal_module" "$work/err" ||
      fail "--host terminal names the module"
    rm -f "$work/status"
    $tmux new-session -d -s m -x 90 -y 30 \
      "DISPLAY=$display '$work/terminal/jkcal' --data-dir '$work' 2>'$work/err'; echo \$? >'$work/status'"
    for _ in $(seq 50); do
      $tmux capture-pane -p -t m 2>/dev/null | grep -q "QUIT PROGRAM" && break
      sleep 0.1
    done
    $tmux capture-pane -p -t m | grep -q "QUIT PROGRAM" || fail "no menu in the terminal"
    $tmux send-keys -t m q
    for _ in $(seq 50); do [ -s "$work/status" ] && break; sleep 0.1; done
    [ "$(cat "$work/status")" = 0 ] || fail "the terminal run did not end normally"
    grep -q "jkcal-window.so.*using the terminal" "$work/err" || fail "the fallback is not said"
  fi
fi
echo "modules check: ok"
