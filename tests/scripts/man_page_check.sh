#!/bin/sh
# The installed man page as a user reads it: it names every command and option that --help
# names (and so does the bash completion), the variables and files the program reads and the
# key-script tokens, and each of its EXAMPLES that needs no printer, window or file of the
# user's runs exactly as printed.
set -u
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
page="$prefix/share/man/man1/jkcal.1.gz"
completion="$prefix/share/bash-completion/completions/jkcal"
# Wide enough that no line is broken or hyphenated.
MANWIDTH=1000 man -l "$page" 2>/dev/null | col -b >"$work/page.txt"
[ -s "$work/page.txt" ] || fail "the man page does not render"

for name in "SEE ALSO" "KEY SCRIPTS" "lp(1)" "lpstat(1)" "xdg-user-dirs-update(1)" "cal(1)" \
            "pcal(1)" PAPERSIZE PAPERCONF LC_PAPER LC_ALL LANG TERM HOME XDG_DATA_HOME \
            XDG_CONFIG_HOME user-dirs.dirs '$XDG_DATA_HOME/jkcal' "CR LF" "code page 437" \
            "{Enter}" "{Esc}" "{Bksp}" "{F12}" "{Chr N}" "{Ext N}" "{{" "{Wait N}" \
            "{Snap NAME}" "{PrtSc}"; do
  grep -qF -- "$name" "$work/page.txt" || fail "the man page does not name $name"
done

# Every command and option of --help, in the page and in the completion.
help=$("$prefix/bin/jkcal" --help) || fail "jkcal --help"
commands=$(printf '%s\n' "$help" | sed -n '/^Commands:/,/^$/p' | sed -n 's/^  \([a-z][a-z]*\) .*/\1/p')
[ -n "$commands" ] || fail "no commands in --help"
options=$(printf '%s\n' "$help" | grep -oE -- '(^|[ [|,])--?[a-zA-Z][a-zA-Z-]*' | sed 's/^[ [|,]//' |
          grep -vx -- --option | sort -u)
for name in $commands; do
  grep -qE "^       (jkcal )?$name( |\$)" "$work/page.txt" || fail "the man page lacks the command $name"
  grep -qE "(^|[ '|])$name([ '|)]|\$)" "$completion" || fail "the completion lacks the command $name"
done
for option in $options; do
  grep -qF -- "$option" "$work/page.txt" || fail "the man page lacks $option"
  grep -qE -- "(^|[ '|])$option([ '|)=]|\$)" "$completion" || fail "the completion lacks $option"
done

# The page's list of options is the table's: an entry for each option, with the value --help
# gives it, and no entry for an option the program does not have.
sed -n '/^OPTIONS$/,/^[A-Z]/p' "$work/page.txt" | grep -E '^       -' >"$work/entries"
printf '%s\n' "$help" | sed -n '/^Options/,/^[^ ]/p' | grep -E '^  -' | sed 's/^  //; s/   .*//' |
  sed 's/^-[a-zA-Z], //' >"$work/synopses"
[ -s "$work/synopses" ] || fail "no options in --help"
while IFS= read -r synopsis; do
  grep -qF -- "$synopsis" "$work/entries" || fail "the man page's OPTIONS has no entry '$synopsis'"
done <"$work/synopses"
for option in $(grep -oE -- '(^|[ ,])--?[a-zA-Z][a-zA-Z-]*' "$work/entries" | sed 's/^[ ,]//' | sort -u); do
  printf '%s\n' "$options" | grep -qx -- "$option" || fail "the man page has an entry for $option, which --help lacks"
done

# The examples, each as printed: the lines of the section set at the command's indent.
sed -n '/^EXAMPLES$/,/^[A-Z]/p' "$work/page.txt" | grep -E '^       [^ ]' | sed 's/^       //' \
  >"$work/examples"
[ "$(wc -l <"$work/examples")" -ge 5 ] || fail "too few examples"
mkdir "$work/home" "$work/run"
ran=0
while IFS= read -r example; do
  case "$example" in
    # A printer, a file of the user's (a calendar, a key script), or a window: not here.
    *"| lp"* | *--printer* | *--ics* | *import* | *"--keys "[!-]*) continue ;;
  esac
  (cd "$work/run" && HOME="$work/home" PATH="$prefix/bin:$PATH" sh -c "$example" \
    >"$work/out" 2>"$work/err") || fail "the example '$example' failed: $(cat "$work/err")"
  for file in $(printf '%s\n' "$example" | grep -oE -- '-o [^ ]+' | sed 's/^-o //'); do
    [ -s "$work/run/$file" ] || fail "the example '$example' wrote no $file"
  done
  ran=$((ran + 1))
done <"$work/examples"
[ "$ran" -ge 4 ] || fail "only $ran examples ran"
[ -s "$work/run/year.png" ] && [ -s "$work/run/year.txt" ] || fail "the key script example"
grep -q "2027" "$work/run/year.txt" || fail "the key script example shows no 2027"
echo "man page check: ok ($ran examples ran)"
