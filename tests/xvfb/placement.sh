#!/usr/bin/env bash
# Where the windows open, on a 1280 x 1024 screen under Xvfb. The launcher is centred.
# Play from the workbench with the spy, properties and resources windows open leaves them,
# the checkpoint window, the workbench and the game window side by side, no two
# overlapping; so does a parse error, whose window and the code editor at the error's line
# leave the workbench uncovered. The centred code editor covers nothing of the properties
# and resources windows, and of the spy window only what lies outside its History and
# check boxes. The editor's printer dialog opens centred and Escape closes it. Every
# scroll bar shows its arrows dark on their buttons. Screenshots of each step are left in
# SHOTS_DIR.
# Usage: placement.sh QUAZEL_BINARY TEMPLATE_QZD SAMPLE_GAME SHOTS_DIR
# Needs the Debian packages xvfb, xdotool and imagemagick; it installs nothing. Without
# Xvfb no X server can be had, and the test is skipped (exit 77).
set -euo pipefail

quazel="$1"
template="$2"
sample="$3"
shots="$4"

source "$(dirname "$0")/xvfb-lib.sh"
source "$(dirname "$0")/quazel-lib.sh"
source "$(dirname "$0")/placement-lib.sh"
start_xvfb "${screen_width}x${screen_height}"
require_tool xdotool xdotool
require_tool import imagemagick
make_program "$quazel" "$template" "$sample"
mkdir -p "$shots"

start_quazel
launcher="$(launcher_window)"
centred launcher "$launcher"
shot placement-launcher
dark_arrow placement-launcher "$launcher" 8 328 "launcher's scroll bar"

workbench="$(open_workbench "$launcher" placement-action-panel)"
tracker="$(window_of_size Tracker 342 20)" || failed "the checkpoint window is not shown"
click "$workbench" 164 12  # Prop
properties="$(window_of_size "Game Properties" 401 213)" || failed "the properties window did not show"
click "$workbench" 138 12  # Res
resources="$(window_of_size Resources 410 316)" || failed "the resources window did not show"
click "$workbench" 212 12  # Spy
spy="$(window_of_size Spy 503 433)" || failed "the spy window did not show"
editor="$(wait_for_window 'code\.txt')"
shot placement-stopped
dark_arrow placement-stopped "$workbench" 54 35 "speed slider"
dark_arrow placement-stopped "$properties" 96 184 "properties window's scroll bar"
dark_arrow placement-stopped "$resources" 8 136 "resources window's scroll bar"
dark_arrow placement-stopped "$editor" 518 82 "code editor's scroll bar"
stopped=("checkpoint window=$tracker" "workbench=$workbench" "spy window=$spy" "properties window=$properties"
  "resources window=$resources")
click "$workbench" 12 12  # Play
gamewindow="$(window_of_size "$title" 480 480)" || failed "the game window did not show after Play"
shot placement-running
apart "${stopped[@]}" "game window=$gamewindow"
dark_arrow placement-running "$spy" 489 248 "spy window's History scroll bar"

# Stop, then a script that does not parse: "program{" made "xprogram{".
click "$workbench" 87 12  # Stop
sleep 0.5
click "$workbench" 124 12  # Code
editor="$(wait_for_window 'code\.txt')"
click "$editor" 200 150  # the focus into the text
xdotool key ctrl+Home
line="$(grep -n -m 1 '^program{' "$program/games/$game/code.txt" | cut -d: -f1)"
for _ in $(seq 2 "$line"); do xdotool key Down; done
xdotool type x
sleep 0.2
shot placement-edited
click "$workbench" 12 12  # Play
parseerror="$(window_of_size ParseError 347 130)" || failed "the parse-error window did not show"
editor="$(wait_for_window 'code\.txt\*')"
shot placement-parse-error
apart "${stopped[@]}" "parse-error window=$parseerror"
# The editor is centred, as it is first shown: of the spy window it may cover only what
# lies outside its History (0,240 497x184) and check boxes (240,16 263x48).
apart "checkpoint window=$tracker" "workbench=$workbench" "parse-error window=$parseerror" "code editor=$editor" \
  "properties window=$properties" "resources window=$resources"
clear_of "code editor" "$editor" "spy window's History" "0 240 497 184" "$spy"
clear_of "code editor" "$editor" "spy window's check boxes" "240 16 263 48" "$spy"

# Ctrl+S in the editor: the search prompt, its hint whole.
click "$editor" 200 150
xdotool key ctrl+s
shot placement-search-prompt
xdotool key Escape

# File, Print in the editor: the printer dialog, centred on the screen.
click "$editor" 200 150
xdotool key alt+f
sleep 0.3
xdotool key p
printform="$(window_of_size Print 370 128)" || failed "the printer dialog did not show"
shot placement-print-dialog
centred "printer dialog" "$printform"
xdotool key Escape
sleep 0.3
! xdotool search --onlyvisible --name '^Print$' >/dev/null || failed "Escape did not close the printer dialog"
echo "PASSED: launcher centred; checkpoint, workbench, spy, properties, resources and game windows apart while a game runs; the parse-error window apart from them, and the code editor from it, the workbench, the properties and resources windows and the spy window's History and check boxes; the printer dialog centred; the scroll bars' arrows dark; screenshots in $shots"
