#!/usr/bin/env bash
# Starts the real program under a real dark desktop theme, qt6ct with its "darker" colour
# scheme, on a virtual display and reads back from the screen that every text the window shows
# at start and after "Go" stands out from its background by at least 4.5:1 (WCAG 2.x), and that
# the fields did take the theme's dark colours.
set -euo pipefail
program="$1"

for tool in Xvfb xdotool xwininfo import convert; do
  command -v "$tool" >/dev/null || { echo "this test needs $tool (scripts/test installs it)"; exit 1; }
done
scheme=/usr/share/qt6ct/colors/darker.conf
[[ -f "$scheme" ]] || { echo "this test needs qt6ct (scripts/test installs it)"; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
app=""
config="$(mktemp -d)"
shot="$config/window.png"
cleanup() {
  [[ -n "$app" ]] && kill "$app" 2>/dev/null || true
  kill "${XVFB_PID:-}" 2>/dev/null || true
  rm -rf "$config"
}
trap cleanup EXIT
start_virtual_display

mkdir -p "$config/qt6ct"
printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$scheme" \
  >"$config/qt6ct/qt6ct.conf"
XDG_CONFIG_HOME="$config" QT_QPA_PLATFORMTHEME=qt6ct "$program" >/dev/null 2>&1 &
app=$!
await_window

# Prints the background (the most common colour), the text (the pixel that differs most from
# it) and their contrast ratio within the rectangle of the 100 by 100 layout grid at
# (gx, gy, gw, gh), three pixels inside its edges to leave out frames and bevels.
ink() {
  local geometry
  geometry=$(awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" -v cw="$3" -v ch="$4" 'BEGIN {
    printf "%dx%d+%d+%d", w * cw / 100 - 6, h * ch / 100 - 6, w * x / 100 + 3, h * y / 100 + 3 }')
  convert "$shot" -crop "$geometry" +repage -format %c histogram:info:- | awk '
    function lin(c) { c /= 255; return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
    function lum(i) { return 0.2126 * lin(r[i]) + 0.7152 * lin(g[i]) + 0.0722 * lin(b[i]) }
    {
      split($2, rgb, /[(),]/)
      n++; count[n] = $1 + 0; r[n] = rgb[2]; g[n] = rgb[3]; b[n] = rgb[4]; hex[n] = $3
      if (count[n] > count[bg]) bg = n
    }
    END {
      text = bg
      for (i = 1; i <= n; i++) {
        d = (r[i] - r[bg]) ^ 2 + (g[i] - g[bg]) ^ 2 + (b[i] - b[bg]) ^ 2
        if (d > best) { best = d; text = i }
      }
      hi = lum(text) > lum(bg) ? lum(text) : lum(bg); lo = lum(text) > lum(bg) ? lum(bg) : lum(text)
      printf "%s %s %.2f %.3f\n", hex[text], hex[bg], (hi + 0.05) / (lo + 0.05), lum(bg)
    }'
}

failures=0
# Checks the text within each named grid rectangle: "name gx gy gw gh".
check_texts() {
  import -window "$window" "$shot"
  local name gx gy gw gh text background ratio
  while read -r name gx gy gw gh; do
    read -r text background ratio _ < <(ink "$gx" "$gy" "$gw" "$gh")
    echo "$name: $text on $background, $ratio:1"
    if awk -v r="$ratio" 'BEGIN { exit !(r < 4.5) }'; then
      echo "FAIL: $name stands out too little"
      failures=$((failures + 1))
    fi
  done
}

check_texts <<'EOF'
lbl_Num 30 5 34 7
lbl_RS 17 16 15 8
lbl_RL 17 31 15 8
lbl_F0 17 46 15 8
lbl_Q 17 60 15 8
lbl_Instruct 2 70 30 6
Exit 12 85 10 8
Go 75 7 8 9
EOF
# The theme reached the program: the display field has the scheme's dark base.
read -r _ base _ base_luminance < <(ink 38 35 55 44)
echo "display field background: $base"
if awk -v l="$base_luminance" 'BEGIN { exit !(l > 0.2) }'; then
  echo "FAIL: the display field is not dark: the theme did not reach the program"
  failures=$((failures + 1))
fi

xdotool type --delay 30 "1"
xdotool mousemove --sync "$(awk -v o="$X" -v s="$WIDTH" 'BEGIN { printf "%d", o + s * 0.79 }')" \
  "$(awk -v o="$Y" -v s="$HEIGHT" 'BEGIN { printf "%d", o + s * 0.115 }')"
xdotool click 1
sleep 1
check_texts <<'EOF'
Continue 55 82 20 12
txt_Values 38 35 55 44
EOF

if ((failures)); then
  echo "0 passed, $failures failed"
  exit 1
fi
echo "1 passed, 0 failed"
