#!/bin/sh
# The Debian package as `make deb` makes it, checked as Debian checks packages: lintian finds no
# error or warning but the maintainer address (the project has no public one yet), and none of
# the hardening or stripping notes; the licence, the scalable icon and the software-centre
# metadata are in it; the program loads no shared library at start that not every command needs;
# a second package of the same build is the same to the byte.
set -u
build="$1"
command -v lintian >/dev/null 2>&1 && command -v dpkg-shlibdeps >/dev/null 2>&1 ||
  { echo "SKIP: lintian or dpkg-dev is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/jkcal_*.deb)
# lintian leaves a file of its own in the temporary folder.
mkdir "$work/tmp"
TMPDIR="$work/tmp" lintian -I -E --pedantic --tag-display-limit 0 "$deb" >"$work/tags" 2>&1
problems=$(grep -E '^[EW]: ' "$work/tags" | grep -vE ' bogus-mail-host(-in-debian-changelog)? ')
[ -z "$problems" ] || fail "lintian: $problems"
notes=$(grep -E 'hardening-no-|binary-has-unneeded-section' "$work/tags")
[ -z "$notes" ] || fail "lintian: $notes"
dpkg-deb -c "$deb" >"$work/files"
grep -q '\./usr/share/icons/hicolor/scalable/apps/jkcal\.svg$' "$work/files" || fail "no SVG icon"
grep -q '\./usr/share/metainfo/org\.jkcal\.calendar\.metainfo\.xml$' "$work/files" ||
  fail "no software-centre metadata"
# Reproducible: the files' times are those of the last commit, so the same build packs the same.
mkdir "$work/again"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/again" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack again"; }
[ "$(sha256sum <"$deb")" = "$(sha256sum <"$work/again/$(basename "$deb")")" ] ||
  fail "two packages of one build differ"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/jkcal/copyright | grep -q '^License: Expat$' ||
  fail "the copyright file names no licence"
# The packaged program loads only what every command needs: the C library and the unwinder
# libgcc_s. The terminal's libraries, zlib and the rest are loaded when a run uses them.
dpkg-deb -x "$deb" "$work/root"
needed=$(readelf -d "$work/root/usr/bin/jkcal" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' |
  grep -vxE 'libc\.so\.6|libgcc_s\.so\.1|ld-linux-x86-64\.so\.2')
[ -z "$needed" ] || fail "the program loads at every start: $needed"
echo "package check: ok"
