#!/usr/bin/env bash
# The real program started from another directory under Xvfb: it shows the message box
# titled "Quazel" and no other window, and ends once the box is answered.
# usage: startup-check.sh QUAZEL_BINARY
set -uo pipefail
source "$(dirname "$0")/xvfb-lib.sh"
quazel="$(realpath "$1")"

start_xvfb
require_tool xdotool xdotool
require_tool xwininfo x11-utils
mkdir "$workdir/elsewhere"
cd "$workdir/elsewhere"
"$quazel" >"$workdir/quazel.log" 2>&1 &
app_pid=$!

box="$(wait_for_window Quazel)" || exit 1
shown="$(shown_windows)"
[ "$shown" = "$(printf '0x%x' "$box")" ] || fail "windows other than the message box are shown: $shown"

xdotool windowfocus --sync "$box" key Return
wait_for_exit
[ "$app_status" -eq 0 ] || fail "the program ended with exit code $app_status: $(cat "$workdir/quazel.log")"
echo "ok: message box 'Quazel' shown alone, program ended after it was answered"
