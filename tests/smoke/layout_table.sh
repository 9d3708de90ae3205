#!/usr/bin/env bash
# The scripts find the controls on the screen through the layout table of scripts/lib.sh; it
# must hold the very places that the window's own layout gives them.
set -euo pipefail
root="$1"
source "$root/scripts/lib.sh"
window="$(sed -nE 's/^ *\{Control::([A-Za-z0-9_]+), *([0-9.]+), *([0-9.]+), *([0-9.]+), *([0-9.]+), *Extra::.*/\1 \2 \3 \4 \5/p' \
  "$root/window/form1_load.cpp" | sort)"
scripts="$(sort <<<"$LAYOUT")"
if [[ "$window" != "$scripts" ]]; then
  echo "FAIL: scripts/lib.sh's layout differs from the window's:"
  diff <(echo "$window") <(echo "$scripts") || true
  exit 1
fi
echo "$(wc -l <<<"$window") controls in both; 1 passed, 0 failed"
