#!/bin/sh
# The window at its edges, on a private X server: a hang-up, termination or interrupt and a
# window killed from outside, a display that goes away or a standard error whose reader has gone
# each keep the confirmed edits of the occasion list being edited; a failure shows in the title; no display means a one-line refusal.
set -u
jkcal="$1"
for tool in Xvfb xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
server=""
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# Under the sanitizers: what the window's own libraries keep until the process ends is theirs.
printf 'leak:libdbus-1.so\nleak:libX11.so\nleak:libSDL2\nleak:libxcb\n' >"$work/leaks.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/leaks.supp:print_suppressions=0"
fail() { echo "FAIL: $*"; [ -f "$work/err" ] && sed 's/^/  stderr: /' "$work/err"; exit 1; }

. "$(dirname "$0")/x_server.sh"
start_server() {
  startXServer 1024x768x24
  DISPLAY=$xDisplay
  export DISPLAY
}

# Starts the program in a window and waits for the window.
start() {
  rm -rf "$work/data" && mkdir -p "$work/data"
  if [ -n "${stderr_gone:-}" ]; then
    "$jkcal" --host sdl --data-dir "$work/data" --dump-dir "$work/data" "$@" 2>&3 &
  else
    "$jkcal" --host sdl --data-dir "$work/data" --dump-dir "$work/data" "$@" 2>"$work/err" &
  fi
  pid=$!
  win=""
  for _ in $(seq 100); do
    win=$(xdotool search --pid "$pid" 2>/dev/null | head -1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || fail "no window"
  # Keys sent before the window is mapped are lost.
  for _ in $(seq 600); do
    xwininfo -id "$win" 2>/dev/null | grep -q "IsViewable" && break
    sleep 0.1
  done
  settled
}
# Waits until the program has taken every key sent so far: it rests until input, so it is done
# once it sleeps and its processor time stands still for a while (up to a minute on a busy
# machine). xdotool returns once the X server has taken its events.
settled() {
  last=""
  still=0
  for _ in $(seq 600); do
    now=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | awk '{ print $1, $12 + $13 }')
    [ -n "$now" ] || return 0  # ended
    case "$now" in
      S*) if [ "$now" = "$last" ]; then still=$((still + 1)); else still=0; fi ;;
      *) still=0 ;;
    esac
    [ "$still" -ge 3 ] && return 0
    last=$now
    sleep 0.1
  done
  fail "the program is still busy after a minute"
}
# Keys wait in the window's queue in order, so only the checks wait for the program.
keys() { xdotool key --window "$win" "$@"; }
text() { xdotool type --window "$win" "$1"; }
# Waits for the program to end; its exit status in $status.
ended() {
  status=0
  wait "$pid" || status=$?
  pid=""
}

# January's list: one edit confirmed ("Ann/3"), a second one half typed.
edit_january() {
  keys Right Down Return
  keys Return
  text e1; keys Return; text Ann; keys Return; text 3; keys Return
  text e2; keys Return; text Half
  settled
}
first_entry() { head -1 "$work/data/JAN" 2>/dev/null | tr -d '\r'; }
# Every confirmed edit is kept, and nothing half typed: "$1" names the way the program ended.
saved() {
  [ "$status" -eq 0 ] || fail "$1: exit status $status"
  [ "$(first_entry)" = '"Ann/3"' ] || fail "$1: JAN starts with $(first_entry)"
  grep -q Half "$work/data/JAN" && fail "$1: the half-typed entry was saved"
  return 0
}

start_server
# The window carries the icon at every size it is installed at.
start
for _ in $(seq 50); do
  icons=$(xprop -len 4000000 -id "$win" -notype _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' |
    tr '\n' ' ')
  [ -n "$icons" ] && break
  sleep 0.1
done
[ "$icons" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) Icon (128 x 128) Icon (256 x 256) " ] ||
  fail "the window's icons: $icons"
kill -TERM "$pid"
ended

for signal in TERM HUP INT; do
  start
  edit_january
  kill -"$signal" "$pid"
  ended
  saved "SIG$signal"
done

start
edit_january
xdotool windowkill "$win"
ended
saved windowkill
grep -q "lost the connection to the display" "$work/err" || fail "windowkill: no message"
[ "$(grep -vc "occasion files are kept" "$work/err")" -eq 1 ] || fail "windowkill: not one line"

# Standard error's reader gone, as `2>&1 | head -1` leaves it: the messages are dropped, and
# two confirmed entries and a screen dump are kept through the close.
mkfifo "$work/gone"
(exec 4<"$work/gone"; sleep 0.2) &
exec 3>"$work/gone"
wait $!
stderr_gone=1
start --printer "pdf:$work/data"
keys Right Down Return
keys Return
text e1; keys Return; text Ann; keys Return; text 3; keys Return
text e2; keys Return; text Bob; keys Return; text 4; keys Return
keys F12
settled
kill -TERM "$pid"
ended
exec 3>&-
stderr_gone=""
[ "$status" -eq 0 ] || fail "stderr gone: exit status $status"
[ "$(head -2 "$work/data/JAN" | tr -d '\r' | tr '\n' ' ')" = '"Ann/3" "Bob/4" ' ] ||
  fail "stderr gone: JAN holds $(head -c 200 "$work/data/JAN")"
[ -s "$work/data/jkcal-screen-001.png" ] || fail "stderr gone: no screen dump"

# Too few file descriptors for the window's connection: said so, not taken for no display.
# (Not under the sanitizers: their own checks need descriptors of their own.)
limits="4 5"
grep -qa "AddressSanitizer" "$jkcal" && limits=""
for limit in $limits; do
  # The shell's own redirections need descriptors above 10: they are made before the limit.
  (ulimit -n "$limit" && exec timeout 10 "$jkcal" --host sdl --data-dir "$work") </dev/null \
    2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "ulimit -n $limit: exit status $status"
  grep -v "XDG_RUNTIME_DIR" "$work/err" >"$work/said"
  [ "$(wc -l <"$work/said")" -eq 1 ] || fail "ulimit -n $limit: not one line"
  grep -q "file descriptors\? i\?s\? \?\(are \)\?free" "$work/said" ||
    fail "ulimit -n $limit: $(cat "$work/said")"
done

# A printer that cannot be opened names itself in the title.
start --printer "file:$work/none/printer.prn"
keys Down Return
text 1987; keys Return
text p
settled
# The message stays in the title for a few seconds; a busy machine may take a while to print.
for _ in $(seq 50); do
  title=$(xdotool getwindowname "$win")
  case "$title" in *"cannot open"*) break ;; esac
  sleep 0.1
done
case "$title" in
  *"cannot open $work/none/printer.prn: No such file or directory"*) ;;
  *) fail "title is '$title'" ;;
esac
kill -TERM "$pid"
ended

# The server itself goes away.
start
edit_january
kill "$server"
server=""
ended
saved "server gone"

# No display: one line and exit 2 at once, whether none is named or the one named is not there.
for display in "" ":65000"; do
  DISPLAY="$display" timeout 10 "$jkcal" --host sdl 2>"$work/err" </dev/null
  status=$?
  [ "$status" -eq 2 ] || fail "DISPLAY='$display': exit status $status"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "DISPLAY='$display': message is not one line"
done
echo "window faults: ok"
