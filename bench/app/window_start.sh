#!/usr/bin/env bash
# Time to the first frame and resident memory of the calculator's window, on a fresh virtual
# X display, a few cold starts in a row: first through the benchmark (inside the process),
# then the real program from outside (peak resident memory of the whole process, as ps sees it
# once the window is up).
# usage: bench/app/window_start.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build=${1:-build}
for _ in 1 2 3; do
  xvfb-run -a -s "-screen 0 1024x768x24" "$build/bench/app/window_start_bench" \
    --benchmark_format=console 2>/dev/null | grep BM_WindowFirstFrame
done
# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$0/src/app/stavik" &
  pid=$!
  timeout 20 xdotool search --sync --onlyvisible --name "^Stavik$" >/dev/null
  sleep 1
  echo "stavik, window up: $(grep -E "VmRSS|VmHWM" "/proc/$pid/status" | tr -s " \n" " ")"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
' "$build"
