#!/usr/bin/env bash
# Drives the real program through a design under the real screen reader (orca) and checks what
# the reader speaks after each click: the entry prompt after "Go", the minimum Q after
# "Continue", the result after "Get LC", the "RS TOO LARGE" box and the prompt after it, a box
# opened by a click after other clicks, and nothing new after a click that leaves the display as
# it was.
#
# Everything runs privately: its own X display, window manager, session bus, accessibility bus
# and home folder. orca runs with speech on but with no speech server, so that nothing can
# stall it; it still writes each utterance to its debug file as "SPEECH OUTPUT: '...'", which is
# what this test reads. KEEP_ORCA_LOG=FILE keeps that debug file for a closer look.
set -euo pipefail
program="$1"

launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb openbox xdotool orca script dbus-daemon "$launcher"; do
  command -v "$tool" >/dev/null ||
    { echo "this test needs $tool (scripts/test installs it)"; exit 1; }
done

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
work="$(mktemp -d)"
started=()
# Every process this test started, and every process those started in turn (the buses start
# the registry and other services), is ended by its id.
descendants() {
  local child
  for child in $(pgrep -P "$1" 2>/dev/null || true); do
    descendants "$child"
    echo "$child"
  done
}
cleanup() {
  local all=() pid i
  # The program first, the buses last.
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    pid="${started[i]}"
    mapfile -t -O "${#all[@]}" all < <(descendants "$pid")
    all+=("$pid")
  done
  for pid in "${all[@]}"; do kill "$pid" 2>/dev/null || true; done
  for _ in $(seq 30); do
    local alive=0
    for pid in "${all[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
    ((alive)) || break
    sleep 0.1
  done
  for pid in "${all[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  kill "${XVFB_PID:-}" 2>/dev/null || true
  [[ -n "${KEEP_ORCA_LOG:-}" ]] && cp "$work/orca.log" "$KEEP_ORCA_LOG"
  rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_DATA_HOME/orca" && mkdir -m 700 "$XDG_RUNTIME_DIR"
# Speech on, so that every message reaches the speech output, but no speech server.
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'EOF'
{"general": {"enableSpeech": true, "speechServerFactory": "", "enableTutorialMessages": false,
             "enableBraille": false},
 "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}}}
EOF

start_virtual_display
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
started+=($!)
deadline=$((SECONDS + 30))
until [[ -s "$work/bus" ]] || ((SECONDS >= deadline)); do sleep 0.1; done
DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")"
export DBUS_SESSION_BUS_ADDRESS
"$launcher" --launch-immediately >/dev/null 2>&1 &
started+=($!)
openbox >/dev/null 2>&1 &
started+=($!)

log="$work/orca.log"
# The utterances so far, one a line: "SPEECH OUTPUT: 'text'" with what follows the quote cut.
spoken() { grep -a "SPEECH OUTPUT: '" "$log" 2>/dev/null | sed -E "s/.*SPEECH OUTPUT: '(.*)'.*/\1/"; }
spoken_count() { spoken | wc -l; }
# How long any one utterance may take to come. On a quiet machine each comes within a second or
# two of what prompts it; with every core busy, orca and the program (built with sanitizers)
# share them with the load and an utterance can take 20 s. The bound is in seconds of the
# clock, not in rounds of polling, which a busy machine stretches.
speech_bound=60
# await_speech FROM TEXT: waits for an utterance after the first FROM ones that contains TEXT.
await_speech() {
  local deadline=$((SECONDS + speech_bound))
  while ((SECONDS < deadline)); do
    spoken | tail -n +"$(($1 + 1))" | grep -qF -- "$2" && return 0
    sleep 0.2
  done
  spoken | tail -n +"$(($1 + 1))" | grep -qF -- "$2"
}

# await_speech_within SECONDS FROM TEXT: as await_speech, for a step that may say something else.
await_speech_within() {
  local deadline=$((SECONDS + $1))
  while ((SECONDS < deadline)); do
    spoken | tail -n +"$(($2 + 1))" | grep -qF -- "$3" && return 0
    sleep 0.2
  done
  return 1
}

# orca runs once per user: it refuses to start while another runs, the screen reader test of a
# second build on the same machine say. That one is waited for, and orca started again.
# orca writes its debug file through a buffer that it flushes only when full, so an utterance
# could wait there for seconds. Written to a terminal the output goes out line by line: orca
# gets one from `script`, which copies it to the log as it comes.
start_orca() {
  local deadline=$((SECONDS + 300))
  while ((SECONDS < deadline)); do
    while pgrep -u "$(id -u)" -x orca >/dev/null && ((SECONDS < deadline)); do sleep 1; done
    script -qfec "orca --debug-file /dev/stdout" "$log" >/dev/null 2>&1 </dev/null &
    started+=($!)
    local orca=$!
    while kill -0 "$orca" 2>/dev/null && ((SECONDS < deadline)); do
      grep -aqF "Screen reader on" "$log" 2>/dev/null && return 0
      sleep 0.2
    done
    grep -aqF "Screen reader on" "$log" 2>/dev/null && return 0
    grep -aqF "Another screen reader process is already running" "$log" 2>/dev/null || return 1
  done
  return 1
}
start_orca || { echo "orca did not start"; exit 1; }

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" >/dev/null 2>&1 &
started+=($!)
app=$!
await_window
await_speech 0 "Network number text" || { echo "orca did not follow the window"; exit 1; }

# Clicks the point of the 100 by 100 layout grid at (gx, gy).
click_grid() {
  local x y
  x=$(awk -v o="$X" -v s="$WIDTH" -v g="$1" 'BEGIN { printf "%d", o + s * g / 100 }')
  y=$(awk -v o="$Y" -v s="$HEIGHT" -v g="$2" 'BEGIN { printf "%d", o + s * g / 100 }')
  # A move to where the pointer already is would keep --sync waiting.
  if [[ "$x $y" != "${last_point:-}" ]]; then xdotool mousemove --sync "$x" "$y"; fi
  last_point="$x $y"
  xdotool click 1
}

# need FROM TEXT: a step the checks build on; the test cannot go on without it.
need() {
  await_speech "$1" "$2" && return 0
  echo "FAIL: orca did not say \"$2\"; it said:"
  spoken | tail -n +"$(($1 + 1))" | sed 's/^/  /'
  exit 1
}

passed=0
failed=0
# expect FROM TEXT DESCRIPTION: the reader said TEXT after the first FROM utterances.
expect() {
  if await_speech "$1" "$2"; then
    passed=$((passed + 1))
  else
    echo "FAIL: $3: orca did not say \"$2\"; it said:"
    spoken | tail -n +"$(($1 + 1))" | sed 's/^/  /'
    failed=$((failed + 1))
  fi
}

entry="Enter RS, RL and F0 values. Then click Continue."
minimum="For item 1 Minimum Q = 1.73. Enter Q value greater than Minimum Q. Click Continue or Get LC."
result="C1 3.898 nF, L2 13.45 µH, C3 2.387 nF, Total corrected Q 4.22."

xdotool type --delay 20 "1"
xdotool key Tab
need 0 "Go push button"
from=$(spoken_count)
xdotool key Return
expect "$from" "$entry" "Go by Enter"

xdotool type --delay 20 "50"; xdotool key Tab
xdotool type --delay 20 "200"; xdotool key Tab
xdotool type --delay 20 "1000"; xdotool key shift+Tab shift+Tab shift+Tab
need "$from" "Continue push button"
from=$(spoken_count)
xdotool key Return
expect "$from" "$minimum" "Continue by Enter"

xdotool type --delay 20 "3"
from=$(spoken_count)
click_grid 65 88  # Get LC
expect "$from" "$result" "Get LC by the mouse"

# RS above RL: the box says so; once it is closed the prompt with the new minimum is spoken.
xdotool type --delay 20 "300"  # replaces the selected RS
xdotool key Tab Tab Tab Tab Tab
need "$from" "Change Vals ? push button"
from=$(spoken_count)
xdotool key Return
expect "$from" "RS TOO LARGE" "the RS TOO LARGE box"
expect "$from" "RS must be =< RL" "the RS TOO LARGE box's text"
from=$(spoken_count)
xdotool key Return
expect "$from" "For item 1 Minimum Q = .00. Enter Q value greater than Minimum Q." \
  "the prompt after the box"

# "Continue" with the same values writes the same prompt: the focus move is heard, the prompt is
# not said again. The result that "Get LC" then gives is.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
need "$from" "Continue push button"
from=$(spoken_count)
xdotool key Return
xdotool type --delay 20 "3"
click_grid 65 88  # Get LC
expect "$from" "C1 2.387 nF, L2 19.10 µH, C3 2.387 nF, Total corrected Q 6.00." \
  "Get LC after RS was corrected"
if spoken | tail -n +"$((from + 1))" | grep -qF "Minimum Q"; then
  echo "FAIL: an unchanged prompt was spoken again:"
  spoken | tail -n +"$((from + 1))" | sed 's/^/  /'
  failed=$((failed + 1))
else
  passed=$((passed + 1))
fi

# A box opened by a click after other clicks, as a user clicks: "New Number?", network 3 with
# "Go", then RS above RL and "Continue", typed and clicked without a pause. A reader that handles
# the click only once the box has taken the focus takes the box for the window clicked in and
# hears of it only from the focus on OK: the box's text is still heard on the way there.
from=$(spoken_count)
click_grid 65 21  # New Number?
await_speech_within 10 "$from" "Network number" || true
xdotool type --delay 20 "3"
from=$(spoken_count)
click_grid 79 6  # Go
need "$from" "$entry"
xdotool type --delay 20 "500"; xdotool key Tab
xdotool type --delay 20 "100"; xdotool key Tab
xdotool type --delay 20 "1000"
from=$(spoken_count)
click_grid 65 88  # Continue
expect "$from" "RS must be < RL" "the box opened by a click after other clicks"
need "$from" "OK push button"
from=$(spoken_count)
xdotool key Return
expect "$from" "For item 3 Minimum Q = .02." "the prompt after that box"

# Exit, by the keyboard, ends the program under the reader too.
from=$(spoken_count)
for _ in 1 2 3 4 5 6; do
  xdotool key shift+Tab
  await_speech_within 5 "$from" "Exit push button" && break
done
need "$from" "Exit push button"
xdotool key Return
deadline=$((SECONDS + speech_bound))
while kill -0 "$app" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.2; done
if kill -0 "$app" 2>/dev/null; then
  echo "FAIL: Exit did not end the program"
  failed=$((failed + 1))
else
  passed=$((passed + 1))
fi

echo "$passed passed, $failed failed"
((failed == 0))
