#!/usr/bin/env bash
# The real program on a (virtual) display: waits for its window, types a new z value into the
# first field with a synthetic keyboard, checks that the window answered with the same picture
# a headless run of the same edit paints, and closes it with its Exit button.
# usage: screen_smoke.sh STAVIK   (run it under xvfb-run)
set -euo pipefail
stavik=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export STAVIK_ZOOM=1

edit='type niProbZCrit {End}{Backspace}{Backspace}{Backspace}{Backspace}2'
geometry=$(printf '%s\n' \
  'print PCDistri.Top TabSheet1.Left TabSheet1.Top NLProbZ.Left NLProbZ.Top NLProbZ.Width' \
  'print NLProbZ.Height niProbZCrit.Left niProbZCrit.Top SButOK.Left SButOK.Top' \
  "$edit" 'print NLProbZ.DisplayText' "screenshot $work/expected.png" | "$stavik" script)
value() { sed -n "s/^$1=//p" <<<"$geometry"; }
[[ $(value NLProbZ.DisplayText) == 0.02275 ]] || { echo "headless run: $geometry"; exit 1; }
sheet_x=$(value TabSheet1.Left)
sheet_y=$(($(value PCDistri.Top) + $(value TabSheet1.Top)))
label=("$((sheet_x + $(value NLProbZ.Left)))" "$((sheet_y + $(value NLProbZ.Top)))"
       "$(value NLProbZ.Width)" "$(value NLProbZ.Height)")

"$stavik" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Stavik$' | head -n 1)
[[ -n $window ]] || { echo "no Stavik window appeared"; exit 1; }
sleep 1
xwd -silent -id "$window" -out "$work/before.xwd"

xdotool mousemove --window "$window" $((sheet_x + $(value niProbZCrit.Left) + 30)) \
  $((sheet_y + $(value niProbZCrit.Top) + 10)) click 1
xdotool key End BackSpace BackSpace BackSpace BackSpace 2
# A slow machine (or a sanitizer build) may take a moment to answer: look again for a while.
for _ in $(seq 20); do
  sleep 0.5
  xwd -silent -id "$window" -out "$work/after.xwd"
  python3 "$here/xwd_region.py" same "$work/after.xwd" "$work/expected.png" "${label[@]}" \
    2>/dev/null && break
done
[[ -n ${STAVIK_SMOKE_KEEP:-} ]] && cp "$work/after.xwd" "$work/expected.png" "$STAVIK_SMOKE_KEEP"

python3 "$here/xwd_region.py" differ "$work/before.xwd" "$work/after.xwd" "${label[@]}"
python3 "$here/xwd_region.py" same "$work/after.xwd" "$work/expected.png" "${label[@]}"

# The window may be gone before xdotool has finished with it; whether it closed is checked
# below.
xdotool mousemove --window "$window" $(($(value SButOK.Left) + 43)) $(($(value SButOK.Top) + 13)) \
  click 1 2>/dev/null || true
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the Exit button did not close the window"
  exit 1
fi
wait "$pid"
pid=

# Ctrl+C in a terminal or `kill` ends the program like any other.
"$stavik" &
pid=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Stavik$' >/dev/null
kill -TERM "$pid"
for _ in $(seq 25); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program ignored SIGTERM"
  exit 1
fi
pid=
echo "the window answered the keyboard, closed with its Exit button and ends on SIGTERM"
