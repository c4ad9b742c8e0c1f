#!/usr/bin/env bash
# What a scripted run pays before its first command: an empty `stavik script` beside
# `stavik --version` (the process floor: the same program loaded, nothing made), whole
# processes, started in turn so that both see the same machine. Prints the medians of the
# wall times, their difference, and the peak resident memory and minor page faults of one run
# of each; with an older program named, its empty script runs in the same turns and is
# printed beside.
#
# usage: bench/app/script_start.sh [STAVIK [RUNS [BEFORE_STAVIK]]]
#        (STAVIK defaults to build/src/app/stavik, RUNS to 41; one warm-up run each first)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
stavik=${1:-$here/../../build/src/app/stavik}
runs=${2:-41}
before=${3:-}
[[ -x $stavik ]] || { echo "no program at $stavik: build it first (cmake --build build)"; exit 2; }
# A runtime folder of its own, so that what a run leaves there shows.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime

commands=("$stavik script" "$stavik --version")
[[ -n $before ]] && commands+=("$before script")
declare -A times
for ((i = -1; i < runs; i++)); do  # -1: the warm-up
  for c in "${commands[@]}"; do
    start=${EPOCHREALTIME/./}  # microseconds, without starting a process
    $c </dev/null >/dev/null
    end=${EPOCHREALTIME/./}
    ((i >= 0)) && times[$c]+="$((end - start)) "
  done
done
median() { tr ' ' '\n' <<<"${times[$1]}" | grep . | sort -n | awk '{ t[NR] = $1 } END { printf "%.2f", t[int((NR + 1) / 2)] / 1000 }'; }
usage() { /usr/bin/time -f "%M kB peak, %R minor faults" $1 </dev/null 2>&1 >/dev/null | tail -1; }

script_ms=$(median "${commands[0]}")
version_ms=$(median "${commands[1]}")
echo "empty script: median ${script_ms} ms wall over $runs runs ($(usage "${commands[0]}"))"
echo "--version:    median ${version_ms} ms wall over $runs runs ($(usage "${commands[1]}"))"
line=$(awk -v s="$script_ms" -v v="$version_ms" 'BEGIN { printf "empty script - --version: %+.2f ms", s - v }')
if [[ -n $before ]]; then
  before_ms=$(median "${commands[2]}")
  line+=$(awk -v s="$before_ms" -v v="$version_ms" 'BEGIN { printf " (before: %.2f ms, %+.2f ms)", s, s - v }')
  line+=" ($(usage "${commands[2]}") before)"
fi
echo "$line"
leftovers=$(find "$runtime" -mindepth 2 | wc -l)
echo "entries left in or made in the runtime folder's stavik folder: $leftovers"
