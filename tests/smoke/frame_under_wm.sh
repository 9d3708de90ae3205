#!/usr/bin/env bash
# Starts the real program under a window manager on a virtual 1024 by 768 display and checks
# that its decorated frame takes 55 % of the screen at 25 % from the left and 20 % from the
# top: 563 by 422 pixels at 256, 154, to the pixel.
set -euo pipefail
program="$1"

for tool in Xvfb openbox xdotool xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "this test needs $tool (scripts/test installs it)"; exit 1; }
done

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
pids=()
cleanup() { for pid in "${pids[@]}" "${XVFB_PID:-}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT
start_virtual_display
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

"$program" >/dev/null 2>&1 &
pids+=($!)
window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Tarvex Design$' | head -n1)"
[[ -n "$window" ]] || { echo "the window did not appear"; exit 1; }
sleep 1

info="$(xwininfo -id "$window")"
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
w=$(awk '/^ *Width:/ {print $2}' <<<"$info")
h=$(awk '/^ *Height:/ {print $2}' <<<"$info")
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
frame="$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
echo "frame extents $left $right $top $bottom; frame: $frame"
[[ "$top" -gt 0 ]] || { echo "FAIL: the window manager drew no title bar"; exit 1; }
[[ "$frame" == "256 154 563 422" ]] || { echo "FAIL: expected the frame 256 154 563 422"; exit 1; }
echo "1 passed, 0 failed"
