#!/usr/bin/env bash
# Time to the first frame and resident memory of the calculator's window, on a fresh virtual
# X display, a few cold starts in a row. Each round runs, on one display and one after the
# other: the benchmark (inside the process), the display's floor (window_start_floor, a plain
# Xlib program that shows a window of the same size with one image) and, when an older build
# is named, that build's benchmark; it prints each figure beside the others and the ratio to
# the floor. Then the real program from outside: peak resident memory of the whole process,
# as /proc sees it once the window is up.
#
# usage: bench/app/window_start.sh [BUILD_DIR [BEFORE_BUILD_DIR]]   (default: build)
set -euo pipefail
build=${1:-build}
before=${2:-}
rounds=${ROUNDS:-3}
[[ -x $build/bench/app/window_start_bench ]] || { echo "build window_start_bench first"; exit 2; }
floor=$build/bench/app/window_start_floor
[[ -x $floor ]] || { echo "build window_start_floor first (needs the X11 headers)"; exit 2; }

# shellcheck disable=SC2016
round='
  figures() {  # PROGRAM: "first_frame_ms rss_MB" of one benchmark run
    "$1" --benchmark_filter="^BM_WindowFirstFrame/" --benchmark_format=csv 2>/dev/null | tr -d "\"" | awk -F, "
      /^BM_WindowFirstFrame/ { for (i = 1; i <= NF; ++i) v[i] = \$i }
      /^name,/ { for (i = 1; i <= NF; ++i) col[\$i] = i }
      END { print v[col[\"first_frame_ms\"]], v[col[\"rss_MB\"]] }"
  }
  read -r ms mb < <(figures "$0/bench/app/window_start_bench")
  floor_line=$("$1") || { echo "the floor program found no display: round skipped"; exit 0; }
  floor_ms=$(sed -n "s/.*first_frame_ms=\([0-9.]*\).*/\1/p" <<<"$floor_line")
  floor_mb=$(sed -n "s/.*rss_MB=\([0-9.]*\).*/\1/p" <<<"$floor_line")
  line=$(awk -v a="$ms" -v m="$mb" -v f="$floor_ms" -v fm="$floor_mb" "BEGIN {
    printf \"first frame %.1f ms, %.1f MB resident; Xlib floor %.1f ms, %.1f MB: %.1f times the floor\",
           a, m, f, fm, a / f }")
  if [[ -n $2 ]]; then
    read -r bms bmb < <(figures "$2/bench/app/window_start_bench")
    line+=$(awk -v a="$bms" -v m="$bmb" -v f="$floor_ms" "BEGIN {
      printf \" (before: %.1f ms, %.1f MB, %.1f times)\", a, m, a / f }")
  fi
  echo "$line"
'
for ((i = 1; i <= rounds; ++i)); do
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c "$round" "$build" "$floor" "$before"
done

# A runtime folder of its own: a calculator already running on this desktop would take the
# started one for a second instance, which ends at once.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
# shellcheck disable=SC2016
outside='
  for b in "$@"; do
    [[ -n $b ]] || continue
    "$b/src/app/stavik" &
    pid=$!
    timeout 20 xdotool search --sync --onlyvisible --name "^Stavik$" >/dev/null
    sleep 1
    echo "stavik in $b, window up: $(grep -E "VmRSS|VmHWM" "/proc/$pid/status" | tr -s " \n" " ")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  done
'
XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 1024x768x24" bash -c "$outside" _ "$build" "$before"
