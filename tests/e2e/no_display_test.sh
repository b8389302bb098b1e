#!/usr/bin/env bash
# Without any display the program says so in one line and exits non-zero.
set -uo pipefail
program=$1

output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
status=$?
[ "$status" -ne 0 ] || { echo "FAIL: exit status 0 without a display" >&2; exit 1; }
[ "$status" -lt 128 ] || { echo "FAIL: killed by a signal ($status): $output" >&2; exit 1; }
lines=$(printf '%s\n' "$output" | grep -c .)
[ "$lines" -eq 1 ] || { echo "FAIL: expected one line, got $lines: $output" >&2; exit 1; }
grep -q "Anzeige" <<<"$output" || { echo "FAIL: unclear message: $output" >&2; exit 1; }

output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711 "$program" 2>&1)
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: unreachable display gave status $status: $output" >&2; exit 1; }
echo "no-display test passed"
