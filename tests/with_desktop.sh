#!/usr/bin/env bash
# Runs a command on its own X display with the metacity window manager,
# which honours the title-bar and task-bar hints the program sets.
set -euo pipefail
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"

# Xvfb picks a free display itself, so tests started side by side never share one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$runtime/display" >/dev/null 2>&1 &
xvfb=$!
metacity_pid=""
cleanup() {
    [ -n "$metacity_pid" ] && kill "$metacity_pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT
for _ in $(seq 200); do [ -s "$runtime/display" ] && break; sleep 0.05; done
[ -s "$runtime/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$runtime/display")"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

metacity --sm-disable --replace >/dev/null 2>&1 &
metacity_pid=$!
# Wait until the manager owns the screen.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
done

export QT_QPA_PLATFORM=xcb
"$@"
