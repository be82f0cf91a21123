# Shared by the tests that drive the whole program under Xvfb (after xvfb-lib.sh): a
# program directory of its own, the program started in it, clicks and screenshots.

# The program's own output goes with every failure.
failed() {
  fail "$* $(sed 's/^/  quazel: /' "$workdir/quazel.log" 2>/dev/null)"
}

# A program directory of its own in $program: the binary $1, the template $2 and a copy of
# the sample game $3, so no real games folder is ever touched. The game's folder name is
# in $game, its title in $title.
make_program() {
  program="$workdir/program"
  game="$(basename "$3")"
  mkdir -p "$program/games"
  cp "$1" "$program/quazel"
  cp -r "$2" "$program/qzd"
  cp -r "$3" "$program/games/$game"
  rm -f "$program/games/$game"/expected*.txt
  title="$(sed -n 2p "$3/prop.qzd" | tr -d '\r')"
}

start_quazel() {
  (cd "$program" && exec ./quazel) >"$workdir/quazel.log" 2>&1 &
  app_pid=$!
}

# The whole screen into $shots/$1.png, once the windows have painted.
shot() {
  sleep 1
  import -window root "$shots/$1.png"
}

click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# The launcher, waited for.
launcher_window() {
  window_of_size Quazel 594 390 || failed "the launcher did not show"
}

# In the launcher $1, the first tile chosen (the action panel shot as $2, showing Work's
# hint) and Work pressed: the workbench of the game titled $title.
open_workbench() {
  # The first tile stands at (20, 10) of the tray, which stands at (0, 200).
  click "$1" 60 260
  # Work, in the action panel centred in the window.
  xdotool mousemove --window "$1" 304 186
  shot "$2"
  click "$1" 304 186
  window_of_size "$title" 225 68 || failed "the workbench of \"$title\" did not show"
}
