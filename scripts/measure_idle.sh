#!/bin/bash
# An idle jkcal at each screen, in the window (under Xvfb, keys by xdotool) or in the terminal
# (tmux at 80 x 25): how often it wakes (context switches of all its threads, from /proc, a second)
# and its processor use (% of one core), each over SECONDS (default 5) with no key typed.
# Usage: scripts/measure_idle.sh sdl|terminal [path/to/jkcal] [SECONDS]
set -u
host=${1:?sdl or terminal}
jkcal=$(realpath "${2:-build/jkcal}")
seconds=${3:-5}
work=$(mktemp -d)
cd "$work" || exit 1

switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ {n += $2} END {print n + 0}'
}
usedTicks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# measure NAME: wake-ups a second and processor use while nothing is typed.
measure() {
  local s0 t0 s1 t1
  s0=$(switches "$pid"); t0=$(usedTicks "$pid")
  sleep "$seconds"
  s1=$(switches "$pid"); t1=$(usedTicks "$pid")
  printf '%-16s %7.1f wake-ups/s %6.2f %% processor\n' "$1" \
    "$(echo "($s1 - $s0) / $seconds" | bc -l)" \
    "$(echo "($t1 - $t0) * 100 / $(getconf CLK_TCK) / $seconds" | bc -l)"
}

if [ "$host" = sdl ]; then
  export DISPLAY=:${JKCAL_XVFB:-63}
  Xvfb "$DISPLAY" -screen 0 1600x1200x24 -nolisten tcp 2>/dev/null & xvfb=$!
  sleep 1
  "$jkcal" --host sdl 2>/dev/null & pid=$!
  window=$(xdotool search --sync --name "J&K Calendar" | head -1)
  xdotool windowfocus --sync "$window"
  press() { xdotool key --delay 120 "$@"; sleep 0.4; }
  typed() { xdotool type --delay 120 "$@"; sleep 0.4; }
else
  session=jkcal-idle-$$
  tmux new-session -d -s "$session" -x 80 -y 25 "$jkcal --host terminal 2>/dev/null"
  sleep 1
  pid=$(tmux list-panes -t "$session" -F '#{pane_pid}')
  # the pane may run the program under a shell
  [ "$(cat /proc/$pid/comm)" = jkcal ] || pid=$(pgrep -P "$pid" jkcal)
  press() { for key in "$@"; do tmux send-keys -t "$session" "${key/Return/Enter}"; sleep 0.4; done; }
  typed() { tmux send-keys -t "$session" "$1"; sleep 0.4; }
fi

sleep 1; measure "menu"
press Return; sleep 1; measure "year prompt"
typed 1987; press Return Return Return; sleep 1; measure "picture list"
press Return; sleep 2; measure "page, editing"
typed AB; press Return; sleep 1; measure "page, finished"
press Return; sleep 1; press Down Return; typed 1987; press Return d; sleep 1
measure "year display"
press Return Return Return; sleep 1; press Right Down Return; sleep 0.5; press Return; sleep 2
measure "occasion list"
press Escape; sleep 2; press n; sleep 1; press q; sleep 1

if [ "$host" = sdl ]; then kill "$xvfb"; else tmux kill-session -t "$session" 2>/dev/null; fi
rm -rf "$work"
