#!/usr/bin/env bash
# Installs what is missing, builds and opens the calculator.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${build_packages[@]}"
build_program
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: run this from a desktop session (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
    exit 1
fi
exec "$build/app/tarvel"
