#!/bin/sh
# A terminal that shows images but has too few pixels for the picture: xterm as a VT340 at
# 100 x 40 cells of its default 6 x 13 font (600 x 520 pixels) shows the graphics screens as text
# and says why once, with the size needed, on the line under the picture.
set -u
jkcal="$1"
for tool in Xvfb xterm; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
server=""
term=""
cleanup() {
  [ -n "$term" ] && kill "$term" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/err" ] && sed 's/^/  stderr: /' "$work/err"; exit 1; }

. "$(dirname "$0")/x_server.sh"
startXServer 1024x768x24
cat >"$work/run.sh" <<EOS
#!/bin/sh
LANG=C.UTF-8 "$jkcal" --host terminal --terminal-graphics sixel --data-dir "$work" 2>"$work/err"
echo \$? >"$work/status"
EOS
chmod +x "$work/run.sh"
DISPLAY=$xDisplay xterm -ti vt340 -geometry 100x40+0+0 -e "$work/run.sh" 2>/dev/null &
term=$!
said="images need 640 x 413 pixels, the terminal has 600 x 520: text instead"
for _ in $(seq 100); do grep -qF "$said" "$work/err" 2>/dev/null && break; sleep 0.1; done
grep -qF "jkcal: $said" "$work/err" || fail "not said why the pictures are text"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "said more than once"
echo "small image terminal: ok"
