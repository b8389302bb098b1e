#!/usr/bin/env bash
# No session bus named and a home folder dbus-launch cannot note one in: the game does not start
# dbus-launch, which would stop the bus it starts and fail only after 3 s. A bus already started for
# the display is still the game's.
# usage: no_session_bus_test.sh PROGRAM
set -uo pipefail
program=$1
dir=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait; rm -rf "$dir"' EXIT

Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$dir/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 200); do [ -s "$dir/display" ] && break; sleep 0.05; done
[ -s "$dir/display" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$dir/display")"
mkdir -m 700 "$dir/run" "$dir/home"
touch "$dir/file"
machine_id=$(cat /var/lib/dbus/machine-id 2>/dev/null || cat /etc/machine-id 2>/dev/null)
[ -n "$machine_id" ] || { echo "FAIL: no machine id, so libdbus never starts a bus" >&2; exit 1; }

# Starts the game with this home folder and no session bus named; $game is its process.
start_game() {
  env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$dir/run" HOME="$1" "$program" 2>"$dir/said" &
  game=$!
  pids+=("$game")
}

failed=0
for home in "$dir/missing" "$dir/file"; do
  start_game "$home"
  launched=no
  shown=no
  for _ in $(seq 1500); do
    pgrep -P "$game" -x dbus-launch >/dev/null && launched=yes
    xdotool search --onlyvisible --name '^Quarzfink v1.0$' >/dev/null && { shown=yes; break; }
    kill -0 "$game" 2>/dev/null || break
    sleep 0.02
  done
  [ "$shown" = yes ] || { echo "FAIL: no window with HOME=$home: $(cat "$dir/said")" >&2; exit 1; }
  if [ "$launched" = yes ]; then
    echo "FAIL: with HOME=$home the game started dbus-launch" >&2
    failed=1
  fi
  kill "$game"
  wait "$game" 2>/dev/null
done

# A bus started for the display as libdbus starts one, by a program with a usable home.
eval "$(HOME="$dir/home" dbus-launch --autolaunch="$machine_id" --sh-syntax)"
[ -n "${DBUS_SESSION_BUS_PID:-}" ] || { echo "FAIL: dbus-launch started no bus" >&2; exit 1; }
pids+=("$DBUS_SESSION_BUS_PID")
bus=$DBUS_SESSION_BUS_ADDRESS
unset DBUS_SESSION_BUS_ADDRESS
start_game "$dir/missing"
connected() {
  local name
  for name in $(dbus-send --bus="$bus" --print-reply=literal --dest=org.freedesktop.DBus \
                  /org/freedesktop/DBus org.freedesktop.DBus.ListNames 2>/dev/null | tr -s ' ' '\n' | grep '^:'); do
    [ "$(dbus-send --bus="$bus" --print-reply=literal --dest=org.freedesktop.DBus \
           /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
         awk '{print $2}')" = "$game" ] && return 0
  done
  return 1
}
joined=no
for _ in $(seq 600); do
  connected && { joined=yes; break; }
  kill -0 "$game" 2>/dev/null || break
  sleep 0.05
done
if [ "$joined" != yes ]; then
  echo "FAIL: the bus started for the display did not get the game: $(cat "$dir/said")" >&2
  failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "no-session-bus test passed"
