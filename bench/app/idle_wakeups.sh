#!/usr/bin/env bash
# How often an idle calculator window wakes up: each program given is started on a fresh virtual
# X display and left alone for SECONDS, once with the about box open (nothing has the keyboard
# focus that blinks) and once with the box closed and the first field focused (its caret may
# blink). A wake-up is a context switch of one of the program's threads, as the kernel counts
# them in /proc/PID/task/*/status; the main thread's share is shown apart. Several programs
# (say an older build beside the new one) are measured in turn in the same run.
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

# Prints "all/s main/s" over $seconds for process $1.
rate() {
  local before after
  read -r -a before <<<"$(switches "$1")"
  sleep "$seconds"
  read -r -a after <<<"$(switches "$1")"
  awk -v a="$((after[0] - before[0]))" -v m="$((after[1] - before[1]))" -v s="$seconds" \
    'BEGIN {printf "%6.1f/s (main thread %6.1f/s)", a / s, m / s}'
}

printf '%-40s  %-36s  %s\n' program 'about box open, nothing blinks' 'first field focused'
for program in "$@"; do
  "$program" >/dev/null 2>&1 &
  pid=$!
  timeout 30 xdotool search --sync --onlyvisible --name '^About$' >/dev/null
  sleep 2  # start-up settles
  open=$(rate "$pid")
  # Escape closes the box; the main window's first field has the focus behind it. Clicking the
  # window gives it the keyboard where no window manager does.
  xdotool key Escape
  sleep 0.5
  window=$(xdotool search --onlyvisible --name '^Stavik$' | head -n 1)
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 0.5
  focused=$(rate "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  printf '%-40s  %-36s  %s\n' "$program" "$open" "$focused"
done
