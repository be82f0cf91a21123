#!/usr/bin/env bash
# Installs what is missing, builds, lays out the program directory build/app
# and starts Quazel from there (it must run from its own directory).
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
quazel_install_packages
quazel_build -DBUILD_TESTING=OFF
app=build/app
mkdir -p "$app"
cp -f build/quazel "$app/quazel"
# The template is ours to refresh; the games folder is the user's and is never emptied.
rm -rf "$app/qzd"
mkdir -p "$app/qzd"
cp -r template/qzd/. "$app/qzd/"
# A first start finds the sample games to play with; later starts leave the games alone.
bash tools/copy-samples.sh tests/games/SAMPLES "$app/games"
cd "$app"
exec ./quazel "$@"
