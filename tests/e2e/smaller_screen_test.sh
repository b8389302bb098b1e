#!/usr/bin/env bash
# The screen made smaller under the running game: the window moves the shortest way back onto it,
# its caption first where it is the larger. Xephyr changes its screen's size as a player's
# xrandr -s does, which Xvfb refuses.
# usage: smaller_screen_test.sh PROGRAM
set -uo pipefail
program=$1
dir=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait; rm -rf "$dir"' EXIT
mkdir -m 700 "$dir/run"
export XDG_RUNTIME_DIR="$dir/run"

# Starts an X server (a command that takes -displayfd); its display is in $started once it listens.
start_server() {
  local file="$dir/display.${#pids[@]}"
  "$@" -displayfd 3 -nolisten tcp 3>"$file" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do [ -s "$file" ] && break; sleep 0.05; done
  [ -s "$file" ] || { echo "FAIL: $1 did not start" >&2; exit 1; }
  started=":$(head -n 1 "$file")"
}

start_server Xvfb -screen 0 1280x1024x24 -noreset
export DISPLAY=$started

# scale, then the sizes the screen takes one after another with where the window must then be.
cases=(
  "1 640x480=417,238 320x240=130,0"
  "3 800x600=225,0"
)
failed=0
for case in "${cases[@]}"; do
  read -r scale steps <<<"$case"
  start_server Xephyr -screen 1024x768 -resizeable -no-host-grab
  nested=$started
  QT_SCALE_FACTOR=$scale DISPLAY=$nested "$program" 2>"$dir/said" &
  pids+=($!)
  window=$(DISPLAY=$nested timeout 30 xdotool search --sync --onlyvisible --name '^Quarzfink v1.0$' | head -n 1)
  [ -n "$window" ] || { echo "FAIL: no window at ${scale}x: $(cat "$dir/said")" >&2; exit 1; }
  for step in $steps; do
    size=${step%=*} expected=${step#*=}
    DISPLAY=$nested xrandr -s "$size" 2>/dev/null ||
      { echo "FAIL: xrandr -s $size refused" >&2; exit 1; }
    at=""
    for _ in $(seq 400); do
      at=$(DISPLAY=$nested xdotool getwindowgeometry "$window" | sed -n 's/^ *Position: \([0-9-]*,[0-9-]*\).*/\1/p')
      [ "$at" = "$expected" ] && break
      sleep 0.05
    done
    if [ "$at" != "$expected" ]; then
      echo "FAIL: at ${scale}x on $size the window is at $at, not $expected" >&2
      failed=1
    fi
  done
  kill "${pids[@]: -2}" 2>/dev/null
  wait "${pids[@]: -2}" 2>/dev/null
done
[ "$failed" -eq 0 ] || exit 1
echo "smaller-screen test passed"
