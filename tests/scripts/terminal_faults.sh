#!/bin/sh
# The terminal host at its edges, as a user meets them in a terminal (tmux):
#   small        keys typed while the terminal is 70 x 20 do nothing; it goes on at 80 x 25
#   size-24      an 80 x 24 terminal that cannot grow shows the size notice, then the menu at 80 x 25
#   locale       LANG=C shows the menu pointer and the frames, and says once that UTF-8 shows more
#   sheet-waits  the sheet's printing message is on the screen while the printer blocks
#   no-display   plain jkcal with a display that cannot be reached runs in the terminal, and says so
#   message-line a printer failure is named on the line under the picture
#   title        at 80 x 25 (no line to spare) F12's message is in the terminal's title, and the
#                title the terminal had is back at the end
#   locale-title under LANG=C at 80 x 25 the hint about UTF-8 is in the title at once
#   no-sigwinch  a terminal that grows with no SIGWINCH (as through su) is noticed once the
#                program is awake
#   dumb         TERM=dumb is refused in one line (exit 2)
#   stderr-gone  standard error's reader has gone (`2>&1 | head -1`): the messages are dropped,
#                and two confirmed entries, a screen dump and a SIGTERM end with 0 and JAN saved
#   imported     `jkcal import` adds Birthday/3 to January while its list is open; an entry
#                confirmed then and Esc: January holds both
set -u
jkcal="$1"
case_="$2"
keyPause=0.2
onCleanup() { [ -n "${reader:-}" ] && kill "$reader" 2>/dev/null; }
. "$(dirname "$0")/tmux_harness.sh"

