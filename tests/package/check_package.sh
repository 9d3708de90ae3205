#!/usr/bin/env bash
# Builds the .deb with scripts/package, unpacks it into a scratch root and checks its control
# file, its file list, the desktop entry and AppStream metadata, and that the program starts.
set -euo pipefail
root="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

deb="$(PACKAGE_BUILD_DIR="$scratch/build" "$root/scripts/package" | tail -n1)"
echo "package: $(basename "$deb")"

fail() { echo "FAIL: $*"; exit 1; }
[[ "$(dpkg-deb -f "$deb" Package)" == tarvex-design ]] || fail "package name"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "depends: $depends"
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
  grep -q "\b$lib\b" <<<"$depends" || fail "$lib missing from Depends"
done
grep -qi asan <<<"$depends" && fail "a sanitizer runtime in Depends"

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
