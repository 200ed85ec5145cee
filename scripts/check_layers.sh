#!/bin/sh
# Every folder of src/ may include only the folders its row names, and reach the machine (a
# system or third-party header) only where its row says so. The layers point one way:
#   cli -> frontends/* -> frontends/common -> printing -> system -> platform <- engine
# where the engine is app, which calls the subsystems (month, designs, occasions, year), which
# call only platform. Beneath them all, util holds plain arithmetic and text (rounding, sines,
# number texts, the PC character set, the calendar's years and weeks) and includes nothing of
# the program's. Front ends never include each other. A file breaking its row is named
# with its line.
#
# A row: folder | folders it may include | headers in <> it may include
#   std     the C++ standard library but its file, stream and thread headers
#   std+io  all of the C++ standard library
#   any     any header (system and third-party libraries)
#   a list  std+io and those headers (a name ending in / takes the folder)
cd "$(dirname "$0")/.." || exit 2
rows='
util               | util                                                               | std+io
app                | app month designs occasions year platform util                     | std
month              | month platform util                                                | std
designs            | designs platform util                                              | std
occasions          | occasions platform util                                            | std
year               | year platform util                                                 | std
platform           | platform util                                                      | std+io
system             | system platform util                                               | any
system/ical        | system/ical system platform util                                   | libical/ical.h
printing/layout    | printing/layout platform util                                      | std+io
printing/cairo     | printing/cairo printing/layout printing platform util              | cairo.h cairo-pdf.h
printing           | printing printing/layout system platform util                      | any
frontends/common   | frontends/common printing printing/layout system platform util app | any
frontends/headless | frontends/headless frontends/common printing printing/layout system platform util app | any
frontends/sdl      | frontends/sdl frontends/common printing printing/layout system platform util app | any
frontends/terminal | frontends/terminal frontends/common printing printing/layout system platform util app | any
frontends/web      | frontends/web frontends/common printing/layout system platform util app occasions | std+io emscripten.h emscripten/
cli                | cli frontends/common frontends/headless printing printing/layout system platform util app | any
'
leftover=$(find src -mindepth 2 \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^src/||; s|/[^/]*$||' | sort -u | while read -r folder; do
  found=
  for row in $(printf '%s\n' "$rows" | cut -d'|' -f1); do
    case "$folder/" in "$row"/*) found=1 ;; esac
  done
  [ -n "$found" ] || echo "$folder"
done)
if [ -n "$leftover" ]; then
  echo "layering: no row for src/$leftover"
  exit 1
fi
find src -mindepth 2 \( -name '*.h' -o -name '*.cpp' \) -print | sort | xargs awk -v rows="$rows" '
BEGIN {
  n = split(rows, line, "\n")
  for (i = 1; i <= n; i++) {
    if (split(line[i], field, "|") < 3) continue
    folder = field[1]; gsub(/ /, "", folder)
    count++
    name[count] = folder
    may[folder] = " " field[2] " "
    gsub(/  +/, " ", may[folder])
    reach[folder] = field[3]
  }
}
# The row of a file: the longest folder that holds it.
function rowOf(file,    i, best, rel) {
  rel = substr(file, 5)
  best = ""
  for (i = 1; i <= count; i++)
    if (index(rel, name[i] "/") == 1 && length(name[i]) > length(best)) best = name[i]
  return best
}
# The folder of an included header: the longest row name it starts with, else its first part.
function folderOf(header,    i, best) {
  best = ""
  for (i = 1; i <= count; i++)
    if (index(header, name[i] "/") == 1 && length(name[i]) > length(best)) best = name[i]
  if (best == "") { split(header, piece, "/"); best = piece[1] }
  return best
}
function refuse(why) {
  printf "%s:%d: %s\n", FILENAME, FNR, why
  bad = 1
}
function standardHeader(header) {
  return header !~ /[.\/]/
}
function ioHeader(header) {
  return header ~ /^(filesystem|fstream|iostream|cstdio|thread)$/
}
function reachAllowed(row, header,    list, i, k, item) {
  list = reach[row]
  if (list ~ /any/) return 1
  if (list ~ /std\+io/ || list !~ /std/) {
    if (standardHeader(header)) return 1
  } else if (standardHeader(header) && !ioHeader(header)) return 1
  k = split(list, item, " ")
  for (i = 1; i <= k; i++) {
    if (item[i] == "std" || item[i] == "std+io") continue
    if (item[i] ~ /\/$/ && index(header, item[i]) == 1) return 1
    if (item[i] == header) return 1
  }
  return 0
}
/^[ \t]*#[ \t]*include/ {
  row = rowOf(FILENAME)
  if (match($0, /"[^"]+"/)) {
    header = substr($0, RSTART + 1, RLENGTH - 2)
    if (header !~ /\//) { refuse("include " header " by its folder"); next }
    to = folderOf(header)
    if (index(may[row], " " to " ") == 0) refuse(row "/ may not include " header)
  } else if (match($0, /<[^>]+>/)) {
    header = substr($0, RSTART + 1, RLENGTH - 2)
    if (!reachAllowed(row, header)) refuse(row "/ may not include <" header ">")
  }
}
END { exit bad }
' && echo "layering: ok"
