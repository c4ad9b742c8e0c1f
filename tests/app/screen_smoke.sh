#!/usr/bin/env bash
# The real program on a (virtual) display: waits for its window and the about box over it,
# closes the box with its OK button, types a new z value into the first field with a synthetic
# keyboard, checks that the window answered (result and both charts) with the same picture a
# headless run of the same edit paints, and closes it with its Exit button.
# With STAVIK_SMOKE_FOCUS_THIEF set to a command (under a window manager: screen_smoke_wm.sh),
# that program's window takes the keyboard before the field is clicked: the click that brings
# the calculator back must still place the caret in the field.
# usage: screen_smoke.sh STAVIK   (run it under xvfb-run)
set -euo pipefail
stavik=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pid=
thief=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
  [[ -n $thief ]] && kill "$thief" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export STAVIK_ZOOM=1
# A runtime folder of its own: a calculator the user has open would take this one for a second
# instance, which ends at once without a window.
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run

edit='type niProbZCrit {End}{Backspace}{Backspace}{Backspace}{Backspace}2'
geometry=$(printf '%s\n' \
  'print PCDistri.Top TabSheet1.Left TabSheet1.Top NLProbZ.Left NLProbZ.Top NLProbZ.Width' \
  'print NLProbZ.Height niProbZCrit.Left niProbZCrit.Top SButOK.Left SButOK.Top' \
  'print Panel2.Top RCProb.Left RCProb.Top RCProb.Width RCProb.Height' \
  'print RCCRit.Left RCCRit.Top RCCRit.Width RCCRit.Height' \
  'click SButAbout' 'print BButOK.Left BButOK.Top BButOK.Width BButOK.Height' 'click BButOK' \
  "$edit" 'print NLProbZ.DisplayText' "screenshot $work/expected.png" | "$stavik" script)
value() { sed -n "s/^$1=//p" <<<"$geometry"; }
[[ $(value NLProbZ.DisplayText) == 0.02275 ]] || { echo "headless run: $geometry"; exit 1; }
sheet_x=$(value TabSheet1.Left)
sheet_y=$(($(value PCDistri.Top) + $(value TabSheet1.Top)))
label=("$((sheet_x + $(value NLProbZ.Left)))" "$((sheet_y + $(value NLProbZ.Top)))"
       "$(value NLProbZ.Width)" "$(value NLProbZ.Height)")
chart() {  # the rectangle of chart $1 in the window
  echo "$(value "$1.Left")" "$(($(value Panel2.Top) + $(value "$1.Top")))" \
    "$(value "$1.Width")" "$(value "$1.Height")"
}
prob_chart=($(chart RCProb))
crit_chart=($(chart RCCRit))

"$stavik" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Stavik$' | head -n 1)
[[ -n $window ]] || { echo "no Stavik window appeared"; exit 1; }
# The about box comes up over the window at start; its OK button closes it.
about=$(timeout 30 xdotool search --sync --onlyvisible --name '^About$' | head -n 1)
[[ -n $about ]] || { echo "no about box appeared"; exit 1; }
sleep 1
xdotool mousemove --window "$about" $(($(value BButOK.Left) + $(value BButOK.Width) / 2)) \
  $(($(value BButOK.Top) + $(value BButOK.Height) / 2)) click 1
for _ in $(seq 20); do
  xdotool search --onlyvisible --name '^About$' >/dev/null || break
  sleep 0.5
done
if xdotool search --onlyvisible --name '^About$' >/dev/null; then
  echo "the OK button did not close the about box"
  exit 1
fi
# Without a window manager nobody but the program itself hands the keyboard back to the window
# once the box is gone: the keys below reach the field only if it did.
sleep 1
xwd -silent -id "$window" -out "$work/before.xwd"
if [[ -n ${STAVIK_SMOKE_FOCUS_THIEF:-} ]]; then
  $STAVIK_SMOKE_FOCUS_THIEF >/dev/null 2>&1 &
  thief=$!
  for _ in $(seq 20); do
    [[ $(xdotool getwindowfocus 2>/dev/null) != "$window" ]] && break
    sleep 0.5
  done
  sleep 0.5
fi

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
# Both charts show on screen as the headless run paints them; the probability chart redrew.
python3 "$here/xwd_region.py" differ "$work/before.xwd" "$work/after.xwd" "${prob_chart[@]}"
python3 "$here/xwd_region.py" same "$work/after.xwd" "$work/expected.png" "${prob_chart[@]}"
python3 "$here/xwd_region.py" same "$work/after.xwd" "$work/expected.png" "${crit_chart[@]}"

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
timeout 30 xdotool search --sync --onlyvisible --name '^About$' >/dev/null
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
echo "the about box closed with OK; the window and both charts answered the keyboard; the Exit"
echo "button closed it; the program ends on SIGTERM, also while the about box is open"
