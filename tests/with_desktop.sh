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
server_ready=""
for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && { server_ready=1; break; }; sleep 0.05; done
[ -n "$server_ready" ] || { echo "the X server on $DISPLAY does not answer" >&2; exit 1; }

# Start the manager, again if it gives up (it can lose a race with a server
# that has only just begun to listen), until it owns the screen.
manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
for attempt in $(seq 10); do
    metacity --sm-disable --replace >"$runtime/metacity.log" 2>&1 &
    metacity_pid=$!
    for _ in $(seq 200); do
        manager_ready && break
        kill -0 "$metacity_pid" 2>/dev/null || break
        sleep 0.05
    done
    manager_ready && break
    sleep 0.5  # give the server a moment before the next try
done
manager_ready || { echo "metacity does not manage $DISPLAY:" >&2; cat "$runtime/metacity.log" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
"$@"
