#!/usr/bin/env bash
# The X server going away under the game: it says so in one German line and ends with status 1.
# usage: server_gone_test.sh PROGRAM
set -uo pipefail
program=$1
dir=$(mktemp -d)
trap 'kill "$server" "$game" 2>/dev/null; rm -rf "$dir"' EXIT

Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$dir/display" 2>/dev/null &
server=$!
for _ in $(seq 200); do [ -s "$dir/display" ] && break; sleep 0.05; done
[ -s "$dir/display" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$dir/display")"
# As a desktop session has, so that Qt has nothing else to say.
mkdir -m 700 "$dir/run"
export XDG_RUNTIME_DIR="$dir/run"

"$program" 2>"$dir/said" &
game=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Quarzfink v1.0$' >/dev/null ||
  { echo "FAIL: no window: $(cat "$dir/said")" >&2; exit 1; }
kill "$server"
wait "$server" 2>/dev/null
timeout 30 tail --pid="$game" -f /dev/null || { echo "FAIL: the game went on without its server" >&2; exit 1; }
wait "$game"
status=$?
said=$(cat "$dir/said")
[ "$status" -eq 1 ] || { echo "FAIL: status $status: $said" >&2; exit 1; }
[ "$said" = "$(basename "$program"): die Verbindung zum X-Server ist abgebrochen" ] ||
  { echo "FAIL: said: $said" >&2; exit 1; }
echo "server-gone test passed"
