#!/usr/bin/env bash
# How often an idle calculator window wakes up: each program given is started on a fresh virtual
# X display and left alone for SECONDS at a time: with the about box open (nothing that blinks
# has the focus), then with the box closed and the first field clicked (its caret blinks), then
# for SECONDS more (a caret may rest after a while). Counted are the context switches of all
# the program's threads, as the kernel counts them in /proc/PID/task/*/status (each time a
# thread went to sleep), with the main thread's share apart. A wake-up that repaints counts
# two: the wait that ended, and SDL's wait for the X server after the window update. Several
# programs (say an older build beside the new one) are measured in turn in the same run.
# usage: bench/app/idle_wakeups.sh [-s SECONDS] STAVIK [STAVIK ...]
#   default: 10 seconds and build/src/app/stavik; needs xvfb-run and xdotool
set -euo pipefail
seconds=10
if [[ ${1:-} == -s ]]; then
  seconds=$2
  shift 2
fi
(($# > 0)) || set -- build/src/app/stavik

if [[ -z ${IDLE_WAKEUPS_ON_DISPLAY:-} ]]; then
  exec env IDLE_WAKEUPS_ON_DISPLAY=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" -s "$seconds" "$@"
fi

# Context switches of all threads, and of the main thread, of process $1.
switches() {
  local all=0 main=0 task n
  for task in /proc/"$1"/task/*; do
    n=$(awk '/^(non)?voluntary_ctxt_switches/ {s += $2} END {print s + 0}' "$task/status" \
      2>/dev/null || echo 0)
    all=$((all + n))
    [[ ${task##*/} == "$1" ]] && main=$n
  done
  echo "$all $main"
}

# Prints "all/s (main thread m/s)" over $seconds for process $1.
rate() {
  local before after
  read -r -a before <<<"$(switches "$1")"
  sleep "$seconds"
  read -r -a after <<<"$(switches "$1")"
  awk -v a="$((after[0] - before[0]))" -v m="$((after[1] - before[1]))" -v s="$seconds" \
    'BEGIN {printf "%5.1f/s (main %5.1f/s)", a / s, m / s}'
}

# Where the first field lies in the window, as the program itself says.
geometry=$(printf 'print PCDistri.Left PCDistri.Top TabSheet1.Left TabSheet1.Top niProbZCrit.Left\n%s\n' \
  'print niProbZCrit.Top' | "$1" script)
value() { sed -n "s/^$1=//p" <<<"$geometry"; }
field_x=$(($(value PCDistri.Left) + $(value TabSheet1.Left) + $(value niProbZCrit.Left) + 20))
field_y=$(($(value PCDistri.Top) + $(value TabSheet1.Top) + $(value niProbZCrit.Top) + 8))

echo "context switches per second (a wake-up that repaints counts two)"
printf '%-32s  %-24s  %-24s  %s\n' program 'about box open' 'field focused' \
  'field focused, later'
for program in "$@"; do
  "$program" >/dev/null 2>&1 &
  pid=$!
  timeout 30 xdotool search --sync --onlyvisible --name '^About$' >/dev/null
  sleep 2  # start-up settles
  open=$(rate "$pid")
  # Escape closes the box; a click puts the caret into the first field.
  xdotool key Escape
  sleep 0.5
  window=$(xdotool search --onlyvisible --name '^Stavik$' | head -n 1)
  xdotool mousemove --window "$window" "$field_x" "$field_y" click 1 mousemove 0 0
  sleep 0.5
  focused=$(rate "$pid")
  later=$(rate "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  printf '%-32s  %-24s  %-24s  %s\n' "$program" "$open" "$focused" "$later"
done
