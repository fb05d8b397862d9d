#!/usr/bin/env bash
# Runs a command as assistive technology sees the program: on its own X
# display with a window manager (desktop_session.sh), on its own session bus,
# with the AT-SPI accessibility bus started and Qt's bridge to it switched on.
# Exits 77 (skipped) when the accessibility packages are not installed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TARVEL_ATSPI_SESSION:-}" ]; then
    for tool in dbus-run-session dbus-send xdotool Xvfb /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed" >&2; exit 77; }
    done
    /usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "skipped: python3-pyatspi is not installed" >&2; exit 77; }
    export TARVEL_ATSPI_SESSION=1
    exec "$here/desktop_session.sh" dbus-run-session -- "$0" "$@"
fi

# Start the accessibility bus now, so the program finds it when it starts.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
"$@"
