#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each one on a corpus seeded
# from the repository's files. Stops with a non-zero status when a target finds a crash, a leak,
# undefined behaviour or a hang; the input that caused it is kept in build-fuzz/findings/.
#
#   scripts/fuzz.sh                  every target for 30 s (CI)
#   scripts/fuzz.sh 3600             every target for an hour
#   scripts/fuzz.sh 600 fuzz_image   one target for ten minutes
#
# The corpus each target grows is kept in build-fuzz/corpus/<target>/ and reused by later runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

seconds=${1:-30}
shift || true
build=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -DSTAVIK_FUZZ=ON -DSTAVIK_WERROR=ON -DSTAVIK_BENCHMARKS=OFF \
  >/dev/null
cmake --build "$build" -j"$(nproc)" --target stavik_fuzzers >/dev/null
python3 fuzz/make_seeds.py . "$build/seeds"

targets=("$@")
if ((${#targets[@]} == 0)); then
  for seeds in "$build"/seeds/*/; do
    target=$(basename "$seeds")
    [[ -x $build/fuzz/$target ]] && targets+=("$target")
  done
fi

mkdir -p "$build/findings"
failed=()
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  log=$build/findings/$target.log
  echo "fuzz: $target for ${seconds} s"
  # Hangs count as findings (-timeout); the fonts and the headless window need some memory.
  if ! STAVIK_HEADLESS=1 LSAN_OPTIONS=suppressions=fuzz/lsan.supp "$build/fuzz/$target" "$corpus" "$build/seeds/$target" \
      -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$target-" >"$log" 2>&1; then
    failed+=("$target")
    tail -n 40 "$log" >&2
  fi
  grep -E '^stat::number_of_executed_units' "$log" | sed "s/^/fuzz: $target /" || true
done

if ((${#failed[@]})); then
  echo "fuzz: findings in ${failed[*]} (inputs and logs in $build/findings/)" >&2
  exit 1
fi
echo "fuzz: no findings"
