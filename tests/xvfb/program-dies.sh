#!/usr/bin/env bash
# An X server test whose program dies at once, run by clean-up.sh: it writes its server's
# process id and its folder to RECORD_FILE, then fails as such a test does. With "server"
# the server has ended too by then.
# usage: program-dies.sh program|server RECORD_FILE
set -euo pipefail
source "$(dirname "$0")/xvfb-lib.sh"
start_xvfb
echo "$xvfb_pid $workdir" >"$2"
sh -c 'exit 3' &
app_pid=$!
if [ "$1" = server ]; then
  kill "$xvfb_pid"
  wait "$xvfb_pid" || true
fi
wait_for_window "a window that never shows"
