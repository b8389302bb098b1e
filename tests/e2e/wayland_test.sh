#!/usr/bin/env bash
# In a Wayland session without X11 the game comes up on Wayland and shows its painted window: with
# no DISPLAY and no platform chosen, Wayland is the only way it can run.
set -uo pipefail
program=$1
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work
chmod 700 "$work"
socket=quarzfink-test-$$
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null
  [ -n "${compositor:-}" ] && kill "$compositor" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

weston --backend=headless-backend.so --use-pixman --idle-time=0 --width=640 --height=480 \
  --socket="$socket" >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do [ -S "$work/$socket" ] && break; sleep 0.1; done
[ -S "$work/$socket" ] || { cat "$work/weston.log" >&2; fail "weston did not start"; }

# The protocol log shows when the window has a role and its first painted buffer.
env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=1 "$program" \
  >"$work/app.log" 2>&1 &
app=$!
shown() { grep -q 'get_toplevel' "$work/app.log" && grep -q 'attach(wl_buffer' "$work/app.log"; }
for _ in $(seq 400); do
  shown && break
  kill -0 "$app" 2>/dev/null || break
  sleep 0.05
done
shown || { tail -n 20 "$work/app.log" >&2; fail "no painted window on Wayland"; }
kill -0 "$app" 2>/dev/null || { tail -n 20 "$work/app.log" >&2; fail "the game ended on Wayland"; }

echo "wayland test passed"
