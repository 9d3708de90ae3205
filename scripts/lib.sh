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

BUILD_PACKAGES=(build-essential cmake qt6-base-dev qt6-base-private-dev libgl-dev fonts-dejavu-core)
TEST_PACKAGES=(xvfb xauth xdotool xclip locales x11-utils openbox dpkg-dev desktop-file-utils appstream
  ngspice qt6ct imagemagick orca at-spi2-core dbus-daemon)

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

# Waits for the program's window to appear on the display and settle, gives it the keyboard
# focus, and sets window (its id) and X, Y, WIDTH and HEIGHT (its place on the screen).
await_window() {
  window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Tarvex Design$' | head -n1)"
  [[ -n "$window" ]] || { echo "the window did not appear"; return 1; }
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  timeout 5 xdotool windowfocus --sync "$window" || true
}
