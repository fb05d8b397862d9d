#!/usr/bin/env bash
# Builds the Debian package from a built tree, installs it as a user would
# (apt-get install ./tarvel_....deb), checks the installed program and its
# desktop metadata, and removes it again. As root; called by test.sh.
set -euo pipefail
build=${1:?usage: package_check.sh BUILD_FOLDER}
(cd "$build" && rm -f tarvel_*.deb && cpack -G DEB >/dev/null)
package=$(ls "$build"/tarvel_*.deb)
echo "Package: $package"
dpkg-deb --field "$package" Depends
dpkg-deb --contents "$package" | awk '{print "  " $6}' | grep -v '/$'

if dpkg-query -W -f='${Status}' tarvel 2>/dev/null | grep -q "install ok installed"; then
    echo "A tarvel package is installed already; remove it first (apt-get remove tarvel)." >&2
    exit 1
fi
trap 'apt-get remove -y -qq tarvel >/dev/null 2>&1 || true' EXIT
apt-get install -y -qq --no-install-recommends "$package" >/dev/null

fail() { echo "Package check failed: $*" >&2; exit 1; }
[ "$(command -v tarvel)" = /usr/bin/tarvel ] || fail "tarvel is not on the PATH as /usr/bin/tarvel"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY tarvel --version)
echo "tarvel --version: $version"
[[ "$version" == *"1.0.0"* ]] || fail "--version printed \"$version\""
area=$(env -u DISPLAY -u WAYLAND_DISPLAY tarvel --height 100 --dimensions | awk -F'\t' '$1 == "SailArea" {print $2}')
[ "$area" = "1.2" ] || fail "--dimensions gave the sail area \"$area\" at 100 cm, not 1.2"
desktop-file-validate /usr/share/applications/example.tarvel.Calculator.desktop || fail "desktop entry"
appstreamcli validate --no-net /usr/share/metainfo/example.tarvel.Calculator.metainfo.xml >/dev/null || fail "AppStream metadata"
for size in 16 22 24 32 48 64 128 256; do
    [ -s "/usr/share/icons/hicolor/${size}x${size}/apps/tarvel.png" ] || fail "no ${size} px icon"
done
man -w tarvel >/dev/null 2>&1 || [ -s /usr/share/man/man1/tarvel.1 ] || fail "no manual page"

apt-get remove -y -qq tarvel >/dev/null
trap - EXIT
[ ! -e /usr/bin/tarvel ] || fail "/usr/bin/tarvel is still there after removal"
echo "The package installs, runs, validates and removes cleanly."
