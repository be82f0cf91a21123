#!/usr/bin/env bash
# The harness's server takes a program that connects just as the server's last client
# leaves, as a test's program does right after the harness's check or an xdotool call: the
# server is held still while one client leaves and the next connects, so that it sees both
# at once.
# usage: last-client.sh
set -uo pipefail
source "$(dirname "$0")/xvfb-lib.sh"
start_xvfb
require_tool python3 python3

python3 -c '
import ctypes, time
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
print("connected" if x11.XOpenDisplay(None) else "refused", flush=True)
time.sleep(60)
' >"$workdir/leaving" &
leaving=$!
for _ in $(seq 100); do
  [ -s "$workdir/leaving" ] && break
  sleep 0.1
done
[ "$(cat "$workdir/leaving")" = connected ] || fail "the first client was not taken"

kill -STOP "$xvfb_pid"
kill "$leaving"
wait "$leaving" 2>/dev/null
xwininfo -root >"$workdir/newcomer.log" 2>&1 &
newcomer=$!
for _ in $(seq 100); do
  ls -l "/proc/$newcomer/fd" 2>/dev/null | grep -q socket && break
  sleep 0.1
done
sleep 0.3
kill -CONT "$xvfb_pid"
wait "$newcomer" || fail "the client that connected as the last one left was dropped: $(cat "$workdir/newcomer.log")"
echo "ok: the client that connected as the last one left was taken"
