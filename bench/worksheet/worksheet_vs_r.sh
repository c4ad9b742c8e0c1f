#!/usr/bin/env bash
# The whole job a student's worksheet needs, as one process: the eight default answers of the
# four tabs and the two charts of the F tab as 290 x 201 PNG files. Times `stavik script` doing
# it and, side by side, base R doing the same work (1-pnorm, qnorm, pchisq, qchisq, pt, qt, pf,
# qf and two hatched densities drawn as PNG), and prints the medians and their ratio. R is used
# for this comparison only; without Rscript the R half is skipped with a message. With an
# older program named, it does the same job in the same turns and its figures are printed
# beside. The commands run in turn (stavik, the older one, R, stavik, ...), so that a machine
# that slows down or speeds up meanwhile moves all of them alike.
#
# usage: bench/worksheet/worksheet_vs_r.sh [STAVIK [RUNS [BEFORE_STAVIK]]]
#        (STAVIK defaults to build/src/app/stavik, RUNS to 21; one warm-up run each first)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
stavik=${1:-$here/../../build/src/app/stavik}
runs=${2:-21}
before=${3:-}
[[ -x $stavik ]] || { echo "no program at $stavik: build it first (cmake --build build)"; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/job.txt" <<JOB
print NLProbZ.DisplayText NLCritZ.DisplayText
tab 1
print NLProbX.DisplayText NLCritX.DisplayText
tab 2
print NLProbT.DisplayText NLCritT.DisplayText
tab 3
print NLProbF.DisplayText NLCritF.DisplayText
screenshot $work/stavik-prob.png RCProb
screenshot $work/stavik-crit.png RCCRit
JOB

cat >"$work/job.R" <<JOB
answers <- c(1 - pnorm(1), qnorm(0.95), 1 - pchisq(2, 5), qchisq(0.95, 5),
             1 - pt(2, 5), qt(0.95, 5), 1 - pf(2, 5, 5), qf(0.95, 5, 5))
writeLines(format(answers, digits = 6))
density_png <- function(file, from) {
  png(file, width = 290, height = 201)
  x <- seq(0.025, 8, by = 1 / 40)
  plot(x, df(x, 5, 5), type = "l", col = "navy", xlim = c(0, 8), ylim = c(0, 0.9),
       xlab = "", ylab = "")
  h <- x[x > from]
  segments(h, 0, h, df(h, 5, 5), col = "red")
  segments(from, 0, from, df(from, 5, 5) + 0.1, col = "grey")
  invisible(dev.off())
}
density_png("$work/r-prob.png", 2)
density_png("$work/r-crit.png", qf(0.95, 5, 5))
JOB

# Every command once as a warm-up, then RUNS turns of all of them; times[command] collects the
# wall times in microseconds.
declare -A times
run_in_turns() {
  local i c start end
  for ((i = -1; i < runs; i++)); do
    for c in "$@"; do
      start=${EPOCHREALTIME/./}  # microseconds, without starting a process
      $c >/dev/null
      end=${EPOCHREALTIME/./}
      ((i >= 0)) && times[$c]+="$((end - start)) "
    done
  done
}
median_ms() {
  tr ' ' '\n' <<<"${times[$1]}" | grep . | sort -n |
    awk '{ t[NR] = $1 } END { printf "%.2f", t[int((NR + 1) / 2)] / 1000 }'
}

echo "stavik script: the eight answers and two chart PNG files"
"$stavik" script "$work/job.txt"
commands=("$stavik script $work/job.txt")
[[ -n $before ]] && commands+=("$before script $work/job.txt")
have_r=0
if command -v Rscript >/dev/null; then
  have_r=1
  echo "Rscript: the same answers and two density PNG files"
  Rscript --vanilla "$work/job.R"
  commands+=("Rscript --vanilla $work/job.R")
else
  echo "Rscript is not installed: the comparison with R is skipped (apt-get install r-base-core)"
fi
run_in_turns "${commands[@]}"
stavik_ms=$(median_ms "${commands[0]}")
line="stavik: median ${stavik_ms} ms wall over $runs runs"
[[ -n $before ]] && line+=" (before: $(median_ms "${commands[1]}") ms)"
echo "$line"
((have_r)) || exit 0
r_ms=$(median_ms "${commands[-1]}")
echo "Rscript: median ${r_ms} ms wall over $runs runs"
line=$(awk -v s="$stavik_ms" -v r="$r_ms" 'BEGIN { printf "Rscript / stavik: %.1f times (stavik / Rscript %.3f)", r / s, s / r }')
if [[ -n $before ]]; then
  line+=$(awk -v s="$(median_ms "${commands[1]}")" -v r="$r_ms" 'BEGIN { printf " (before: %.1f times, %.3f)", r / s, s / r }')
fi
echo "$line"
