#!/usr/bin/env bash
# Time to the first frame and resident memory of the calculator's window, on a fresh virtual
# X display, a few cold starts in a row: first through the benchmark (inside the process),
# then the real program from outside (peak resident memory of the whole process, as ps sees it
# once the window is up). Each three times: without an accessibility bus (no session bus at all);
# in a session whose accessibility bus already runs but no assistive technology is on, as on most
# desktops (the bridge then waits, unloaded); and in that session with a screen reader on (the
# bridge then starts with the window).
# usage: bench/app/window_start_bus.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)

measure() {  # $1: what the runs are called
  for _ in 1 2 3; do
    xvfb-run -a -s "-screen 0 1024x768x24" "$build/bench/app/window_start_bench" \
      --benchmark_filter="$2" --benchmark_format=console 2>/dev/null | grep BM_Window
  done
  # shellcheck disable=SC2016
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    runtime=$(mktemp -d)
    XDG_RUNTIME_DIR=$runtime "$0/src/app/stavik" &
    pid=$!
    timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name "^Stavik$" >/dev/null
    sleep 1
    echo "stavik, window up ($1): $(grep -E "VmRSS|VmHWM" "/proc/$pid/status" | tr -s " \n" " ")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$runtime"
  ' "$build" "$1"
}

if [[ ${1:-} != --inside-bus ]]; then
  (
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
    XDG_RUNTIME_DIR=$(mktemp -d)  # holds no bus socket
    export XDG_RUNTIME_DIR
    echo "== without an accessibility bus"
    measure "no bus" 'WithScreenReaderBridge'
    rm -rf "$XDG_RUNTIME_DIR"
  )
  if command -v dbus-run-session >/dev/null && [[ -x /usr/libexec/at-spi-bus-launcher ]]; then
    echo "== with an accessibility bus (and its registry) already running"
    # The bus's launcher keeps its status in the desktop's settings: in memory only here.
    GSETTINGS_BACKEND=memory dbus-run-session -- "$here/window_start_bus.sh" --inside-bus "$build"
  else
    echo "== with an accessibility bus: skipped (dbus-run-session or at-spi2-core is missing)"
  fi
  exit 0
fi

# Inside the session: start the accessibility bus and its registry, as a desktop has them.
build=${2:-build}
if /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  /usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount' >/dev/null
else
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null
fi
status() {  # NAME true|false: a property of the bus's status, as a screen reader sets it
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status "string:$1" "variant:boolean:$2" \
    >/dev/null
}
status IsEnabled false
status ScreenReaderEnabled false
echo "-- no assistive technology on"
measure "bus, no screen reader" 'WithScreenReaderBridge'
status ScreenReaderEnabled true
echo "-- a screen reader on"
measure "bus, screen reader on" 'WithScreenReaderBridge'
