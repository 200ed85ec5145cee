# The program in a terminal as a user meets it, in a private tmux server: sourced by the
# terminal scripts after they set $jkcal (the program) and $case_ (the case's name, for the
# messages). It skips the script (exit 77) where tmux is not installed, and gives:
#   $dir             a folder of the script's own, removed at the end, with data/ for the month
#                    files; a script's own clean-up goes in a function onCleanup
#   start COLUMNS ROWS LANG [OPTION...]
#                    jkcal in a tmux pane of that size and locale, with --data-dir $dir/data
#                    --dump-dir $dir and the options; standard error goes to $dir/err, the exit
#                    status to $dir/status. $runEnv, when set, is a line of the shell's run first
#                    (export DISPLAY=...; PATH=...).
#   programPid       the running program's process id
#   screen, screenHas TEXT, waitFor TEXT SECONDS, keys KEY..., resize COLUMNS ROWS
#                    the pane: its text, whether it shows TEXT, waiting for it, typing (then
#                    $keyPause seconds of rest, 0 unless set), the terminal's size
#   title, waitForTitle TEXT SECONDS
#                    the pane's title (as the program sets it), waiting for it to hold TEXT
#   exitStatus       waits up to 5 s for the program to end and prints its status
#   quits            q ends the program with 0
#   fail MESSAGE     ends the script as failed, with the screen and standard error
command -v tmux >/dev/null 2>&1 || { echo "SKIP: tmux is not installed"; exit 77; }

dir=$(mktemp -d)
tmux="tmux -L jkcal-terminal-$$ -f /dev/null"
harnessCleanup() {
  $tmux kill-server 2>/dev/null
  command -v onCleanup >/dev/null 2>&1 && onCleanup
  rm -rf "$dir"
}
trap harnessCleanup EXIT
mkdir "$dir/data"

fail() {
  echo "FAIL ($case_): $*"
  echo "--- screen:"; $tmux capture-pane -p -t jk 2>/dev/null
  echo "--- stderr:"; cat "$dir/err" 2>/dev/null
  exit 1
}

start() {
  columns=$1 rows=$2 lang=$3
  shift 3
  {
    echo '#!/bin/sh'
    echo "echo \$\$ > '$dir/shell.pid'"
    [ -n "${runEnv:-}" ] && echo "$runEnv"
    echo "LANG=$lang LC_ALL=$lang \"\$@\" 2>'$dir/err'"
    echo "echo \$? > '$dir/status'"
    echo 'exec sleep 600'
  } >"$dir/run.sh"
  chmod +x "$dir/run.sh"
  $tmux new-session -d -x "$columns" -y "$rows" -s jk \
    "$dir/run.sh" "$jkcal" --data-dir "$dir/data" --dump-dir "$dir" "$@"
}
programPid() { pgrep -P "$(cat "$dir/shell.pid")"; }
screen() { $tmux capture-pane -p -t jk; }
screenHas() { screen | grep -qF "$1"; }
waitFor() {  # TEXT SECONDS
  tries=$(($2 * 10))
  while [ $tries -gt 0 ]; do
    screenHas "$1" && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}
title() { $tmux display -p -t jk '#{pane_title}'; }
waitForTitle() {  # TEXT SECONDS
  tries=$(($2 * 10))
  while [ $tries -gt 0 ]; do
    title | grep -qF "$1" && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}
keys() { $tmux send-keys -t jk "$@"; sleep "${keyPause:-0}"; }
resize() { $tmux resize-window -t jk -x "$1" -y "$2"; }
exitStatus() {
  tries=50
  while [ ! -s "$dir/status" ] && [ $tries -gt 0 ]; do sleep 0.1; tries=$((tries - 1)); done
  cat "$dir/status" 2>/dev/null
}
quits() {
  keys q
  [ "$(exitStatus)" = 0 ] || fail "q did not end the program with 0"
}
