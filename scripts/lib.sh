# Shared by the scripts: installs what the build and the tests need on a Debian 12 machine.

# Installs every named Debian package that is not installed yet.
ensure_packages() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$pkg")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
      "${missing[@]}" >/dev/null
  fi
}

# Generates a locale (for example de_DE.UTF-8) unless it exists already.
ensure_locale() {
  local name="$1" normalised
  normalised="$(echo "$name" | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')"
  if ! locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | grep -qx "$normalised"; then
    local sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" localedef -i "${name%%.*}" -f UTF-8 "$name"
  fi
}

BUILD_PACKAGES=(build-essential cmake ninja-build qt6-base-dev qt6-base-private-dev libgl-dev
  fonts-dejavu-core)
# libxcb1-dev: the start-up bench program, which the test build compiles too. orca and the
# accessibility bus: the screen reader's test. python3-scikit-rf: an independent reader of the
# Touchstone copies.
TEST_PACKAGES=(xvfb xauth xdotool xclip locales x11-utils openbox dpkg-dev desktop-file-utils appstream
  ngspice qt6ct imagemagick libxcb1-dev orca at-spi2-core dbus-daemon python3-scikit-rf)

# Starts a private Xvfb screen of 1024 by 768 on a display number that Xvfb finds free itself,
# waits until it takes connections, exports DISPLAY and sets XVFB_PID for the caller to stop.
start_virtual_display() {
  local number_file
  number_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    if [[ -s "$number_file" ]]; then
      export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
      rm -f "$number_file"
      return 0
    fi
    sleep 0.1
  done
  rm -f "$number_file"
  echo "Xvfb did not start" >&2
  return 1
}

# Runs a command again and again, every 50 ms, until it succeeds or a number of seconds has
# passed: poll SECONDS COMMAND... Succeeds as soon as the command does, fails at the bound. The
# tests wait for what they need to see this way, never for a fixed time.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# Waits until the window manager, where one runs, has handled everything sent to it so far: the
# requests it redirects (a program's move, resize or map) and the input it grabs (a click on a
# frame, a drag). It handles them in order, so once a change asked of it now has taken effect,
# so has everything before it. The change asked is one desktop more or one less, which none of
# the windows here notices.
await_window_manager() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q '#' || return 0
  local count wanted
  count="$(xdotool get_num_desktops)"
  wanted=$((count > 4 ? count - 1 : count + 1))
  xdotool set_num_desktops "$wanted"
  poll 20 test_desktops "$wanted" || { echo "the window manager did not answer"; return 1; }
}
test_desktops() { [[ "$(xdotool get_num_desktops)" == "$1" ]]; }

# Whether the window shows its peach face, which no theme changes, near its top left and bottom
# right corners, where no control lies: the program has painted it, and before that it has set
# its size and place.
face_painted() {
  local corners='%[hex:p{w*0.01,h*0.02}] %[hex:p{w*0.97,h*0.97}]'
  [[ "$(import -window "$1" -depth 8 -format "$corners" info:- 2>/dev/null)" == "FFE0C0 FFE0C0" ]]
}

# Waits for the program's window to appear on the display, painted and in its place, gives it
# the keyboard focus, and sets window (its id) and X, Y, WIDTH and HEIGHT (its place on the
# screen).
await_window() {
  window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Tarvex Design$' | head -n1)"
  [[ -n "$window" ]] || { echo "the window did not appear"; return 1; }
  poll 30 face_painted "$window" || { echo "the window was not painted"; return 1; }
  await_window_manager
  eval "$(xdotool getwindowgeometry --shell "$window")"
  timeout 5 xdotool windowfocus --sync "$window" || true
}

# Writes into the folder given a qt6ct configuration with qt6ct's "darker" colour scheme: a real
# dark desktop theme for a program started with XDG_CONFIG_HOME set to that folder and
# QT_QPA_PLATFORMTHEME=qt6ct.
DARK_SCHEME=/usr/share/qt6ct/colors/darker.conf
write_dark_theme() {
  mkdir -p "$1/qt6ct"
  printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$DARK_SCHEME" \
    >"$1/qt6ct/qt6ct.conf"
}

# The controls' places on the window's 100 by 100 layout grid, as the window lays them out
# (window/form1_load.cpp): name, left, top, width, height.
LAYOUT="\
txt_RS 3 14 12 8
txt_RL 3 29 12 8
txt_F0 3 44 12 8
txt_Q 3 58 12 8
lbl_RS 17 16 15 8
lbl_RL 17 31 15 8
lbl_F0 17 46 15 8
lbl_Q 17 60 15 8
Command1 12 85 10 8
cmd_Continue 55 82 20 12
cmd_GetLC 55 82 20 12
cmd_NewLC 55 82 22 12
cmd_StartOver 55 20 20 12
cmd_Go 75 7 8 9
lbl_Instruct 2 70 30 32
txt_Values 38 35 55 44
txt_Num 65 7 7 8
lbl_Num 30 5 35 12"

# Prints a control's rectangle on the grid: left, top, width, height.
grid_rect() {
  awk -v name="$1" '$1 == name { print $2, $3, $4, $5; found = 1 }
    END { if (!found) { print "no control " name " in the layout" > "/dev/stderr"; exit 1 } }' \
    <<<"$LAYOUT"
}

# Prints the screen point of the grid point (gx, gy) of the window that X, Y, WIDTH and HEIGHT
# (as await_window sets them) describe.
grid_point() {
  awk -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" -v gx="$1" -v gy="$2" \
    'BEGIN { printf "%d %d\n", x + w * gx / 100, y + h * gy / 100 }'
}

# Prints the screen point at the middle of a control, or DX and DY grid units away from it.
control_point() {
  local left top width height
  read -r left top width height < <(grid_rect "$1")
  grid_point "$(awk -v l="$left" -v w="$width" -v d="${2:-0}" 'BEGIN { print l + w / 2 + d }')" \
    "$(awk -v t="$top" -v h="$height" -v d="${3:-0}" 'BEGIN { print t + h / 2 + d }')"
}
