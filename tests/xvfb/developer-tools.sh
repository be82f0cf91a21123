#!/usr/bin/env bash
# The developer tools on an X server of their own: qzparser shows Form1, parses a script
# with an error and shows the parse-error window; qzpainter shows the sprite painter. Each
# ends when its window is closed (the parse-error window still open). Screenshots are left
# in SHOTS_DIR as qzparser.png and qzpainter.png.
# Usage: developer-tools.sh QZPARSER QZPAINTER SCRIPT_WITH_ERROR SHOTS_DIR
set -uo pipefail
source "$(dirname "$0")/xvfb-lib.sh"
qzparser="$(realpath "$1")"
qzpainter="$(realpath "$2")"
script="$(realpath "$3")"
shots="$4"

start_xvfb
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
# Neither window covers the other.
eval "$(xdotool getwindowgeometry --shell "$form1" | sed 's/^/FORM1_/')"
eval "$(xdotool getwindowgeometry --shell "$errors" | sed 's/^/ERRORS_/')"
if [ $((FORM1_X < ERRORS_X + ERRORS_WIDTH && ERRORS_X < FORM1_X + FORM1_WIDTH &&
        FORM1_Y < ERRORS_Y + ERRORS_HEIGHT && ERRORS_Y < FORM1_Y + FORM1_HEIGHT)) -eq 1 ]; then
  failed "the parse-error window covers Form1"
fi
sleep 1  # let the windows paint
import -window root "$shots/qzparser.png" || failed "no screenshot"
ends_when_closed "$form1" qzparser

(cd "$workdir" && exec "$qzpainter") >"$workdir/tool.log" 2>&1 &
app_pid=$!
painter="$(wait_for_window "Quazel Sprite Editor")" || failed "qzpainter showed no sprite painter"
sleep 1
import -window root "$shots/qzpainter.png" || failed "no screenshot"
ends_when_closed "$painter" qzpainter
echo "PASSED: qzparser and qzpainter shown and closed; screenshots in $shots"
