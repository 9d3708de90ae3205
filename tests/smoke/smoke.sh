#!/usr/bin/env bash
# Drives the real program on its own virtual X display as a user would: keyboard and mouse in,
# the result read back by selecting and copying it from the display field.
set -euo pipefail
program="$1"

for tool in Xvfb xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "smoke test needs $tool (scripts/test installs it)"; exit 1; }
done

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
app=""
cleanup() {
  [[ -n "$app" ]] && kill "$app" 2>/dev/null || true
  kill "${XVFB_PID:-}" 2>/dev/null || true
}
trap cleanup EXIT
start_virtual_display

"$program" &
app=$!
await_window

# Moves the pointer to the point of the 100 by 100 layout grid at (gx, gy).
move_grid() {
  local x y
  x=$(awk -v o="$X" -v s="$WIDTH" -v g="$1" 'BEGIN { printf "%d", o + s * g / 100 }')
  y=$(awk -v o="$Y" -v s="$HEIGHT" -v g="$2" 'BEGIN { printf "%d", o + s * g / 100 }')
  # A move to where the pointer already is would keep --sync waiting.
  if [[ "$x $y" != "${last_point:-}" ]]; then xdotool mousemove --sync "$x" "$y"; fi
  last_point="$x $y"
}
# Clicks the point of the grid at (gx, gy).
click_grid() {
  move_grid "$1" "$2"
  xdotool click 1
  sleep 0.4
}
type_text() { xdotool type --delay 30 "$1"; sleep 0.2; }

# Windows of the program that are on the screen: the main window, and a card while one shows.
shown_windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
wait_windows() {  # waits up to 3 s for the count
  for _ in $(seq 30); do [[ "$(shown_windows)" == "$1" ]] && return 0; sleep 0.1; done
  echo "FAIL: expected $1 windows on the screen, found $(shown_windows)"; exit 1
}

type_text "1"                  # the focus starts in the network-number field
# Resting on "Go" brings up the chart; the click on "Go" puts it away and still reaches "Go",
# and "Continue" right after it is reached too.
move_grid 79 11.5
wait_windows 2
echo "the chart shows while the pointer rests on Go"
click_grid 79 11.5             # Go
wait_windows 1
type_text "50"; xdotool key Tab
type_text "200"; xdotool key Tab
type_text "1000"
click_grid 65 88               # Continue
type_text "3"                  # the focus is now in the Q field
click_grid 65 88               # Get LC, in the same place
click_grid 65 57               # into the display field
move_grid 67 58                # resting there brings up the designed network's card
wait_windows 2
echo "the designed network's card shows while the pointer rests on the display"
xdotool key ctrl+a ctrl+c         # a key puts the card away
wait_windows 1
# The program takes the clipboard once it has handled the keys; give it a few seconds.
copied=""
for _ in $(seq 25); do
  copied="$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)"
  grep -q "Total Corrected Q" <<<"$copied" && break
  sleep 0.2
done
echo "copied from the display field:"
echo "$copied"
grep -q "^C1=3.898E-09" <<<"$copied" || { echo "FAIL: no first element line"; exit 1; }
grep -q "^Total Corrected Q=4.22" <<<"$copied" || { echo "FAIL: no total corrected Q"; exit 1; }

click_grid 17 89               # Exit
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "FAIL: Exit did not end the program"; exit 1; fi
wait "$app" && status=0 || status=$?
app=""
[[ $status -eq 0 ]] || { echo "FAIL: the program ended with status $status"; exit 1; }
echo "1 passed, 0 failed"
