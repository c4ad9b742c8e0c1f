#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs them. Stops with a non-zero
# status when a target finds a crash, a leak, undefined behaviour or a hang; the input that
# caused it is kept in build-fuzz/findings/.
#
#   scripts/fuzz.sh                  every target for 30 s (CI)
#   scripts/fuzz.sh 3600             every target for an hour
#   scripts/fuzz.sh 600 fuzz_image   one target for ten minutes
#   scripts/fuzz.sh --long [TARGET...]
#       the long run, outside CI: one target after the other at the lowest priority, each until
#       it has tried 2 million inputs (10 million for the number readers and the host-link
#       frames, which are fast) or FUZZ_LONG_SECONDS (default 14400) have passed; then the
#       inputs that reached new code join the kept corpus in fuzz/corpus/ (commit them).
#       FUZZ_LONG_RUNS sets the number of inputs for every target instead.
#
# Every run starts from depth: from the kept corpus of its target (fuzz/corpus/<target>/, small
# and merge-minimised), the corpus earlier runs grew (build-fuzz/corpus/<target>/, where this
# run's new inputs go too) and seeds made from the repository's files (fuzz/make_seeds.py).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

long=0
if [[ ${1:-} == --long ]]; then
  long=1
  shift
  seconds=${FUZZ_LONG_SECONDS:-14400}
else
  seconds=${1:-30}
  shift || true
fi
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

# The long run's number of inputs for `target`.
long_runs() {
  if [[ -n ${FUZZ_LONG_RUNS:-} ]]; then
    echo "$FUZZ_LONG_RUNS"
  elif [[ $1 == fuzz_number_readers || $1 == fuzz_hostlink_frames ]]; then
    echo 10000000
  else
    echo 2000000
  fi
}

mkdir -p "$build/findings"
failed=()
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  kept=fuzz/corpus/$target
  mkdir -p "$corpus" "$kept"
  log=$build/findings/$target.log
  limits=(-max_total_time="$seconds")
  # The script target first replays its kept corpus, some 2,500 runs of the whole window (about
  # 25 s under the sanitizers), before it tries anything new: a short run gives it three times
  # the time, so that it also explores.
  if ((!long)) && [[ $target == fuzz_script ]]; then
    limits=(-max_total_time="$((seconds * 3))")
  fi
  target_seconds=${limits[0]#-max_total_time=}
  run=()
  if ((long)); then
    limits+=(-runs="$(long_runs "$target")")
    run=(nice -n 19)
    echo "fuzz: $target, the long run: $(long_runs "$target") inputs or ${seconds} s"
  else
    echo "fuzz: $target for ${target_seconds} s"
  fi
  # Hangs count as findings (-timeout); the fonts and the headless window need some memory.
  started=$(date +%s)
  if ! STAVIK_HEADLESS=1 LSAN_OPTIONS=suppressions=fuzz/lsan.supp "${run[@]}" "$build/fuzz/$target" \
      "$corpus" "$kept" "$build/seeds/$target" "${limits[@]}" -timeout=20 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="$build/findings/$target-" >"$log" 2>&1; then
    failed+=("$target")
    tail -n 40 "$log" >&2
  fi
  took=$(($(date +%s) - started))
  inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz: $target ${inputs:-?} inputs in ${took} s ($((${inputs:-0} / (took > 0 ? took : 1))) a second)"
  if ((long)); then
    # The kept corpus made anew from itself and what this run found: the smallest inputs that
    # reach the code the seeds do not (the seeds are made afresh for every run).
    # Inputs over 1 kB stay out, so that the repository's corpus stays small.
    merged=$(mktemp -d)
    small=$(mktemp -d)
    cp "$build/seeds/$target"/* "$merged"/
    find "$kept" "$corpus" -type f -size -1025c -exec cp {} "$small"/ \;
    if STAVIK_HEADLESS=1 LSAN_OPTIONS=suppressions=fuzz/lsan.supp nice -n 19 "$build/fuzz/$target" \
        -merge=1 "$merged" "$small" >>"$log" 2>&1; then
      for seed in "$build/seeds/$target"/*; do rm -f "$merged/$(basename "$seed")"; done
      rm -rf "$kept"
      mv "$merged" "$kept"
      chmod 755 "$kept"
      echo "fuzz: $target kept corpus: $(find "$kept" -type f | wc -l) inputs," \
        "$(du -sb --apparent-size "$kept" | cut -f1) bytes"
    else
      rm -rf "$merged"
      echo "fuzz: $target: merging into $kept failed (see $log)" >&2
    fi
    rm -rf "$small"
  fi
done

if ((${#failed[@]})); then
  echo "fuzz: findings in ${failed[*]} (inputs and logs in $build/findings/)" >&2
  exit 1
fi
echo "fuzz: no findings"