case "$case_" in
  small)
    start 70 20 C.UTF-8 --host terminal
    waitFor "Please make the terminal at least 80 x 25 (it is 70 x 20)." 5 || fail "no notice"
    keys Down Right q Enter
    sleep 0.5
    [ -s "$dir/status" ] && fail "a key typed while the notice showed ended the program"
    resize 80 25
    waitFor "►MONTHLY CALENDAR" 5 || fail "the menu is not back as it was"
    quits
    ;;
  size-24)
    start 80 24 C.UTF-8 --host terminal
    waitFor "Please make the terminal at least 80 x 25 (it is 80 x 24)." 5 || fail "no notice"
    resize 80 25
    waitFor "►MONTHLY CALENDAR" 5 || fail "no menu at 80 x 25"
    quits
    ;;
  locale)
    start 80 25 C --host terminal
    waitFor ">MONTHLY CALENDAR" 5 || fail "no menu pointer"
    # The frame in the terminal's own line pieces: shifted-in 'q's, each a horizontal line.
    screen | head -1 | grep -q "qqqqqqqqqqqqqqqqqqqq" || fail "no frame"
    $tmux capture-pane -e -p -t jk | head -1 | grep -q "$(printf '\016')" || fail "no line pieces"
    quits
    [ "$(grep -c "not a UTF-8 locale: .*LANG=C.UTF-8" "$dir/err")" -eq 1 ] ||
      fail "the locale is not said once"
    [ "$(awk '{ if (length($0) > 80) n++ } END { print n + 0 }' "$dir/err")" -eq 0 ] ||
      fail "a line of the hint is wider than 80 columns"
    ;;
  sheet-waits)
    mkfifo "$dir/printer"
    start 100 30 C.UTF-8 --host terminal --printer "file:$dir/printer"
    waitFor "YEARLY CALENDAR" 5 || fail "no menu"
    keys Right Down Enter
    keys Enter
    waitFor " 1 )" 5 || fail "no occasion list"
    keys Escape
    waitFor "DO YOU WANT DATABASE SHEET PRINTED" 5 || fail "no sheet question"
    keys y
    waitFor "PRINTING DATABASE SHEET FOR JANUARY..." 5 || fail "the printing message is not shown"
    cat "$dir/printer" >"$dir/printed" &
    reader=$!
    waitFor "►MONTHLY CALENDAR" 10 || fail "no menu after printing"
    wait "$reader"
    reader=""
    grep -q "JANUARY OCCASION LIST" "$dir/printed" || fail "the sheet was not printed"
    quits
    ;;
  no-display)
    runEnv="export DISPLAY=:65000; unset WAYLAND_DISPLAY"
    start 80 25 C.UTF-8
    waitFor "►MONTHLY CALENDAR" 10 || fail "no menu in the terminal"
    quits
    grep -q "cannot open a window: the display ':65000' cannot be reached; using the terminal" \
      "$dir/err" || fail "the fall-back is not said"
    ;;
  message-line)
    start 80 30 C.UTF-8 --host terminal --printer "file:$dir/none/printer.prn"
    waitFor "YEARLY CALENDAR" 5 || fail "no menu"
    keys Down Enter
    waitFor "Enter year" 5 || fail "no year prompt"
    keys 1987 Enter
    waitFor "[P] Print" 5 || fail "no choice"
    keys p
    waitFor "cannot open $dir/none/printer.prn: No such file or directory" 5 ||
      fail "the cause is not under the picture"
    screen | sed -n 26p | grep -q "cannot open" || fail "the cause is not on line 26"
    screenHas "[P] Print" || fail "the choice is not shown again"
    keys m
    quits
    grep -q "cannot open $dir/none/printer.prn" "$dir/err" || fail "not repeated on stderr"
    ;;
  title)
    start 80 25 C.UTF-8 --host terminal --printer "pdf:$dir"
    $tmux set -g set-titles on
    waitFor "►MONTHLY CALENDAR" 5 || fail "no menu"
    before=$(title)
    keys F12
    # Saved, then printed as a PDF: the title holds the latest.
    waitForTitle "J&K Calendar - printed the screen to $dir/jkcal-screen-001.pdf" 5 ||
      fail "the dump's message is not in the title: '$(title)'"
    [ "$(screen | wc -l)" -eq 25 ] || fail "the pane is not 25 lines"
    quits
    [ "$(title)" = "$before" ] || fail "the title is '$(title)', not '$before' again"
    ;;
  locale-title)
    start 80 25 C --host terminal
    waitForTitle "not a UTF-8 locale" 2 || fail "no hint within 2 s: '$(title)'"
    quits
    ;;
  no-sigwinch)
    # In a session of its own the terminal's size changes send it no signal, as under su.
    printf '#!/bin/sh\nexec setsid -w "%s" "$@"\n' "$jkcal" >"$dir/unsignalled.sh"
    chmod +x "$dir/unsignalled.sh"
    jkcal="$dir/unsignalled.sh"
    start 80 24 C.UTF-8 --host terminal
    waitFor "Please make the terminal at least 80 x 25 (it is 80 x 24)." 5 || fail "no notice"
    resize 80 25
    sleep 1.2
    keys Down  # awake: the size is read
    waitFor "MONTHLY CALENDAR" 3 || fail "the grown terminal is not noticed"
    quits
    ;;
  stderr-gone)
    # The program starts with standard error on a pipe whose reader has already gone.
    {
      echo '#!/bin/sh'
      echo "mkfifo '$dir/gone'"
      echo "(exec 4<'$dir/gone'; sleep 0.2) &"
      echo "exec 3>'$dir/gone'"
      echo 'wait'
      echo "exec '$jkcal' \"\$@\" 2>&3 3>&-"
    } >"$dir/gone.sh"
    chmod +x "$dir/gone.sh"
    jkcal="$dir/gone.sh"
    start 80 30 C.UTF-8 --host terminal --printer "pdf:$dir"
    waitFor "YEARLY CALENDAR" 5 || fail "no menu"
    keys Right Down Enter
    keys Enter
    waitFor " 1 )" 5 || fail "no occasion list"
    keys e1 Enter Ann Enter 3 Enter e2 Enter Bob Enter 4 Enter
    waitFor "Bob/4" 5 || fail "the second entry is not shown"
    keys F12
    for _ in $(seq 50); do [ -s "$dir/jkcal-screen-001.png" ] && break; sleep 0.1; done
    [ -s "$dir/jkcal-screen-001.png" ] || fail "no screen dump"
    kill -TERM "$(programPid)"
    [ "$(exitStatus)" = 0 ] || fail "SIGTERM: exit status $(cat "$dir/status")"
    [ "$(head -2 "$dir/data/JAN" | tr -d '\r' | tr '\n' ' ')" = '"Ann/3" "Bob/4" ' ] ||
      fail "JAN holds $(head -c 200 "$dir/data/JAN")"
    ;;
  dumb)
    # A terminal that cannot place the cursor is refused as an unknown one is.
    runEnv="export TERM=dumb"
    start 80 25 C.UTF-8 --host terminal
    [ "$(exitStatus)" = 2 ] || fail "TERM=dumb: exit status $(cat "$dir/status")"
    [ "$(wc -l <"$dir/err")" -eq 1 ] || fail "TERM=dumb: not one line"
    grep -qx "jkcal: cannot use the terminal type 'dumb': it cannot place the cursor" "$dir/err" ||
      fail "TERM=dumb: the reason"
    ;;
  imported)
    start 80 25 C.UTF-8 --host terminal
    waitFor "YEARLY CALENDAR" 5 || fail "no menu"
    keys Right Down Enter
    keys Enter
    waitFor " 1 )" 5 || fail "no occasion list"
    printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//EN\r\nBEGIN:VEVENT\r\nUID:b\r\n%b' \
      'DTSTART;VALUE=DATE:20000103\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Birthday\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
      >"$dir/one.ics"
    [ "$("$jkcal" import "$dir/one.ics" --data-dir "$dir/data")" = "added 1, already there 0" ] ||
      fail "the import did not add the birthday"
    keys e1 Enter Ann Enter 5 Enter
    waitFor "Ann/5" 5 || fail "the edit is not shown"
    keys Escape
    waitFor "DO YOU WANT DATABASE SHEET PRINTED" 5 || fail "no sheet question"
    keys n
    waitFor "MONTHLY CALENDAR" 5 || fail "no menu after the list"
    [ "$(head -2 "$dir/data/JAN" | tr -d '\r' | tr '\n' ' ')" = '"Ann/5" "Birthday/3" ' ] ||
      fail "JAN holds $(head -c 200 "$dir/data/JAN")"
    ;;
  *)
    echo "unknown case $case_"
    exit 2
    ;;
esac
echo "terminal $case_: ok"
