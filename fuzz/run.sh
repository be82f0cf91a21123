#!/usr/bin/env bash
# Builds the fuzzers with clang under AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every target side by side for SECONDS, seeded with the sample games of tests/games.
#   fuzz/run.sh SECONDS [SEED] [libFuzzer flags...]
# SEED fixes libFuzzer's -seed for every target. The corpora grow in build-fuzz/corpus/<target>/
# and every input that failed is kept in build-fuzz/crashes/<target>/ (minimise it and add it to
# tests/regressions/<target>/). Exits 1 only on a real crash (a sanitizer's report, a failed
# check, a leak), a fuzzer that could not run, or a reader that ran out of memory on its
# largest input; other timeouts and running out of memory are reported and kept.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
  echo "usage: fuzz/run.sh SECONDS [SEED] [libFuzzer flags...]" >&2
  exit 2
fi
seconds="$1"
shift
seed=()
if [ $# -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then
  seed=("-seed=$1")
  shift
fi

source "$root/tools/setup.sh"
quazel_install_packages clang libfuzzer-14-dev libclang-rt-14-dev
build="$root/build-fuzz"
cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(nproc)" --target quazel_fuzz
fuzzer="$build/quazel_fuzz"

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:print_stacktrace=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
# The file targets write their input to a file at every execution: in memory it is much faster.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

# name|seed patterns|dictionary|timeout|largest input|memory limit, one target a line
mapfile -t targets < <(QUAZEL_FUZZ_TARGET=list "$fuzzer")
if [ "${#targets[@]}" -eq 0 ]; then
  echo "fuzz: $fuzzer lists no target" >&2
  exit 1
fi

started="$(mktemp)"  # crash files newer than this come from this run
largest_failed=0
trap 'rm -f "$started"' EXIT
declare -A pids
for line in "${targets[@]}"; do
  IFS='|' read -r name patterns dictionary timeout max_len rss_limit <<<"$line"
  seeds="$build/seeds/$name"
  corpus="$build/corpus/$name"
  crashes="$build/crashes/$name"
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus" "$crashes"
  (cd "$root/tests/games" && for pattern in $patterns; do
     for file in $pattern; do
       if [ -f "$file" ]; then cp "$file" "$seeds/${file//\//_}"; fi
     done
   done)
  # No single allocation needs 512 MB: a picture's header claiming more must be refused first.
  [ "$rss_limit" -gt 0 ] || rss_limit=3072
  flags=(-max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb="$rss_limit" -malloc_limit_mb=512
         -artifact_prefix="$crashes/" -print_final_stats=1 "${seed[@]}")
  [ -n "$dictionary" ] && flags+=(-dict="$root/fuzz/$dictionary")
  # A reader runs its largest input, a file of nothing but line breaks, once before the
  # fuzzing, under its own memory limit: a reader that needs tens of times its file's size
  # runs out of memory on it. A smaller quarantine keeps freed memory from counting.
  asan="$ASAN_OPTIONS"
  if [ "$max_len" -gt 0 ]; then
    flags+=(-max_len="$max_len")
    asan="$ASAN_OPTIONS:quarantine_size_mb=64"
    largest="$build/line-breaks-$max_len"
    [ -f "$largest" ] || head -c "$max_len" /dev/zero | tr '\0' '\n' >"$largest"
    if ! ASAN_OPTIONS="$asan" QUAZEL_FUZZ_TARGET="$name" "$fuzzer" -rss_limit_mb="$rss_limit" \
         -malloc_limit_mb=512 -artifact_prefix="$crashes/" "$largest" >"$build/$name.largest.log" 2>&1; then
      echo "fuzz $name: its largest input ($max_len line breaks) failed or took more than $rss_limit MB;" \
           "see $build/$name.largest.log"
      largest_failed=1
    fi
  fi
  ASAN_OPTIONS="$asan" QUAZEL_FUZZ_TARGET="$name" "$fuzzer" "${flags[@]}" "$@" "$corpus" "$seeds" \
    >"$build/$name.log" 2>&1 &
  pids[$name]=$!
done

failed="$largest_failed"
for line in "${targets[@]}"; do
  name="${line%%|*}"
  status=0
  wait "${pids[$name]}" || status=$?
  crashes="$build/crashes/$name"
  stats="$(grep -E '^#[0-9]+' "$build/$name.log" | tail -n 1 || true)"  # "#EXECUTIONS..."
  echo "fuzz $name: ${stats:-no statistics}"
  real="$(find "$crashes" -newer "$started" \( -name 'crash-*' -o -name 'leak-*' \) | sort)"
  kept="$(find "$crashes" -newer "$started" \( -name 'timeout-*' -o -name 'oom-*' \) | sort)"
  for file in $kept; do echo "fuzz $name: kept (not a crash) $file"; done
  if [ -n "$real" ]; then
    for file in $real; do echo "fuzz $name: CRASH $file"; done
    grep -E -A 30 '^==[0-9]+==ERROR|runtime error|^fuzz target' "$build/$name.log" | head -n 25
    failed=1
  elif [ "$status" -ne 0 ] && [ -z "$kept" ]; then
    echo "fuzz $name: the fuzzer stopped with exit code $status; see $build/$name.log"
    tail -n 20 "$build/$name.log"
    failed=1
  fi
done
exit "$failed"
