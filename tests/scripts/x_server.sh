# A private X server, for the scripts that need one: sourced after they set $work (a folder of
# their own) and define fail. It gives:
#   startXServer SCREEN  Xvfb with one screen of that size (1024x768x24) on a display number of
#                        its own choosing; $xDisplay is then its name (:N) and $server its process,
#                        which the script's clean-up kills.
startXServer() {
  : >"$work/display"
  # -noreset: a server that resets as its last client leaves refuses the next one meanwhile.
  Xvfb -displayfd 3 -noreset -screen 0 "$1" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  xDisplay=":$(head -1 "$work/display")"
}
