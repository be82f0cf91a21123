#!/usr/bin/env bash
# Gives a new user's empty games folder the sample games named in a list, without their
# test files (expected output, golden pictures). A games folder that holds anything at
# all is the user's and is left exactly as it is.
# Usage: copy-samples.sh SAMPLES_LIST GAMES_FOLDER  (the samples lie beside the list)
set -euo pipefail
list="$1"
games="$2"
samples="$(dirname "$list")"
mkdir -p "$games"
[ -z "$(ls -A "$games")" ] || exit 0
names=()
while IFS= read -r name || [ -n "$name" ]; do
  name="${name%$'\r'}"
  case "$name" in '' | '#'*) continue ;; esac
  if [ ! -d "$samples/$name" ]; then
    echo "copy-samples.sh: no sample game $samples/$name" >&2
    exit 1
  fi
  names+=("$name")
done <"$list"
if [ ${#names[@]} -eq 0 ]; then exit 0; fi
tar -C "$samples" --exclude='expected*.txt' --exclude='*.png' -cf - "${names[@]}" | tar -C "$games" -xf -
