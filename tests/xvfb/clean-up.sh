#!/usr/bin/env bash
# The clean-up of the X server tests: a test whose program dies at once fails, and leaves no
# server and no folder behind, nor does one whose server has ended as well.
# usage: clean-up.sh
set -uo pipefail
command -v Xvfb >/dev/null || { echo "SKIPPED: Xvfb is missing (Debian package xvfb)" >&2; exit 77; }
record="$(mktemp)"
trap 'rm -f "$record"' EXIT
failed=0
for ended in program server; do
  : >"$record"
  output="$(bash "$(dirname "$0")/program-dies.sh" "$ended" "$record" 2>&1)"
  status=$?
  [ "$status" -eq 77 ] && { echo "$output" >&2; exit 77; }
  read -r server folder <"$record" || { echo "FAIL ($ended): no server started: $output" >&2; exit 1; }
  if [ "$status" -ne 1 ]; then
    echo "FAIL ($ended): the test ended with $status, not as a failure: $output" >&2
    failed=1
  fi
  if [ "$(cat "/proc/$server/comm" 2>/dev/null)" = Xvfb ]; then
    echo "FAIL ($ended): the server $server still runs" >&2
    kill "$server"
    failed=1
  fi
  if [ -d "$folder" ]; then
    echo "FAIL ($ended): the folder $folder is left behind" >&2
    # Only a temporary folder of the test's own is removed here.
    [[ "$folder" == "${TMPDIR:-/tmp}"/tmp.* ]] && rm -rf "$folder"
    failed=1
  fi
  [ "$failed" -eq 0 ] && echo "ok ($ended ended): the test failed, and left no server and no folder"
done
exit "$failed"
