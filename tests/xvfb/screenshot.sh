#!/usr/bin/env bash
# A window of Quazel under Xvfb: a screenshot of the screen, kept in the working directory,
# and a few of its pixels checked.
# usage: screenshot.sh RUNSAMPLE_BINARY GAME_FOLDER [--keys "KEY ..."] X,Y=R,G,B[|R,G,B...] ...
#   A sample game running in a real game window, kept as GAME-screenshot.png. The keys
#   (xdotool's names, such as space or Right) are typed into the game window first, a
#   second apart, as a player starts the game and plays.
# usage: screenshot.sh --map-editor QUAZEL_BINARY TEMPLATE_QZD X,Y=R,G,B[|R,G,B...] ...
#   The map editor opened from the launcher, a painted 16 x 16 map with its legend opened
#   over a stretched background, and one more square painted purple by a click; kept as
#   map-editor-screenshot.png. The map editor must open centred.
# X,Y is a point of the window, R,G,B a colour expected there (any of those given: a game
# may change its background while it runs).
set -uo pipefail
source "$(dirname "$0")/xvfb-lib.sh"

# The map file of a 16 x 16 map over GAME\sky.bmp, as the map editor writes it: red walls
# round the edge, a blue pond, a green meadow and a yellow and purple coin.
painted_map() {
  local legends=(Walls "" Coins Grass "" Water "") row column code
  printf '%s\r\n' painted 'GAME\sky.bmp' 16 16
  for i in $(seq 0 20); do printf '%s\r\n' "${legends[$i]:-}"; done
  for row in $(seq 0 15); do
    for column in $(seq 0 15); do
      code=0
      if [ "$row" -eq 0 ] || [ "$row" -eq 15 ] || [ "$column" -eq 0 ] || [ "$column" -eq 15 ]; then code=1
      elif [ "$row" -ge 10 ] && [ "$row" -le 12 ] && [ "$column" -ge 3 ] && [ "$column" -le 8 ]; then code=32
      elif [ "$row" -ge 3 ] && [ "$row" -le 6 ] && [ "$column" -ge 9 ] && [ "$column" -le 13 ]; then code=8
      elif [ "$row" -eq 5 ] && [ "$column" -eq 5 ]; then code=68
      fi
      printf '%s\r\n' "$code"
    done
  done
}

start_map_editor() {
  local quazel="$1" template="$2" program="$workdir/program"
  mkdir -p "$program/games/GAME"
  cp "$quazel" "$program/quazel"
  cp -r "$template" "$program/qzd"
  # The background: sky blue on the left, sea green on the right.
  convert -size 32x24 xc:'#87ceeb' xc:'#2e8b57' +append "BMP3:$program/games/GAME/sky.bmp" \
    || fail "no background picture"
  painted_map >"$program/games/GAME/painted"
  (cd "$program" && exec ./quazel) >"$log" 2>&1 &
  app_pid=$!
  local launcher
  launcher="$(wait_for_window Quazel)" || exit 1
  sleep 1
  xdotool mousemove --window "$launcher" 444 368 click 1  # "&Map Editor"
  window="$(wait_for_window "Map Editor")" || exit 1
  sleep 1
  # Centred on the 800 x 600 screen, as at every loading.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$X" = $(((800 - WIDTH) / 2)) ] && [ "$Y" = $(((600 - HEIGHT) / 2)) ] ||
    fail "the map editor ($X,$Y ${WIDTH}x$HEIGHT) is not centred"
  xdotool mousemove --window "$window" 15 9 click 1  # the File menu
  sleep 0.5
  xdotool key o  # "&Open Map..."
  sleep 1
  xdotool type 'GAME\painted'
  xdotool key Return
  sleep 1
  # The purple swatch, then square (7, 7) of the display: below the menu bar (18) and the
  # toolbar (36), inside the display's border (2), 379 x 337 pixels inside.
  xdotool mousemove --window "$window" 208 34 click 1
  sleep 0.5
  xdotool mousemove --window "$window" 174 214 click 1
  sleep 1
  shot="$PWD/map-editor-screenshot.png"
}

start_game() {
  local runsample game="$2"
  runsample="$(realpath "$1")"
  "$runsample" "$game" >"$log" 2>&1 &
  app_pid=$!
  local title
  title="$(sed -n 2p "$game/prop.qzd" | tr -d '\r')"
  window="$(wait_for_window "$title")" || exit 1
  sleep 1  # some frames
  if [ -n "$keys" ]; then
    xdotool windowfocus --sync "$window" || fail "the game window took no focus"
    for key in $keys; do
      xdotool keydown "$key"
      sleep 0.2
      xdotool keyup "$key"
      sleep 0.8
    done
  fi
  shot="$PWD/$(basename "$game")-screenshot.png"
}

start_xvfb
require_tool xdotool xdotool
require_tool xwininfo x11-utils
require_tool import imagemagick
require_tool stream imagemagick
require_tool convert imagemagick
log="$workdir/program.log"
window=""
shot=""
if [ "$1" = "--map-editor" ]; then
  start_map_editor "$2" "$3"
  shift 3
else
  first="$1" game="$2"
  shift 2
  keys=""
  if [ "${1:-}" = "--keys" ]; then
    keys="$2"
    shift 2
  fi
  start_game "$first" "$game"
fi

origin_x="$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')"
origin_y="$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')"
import -window root "$shot" || fail "no screenshot"

failed=0
for check in "$@"; do
  point="${check%%=*}"
  expected="${check#*=}"
  x=$((origin_x + ${point%%,*}))
  y=$((origin_y + ${point#*,}))
  actual="$(stream -map rgb -storage-type char -extract "1x1+$x+$y" "$shot" - | od -An -tu1 | xargs | tr ' ' ',')"
  if [[ "|$expected|" == *"|$actual|"* ]]; then
    echo "ok: window pixel $point is $actual"
  else
    echo "FAIL: window pixel $point is $actual, expected one of $expected" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] || fail "see $shot; $(cat "$log")"
echo "ok: screenshot $shot"
