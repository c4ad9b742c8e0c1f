#!/usr/bin/env bash
# Without an accessibility bus the window runs as it always did: with no bus address at all the
# libraries of the bridge are not even loaded, with an address where nothing answers nothing is
# said on standard error, and either way the window works (Ctrl+Q ends it with status 0). A
# scripted run never loads them, bus or not.
# usage: without_bus.sh STAVIK   (run it under xvfb-run)
set -euo pipefail
stavik=$1
work=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export STAVIK_ZOOM=1 XDG_RUNTIME_DIR=$work/runtime
unset AT_SPI_BUS_ADDRESS NO_AT_BRIDGE

bridge_loaded() { grep -q 'libatk-bridge' "/proc/$1/maps"; }

run_window() {  # $1: what to say about the case
  "$stavik" 2>"$work/err" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '^About$' | head -n 1)
  [[ -n $window ]] || { echo "$1: no window appeared"; exit 1; }
}

end_window() {  # $1: what to say about the case
  xdotool key --window "$window" Return
  sleep 0.5
  main=$(xdotool search --onlyvisible --pid "$pid" --name '^Stavik$' | head -n 1)
  xdotool windowfocus --sync "$main"
  xdotool key ctrl+q
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "$1: Ctrl+Q did not end the window"
    exit 1
  fi
  status=0
  wait "$pid" || status=$?
  pid=
  [[ $status -eq 0 ]] || { echo "$1: ended with status $status"; exit 1; }
  if [[ -s $work/err ]]; then
    echo "$1: said on standard error:"
    cat "$work/err"
    exit 1
  fi
}

(
  unset DBUS_SESSION_BUS_ADDRESS
  run_window "no bus address"
  if bridge_loaded "$pid"; then
    echo "no bus address: the bridge's libraries were loaded"
    exit 1
  fi
  end_window "no bus address"
)

(
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/nobody-listens
  run_window "a bus address where nothing answers"
  # The bridge tried, and gave up without a word.
  bridge_loaded "$pid" || { echo "a bus address: the bridge was not even tried"; exit 1; }
  end_window "a bus address where nothing answers"
)

(
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/nobody-listens
  { echo 'serve 3'; sleep 2; } | "$stavik" script >/dev/null &
  sleep 1
  script_pid=$(pgrep -n -f "$stavik script" || true)
  [[ -n $script_pid ]] || { echo "the scripted run was not found"; exit 1; }
  if bridge_loaded "$script_pid"; then
    echo "a scripted run loaded the bridge's libraries"
    exit 1
  fi
  wait
)
echo "without a bus the window starts, answers the keyboard and ends quietly, the bridge's"
echo "libraries unloaded; a scripted run never loads them"
