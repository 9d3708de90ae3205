#!/usr/bin/env bash
# Starts the real program under a window manager (openbox) on a virtual 1024 by 768 display and
# checks what the window manager makes of it:
# - its decorated frame takes 55 % of the screen at 25 % from the left and 20 % from the top:
#   563 by 422 pixels at 256, 154, to the pixel;
# - its size is fixed: neither a drag nor a resize request changes it, so no control can leave
#   the window;
# - the "RS TOO LARGE" box is a modal dialog of the window, centred over it, wide enough for its
#   whole title, with no minimise or maximise in its hints; openbox offers to minimise it all the
#   same, and then it comes straight back with the window and the focus; Esc closes it.
set -euo pipefail
program="$1"
title_width="$2"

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
# Running once it has named itself on the screen and counted its desktops.
wm_running() {
  [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK _NET_NUMBER_OF_DESKTOPS 2>/dev/null |
    grep -cv 'not found')" == 2 ]]
}
poll 30 wm_running || { echo "openbox did not start"; exit 1; }

passed=0
failed=0
# check DESCRIPTION COMMAND...: runs the command and counts it as passed when it succeeds.
check() {
  if "${@:2}"; then
    passed=$((passed + 1))
  else
    echo "FAIL: $1"
    failed=$((failed + 1))
  fi
}

# Reads a window's inside (CX, CY, CW, CH) and the frame's extents (EL, ER, ET, EB).
read_window() {
  local info
  info="$(xwininfo -id "$1")"
  CX=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  CY=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  CW=$(awk '/^ *Width:/ {print $2}' <<<"$info")
  CH=$(awk '/^ *Height:/ {print $2}' <<<"$info")
  read -r EL ER ET EB < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
}

# Prints a window's frame: left, top, width, height. Runs in a subshell: call read_window as
# well where the variables are needed.
frame_of() {
  read_window "$1"
  echo "$((CX - EL)) $((CY - ET)) $((CW + EL + ER)) $((CH + ET + EB))"
}

viewable() { xwininfo -id "$1" | grep -q "Map State: IsViewable"; }

"$program" >/dev/null 2>&1 &
pids+=($!)
await_window

# The frame.
frame="$(frame_of "$window")"
read_window "$window"
echo "frame extents $EL $ER $ET $EB; frame: $frame"
check "the window manager drew no title bar" test "$ET" -gt 0
check "expected the frame 256 154 563 422" test "$frame" == "256 154 563 422"

# The fixed size: a resize request, a drag on the frame's corner and openbox's Alt + right
# button drag all leave the frame as it is.
read -r fx fy fw fh <<<"$frame"
xdotool windowsize "$window" 200 150
await_window_manager
check "a resize request changed the frame" test "$(frame_of "$window")" == "$frame"
xdotool mousemove --sync $((fx + fw - 1)) $((fy + fh - 1)) mousedown 1 \
  mousemove --sync $((fx + fw - 200)) $((fy + fh - 150)) mouseup 1
await_window_manager
check "dragging the frame's corner changed the frame" test "$(frame_of "$window")" == "$frame"
xdotool mousemove --sync $((fx + fw - 20)) $((fy + fh - 20)) keydown alt mousedown 3 \
  mousemove --sync $((fx + 150)) $((fy + 120)) mouseup 3 keyup alt
await_window_manager
check "an Alt drag changed the frame" test "$(frame_of "$window")" == "$frame"
actions="$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)"
check "the window manager offers to resize or maximise the window" \
  bash -c '! grep -qE "ACTION_(RESIZE|MAXIMIZE)" <<<"$1"' _ "$actions"

# The message box, reached from the keyboard where it can be: network 2, "Go" by Tab and
# Return, RS 150 above RL 100, then a click on "Continue".
read_window "$window"
X=$CX Y=$CY WIDTH=$CW HEIGHT=$CH
# The window manager holds a click on a window until it has raised and focused it, but not the
# keys typed meanwhile, which would reach the program before the click: they wait until it has
# let the click go.
click_on() {
  xdotool mousemove --sync $(control_point "$1") click 1
  await_window_manager
}
click_on txt_Num
xdotool type --delay 30 "2"
xdotool key Tab Return
xdotool type --delay 30 "150"
xdotool key Tab
xdotool type --delay 30 "100"
click_on cmd_Continue
box="$(timeout 10 xdotool search --sync --onlyvisible --name '^RS TOO LARGE$' | head -n1)" || true
[[ -n "$box" ]] || { echo "FAIL: the message box did not appear"; exit 1; }
framed() { xprop -id "$box" _NET_FRAME_EXTENTS | grep -q '='; }
poll 10 framed || echo "the window manager did not frame the box"
await_window_manager

read -r bx by bw bh <<<"$(frame_of "$box")"
read_window "$box"
echo "box frame: $bx $by $bw $bh"
# Whole title: the box's inside is wider than the title in the box's bold font plus three
# squares as high as the title bar (the icon and up to three buttons).
needed=$(($("$title_width" "RS TOO LARGE") + 4 * ET))
check "the title needs $needed pixels of title bar; the box has $CW" test "$CW" -gt "$needed"
read -r flags functions decorations _ < <(xprop -id "$box" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
check "minimise or maximise in the box's hints ($flags $functions $decorations)" \
  test $((flags & 3)) -eq 3 -a $((functions & 0x18)) -eq 0 -a $((decorations & 0x60)) -eq 0
check "the box is not a dialog" \
  bash -c 'grep -q "= _NET_WM_WINDOW_TYPE_DIALOG" <<<"$1"' _ "$(xprop -id "$box" _NET_WM_WINDOW_TYPE)"
check "the box is not modal" \
  bash -c 'grep -q "_NET_WM_STATE_MODAL" <<<"$1"' _ "$(xprop -id "$box" _NET_WM_STATE)"
transient_for="$(xprop -id "$box" WM_TRANSIENT_FOR | sed 's/.*# //')"
check "the box belongs to no window" test "$((transient_for))" -eq "$window"
check "the window manager offers to maximise the box" \
  bash -c '! grep -q "ACTION_MAXIMIZE" <<<"$1"' _ "$(xprop -id "$box" _NET_WM_ALLOWED_ACTIONS)"
# Centred: the two frames' centres lie within a pixel of each other.
check "the box is not centred over the window" \
  test $(((2 * bx + bw - 2 * fx - fw) ** 2 + (2 * by + bh - 2 * fy - fh) ** 2)) -le 8
xdotool windowminimize "$box"
# Minimised, then back: the box and the window shown again, the box with the focus.
await_window_manager
back() {
  viewable "$box" && viewable "$window" &&
    [[ "$(($(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')))" -eq "$box" ]]
}
poll 10 back || true
check "a minimised box stayed hidden" viewable "$box"
check "minimising the box hid the window" viewable "$window"
active="$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')"
check "the box came back without the keyboard focus" test "$((active))" -eq "$box"
xdotool key Escape
box_closed() { ! xdotool search --onlyvisible --name '^RS TOO LARGE$' >/dev/null; }
check "Esc did not close the box" poll 5 box_closed

echo "$passed passed, $failed failed"
[[ "$failed" -eq 0 ]]
