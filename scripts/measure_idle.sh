#!/bin/bash
# Processor use of an idle jkcal over 10 s at five screens, in the window (under Xvfb, keys by
# xdotool) or in the terminal (tmux at 80 x 25). Prints one line per screen, in % of one core.
# Usage: scripts/measure_idle.sh sdl|terminal [path/to/jkcal]
set -u
host=${1:?sdl or terminal}
jkcal=$(realpath "${2:-build/jkcal}")
work=$(mktemp -d)
cd "$work" || exit 1
usedTicks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
idle() {
  local a b; a=$(usedTicks "$1"); sleep 10; b=$(usedTicks "$1")
  echo "scale=2; ($b - $a) * 100 / $(getconf CLK_TCK) / 10" | bc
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

sleep 1; echo "menu          $(idle $pid)"
press Return; typed 1987; press Return Return Return; sleep 1
echo "picture list  $(idle $pid)"
press Return; sleep 2; echo "page editor   $(idle $pid)"
press Return Return; sleep 1; press Down Return; typed 1987; press Return d; sleep 1
echo "year display  $(idle $pid)"
press Return Return Return; sleep 1; press Right Down Return; sleep 0.5; press Return; sleep 2
echo "occasion list $(idle $pid)"
press Escape; sleep 2; press n; sleep 1; press q; sleep 1

if [ "$host" = sdl ]; then kill "$xvfb"; else tmux kill-session -t "$session" 2>/dev/null; fi
rm -rf "$work"
