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
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
[[ -f "$DARK_SCHEME" ]] || { echo "this test needs qt6ct (scripts/test installs it)"; exit 1; }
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

write_dark_theme "$config"
XDG_CONFIG_HOME="$config" QT_QPA_PLATFORMTHEME=qt6ct "$program" >/dev/null 2>&1 &
app=$!
await_window

# Prints the background (the most common colour), the text (the pixel that differs most from
# it) and their contrast ratio within a control's rectangle of the layout grid, three pixels
# inside its edges to leave out frames and bevels; a second argument takes only that many grid
# units from the top, where a label's text lies.
ink() {
  local geometry
  geometry=$(grid_rect "$1" | awk -v w="$WIDTH" -v h="$HEIGHT" -v top="${2:-}" '{
    ch = top == "" ? $4 : top
    printf "%dx%d+%d+%d", w * $3 / 100 - 6, h * ch / 100 - 6, w * $1 / 100 + 3, h * $2 / 100 + 3 }')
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
# Checks the text within each named control: "name [grid units from its top]".
check_texts() {
  import -window "$window" "$shot"
  local name top text background ratio
  while read -r name top; do
    read -r text background ratio _ < <(ink "$name" "$top")
    echo "$name: $text on $background, $ratio:1"
    if awk -v r="$ratio" 'BEGIN { exit !(r < 4.5) }'; then
      echo "FAIL: $name stands out too little"
      failures=$((failures + 1))
    fi
  done
}

check_texts <<'EOF'
lbl_Num 7
lbl_RS
lbl_RL
lbl_F0
lbl_Q
lbl_Instruct 6
Command1
cmd_Go
EOF
# The theme reached the program: the display field has the scheme's dark base.
read -r _ base _ base_luminance < <(ink txt_Values)
echo "display field background: $base"
if awk -v l="$base_luminance" 'BEGIN { exit !(l > 0.2) }'; then
  echo "FAIL: the display field is not dark: the theme did not reach the program"
  failures=$((failures + 1))
fi

# After "Go", the display shows its prompt and "Continue" shows in a place that was bare face:
# each control's part of the window changes. Prints the two parts' signatures.
signatures() {
  import -window "$window" -depth 8 "$config/now.miff"
  convert "$config/now.miff" \( -clone 0 -crop "$(crop_of txt_Values)" \) \
    \( -clone 0 -crop "$(crop_of cmd_Continue)" \) -delete 0 +repage -format '%#\n' info:-
}
crop_of() {
  grid_rect "$1" | awk -v w="$WIDTH" -v h="$HEIGHT" \
    '{ printf "%dx%d+%d+%d", w * $3 / 100, h * $4 / 100, w * $1 / 100, h * $2 / 100 }'
}
{ read -r display_before; read -r continue_before; } < <(signatures)
both_changed() {
  local display continue
  { read -r display; read -r continue; } < <(signatures)
  [[ "$display" != "$display_before" && "$continue" != "$continue_before" ]]
}
xdotool type --delay 30 "1"
xdotool mousemove --sync $(control_point cmd_Go) click 1
poll 20 both_changed || echo "the window did not change after Go"
check_texts <<'EOF'
cmd_Continue
txt_Values
EOF

if ((failures)); then
  echo "0 passed, $failures failed"
  exit 1
fi
echo "1 passed, 0 failed"
