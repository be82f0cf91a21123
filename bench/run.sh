#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench/, unless an existing build directory is
# given first), runs them and ends with one line per goal, "FIGURE name value unit goal <= value";
# "INFO name value unit" lines give the figures without a goal, among them the windowed step
# on a private Xvfb where Xvfb is installed. Further arguments go to
# quazel_bench (for example --benchmark_filter=step). Fails when a benchmark's run stops
# with an error.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/setup.sh"

build="$root/build-bench"
if [ $# -gt 0 ] && [ -d "$1" ]; then
  build="$(cd "$1" && pwd)"
  shift
else
  quazel_install_packages
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target quazel_bench qzrun >/dev/null
bench="$build/bench/quazel_bench"

# Peak memory of qzrun playing the step benchmark's game of 1000 walkers for 100 steps.
game="$("$bench" --write-step-game 1000)"
trap 'rm -rf "$game"' EXIT
peak=none
if [ -x /usr/bin/time ]; then
  if /usr/bin/time -f %M -o "$game/peak" "$build/tools/qzrun" --steps 100 "$game/games/bench" >/dev/null; then
    peak="$(tail -n 1 "$game/peak")"
  else
    peak=error
  fi
fi

# Medians of three runs each, since the machine is shared; later arguments override.
repeated=(--benchmark_repetitions=3 --benchmark_report_aggregates_only=true)

# The windowed step again with the game window on a real X server: a private Xvfb, which
# the subshell's exit ends whatever happens; no lines where Xvfb is not installed.
x11="$( (source "$root/tests/xvfb/xvfb-lib.sh"
         start_xvfb 1280x1024 >&2
         "$bench" --x11-window-steps "${repeated[@]}" | grep '^INFO ') || true)"

# The qzrun and X server lines join the other INFO lines, just before the first FIGURE line.
info="INFO qzrun_peak_rss_n1000 $peak KB"
if [ -n "$x11" ]; then
  info+=$'\n'"$x11"
fi
"$bench" "${repeated[@]}" "$@" | info="$info" \
  awk '/^FIGURE / && !shown { print ENVIRON["info"]; shown = 1 } { print } END { if (!shown) print ENVIRON["info"] }'
