#!/usr/bin/env bash
# Quazel as a new user meets it, on an X server of its own: the launcher lists a sample
# game, a click chooses it, Work opens the workbench with the script in the editor, its Res
# and Prop buttons open the resources and properties windows, Play runs the game, and the
# game window must show the game's background. Screenshots of each step are left in
# SHOTS_DIR.
# Usage: end-to-end.sh QUAZEL_BINARY TEMPLATE_QZD SAMPLE_GAME SHOTS_DIR
# Needs the Debian packages xvfb, xdotool and imagemagick; it installs nothing. Without
# Xvfb no X server can be had, and the test is skipped (exit 77).
set -euo pipefail

quazel="$1"
template="$2"
sample="$3"
shots="$4"

source "$(dirname "$0")/xvfb-lib.sh"
source "$(dirname "$0")/quazel-lib.sh"
start_xvfb
require_tool xdotool xdotool
for tool in import convert compare; do require_tool "$tool" imagemagick; done

make_program "$quazel" "$template" "$sample"

mkdir -p "$shots"
start_quazel
launcher="$(launcher_window)"
shot launcher
workbench="$(open_workbench "$launcher" action-panel)"
# The code editor shows the game's script, its file named in the caption.
xdotool search --onlyvisible --name "code\\.txt" >/dev/null || failed "the code editor did not show the script"
shot workbench

# The side windows: Prop shows the game's title, author and icon, and its Ok unloads it;
# Res shows the game's backgrounds. Neither covers the workbench's buttons.
click "$workbench" 176 12
properties="$(window_of_size "Game Properties" 401 213)" || failed "the properties window did not show"
shot properties
# "&Ok" stands at (328, 16), 65 x 25.
click "$properties" 360 28
sleep 0.5
xdotool search --onlyvisible --name "^Game Properties\$" >/dev/null && failed "Ok did not close the properties window"
click "$workbench" 150 12
window_of_size Resources 410 316 >/dev/null || failed "the resources window did not show"
shot resources

click "$workbench" 12 12

gamewindow="$(window_of_size "$title" 480 480)" || failed "the game window did not show after Play"
shot game

# The game stretches its background over the 480 x 480 display, and its sky changes as
# it runs: the display must be one of the game's pictures, up to the sprites on it.
import -window "$gamewindow" -crop 480x480+0+0 +repage "$workdir/display.png"
pixels=$((480 * 480))
best=$pixels
shopt -s nullglob
for picture in "$program/games/$game"/*.bmp "$program/games/$game"/*.gif "$program/games/$game"/*.jpg; do
  [ "$(basename "$picture")" = icon.bmp ] && continue
  convert "$picture[0]" -filter point -resize '480x480!' "$workdir/expected.png"
  differing="$(compare -metric AE -fuzz 12% "$workdir/display.png" "$workdir/expected.png" null: 2>&1 || true)"
  differing="${differing%% *}"
  [ "${differing%.*}" -lt "$best" ] 2>/dev/null && best="${differing%.*}"
done
if [ "$best" -gt $((pixels / 10)) ]; then
  failed "the game window does not show the game's background ($best of $pixels pixels differ from the nearest picture)"
fi
echo "PASSED: launcher, workbench, resources, properties and running game shown; the display matches the background ($best pixels differ); screenshots in $shots"
