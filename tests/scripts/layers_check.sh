#!/bin/sh
# The layer check itself: it passes on a copy of the tree, and fails naming the file and line
# of each include that breaks its folder's row, planted one at a time.
set -u
root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/scripts"
cp "$root/scripts/check_layers.sh" "$work/scripts/"
cp -R "$root/src" "$work/src"
"$work/scripts/check_layers.sh" >"$work/out" 2>&1 || { echo "FAIL: the tree itself"; cat "$work/out"; exit 1; }

bad=0
# plant FILE LINE-TO-ADD: the check must fail and name FILE with the added line's number.
plant() {
  file="$work/src/$1"
  cp "$file" "$work/saved"
  printf '%s\n' "$2" >>"$file"
  line=$(wc -l <"$file" | tr -d ' ')
  if "$work/scripts/check_layers.sh" >"$work/out" 2>&1; then
    echo "FAIL: passed with $2 in src/$1"
    bad=1
  elif ! grep -q "^src/$1:$line: " "$work/out"; then
    echo "FAIL: $2 in src/$1 not named as src/$1:$line:"
    cat "$work/out"
    bad=1
  fi
  cp "$work/saved" "$file"
}
plant frontends/terminal/terminal_host.cpp '#include "frontends/sdl/sdl_host.h"'
plant printing/pdf_printer_device.cpp '#include "frontends/headless/scripted_host.h"'
plant platform/screen.cpp '#include <zlib.h>'
plant system/new_file.cpp '#include "cli/command_line.h"'
plant printing/layout/paper_size.cpp '#include <unistd.h>'
plant month/page_rules.cpp '#include "year/year_page.h"'
plant util/cp437.cpp '#include "platform/screen.h"'
[ "$bad" -eq 0 ] && echo "layers check: passes on the tree, fails on each planted include"
exit "$bad"
