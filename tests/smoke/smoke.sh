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

# Moves the pointer to a control's middle, or DX and DY grid units away from it.
move_to() {
  local point
  point="$(control_point "$@")"
  # A move to where the pointer already is would keep --sync waiting.
  if [[ "$point" != "${last_point:-}" ]]; then xdotool mousemove --sync $point; fi
  last_point="$point"
}
# Clicks a control in its middle. Nothing need wait for the click to take effect: with no window
# manager in between, the program gets the click and the keys that follow in the order they were
# made, and handles each before the next.
click_on() {
  move_to "$1"
  xdotool click 1
}
type_text() { xdotool type --delay 30 "$1"; }

# Windows of the program that are on the screen: the main window, and a card while one shows.
shown_windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
windows_shown() { [[ "$(shown_windows)" == "$1" ]]; }
wait_windows() {  # waits up to 5 s for the count
  poll 5 windows_shown "$1" ||
    { echo "FAIL: expected $1 windows on the screen, found $(shown_windows)"; exit 1; }
}

type_text "1"                  # the focus starts in the network-number field
# Resting on "Go" brings up the chart; the click on "Go" puts it away and still reaches "Go",
# and "Continue" right after it is reached too.
move_to cmd_Go
wait_windows 2
echo "the chart shows while the pointer rests on Go"
click_on cmd_Go
wait_windows 1
type_text "50"; xdotool key Tab
type_text "200"; xdotool key Tab
type_text "1000"
click_on cmd_Continue
type_text "3"                  # the focus is now in the Q field
click_on cmd_GetLC            # in the same place
click_on txt_Values           # into the display field
move_to txt_Values 1.5 1      # resting there brings up the designed network's card
wait_windows 2
echo "the designed network's card shows while the pointer rests on the display"
xdotool key ctrl+a ctrl+c         # a key puts the card away
wait_windows 1
# The program takes the clipboard once it has handled the keys.
copied=""
copied_all() {
  copied="$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)"
  grep -q "Total Corrected Q" <<<"$copied"
}
poll 10 copied_all || true
echo "copied from the display field:"
echo "$copied"
grep -q "^C1=3.898E-09" <<<"$copied" || { echo "FAIL: no first element line"; exit 1; }
grep -q "^Total Corrected Q=4.22" <<<"$copied" || { echo "FAIL: no total corrected Q"; exit 1; }

click_on Command1             # Exit
ended() { ! kill -0 "$app" 2>/dev/null; }
poll 10 ended || { echo "FAIL: Exit did not end the program"; exit 1; }
wait "$app" && status=0 || status=$?
app=""
[[ $status -eq 0 ]] || { echo "FAIL: the program ended with status $status"; exit 1; }
echo "1 passed, 0 failed"
