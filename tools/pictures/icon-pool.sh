#!/usr/bin/env bash
# Draws the icon pool that ships in template/qzd/icons: small 80 x 80 pictures in the three
# formats a game's icon may have. Rerun it after changing a picture here, and commit what it
# writes. Needs ImageMagick (Debian package imagemagick, installed by tools/setup.sh).
# usage: icon-pool.sh [OUTPUT_FOLDER]   (default: template/qzd/icons)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-$root/template/qzd/icons}"
mkdir -p "$out"

# picture FILE BACKGROUND DRAWING...: one picture, drawn with ImageMagick's -draw primitives.
# -strip drops the dates and comments, so a rerun gives the same bytes.
picture() {
  local file="$1" background="$2"
  shift 2
  local args=()
  for primitive in "$@"; do args+=(-draw "$primitive"); done
  local format
  case "$file" in
    *.bmp) format=BMP3 ;;
    *.gif) format=GIF ;;
    *.jpg) format=JPEG ;;
  esac
  convert -size 80x80 "xc:$background" -strokewidth 2 "${args[@]}" +dither -strip \
    -quality 92 "$format:$out/$file"
}

picture ball.bmp '#87ceeb' \
  "fill #e03020 stroke #801010 circle 40,40 40,12" "fill white stroke none circle 30,30 30,24"
picture tree.bmp '#bfe8ff' \
  "fill #7a4a20 stroke none rectangle 34,52 46,74" \
  "fill #2e9a3a stroke #1b5e20 polygon 40,6 66,56 14,56"
picture house.bmp '#c8f0c0' \
  "fill #d04030 stroke #702010 polygon 10,40 40,12 70,40" \
  "fill #f0d8a0 stroke #806040 rectangle 16,40 64,72" "fill #6a4020 stroke none rectangle 34,52 46,72"
picture star.gif '#202060' \
  "fill #ffd700 stroke #b08000 polygon 40,6 49,31 76,31 54,47 62,74 40,58 18,74 26,47 4,31 31,31"
picture rocket.gif '#101030' \
  "fill #d0d0e0 stroke #606080 polygon 40,6 52,30 52,60 28,60 28,30" \
  "fill #e03020 stroke none polygon 28,46 16,66 28,60" "fill #e03020 stroke none polygon 52,46 64,66 52,60" \
  "fill #ff9a20 stroke none polygon 32,60 48,60 40,76" "fill #40a0ff stroke #606080 circle 40,32 40,26"
picture fish.gif '#2060c0' \
  "fill #ff8c1a stroke #a04000 ellipse 36,40 24,14 0,360" \
  "fill #ff8c1a stroke #a04000 polygon 58,40 74,26 74,54" "fill black stroke none circle 24,36 24,33"
picture heart.jpg '#ffe0f0' \
  "fill #e0204a stroke none circle 28,30 28,14" "fill #e0204a stroke none circle 52,30 52,14" \
  "fill #e0204a stroke none polygon 13,36 67,36 40,70"
picture smiley.jpg '#ffffff' \
  "fill #ffd21a stroke #b08000 circle 40,40 40,8" "fill black stroke none circle 29,32 29,27" \
  "fill black stroke none circle 51,32 51,27" "fill none stroke black arc 22,30 58,60 20,160"
picture sun.jpg '#60b0ff' \
  "fill #ffcc00 stroke none circle 40,40 40,24" \
  "stroke #ffcc00 stroke-width 4 line 40,4 40,14" "stroke #ffcc00 stroke-width 4 line 40,66 40,76" \
  "stroke #ffcc00 stroke-width 4 line 4,40 14,40" "stroke #ffcc00 stroke-width 4 line 66,40 76,40"
picture moon.jpg '#0a0a30' \
  "fill #f4f0c0 stroke none circle 40,40 40,12" "fill #0a0a30 stroke none circle 52,34 52,8" \
  "fill white stroke none circle 14,16 14,15" "fill white stroke none circle 66,64 66,63"
