#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
test_packages=(
    poppler-utils                                     # PDF pages to pixels
    xvfb xauth x11-utils xdotool metacity imagemagick  # a real window system
    cups printer-driver-cups-pdf                      # a real printer
    at-spi2-core python3-pyatspi dbus                 # a screen reader's view
    clang libclang-rt-14-dev                          # sanitizers and fuzzing
)
install_missing "${build_packages[@]}" "${test_packages[@]}"
build_program
cd "$build"
ctest --output-on-failure -j"$(nproc)"
