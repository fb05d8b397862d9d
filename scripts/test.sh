#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${build_packages[@]}" poppler-utils xvfb xauth x11-utils xdotool metacity
build_program
cd "$build"
ctest --output-on-failure -j"$(nproc)"
