#!/bin/sh
# The engine's layers point one way: app calls the subsystems (month, designs, occasions, year),
# a subsystem calls only platform and its own files, platform calls nothing above it. Only
# platform (its host-facing half) may include a system or third-party header; the others use the
# C++ standard library alone, and none of its file or stream headers.
cd "$(dirname "$0")/.." || exit 2
find src/app src/month src/designs src/occasions src/year src/platform \
    \( -name '*.h' -o -name '*.cpp' \) -print | sort | xargs awk '
function refuse(why) {
  printf "%s:%d: %s\n", FILENAME, FNR, why
  bad = 1
}
/^[ \t]*#[ \t]*include/ {
  split(FILENAME, part, "/")
  layer = part[2]
  if (match($0, /"[^"]+"/)) {
    header = substr($0, RSTART + 1, RLENGTH - 2)
    if (header !~ /\//) { refuse("include " header " by its folder"); next }
    split(header, piece, "/")
    to = piece[1]
    if (to == layer || to == "platform") next
    if (layer == "app" && (to == "month" || to == "designs" || to == "occasions" || to == "year"))
      next
    refuse(layer "/ may not include " header)
  } else if (match($0, /<[^>]+>/)) {
    header = substr($0, RSTART + 1, RLENGTH - 2)
    if (layer == "platform") next
    if (header ~ /[.\/]/ || header ~ /^(filesystem|fstream|iostream|cstdio|thread)$/)
      refuse(layer "/ may not include <" header ">: only platform and the hosts reach the machine")
  }
}
END { exit bad }
' && echo "layering: ok"
