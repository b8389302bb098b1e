#!/usr/bin/env bash
# The accessibility bus ends under the running game and its launcher starts another: a screen
# reader started afterwards finds the game there, reads its field and hears it move.
# usage: new_accessibility_bus_test.sh PROGRAM
set -uo pipefail
program=$1
here=$(dirname "$0")
dir=$(mktemp -d)
pids=()
launcher=""
trap 'kill "${pids[@]}" 2>/dev/null; [ -n "$launcher" ] && kill -- "-$launcher" 2>/dev/null; wait; rm -rf "$dir"' EXIT
mkdir -m 700 "$dir/run"
export XDG_RUNTIME_DIR="$dir/run" HOME="$dir"

Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$dir/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 200); do [ -s "$dir/display" ] && break; sleep 0.05; done
[ -s "$dir/display" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$dir/display")"
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$dir/session" 2>/dev/null &
pids+=($!)
for _ in $(seq 200); do [ -s "$dir/session" ] && break; sleep 0.05; done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/session")
export DBUS_SESSION_BUS_ADDRESS

# Starts the accessibility bus's launcher in a process group of its own, which ends with it, and
# waits until it announces a bus other than the one before.
start_launcher() {
  local before
  before=$(xprop -root AT_SPI_BUS 2>/dev/null)
  setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  for _ in $(seq 400); do
    now=$(xprop -root AT_SPI_BUS 2>/dev/null)
    [[ "$now" == *unix* && "$now" != "$before" ]] && return 0
    sleep 0.05
  done
  echo "FAIL: the accessibility bus did not start" >&2
  exit 1
}

start_launcher
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$dir/said" &
pids+=($!)
timeout 30 xdotool search --sync --onlyvisible --name '^Quarzfink v1.0$' >/dev/null ||
  { echo "FAIL: no window: $(cat "$dir/said")" >&2; exit 1; }
/usr/bin/python3 "$here/screen_reader_check.py" --found || { echo "FAIL: not on the first bus" >&2; exit 1; }

kill -- "-$launcher"
wait "$launcher" 2>/dev/null
start_launcher
/usr/bin/python3 "$here/screen_reader_check.py" --found --hears-tab ||
  { echo "FAIL: on the new bus: $(cat "$dir/said")" >&2; exit 1; }
# A player's terminal stays quiet: no complaint at each key about the bus that ended.
[ ! -s "$dir/said" ] || { echo "FAIL: the game said: $(cat "$dir/said")" >&2; exit 1; }
echo "new-accessibility-bus test passed"
