#!/usr/bin/env bash
# The developer tools on an X server of their own, 1280 x 1024: qzparser shows Form1,
# parses a script with an error and shows the parse-error window, the two apart; qzpainter
# shows the sprite painter, on the screen. Each ends when its window is closed (the
# parse-error window still open). Screenshots are left in SHOTS_DIR as qzparser.png and
# qzpainter.png.
# Usage: developer-tools.sh QZPARSER QZPAINTER SCRIPT_WITH_ERROR SHOTS_DIR
set -uo pipefail
source "$(dirname "$0")/xvfb-lib.sh"
source "$(dirname "$0")/placement-lib.sh"
qzparser="$(realpath "$1")"
qzpainter="$(realpath "$2")"
script="$(realpath "$3")"
shots="$4"

start_xvfb "${screen_width}x${screen_height}"
require_tool xdotool xdotool
require_tool import imagemagick
require_tool python3 python3
mkdir -p "$shots"

# The tool's output goes with every failure.
failed() {
  fail "$* $(sed 's/^/  tool: /' "$workdir/tool.log" 2>/dev/null)"
}

click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

ends_when_closed() {
  close_window "$1"
  wait_for_exit
  [ "$app_status" -eq 0 ] || failed "$2 ended with status $app_status"
  echo "ok: $2 ended when its window closed"
}

(cd "$workdir" && exec "$qzparser") >"$workdir/tool.log" 2>&1 &
app_pid=$!
form1="$(wait_for_window Form1)" || failed "qzparser showed no Form1"
# The file name box, its text replaced by the script's path; then Parse.
click "$form1" 100 220
xdotool key ctrl+a
xdotool type --delay 5 "$script"
click "$form1" 250 260
errors="$(wait_for_window ParseError)" || failed "Parse showed no parse-error window"
apart "parser test window=$form1" "parse-error window=$errors"
sleep 1  # let the windows paint
import -window root "$shots/qzparser.png" || failed "no screenshot"
ends_when_closed "$form1" qzparser

(cd "$workdir" && exec "$qzpainter") >"$workdir/tool.log" 2>&1 &
app_pid=$!
painter="$(wait_for_window "Quazel Sprite Editor")" || failed "qzpainter showed no sprite painter"
apart "sprite painter=$painter"
sleep 1
import -window root "$shots/qzpainter.png" || failed "no screenshot"
ends_when_closed "$painter" qzpainter
echo "PASSED: qzparser and qzpainter shown and closed; screenshots in $shots"
