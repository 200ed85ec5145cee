#!/bin/sh
# The bash completion as a user meets it: an interactive bash with bash-completion in tmux,
# keys typed and Tab pressed. A picture's name completes after either opening quote and
# without one into words the program takes; month names are offered only where a month goes;
# the spooler's queues (from lpstat -e) follow lp:, paths follow file: and pdf:; file names
# complete whole as for ls, a folder with its '/'; a command is offered just its own options.
set -u
jkcal=$(realpath "$1")
completion=$(realpath "$2")
library=/usr/share/bash-completion/bash_completion
command -v tmux >/dev/null 2>&1 && [ -f "$library" ] || { echo "no tmux or bash-completion"; exit 77; }
work=$(mktemp -d)
tmux="tmux -L jkcal-completion-$$ -f /dev/null"
trap '$tmux kill-server 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; $tmux capture-pane -p -t c 2>/dev/null | grep -v '^$' | sed 's/^/  screen: /'; exit 1; }

mkdir "$work/bin" "$work/run" "$work/run/sub"
ln -s "$jkcal" "$work/bin/jkcal"
# A spooler with two queues.
printf '#!/bin/sh\n[ "$1" = -e ] && printf "office\\nphoto\\n"\n' >"$work/bin/lpstat"
chmod +x "$work/bin/lpstat"
: >"$work/run/sub/a.prn"
: >"$work/run/my file.pdf"
: >"$work/run/team days.ics"
cat >"$work/rc" <<RC
PS1='$ '
HISTFILE=/dev/null
. $library
. $completion
PATH=$work/bin:\$PATH
cd $work/run
RC
$tmux new-session -d -s c -x 200 -y 30 "bash --noprofile --rcfile '$work/rc' -i"

# Waits until the screen shows the text (a fixed string), for up to 5 s.
shows() {
  for _ in $(seq 50); do
    $tmux capture-pane -p -t c | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
typed() { $tmux send-keys -t c -l "$1"; }
key() { $tmux send-keys -t c "$@"; }
fresh() { key C-u; key C-l; sleep 0.2; }
shows '$' || fail "no prompt"

# A picture's name after ", after ' and with no quote: each command line runs and writes its PNG.
n=0
for typing in '"chr' "'jack" "mot" "'mot"; do
  case $typing in
    '"chr') completed='"CHRISTMAS TREE"' ;;
    "'jack") completed="'JACK O'\\''LANTERN'" ;;
    mot) completed="MOTHER\\'S\\ DAY" ;;
    "'mot") completed="'MOTHER'\\''S DAY'" ;;
  esac
  n=$((n + 1))
  fresh
  typed "jkcal month 2027 12 -o p$n.png --design $typing"
  key Tab
  shows "--design $completed" || fail "--design $typing + Tab does not give --design $completed"
  key Enter
  for _ in $(seq 50); do [ -s "$work/run/p$n.png" ] && break; sleep 0.1; done
  [ -s "$work/run/p$n.png" ] || fail "--design $completed does not run"
done

# calendar's MON=NAME, after a quote too.
fresh
typed "jkcal calendar 2027 -o c.pdf --design dec=\"chr"
key Tab
shows "--design dec=\"CHRISTMAS TREE\"" || fail "MON=\"NAME does not complete"
key Enter
for _ in $(seq 100); do [ -s "$work/run/c.pdf" ] && break; sleep 0.1; done
[ -s "$work/run/c.pdf" ] || fail "--design dec=\"CHRISTMAS TREE\" does not run"
fresh
typed "jkcal calendar 2027 -o c.pdf --design jan=sno"
key Tab
shows "--design jan=SNOWMAN" || fail "MON=NAME does not complete"

# Month names in the MONTH position only.
fresh
typed "jkcal month "
key Tab Tab
sleep 0.5
shows "January" && fail "month names offered for the year"
fresh
typed "jkcal month 2027 "
key Tab Tab
shows "September" || fail "no month names for the month"
fresh
typed "jkcal month 2027 mar "
key Tab Tab
sleep 0.5
shows "January" && fail "month names offered after the month"
fresh
typed "jkcal sheet "
key Tab Tab
shows "September" || fail "no month names for sheet"

# Printer destinations.
fresh
typed "jkcal year --printer lp:"
key Tab Tab
shows "photo" && shows "office" || fail "no queues after lp:"
fresh
typed "jkcal year --printer lp:o"
key Tab
shows "--printer lp:office" || fail "lp:o does not complete to lp:office"
fresh
typed "jkcal year --printer file:sub/"
key Tab
shows "--printer file:sub/a.prn" || fail "no path after file:"
fresh
typed "jkcal year --printer pdf:s"
key Tab
shows "--printer pdf:sub/" || fail "no folder after pdf:"

# File names whole, as bash gives them for ls, and a folder with its '/'.
fresh
typed "jkcal calendar 2027 -o my"
key Tab
shows '-o my\ file.pdf' || fail "-o my + Tab does not give the file name whole"
fresh
typed "jkcal calendar 2027 -o su"
key Tab
shows '-o sub/' || fail "a folder does not complete with its /"
fresh
typed "jkcal month 2027 3 --ics te"
key Tab
shows '--ics team\ days.ics' || fail "--ics te + Tab does not give the iCalendar file whole"
fresh
typed "jkcal import te"
key Tab
shows 'import team\ days.ics' || fail "import's operand does not complete to the iCalendar file"
fresh
typed "jkcal --data-dir=s"
key Tab
shows '--data-dir=sub/' || fail "--data-dir= does not complete the folder"

# Each run is offered its own options only.
fresh
typed "jkcal calendar 2027 --fr"
key Tab
shows '--from' || fail "calendar is not offered --from"
fresh
typed "jkcal designs --pa"
key Tab Tab
sleep 0.5
shows '--paper' && fail "designs is offered --paper"
fresh
typed "jkcal --terminal-g"
key Tab
shows '--terminal-graphics' || fail "the program is not offered --terminal-graphics"
echo "completion check: ok"
