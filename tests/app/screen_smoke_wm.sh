#!/usr/bin/env bash
# The screen smoke test under a window manager (openbox), with another program's window holding
# the keyboard when the calculator's field is clicked: the click that activates the window must
# act, as it does without a window manager.
# usage: screen_smoke_wm.sh STAVIK   (run it under xvfb-run; exit 77 without openbox or xlogo)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v openbox >/dev/null && command -v xlogo >/dev/null ||
  { echo "openbox or xlogo is missing"; exit 77; }
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
# The window manager is up once it owns the screen's selection.
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
STAVIK_SMOKE_FOCUS_THIEF="xlogo -geometry 100x100+0+0" "$here/screen_smoke.sh" "$1"
