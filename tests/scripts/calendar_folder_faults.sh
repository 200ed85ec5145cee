#!/bin/sh
# `calendar YEAR -o DIR` over twelve older pages with a rename, a write, an fsync or a link
# failing at every step (that one call, or it and every later one): every page as it was, or
# every page new and exit status 0, or exit status 2 and a message that names exactly the pages
# left new; nothing beside the pages either way.
set -u
jkcal="$1"
command -v strace >/dev/null 2>&1 || { echo "no strace: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir "$work/before" "$work/after"
"$jkcal" calendar 2027 -o "$work/before" >/dev/null 2>&1 || fail "the old pages"
"$jkcal" calendar 2027 --design COMPUTER -o "$work/after" >/dev/null 2>&1 || fail "the new pages"
pages=$(ls "$work/before")
[ "$(echo "$pages" | wc -l)" -eq 12 ] || fail "not twelve pages: $pages"
for p in $pages; do
  cmp -s "$work/before/$p" "$work/after/$p" && fail "$p: the new page is the old one"
done

cases=0
for call in rename write fsync link; do
  case "$call" in
    rename) calls=rename,renameat,renameat2 ;;
    link) calls=link,linkat ;;
    *) calls=$call ;;
  esac
  for n in 1 2 3 4 5 6 7 8 9 10 11 12 13; do
    for when in "$n" "$n+"; do
      rm -rf "$work/out" && cp -r "$work/before" "$work/out"
      strace -f -qq -o /dev/null -e trace="$calls" -e inject="$calls":error=EIO:when="$when" \
        "$jkcal" calendar 2027 --design COMPUTER -o "$work/out" >/dev/null 2>"$work/err"
      status=$?
      cases=$((cases + 1))
      what="$call when=$when (exit $status: $(cat "$work/err"))"
      [ "$(ls -A "$work/out")" = "$pages" ] || fail "$what: beside the pages: $(ls -A "$work/out")"
      new=""
      for p in $pages; do
        if cmp -s "$work/before/$p" "$work/out/$p"; then continue; fi
        cmp -s "$work/after/$p" "$work/out/$p" || fail "$what: $p is neither old nor new"
        new="$new $p"
      done
      if [ "$status" -eq 0 ]; then
        [ "$(echo $new | wc -w)" -eq 12 ] || fail "$what: exit 0 with only these new:$new"
        continue
      fi
      [ "$status" -eq 2 ] || fail "$what: exit $status"
      for p in $pages; do
        named=no
        grep -q "out/$p, \|out/$p could not be put back" "$work/err" && named=yes
        case " $new " in
          *" $p "*) [ "$named" = yes ] || fail "$what: $p is new but not named" ;;
          *) [ "$named" = no ] || fail "$what: $p is named but old" ;;
        esac
      done
    done
  done
done
echo "calendar folder faults: $cases cases, each all old, all new, or the new pages named"
