#!/usr/bin/env bash
# The real program in a real X server: title, client size, fixed size, icon and centring.
set -euo pipefail
program=$1
source "$(dirname "$0")/xvfb.sh"

start_xvfb 1024x768x24
"$program" &
APP_PID=$!
window=$(wait_for_window "Quarzfink v1.0")

expect_eq "$(xprop -id "$window" WM_NAME)" 'WM_NAME(STRING) = "Quarzfink v1.0"' "WM_NAME"
expect_eq "$(xprop -id "$window" _NET_WM_NAME)" '_NET_WM_NAME(UTF8_STRING) = "Quarzfink v1.0"' \
  "_NET_WM_NAME"

eval "$(xdotool getwindowgeometry --shell "$window")"
expect_eq "${WIDTH}x${HEIGHT}" "190x242" "client size"
expect_eq "$X,$Y" "$(((1024 - 190) / 2)),$(((768 - 242) / 2))" "position"

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "minimum size: 190 by 242" <<<"$hints" || fail "no fixed minimum size: $hints"
grep -q "maximum size: 190 by 242" <<<"$hints" || fail "no fixed maximum size: $hints"
icon=$(xprop -id "$window" _NET_WM_ICON)
grep -q "Icon (32 x 32)" <<<"$icon" || fail "no 32 px window icon"

echo "window test passed"
