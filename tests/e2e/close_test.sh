#!/usr/bin/env bash
# Closing the window ends the program with status 0: mid-game, while the clock runs, and after a
# message box that was open when the close was first asked for (the window takes no input while a
# box is open, so that first request is ignored, as on the classic desktop).
set -uo pipefail
program=$1
close_window=$2
source "$(dirname "$0")/xvfb.sh"
start_xvfb 1024x768x24

start() {
  "$program" &
  APP_PID=$!
  window=$(wait_for_window "Quarzfink v1.0") || fail "no window"
  sleep 0.3
}
click_at() { xdotool mousemove --window "$window" "$1" "$2" click "$3"; sleep 0.2; }
click_cell() { click_at $((22 + 16 * ($1 - 1) + 8)) $((60 + 16 * ($2 - 1) + 8)) "$3"; }
message_box() { xdotool search --onlyvisible --name '^Quarzfink v1.0$' | grep -v "^$window\$" | head -n 1; }
expect_clean_end() {
  "$close_window" "$window"
  local status=0
  for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$APP_PID" 2>/dev/null && fail "$1: still running after the close"
  wait "$APP_PID" || status=$?
  APP_PID=
  [ "$status" -eq 0 ] || fail "$1: exit status $status"
}

start
click_cell 5 5 3
expect_clean_end "mid-game"

# Uncover until a cell opens without a bomb; then the clock runs.
start
for j in $(seq 9); do
  click_cell 1 "$j" 1
  box=$(message_box)
  [ -z "$box" ] && break
  "$close_window" "$box"
  sleep 0.2
  click_at 146 25 1  # "Neu"
done
[ -z "$(message_box)" ] || fail "could not start the clock"
sleep 1.2
expect_clean_end "clock running"

start
click_at 146 39 1  # "?"
box=$(message_box)
[ -n "$box" ] || fail "no help box"
"$close_window" "$window"
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "closed behind an open message box"
"$close_window" "$box"
sleep 0.3
expect_clean_end "after a message box"
echo "close test passed"
