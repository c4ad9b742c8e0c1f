#!/usr/bin/env bash
# Output that nobody gets is a failure in every mode: a closed pipe and a full device each end
# the program with a message on standard error and status 1, never with a signal or status 0.
# lost_output.sh STAVIK
set -u
stavik=$1
tmp=$(mktemp -d /tmp/stavik-lost-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp/run XDG_CONFIG_HOME=$tmp/config
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
failed=0

# check HOW ARGS...: runs stavik ARGS with its output lost in the way HOW names.
check() {
  local how=$1
  shift
  local status
  if [ "$how" = pipe ]; then
    # The reader is gone before anything is written: every write fails.
    { sleep 0.3; "$stavik" "$@" 2>"$tmp/err" </dev/null; echo $? >"$tmp/status"; } | true
    status=$(cat "$tmp/status")
  else
    "$stavik" "$@" >/dev/full 2>"$tmp/err" </dev/null
    status=$?
  fi
  if [ "$status" -ne 1 ] || ! grep -q "cannot write the output" "$tmp/err"; then
    echo "FAIL: stavik $* with output lost ($how): status $status, said: $(cat "$tmp/err")"
    failed=1
  fi
}

printf 'print NLProbZ.DisplayText\n' >"$tmp/script"
for how in pipe full; do
  check "$how" --help
  check "$how" --version
  check "$how" link --help
  check "$how" calc NormalCdf 1
  check "$how" script "$tmp/script"
done
# `link servers` with a server to list (an empty list writes nothing, and nothing is lost).
mkfifo "$tmp/in"
"$stavik" script <"$tmp/in" >"$tmp/serving" 2>&1 &
server=$!
exec 3>"$tmp/in"
echo serve >&3
for _ in $(seq 100); do grep -q serving "$tmp/serving" && break; sleep 0.1; done
check pipe link servers
check full link servers
exec 3>&-
wait "$server"
[ $failed -eq 0 ] && echo "ok"
exit $failed
