#!/usr/bin/env bash
# Draws the sample games' pictures and writes their maps into tests/games again:
# samplepictures draws them, ImageMagick turns the ones meant as GIF into GIF.
# Rerun it after changing tools/samplepictures, and commit what it writes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/setup.sh"
quazel_install_packages
cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" -j 8 --target samplepictures
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"
XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen "$root/build/tools/samplepictures/samplepictures" "$root/tests/games" "$work"
for png in "$work"/*/*.png; do
  game="$(basename "$(dirname "$png")")"
  name="$(basename "$png" .png)"
  # No dithering and no comment, so a rerun gives the same bytes.
  convert "$png" +dither -strip "GIF:$root/tests/games/$game/$name"
done
