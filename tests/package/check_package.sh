#!/usr/bin/env bash
# Packs the program of this build tree as a .deb with the project's own CPack settings (those
# scripts/package uses for the release), then checks the package as apt and a desktop meet it:
# its control file, that apt would install it, its file list, the desktop entry and AppStream
# metadata, and that the program it installs starts. The build tree's program stands in for the
# release one: the package is made the same way, without building everything a second time.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The build is complete when ctest runs, so the build step that cpack starts finds nothing to do.
(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >/dev/null)
deb="$(ls "$scratch"/tarvex-design_*.deb)"
echo "package: $(basename "$deb")"

fail() { echo "FAIL: $*"; exit 1; }
[[ "$(dpkg-deb -f "$deb" Package)" == tarvex-design ]] || fail "package name"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "depends: $depends"
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
  grep -q "\b$lib\b" <<<"$depends" || fail "$lib missing from Depends"
done
# apt resolves the dependencies and would install the package (simulated: nothing changes).
apt-get install --simulate --no-install-recommends "$deb" >"$scratch/apt.log" 2>&1 ||
  { cat "$scratch/apt.log"; fail "apt cannot install the package"; }
grep -q "^Inst tarvex-design " "$scratch/apt.log" || { cat "$scratch/apt.log"; fail "apt would not install it"; }

files="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for path in ./usr/bin/tarvex-design \
            ./usr/share/applications/org.tarvex.Design.desktop \
            ./usr/share/icons/hicolor/scalable/apps/org.tarvex.Design.svg \
            ./usr/share/metainfo/org.tarvex.Design.metainfo.xml; do
  grep -qx "$path" <<<"$files" || fail "$path missing from the package"
done

unpacked="$scratch/root"
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked/usr/share/applications/org.tarvex.Design.desktop"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/org.tarvex.Design.metainfo.xml"
head -c 200 "$unpacked/usr/share/icons/hicolor/scalable/apps/org.tarvex.Design.svg" | grep -q "<svg" ||
  fail "the icon is no SVG"

# The installed program starts and keeps running until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$unpacked/usr/bin/tarvex-design" || status=$?
[[ $status -eq 124 ]] || fail "the installed program ended with status $status instead of running"
echo "1 passed, 0 failed"
