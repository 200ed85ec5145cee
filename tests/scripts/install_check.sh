#!/bin/sh
# Installs the build into a fresh prefix and checks what a Debian user gets: the program and its
# files in their places, a man page that renders without warnings, a valid desktop entry and
# software-centre metadata under one name, a README for users, and a program that runs from
# there.
set -u
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"

app=org.jkcal.calendar
for f in bin/jkcal share/man/man1/jkcal.1.gz share/applications/$app.desktop \
         share/metainfo/$app.metainfo.xml share/bash-completion/completions/jkcal \
         share/doc/jkcal/README.md; do
  [ -s "$prefix/$f" ] || fail "missing $f"
done
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/jkcal.png"
  [ -s "$icon" ] || fail "missing the ${size} pixel icon"
  # The PNG header's width and height, big-endian at bytes 16..23.
  dims=$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ' | sed 's/^ //')
  [ "$dims" = "0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))" ] ||
    fail "the ${size} pixel icon is not ${size} x ${size}: $dims"
done

# The icon stands on a transparent ground at every size (grey and alpha, the corners clear),
# and a scalable one beside them.
for size in 16 32 48 64 128 256; do
  /usr/bin/python3 - "$prefix/share/icons/hicolor/${size}x${size}/apps/jkcal.png" <<'PY' ||
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
assert depth == 8 and colour == 4, "not 8-bit grey and alpha"
packed, at = b"", 8
while at < len(data):
    (length,), kind = struct.unpack(">I", data[at:at + 4]), data[at + 4:at + 8]
    if kind == b"IDAT":
        packed += data[at + 8:at + 8 + length]
    at += 12 + length
raw, stride = zlib.decompress(packed), 1 + 2 * width
rows, previous = [], bytes(2 * width)
for y in range(height):
    kind, line = raw[y * stride], bytearray(raw[y * stride + 1:(y + 1) * stride])
    if kind == 2:
        line = bytearray((a + b) & 255 for a, b in zip(line, previous))
    assert kind in (0, 2), "unexpected filter"
    rows.append(bytes(line))
    previous = line
for x, y in ((0, 0), (width - 1, 0), (0, height - 1), (width - 1, height - 1)):
    assert rows[y][2 * x + 1] == 0, "corner (%d, %d) is not transparent" % (x, y)
assert any(r[2 * x + 1] == 255 for r in rows for x in range(width)), "nothing drawn"
PY
    fail "the ${size} pixel icon is not drawn on a transparent ground"
done
svg="$prefix/share/icons/hicolor/scalable/apps/jkcal.svg"
[ -s "$svg" ] || fail "missing the scalable icon"
/usr/bin/python3 -c 'import sys, xml.dom.minidom as m; assert m.parse(sys.argv[1]).documentElement.tagName == "svg"' \
  "$svg" || fail "the scalable icon is not an SVG"

# The licence, in the machine-readable form Debian reads.
copyright="$prefix/share/doc/jkcal/copyright"
head -1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "the copyright file is not machine-readable"
grep -q '^License: Expat$' "$copyright" || fail "the copyright file names no licence"

warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/jkcal.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man page warnings: $warnings"
MANWIDTH=80 man -l "$prefix/share/man/man1/jkcal.1.gz" 2>/dev/null | grep -q "EXIT STATUS" ||
  fail "man page does not render"

# mandoc, where it is installed, reads the page's date and every macro too.
if command -v mandoc >/dev/null 2>&1; then
  warnings=$(gzip -dc "$prefix/share/man/man1/jkcal.1.gz" | mandoc -T lint -W warning 2>&1)
  [ -z "$warnings" ] || fail "mandoc: $warnings"
fi

desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop entry"
grep -q '^StartupWMClass=jkcal$' "$prefix/share/applications/$app.desktop" ||
  fail "desktop entry without StartupWMClass"
metainfo="$prefix/share/metainfo/$app.metainfo.xml"
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net --pedantic "$metainfo" >"$prefix/validate.txt" 2>&1 ||
    { cat "$prefix/validate.txt"; fail "appstreamcli validate"; }
fi
grep -q "<id>$app</id>" "$metainfo" && grep -q "<launchable type=\"desktop-id\">$app.desktop<" "$metainfo" ||
  fail "the metadata does not name the desktop entry by its one name"

# The README in the package is the users': how to start the program and where its files go,
# not how to build it.
readme="$prefix/share/doc/jkcal/README.md"
grep -q "^## Where your files go" "$readme" || fail "the README is not the users'"
grep -q "make test" "$readme" && fail "the users' README talks of building"

bash -n "$prefix/share/bash-completion/completions/jkcal" || fail "bash completion"

for module in jkcal-window jkcal-terminal jkcal-pdf jkcal-ical; do
  [ -s "$prefix/lib/jkcal/$module.so" ] || fail "missing the module $module.so"
done
# The program itself loads none of the heavy libraries: they are its modules'.
heavy=$(ldd "$prefix/bin/jkcal" | grep -iE 'sdl|x11|xcb|wayland|cairo|pulse|fontconfig|freetype|ical|icu|glib')
[ -z "$heavy" ] || fail "the program loads $heavy"

"$prefix/bin/jkcal" year 2027 | head -1 | grep -q "2027" || fail "installed program"
"$prefix/bin/jkcal" designs | grep -qx "HEART" || fail "installed designs"
"$prefix/bin/jkcal" --host web 2>"$prefix/err"
[ $? -eq 2 ] && grep -q "separate build" "$prefix/err" || fail "--host web: $(cat "$prefix/err")"
"$prefix/bin/jkcal" year 2027 -o "$prefix/y.pdf" && [ -s "$prefix/y.pdf" ] ||
  fail "the installed program finds its PDF module"
printf 'BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:Kim\r\nDTSTART;VALUE=DATE:20000315\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' >"$prefix/k.ics"
"$prefix/bin/jkcal" month 2027 3 --ics "$prefix/k.ics" -o "$prefix/m.png" && [ -s "$prefix/m.png" ] ||
  fail "the installed program finds its iCalendar module"
echo "install check: ok"
