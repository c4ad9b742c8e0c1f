#!/usr/bin/env bash
# Two-process host-link tests: two_process.sh CASE STAVIK TEST_PEER
# Each case gets its own runtime and configuration folders, so cases run in parallel with each
# other and with anything else on the machine.
set -u
case_name=$1 stavik=$2 peer=$3
tmp=$(mktemp -d /tmp/stavik-2p-XXXXXX)
export XDG_RUNTIME_DIR=$tmp/run XDG_CONFIG_HOME=$tmp/config
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  for f in "$tmp"/*.out "$tmp"/*.err; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done
  exit 1
}

# wait_for FILE TEXT: until FILE has a line starting with TEXT (10 s at most).
wait_for() {
  for _ in $(seq 100); do
    grep -q "^$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "\"$2\" never appeared in $1"
}

# start NAME COMMAND...: runs COMMAND with its standard input on a pipe we hold open; its
# output goes to $tmp/NAME.out. Sets $last_pid.
declare -A input_fd
start() {
  local name=$1
  shift
  mkfifo "$tmp/$name.in"
  # The new process must not hold the other processes' input pipes open, or they would never
  # see their input end.
  (
    for fd in "${input_fd[@]}"; do eval "exec $fd>&-"; done
    exec "$@"
  ) <"$tmp/$name.in" >"$tmp/$name.out" 2>"$tmp/$name.err" &
  last_pid=$!
  pids+=("$last_pid")
  local fd
  exec {fd}>"$tmp/$name.in"
  input_fd[$name]=$fd
}
# say NAME LINE: one line to NAME's standard input.
say() { echo "$2" >&"${input_fd[$1]}"; }
# finish NAME: closes NAME's standard input.
finish() { eval "exec ${input_fd[$1]}>&-"; }

# expect_run STATUS EXPECTED_OUTPUT COMMAND...: runs COMMAND, checks its status and output.
expect_run() {
  local status=$1 expected=$2
  shift 2
  local out
  out=$("$@" 2>"$tmp/last.err")
  local got=$?
  [ "$got" -eq "$status" ] || fail "$* exited with $got, not $status: $(cat "$tmp/last.err")"
  [ "$out" = "$expected" ] || fail "$* printed \"$out\", not \"$expected\""
}

handle_of() { sed -n 's/^\(serving\|listening\) //p' "$tmp/$1.out" | head -1; }

serve_calculator() {  # NAME [script options]
  local name=$1
  shift
  start "$name" "$stavik" script "$@"
  server_pid=$last_pid
  say "$name" serve
  wait_for "$tmp/$name.out" serving
}

case $case_name in
requests)
  serve_calculator calc
  H=$(handle_of calc)
  expect_run 0 "$H" "$stavik" link servers
  start viewer "$stavik" link --title "Course Viewer" listen
  wait_for "$tmp/viewer.out" listening
  V=$(handle_of viewer)
  expect_run 0 "window=$V"$'\n'"title=Course Viewer"$'\n'"exe=$stavik" \
    "$stavik" link find "COURSE viewer"
  expect_run 0 "window=$V"$'\n'"title=Course Viewer"$'\n'"exe=$stavik" \
    "$stavik" link find-window "$V"
  expect_run 1 "" "$stavik" link find nobody
  # The calculator has no document store and no values to give.
  expect_run 0 "" "$stavik" link value TessalyHomeDir
  expect_run 0 "" "$stavik" link map lesson
  expect_run 0 "" "$stavik" link path lesson
  expect_run 1 "" "$stavik" link document lesson
  grep -q 'no document "lesson"' "$tmp/last.err" || fail "document: $(cat "$tmp/last.err")"
  expect_run 1 "" "$stavik" link execute prog
  grep -q 'Could not execute "prog."' "$tmp/last.err" || fail "execute: $(cat "$tmp/last.err")"
  expect_run 0 "" "$stavik" link --server "$H" params lesson3 --fast
  wait_for "$tmp/calc.out" "params lesson3 --fast"
  # Every one-shot request came from a client that registered and unregistered again; only
  # the listening viewer stays.
  [ "$(grep -c '^registered' "$tmp/calc.out")" -eq \
    $(($(grep -c '^unregistered' "$tmp/calc.out") + 1)) ] || fail "registrations do not match"
  finish calc
  wait "$server_pid" || fail "the calculator ended with $?"
  wait_for "$tmp/viewer.out" "quit server-down=1"
  ;;
database)
  printf 'lesson text\n' >"$tmp/lesson.txt"
  start host "$peer" --program sh=/bin/sh --document lesson="$tmp/lesson.txt" \
    --value Answer=42 --map a=b --entry x.txt=/store/x.txt
  wait_for "$tmp/host.out" serving
  H=$(handle_of host)
  expect_run 0 "42" "$stavik" link value Answer
  expect_run 0 "b" "$stavik" link map a
  expect_run 0 "/store/x.txt" "$stavik" link path some/folder/x.txt
  expect_run 0 "lesson text" "$stavik" link document lesson
  "$stavik" link document lesson "$tmp/copy.txt" || fail "document to a file"
  cmp -s "$tmp/copy.txt" "$tmp/lesson.txt" || fail "the document copy differs"
  expect_run 0 "7" "$stavik" link execute --wait sh -c "exit 7"
  # A program that runs longer than the command's bound for the server: the time it took is
  # not held against the unregistration that follows.
  expect_run 0 "3" "$stavik" link --title Waiter execute --wait sh -c "sleep 6; exit 3"
  expect_run 1 "" "$stavik" link find Waiter
  pid=$("$stavik" link execute sh -c "exit 0") || fail "execute without wait"
  [ "$pid" -gt 0 ] || fail "execute printed \"$pid\""
  # With two servers on the desktop, the link asks which one.
  serve_calculator calc
  expect_run 1 "" "$stavik" link value Answer
  grep -q "several host-link servers run" "$tmp/last.err" || fail "$(cat "$tmp/last.err")"
  expect_run 0 "42" "$stavik" link --server "$H" value Answer
  # The per-user setting names the server too.
  mkdir -p "$XDG_CONFIG_HOME/morvane/tessaly/demon"
  echo "$H" >"$XDG_CONFIG_HOME/morvane/tessaly/demon/ViewerHandle"
  expect_run 0 "42" "$stavik" link value Answer
  finish host
  finish calc
  ;;
no_server)
  expect_run 1 "" "$stavik" link value x
  grep -qx "stavik link: Duxlo server application is not running" "$tmp/last.err" ||
    fail "$(cat "$tmp/last.err")"
  expect_run 1 "" "$stavik" link --server 12AB34CD value x
  ;;
bad_use)
  for args in "" "bogus" "value" "value a b" "--server" "--server xyz value a" "--what value a" \
    "find-window nothex" "document"; do
    # shellcheck disable=SC2086
    expect_run 2 "" "$stavik" link $args
    grep -q "^usage: stavik link" "$tmp/last.err" || fail "no usage for \"$args\""
  done
  ;;
single_instance)
  serve_calculator first --single-instance
  H=$(handle_of first)
  # A second single-instance run ends at once and leaves the first alone.
  expect_run 1 "" "$stavik" script --single-instance <<<"print FrmStavik.Caption"
  grep -q "another Stavik runs on this desktop" "$tmp/last.err" || fail "$(cat "$tmp/last.err")"
  expect_run 0 "$H" "$stavik" link servers
  # Ordinary scripted runs and the calculator functions are not single-instance.
  expect_run 0 "FrmStavik.Caption=Stavik" "$stavik" script <<<"print FrmStavik.Caption"
  expect_run 0 "0.3989422804014327" "$stavik" calc NormalDensity 0
  say first "print cliDemon.MultiStart cliDemon.UseTessalyServer cliDemon.AutoTranslate"
  wait_for "$tmp/first.out" "cliDemon.AutoTranslate=true"
  grep -q "cliDemon.MultiStart=false" "$tmp/first.out" || fail "MultiStart"
  grep -q "cliDemon.UseTessalyServer=false" "$tmp/first.out" || fail "UseTessalyServer"
  finish first
  wait "$server_pid" || fail "the first instance ended with $?"
  ;;
handover)
  serve_calculator calc
  start first "$stavik" link --single --title Demo listen
  wait_for "$tmp/first.out" listening
  expect_run 0 "handed over to the running instance" \
    "$stavik" link --single --title demo listen lesson3 "two words"
  wait_for "$tmp/first.out" "params lesson3 two words"
  finish calc
  wait_for "$tmp/first.out" "quit server-down=1"
  ;;
killed_server)
  serve_calculator first --single-instance
  kill -9 "$server_pid"
  wait "$server_pid" 2>/dev/null
  # Its lock went with it; its socket file stays behind but no longer counts.
  serve_calculator second --single-instance
  expect_run 0 "$(handle_of second)" "$stavik" link servers
  expect_run 0 "" "$stavik" link value x
  finish second
  ;;
quit_reaches_all)
  serve_calculator calc
  start one "$stavik" link --title One listen
  one=$last_pid
  start two "$stavik" link --title Two listen
  two=$last_pid
  wait_for "$tmp/one.out" listening
  wait_for "$tmp/two.out" listening
  finish calc
  wait "$one" || fail "the first client ended with $?"
  wait "$two" || fail "the second client ended with $?"
  grep -q "quit server-down=1" "$tmp/one.out" || fail "no quit for one"
  grep -q "quit server-down=1" "$tmp/two.out" || fail "no quit for two"
  # Clients told that the server is down do not unregister.
  ! grep -q "^unregistered" "$tmp/calc.out" || fail "a quit client unregistered"
  ;;
other_user)
  if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
    echo "needs root and setpriv to run a second user"
    exit 77
  fi
  serve_calculator calc
  chmod 755 "$tmp" "$XDG_RUNTIME_DIR"
  out=$(setpriv --reuid=65534 --regid=65534 --clear-groups env XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
    XDG_CONFIG_HOME="$XDG_CONFIG_HOME" "$stavik" link value x 2>&1)
  status=$?
  if [ $status -eq 126 ] || [ $status -eq 127 ]; then
    echo "the second user cannot run $stavik"
    exit 77
  fi
  [ $status -eq 1 ] || fail "another user's link exited with $status: $out"
  echo "$out" | grep -q "belongs to another user" || fail "another user's link said: $out"
  ! grep -q "^registered" "$tmp/calc.out" || fail "another user registered"
  finish calc
  ;;
window)
  # Two calculators on one (virtual) desktop leave one window; the window serves the link.
  command -v xdotool >/dev/null || { echo "xdotool is missing"; exit 77; }
  export STAVIK_ZOOM=1
  start first "$stavik"
  first=$last_pid
  for _ in $(seq 100); do
    [ -n "$("$stavik" link servers 2>/dev/null)" ] && break
    sleep 0.1
  done
  H=$("$stavik" link servers)
  [ -n "$H" ] || fail "the first calculator does not serve the host link"
  timeout 30 xdotool search --sync --onlyvisible --name '^Stavik$' >/dev/null ||
    fail "no Stavik window appeared"
  timeout 20 "$stavik" >"$tmp/second.out" 2>&1
  status=$?
  [ $status -eq 0 ] || fail "the second calculator exited with $status: $(cat "$tmp/second.out")"
  kill -0 "$first" || fail "the first calculator ended"
  expect_run 0 "$H" "$stavik" link servers
  expect_run 0 "" "$stavik" link value TessalyHomeDir
  windows=$(xdotool search --onlyvisible --name '^Stavik$' | wc -l)
  [ "$windows" -eq 1 ] || fail "$windows Stavik windows are open"
  # While hostile peers wait for replies that can never be delivered (to a stopped client), the
  # window still answers its user: the about box shown at start closes with its OK button.
  start stalled "$stavik" link --title Stalled listen
  stalled_pid=$last_pid
  wait_for "$tmp/stalled.out" listening
  kill -STOP "$stalled_pid"
  # One more every half second: the peers keep the server waiting for ten seconds.
  S=$(handle_of stalled)
  for i in $(seq 20); do
    "$peer" --ask "$H" --sender "$S" --requests 1 >/dev/null 2>&1 &
    sleep 0.5
  done &
  pids+=($!)
  ok=$(printf 'click SButAbout\nprint BButOK.Left BButOK.Top BButOK.Width BButOK.Height\n' |
    "$stavik" script)
  value() { sed -n "s/^BButOK.$1=//p" <<<"$ok"; }
  about=$(timeout 10 xdotool search --sync --onlyvisible --name '^About$' | head -n 1)
  [ -n "$about" ] || fail "no about box"
  sleep 1
  xdotool mousemove --window "$about" $(($(value Left) + $(value Width) / 2)) \
    $(($(value Top) + $(value Height) / 2)) click 1
  for _ in $(seq 12); do
    xdotool search --onlyvisible --name '^About$' >/dev/null || break
    sleep 0.25
  done
  xdotool search --onlyvisible --name '^About$' >/dev/null &&
    fail "the window did not answer its user while peers stalled"
  wait "${pids[-1]}"
  expect_run 0 "" "$stavik" link value TessalyHomeDir
  kill -CONT "$stalled_pid"
  ;;
hung_server)
  # A server that stopped answering: its socket still takes connections, but nothing it is sent
  # is acknowledged, so no command may report success.
  serve_calculator first
  kill -STOP "$server_pid"
  # One bound for the whole command, however many requests it makes (registration,
  # translation, the request, unregistration): well within the 12 s given here.
  for command in "params a b" "value x" "find Somebody"; do
    # shellcheck disable=SC2086
    expect_run 1 "" timeout 12 "$stavik" link $command
    grep -q "did not acknowledge" "$tmp/last.err" || fail "$command: $(cat "$tmp/last.err")"
  done
  kill -CONT "$server_pid"
  finish first
  ;;
script_file)
  # Commands from a file behave as on a pipe whose lines have all arrived: `serve` ends at
  # once, whether more lines follow or the file ends.
  printf 'serve\nprint FrmStavik.Caption\n' >"$tmp/more.txt"
  printf 'print FrmStavik.Caption\nserve 30\n' >"$tmp/last.txt"
  for file in more last; do
    out=$(timeout 20 "$stavik" script "$tmp/$file.txt" 2>"$tmp/last.err")
    status=$?
    [ $status -eq 0 ] || fail "script $file.txt exited with $status: $(cat "$tmp/last.err")"
    echo "$out" | grep -q "^serving " || fail "script $file.txt did not serve: $out"
    echo "$out" | grep -q "^FrmStavik.Caption=Stavik" || fail "script $file.txt: $out"
  done
  ;;
fifo_setting)
  # Only a regular file is read as the setting: a FIFO there must not hold anything up.
  mkdir -p "$XDG_CONFIG_HOME/morvane/tessaly/demon"
  mkfifo "$XDG_CONFIG_HOME/morvane/tessaly/demon/ViewerHandle"
  out=$(echo "print FrmStavik.Caption" | timeout 20 "$stavik" script 2>"$tmp/last.err")
  [ $? -eq 0 ] && [ "$out" = "FrmStavik.Caption=Stavik" ] || fail "script: $out"
  timeout 20 "$stavik" link value x 2>"$tmp/last.err"
  [ $? -eq 1 ] || fail "link with a FIFO setting"
  grep -q "not running" "$tmp/last.err" || fail "link: $(cat "$tmp/last.err")"
  ;;
stalled_peer)
  # A registered client stops answering (stopped with SIGSTOP: its socket still takes
  # connections), and hostile peers send requests signed with its handle, so that every reply
  # goes to it. Each such request fails after its own bound; meanwhile every other client gets
  # its answers and the calculator goes on with its script.
  serve_calculator calc
  H=$(handle_of calc)
  start stalled "$stavik" link --title Stalled listen
  stalled_pid=$last_pid
  wait_for "$tmp/stalled.out" listening
  S=$(handle_of stalled)
  kill -STOP "$stalled_pid"
  forgers=()
  for i in $(seq 12); do
    "$peer" --ask "$H" --sender "$S" --requests 1 >"$tmp/forger$i.out" 2>&1 &
    forgers+=($!)
  done
  sleep 0.5
  for i in $(seq 16); do
    expect_run 0 "window=$S"$'\n'"title=Stalled"$'\n'"exe=$stavik" "$stavik" link find stalled
    expect_run 0 "" "$stavik" link value x
  done
  say calc "print FrmStavik.Caption"
  wait_for "$tmp/calc.out" "FrmStavik.Caption=Stavik"
  for p in "${forgers[@]}"; do
    wait "$p" && fail "a request whose reply could not be delivered was acknowledged"
  done
  kill -CONT "$stalled_pid"
  finish calc
  wait "$server_pid" || fail "the calculator ended with $?"
  ;;
many_clients)
  # 64 clients at once, 16 requests each: every one is answered.
  start host "$peer" --value answer=42
  wait_for "$tmp/host.out" serving
  H=$(handle_of host)
  clients=()
  for i in $(seq 64); do
    "$peer" --ask "$H" --requests 16 --expect 42 >"$tmp/client$i.out" 2>&1 &
    clients+=($!)
  done
  for p in "${clients[@]}"; do wait "$p" || fail "a client lost answers: $(cat "$tmp"/client*.out)"; done
  # And as many one-shot commands at once, each registering, asking and unregistering.
  start viewer "$stavik" link --title Viewer listen
  wait_for "$tmp/viewer.out" listening
  runs=()
  for i in $(seq 64); do
    "$stavik" link --server "$H" find viewer >"$tmp/find$i.txt" 2>&1 &
    runs+=($!)
  done
  for p in "${runs[@]}"; do wait "$p" || fail "a find failed: $(cat "$tmp"/find*.txt | grep -v '=' | sort | uniq -c)"; done
  finish host
  ;;
refused_folder)
  # The runtime folder is a symbolic link: the link is off, the calculator is not.
  mkdir -p "$tmp/elsewhere"
  chmod 700 "$tmp/elsewhere"
  ln -s "$tmp/elsewhere" "$XDG_RUNTIME_DIR/stavik"
  out=$(echo "print NLProbZ.DisplayText" | "$stavik" script 2>"$tmp/last.err")
  [ $? -eq 0 ] || fail "the calculator did not run without its link: $(cat "$tmp/last.err")"
  [ "$out" = "NLProbZ.DisplayText=0.15866" ] || fail "it printed \"$out\""
  [ "$(grep -c "courseware cannot reach" "$tmp/last.err")" -eq 1 ] ||
    fail "it did not say once why: $(cat "$tmp/last.err")"
  # Serving is a command that cannot be carried out now.
  expect_run 2 "" "$stavik" script <<<"serve"
  grep -q "host link is off" "$tmp/last.err" || fail "serve: $(cat "$tmp/last.err")"
  expect_run 1 "" "$stavik" link value x
  grep -q "is not a folder" "$tmp/last.err" || fail "link: $(cat "$tmp/last.err")"
  [ -z "$(ls -A "$tmp/elsewhere")" ] || fail "something was put where the link points"
  ;;
peer_text)
  # A title with a line feed and an escape sequence cannot forge a line of the log.
  serve_calculator calc
  start evil "$stavik" link --title $'x\nregistered 00000000 Fake\e[2J' listen
  wait_for "$tmp/evil.out" listening
  wait_for "$tmp/calc.out" "registered $(handle_of evil)"
  grep -q '^registered 00000000' "$tmp/calc.out" && fail "a title forged a log line"
  grep -qF 'x\x0Aregistered 00000000 Fake\x1B[2J' "$tmp/calc.out" || fail "$(cat -A "$tmp/calc.out")"
  finish calc
  ;;
*)
  echo "unknown case $case_name"
  exit 2
  ;;
esac
echo "ok: $case_name"
