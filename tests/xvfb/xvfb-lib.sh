# Shared by the tests that start real windows: a private Xvfb server for the calling
# script, stopped with everything the script started when it exits. Needs the Debian
# packages xvfb, x11-utils, xdotool and imagemagick; it installs nothing itself.

workdir="$(mktemp -d)"
xvfb_pid=""
app_pid=""

# Runs at every exit, under the script's set -e too, so nothing in it may fail: the program
# and the server are ended, whichever still runs, and the folder goes with them.
stop_all() {
  end_process "$app_pid"
  end_process "$xvfb_pid"
  rm -rf "$workdir" || true
}
trap stop_all EXIT

# Ends the process $1 if it still runs: asked to end, killed when it has not after five
# seconds.
end_process() {
  [ -n "$1" ] && kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# CTest counts exit code 77 as skipped.
skip() {
  echo "SKIPPED: $*" >&2
  exit 77
}

require_tool() {
  command -v "$1" >/dev/null || fail "$1 is missing (Debian package $2)"
}

# Starts the server, of a screen of $1 (800x600 unless given), and points DISPLAY and Qt
# at it; skips when no X server can be had. Servers start side by side safely: each takes
# the first display whose abstract socket it can bind, before it touches the socket file.
# The server must not reset when its last client leaves: a reset drops every connection not
# yet set up, such as the program's own first one just after the harness's check or an
# xdotool call left. A server that names its display but takes no client is replaced.
start_xvfb() {
  command -v Xvfb >/dev/null || skip "no X server can be had: Xvfb is missing (Debian package xvfb)"
  command -v xwininfo >/dev/null || fail "xwininfo is missing (Debian package x11-utils)"
  for _ in 1 2 3; do
    : >"$workdir/display"
    Xvfb -displayfd 3 -screen 0 "${1:-800x600}x24" -nolisten tcp -noreset 3>"$workdir/display" \
      >"$workdir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
      [ -s "$workdir/display" ] && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    [ -s "$workdir/display" ] || skip "no X server can be had: Xvfb did not start: $(cat "$workdir/xvfb.log")"
    export DISPLAY=":$(tr -d '\n' <"$workdir/display")"
    for _ in $(seq 50); do
      xwininfo -root >/dev/null 2>&1 && break
      sleep 0.1
    done
    xwininfo -root >/dev/null 2>&1 && break
    end_process "$xvfb_pid"
    xvfb_pid=""
  done
  [ -n "$xvfb_pid" ] || fail "Xvfb named display $DISPLAY but took no client: $(cat "$workdir/xvfb.log")"
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR="$workdir"
  chmod 700 "$workdir"
}

# The first visible window whose title is exactly $1, waiting up to 20 seconds for it.
wait_for_window() {
  local id=""
  for _ in $(seq 200); do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)" && [ -n "$id" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended before a window titled '$1' appeared"
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window titled '$1' appeared"
  echo "$id"
}

# The window titled $1 of $2 x $3 pixels, waited for up to ten seconds.
window_of_size() {
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id")"
      if [ "$WIDTH" = "$2" ] && [ "$HEIGHT" = "$3" ]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# The ids of the windows on the screen, in xwininfo's form (0x200006).
shown_windows() {
  xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | while read -r id; do
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' && echo "$id"
  done
}

# Waits up to 10 seconds for the program to end; its exit code is in app_status.
wait_for_exit() {
  for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end"
  app_status=0
  wait "$app_pid" || app_status=$?
  app_pid=""
}

# Asks window $1 to close, as its close box would: there is no window manager here, so the
# WM_DELETE_WINDOW message is sent by hand (Python's ctypes on libX11; Debian package python3).
close_window() {
  python3 - "$1" <<'PY' || fail "could not ask window $1 to close"
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("l", ctypes.c_long * 5)]

class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit(1)
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = int(sys.argv[1], 0)
event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.l[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x11.XSendEvent(display, event.xclient.window, 0, 0, ctypes.byref(event))
x11.XFlush(display)
x11.XCloseDisplay(display)
PY
}
