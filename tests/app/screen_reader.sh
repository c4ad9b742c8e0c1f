#!/usr/bin/env bash
# Runs screen_reader_test.py the way a screen reader meets the window: a private session bus
# (the accessibility bus is started on it when first asked for), a virtual X display, and
# pyatspi. Skips (exit status 77) with a message where one of them is missing.
# usage: screen_reader.sh STAVIK
set -euo pipefail
stavik=$1
here=$(cd "$(dirname "$0")" && pwd)
skip() {
  echo "skipped: $1 (scripts/install-deps.sh installs it)"
  exit 77
}
command -v xvfb-run >/dev/null || skip "xvfb-run is missing"
command -v xdotool >/dev/null || skip "xdotool is missing"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing (dbus-bin)"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || skip "the accessibility bus is missing (at-spi2-core)"
# pyatspi is a Debian package for the system's Python, which may not be the first on PATH.
python=
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import pyatspi' 2>/dev/null; then
    python=$candidate
    break
  fi
done
[[ -n $python ]] || skip "pyatspi is missing (python3-pyatspi)"
export STAVIK_ZOOM=1
# The bus's launcher keeps the status in the desktop's settings: in memory only, so that turning
# it on here leaves the user's settings alone.
export GSETTINGS_BACKEND=memory
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" \
  "$python" "$here/screen_reader_test.py" "$stavik"
