#!/usr/bin/env bash
# The whole job a student's worksheet needs, as one process: the eight default answers of the
# four tabs and the two charts of the F tab as 290 x 201 PNG files. Times `stavik script` doing
# it and, side by side, base R doing the same work (1-pnorm, qnorm, pchisq, qchisq, pt, qt, pf,
# qf and two hatched densities drawn as PNG), and prints the medians and their ratio. R is used
# for this comparison only; without Rscript the R half is skipped with a message.
#
# usage: bench/worksheet/worksheet_vs_r.sh [STAVIK [RUNS]]
#        (STAVIK defaults to build/src/app/stavik, RUNS to 21; one warm-up run each first)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
stavik=${1:-$here/../../build/src/app/stavik}
runs=${2:-21}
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

# Runs the command RUNS times after one warm-up and prints the median wall time in ms.
median_ms() {
  "$@" >/dev/null
  local times=() start end
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.2f", t[int((NR + 1) / 2)] / 1000 }'
}

echo "stavik script: the eight answers and two chart PNG files"
"$stavik" script "$work/job.txt"
stavik_ms=$(median_ms "$stavik" script "$work/job.txt")
echo "stavik: median ${stavik_ms} ms wall over $runs runs"

if ! command -v Rscript >/dev/null; then
  echo "Rscript is not installed: the comparison with R is skipped (apt-get install r-base-core)"
  exit 0
fi
echo "Rscript: the same answers and two density PNG files"
Rscript --vanilla "$work/job.R"
r_ms=$(median_ms Rscript --vanilla "$work/job.R")
echo "Rscript: median ${r_ms} ms wall over $runs runs"
awk -v s="$stavik_ms" -v r="$r_ms" 'BEGIN { printf "Rscript / stavik: %.1f times\n", r / s }'
