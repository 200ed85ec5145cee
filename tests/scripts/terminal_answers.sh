#!/bin/sh
# A terminal that answers the start's graphics queries late (slow: after the program stopped
# waiting, while a year is being typed) or never (none), in tmux: the program starts with text
# cells all the same, and no answer is shown or taken as keys; late answers are taken up from
# then on (the menu comes back as an image), and without answers it stays cells.
#   terminal_answers.sh JKCAL slow|none
set -u
jkcal="$1"
case_="$2"
command -v tmux >/dev/null 2>&1 || { echo "SKIP: tmux is not installed"; exit 77; }
command -v python3 >/dev/null 2>&1 || { echo "SKIP: python3 is not installed"; exit 77; }
relay="$(dirname "$0")/answer_relay.py"

dir=$(mktemp -d)
tmux="tmux -L jkcal-answers-$$ -f /dev/null"
cleanup() {
  $tmux kill-server 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
fail() {
  echo "FAIL ($case_): $*"
  echo "--- screen:"; $tmux capture-pane -p -t jk 2>/dev/null
  echo "--- stderr:"; cat "$dir/err" 2>/dev/null
  exit 1
}
mkdir "$dir/data"
cat >"$dir/run.sh" <<EOS
#!/bin/sh
LANG=C.UTF-8 LC_ALL=C.UTF-8 "\$@" 2>"$dir/err"
echo \$? >"$dir/status"
exec sleep 600
EOS
chmod +x "$dir/run.sh"
$tmux new-session -d -x 100 -y 30 -s jk "$dir/run.sh" "$relay" "$case_" 0.3 "$dir/answered" \
  "$jkcal" --host terminal --data-dir "$dir/data" --dump-dir "$dir"
screen() { $tmux capture-pane -p -t jk; }
waitFor() {  # TEXT SECONDS
  tries=$(($2 * 10))
  while [ $tries -gt 0 ]; do
    screen | grep -qF "$1" && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}
keys() { $tmux send-keys -t jk "$@"; sleep 0.2; }
noAnswerShown() {
  screen | grep -qE '62;4|880|1000;1000|Gi=31|;OK' && fail "an answer is on the screen"
}

waitFor "►MONTHLY CALENDAR" 5 || fail "no menu in cells"
screen | grep -q "⡇.*►MONTHLY CALENDAR" || fail "the menu is not in cells"
keys Down Enter
waitFor "Enter year for this calendar:" 5 || fail "no year prompt"
keys 1 9
if [ "$case_" = slow ]; then
  touch "$dir/answered.now"
  for _ in $(seq 100); do [ -e "$dir/answered" ] && break; sleep 0.1; done
  [ -e "$dir/answered" ] || fail "the relay did not answer"
  sleep 0.3
else
  sleep 1.5
fi
noAnswerShown
# Still cells, with the two digits typed and nothing else.
screen | grep -q "Enter year for this calendar: *19 *$" || fail "not 19 as typed"
keys 8 7 Enter
waitFor "[P] Print" 5 || fail "the year was not 1987 as typed"
keys d
waitFor "1987" 5 || fail "no 1987 calendar"
noAnswerShown
# Past the page's other two thirds, back to the menu.
keys Enter
keys Enter
keys Enter
if [ "$case_" = slow ]; then
  for _ in $(seq 100); do [ -e "$dir/answered.image" ] && break; sleep 0.1; done
  [ -e "$dir/answered.image" ] || fail "the late answers were not taken up: no image"
else
  waitFor "►MONTHLY CALENDAR" 5 || fail "no menu in cells at the end"
  [ -e "$dir/answered.image" ] && fail "an image to a terminal that never answered"
fi
echo "terminal answers $case_: ok"
