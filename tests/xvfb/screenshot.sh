#!/usr/bin/env bash
# A sample game running in a real game window under Xvfb: a screenshot of the screen,
# kept as GAME-screenshot.png in the working directory, and a few of its pixels checked.
# usage: screenshot.sh RUNSAMPLE_BINARY GAME_FOLDER [--keys "KEY ..."] X,Y=R,G,B[|R,G,B...] ...
#   The keys (xdotool's names, such as space or Right) are typed into the game window
#   first, a second apart, as a player starts the game and plays.
#   X,Y is a point of the game display, R,G,B a colour expected there (any of those given:
#   a game may change its background while it runs).
set -uo pipefail
source "$(dirname "$0")/xvfb-lib.sh"
runsample="$(realpath "$1")"
game="$2"
shift 2
keys=""
if [ "${1:-}" = "--keys" ]; then
  keys="$2"
  shift 2
fi

start_xvfb
require_tool xdotool xdotool
require_tool xwininfo x11-utils
require_tool import imagemagick
require_tool stream imagemagick
"$runsample" "$game" >"$workdir/runsample.log" 2>&1 &
app_pid=$!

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
origin_x="$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')"
origin_y="$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')"
shot="$PWD/$(basename "$game")-screenshot.png"
import -window root "$shot" || fail "no screenshot"

failed=0
for check in "$@"; do
  point="${check%%=*}"
  expected="${check#*=}"
  x=$((origin_x + ${point%%,*}))
  y=$((origin_y + ${point#*,}))
  actual="$(stream -map rgb -storage-type char -extract "1x1+$x+$y" "$shot" - | od -An -tu1 | xargs | tr ' ' ',')"
  if [[ "|$expected|" == *"|$actual|"* ]]; then
    echo "ok: display pixel $point is $actual"
  else
    echo "FAIL: display pixel $point is $actual, expected one of $expected" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] || fail "see $shot; $(cat "$workdir/runsample.log")"
echo "ok: screenshot $shot"
