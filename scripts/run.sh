#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no tests, no
# benchmarks) and opens the calculator.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: run this from a desktop session (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
    echo "Without a display the program still writes files: see 'Command line' in README.md." >&2
    exit 1
fi
install_missing "${build_packages[@]}"
echo "Building the calculator (under a minute the first time)..."
build_program -DBUILD_TESTING=OFF
exec "$build/app/tarvel"
