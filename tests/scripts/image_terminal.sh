#!/bin/sh
# The month page as an image in a real terminal on a private X server: xterm as a VT340 (sixel)
# or kitty (its own protocol) shows March 1987 with HEART as the headless snapshot's exact
# pixels, each a whole block of the terminal's pixels, in a UTF-8 locale and under LANG=C; at
# the end the image is gone.
#   image_terminal.sh JKCAL SCREEN_MATCH xterm|kitty LANG
set -u
jkcal="$1"
match="$2"
terminal="$3"
lang="$4"
for tool in Xvfb "$terminal" xdotool import convert fc-list; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
fc-list | grep -q "DejaVu Sans Mono" || { echo "SKIP: no DejaVu Sans Mono"; exit 77; }
work=$(mktemp -d)
server=""
term=""
cleanup() {
  [ -n "$term" ] && kill "$term" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL ($terminal, $lang): $*"
  [ -f "$work/err" ] && sed 's/^/  stderr: /' "$work/err"
  exit 1
}
mkdir "$work/data" "$work/snap"

# What the menu and the page look like: the headless snapshots.
printf '%s' '{Snap menu}{Enter}1987{Enter}{Down}{Down}{Enter}{Enter}' \
  '{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{Snap page}' >"$work/page.keys"
"$jkcal" --headless --keys "$work/page.keys" --out "$work/snap" --data-dir "$work/data" ||
  fail "no headless snapshot"
convert "$work/snap/menu.png" -colorspace gray -depth 8 "$work/menu.pgm"
convert "$work/snap/page.png" -colorspace gray -depth 8 "$work/page.pgm"

# onScreen PGM: the picture is on the screen now.
onScreen() {
  import -window root "$work/shot.png" 2>/dev/null &&
    convert "$work/shot.png" -colorspace gray -depth 8 "$work/shot.pgm" &&
    "$match" "$work/shot.pgm" "$1" >/dev/null
}
# waitFor [not] PGM: until the picture is (or is no longer) on the screen, for up to two minutes,
# however busy the machine is.
waitFor() {
  want=0
  [ "$1" = not ] && { want=1; shift; }
  deadline=$(($(date +%s) + 120))
  while [ "$(date +%s)" -lt "$deadline" ]; do
    onScreen "$1"
    [ $? -eq "$want" ] && return 0
    sleep 0.2
  done
  return 1
}

. "$(dirname "$0")/x_server.sh"
startXServer 1280x1024x24
DISPLAY=$xDisplay
export DISPLAY

cat >"$work/run.sh" <<EOS
#!/bin/sh
LANG=$lang LC_ALL=$lang "$jkcal" --host terminal --data-dir "$work/data" --dump-dir "$work" 2>"$work/err"
echo \$? >"$work/status"
exec sleep 600
EOS
chmod +x "$work/run.sh"
if [ "$terminal" = xterm ]; then
  xterm -ti vt340 -fa 'DejaVu Sans Mono' -fs 10 -geometry 110x45+0+0 -e "$work/run.sh" &
else
  # Drawn with the processor where the X server has no graphics card.
  LIBGL_ALWAYS_SOFTWARE=1 kitty --config NONE -o font_family='DejaVu Sans Mono' -o font_size=10 \
    -o initial_window_width=900 -o initial_window_height=800 -o remember_window_size=no \
    "$work/run.sh" >"$work/terminal.log" 2>&1 &
fi
term=$!
win=""
for _ in $(seq 100); do
  win=$(xdotool search --pid "$term" 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || fail "no $terminal window"
# Keys typed before the program reads them would go to the terminal's own start-up.
waitFor "$work/menu.pgm" || fail "the menu is not on the screen"
# Terminals take no synthetic key events: real ones (XTEST) go where the pointer is.
xdotool mousemove 400 300
keys() { for k in "$@"; do xdotool key "$k"; sleep 0.15; done; }
keys Return 1 9 8 7 Return Down Down Return Return Down Down Down Down Down Down Down Down Down Return
waitFor "$work/page.pgm" || fail "the page is not on the screen"

# Enter ends the page, Enter again goes to the menu, q quits: the image goes with the program.
keys Return Return q
deadline=$(($(date +%s) + 60))
while [ ! -s "$work/status" ] && [ "$(date +%s)" -lt "$deadline" ]; do sleep 0.1; done
[ "$(cat "$work/status" 2>/dev/null)" = 0 ] || fail "the program did not end normally"
waitFor not "$work/page.pgm" || fail "the image stayed after the end"
echo "$terminal image ($lang): ok"
