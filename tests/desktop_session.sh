#!/usr/bin/env bash
# Runs a command on a desktop of its own: an X server (Xvfb) on a display no
# other test shares, managed by the metacity window manager, which honours
# the title-bar and task-bar hints the program sets. Every desktop test
# starts its desktop here. Qt programs the command starts use that display.
#
#   desktop_session.sh [--logs FOLDER] COMMAND [ARGS...]
#
# --logs keeps the X server's and the window manager's output in FOLDER
# (xvfb.log, metacity.log). Exits with the command's status, or 1 when the
# desktop does not come up. The server and the manager are stopped by their
# process ids when the command ends.
set -euo pipefail
logs=""
if [ "${1:-}" = "--logs" ]; then
    logs=${2:?usage: desktop_session.sh [--logs FOLDER] COMMAND [ARGS...]}
    shift 2
fi
[ $# -gt 0 ] || { echo "usage: desktop_session.sh [--logs FOLDER] COMMAND [ARGS...]" >&2; exit 2; }

for tool in Xvfb xdpyinfo xprop metacity; do
    command -v "$tool" >/dev/null 2>&1 || { echo "desktop_session.sh: $tool is not installed" >&2; exit 1; }
done

runtime=$(mktemp -d /tmp/tarvel-desktop.XXXXXX)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
if [ -n "$logs" ]; then mkdir -p "$logs"; else logs=$runtime; fi

xvfb_pid="" manager_pid=""
stop() {  # stop PID: ends a process started here and waits for it
    if [ -n "$1" ]; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    stop "$manager_pid"
    stop "$xvfb_pid"
    rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Xvfb picks a free display itself and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$runtime/display" >"$logs/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$runtime/display" ] && break; sleep 0.05; done
[ -s "$runtime/display" ] || { echo "Xvfb did not start:" >&2; cat "$logs/xvfb.log" >&2; exit 1; }
DISPLAY=":$(head -n1 "$runtime/display")"
export DISPLAY
# Listening is not yet answering: wait until a client is served.
server_ready=""
for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && { server_ready=1; break; }; sleep 0.05; done
[ -n "$server_ready" ] || { echo "the X server on $DISPLAY does not answer" >&2; exit 1; }

# The window manager, started again whenever it ends: metacity ends on an X
# error about a window that was destroyed while it handled it, which a test
# that closes windows quickly can cause on a loaded machine.
start_manager() {
    (
        trap 'kill "$metacity" 2>/dev/null; wait "$metacity"; exit 0' TERM
        while :; do
            metacity --sm-disable --replace >>"$logs/metacity.log" 2>&1 &
            metacity=$!
            wait "$metacity" || true
            echo "desktop_session.sh: metacity ended; starting it again" >>"$logs/metacity.log"
            sleep 0.2
        done
    ) 2>>"$logs/metacity.log" &
    manager_pid=$!
}
manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
# Start it again too if it has not taken the screen within 10 s (it can lose
# a race with a server that has only just begun to listen).
for _ in $(seq 10); do
    start_manager
    for _ in $(seq 200); do manager_ready && break; sleep 0.05; done
    manager_ready && break
    stop "$manager_pid"
    manager_pid=""
    sleep 0.5  # give the server a moment before the next try
done
manager_ready || { echo "metacity does not manage $DISPLAY:" >&2; cat "$logs/metacity.log" >&2; exit 1; }
restarts_before=$(grep -c "metacity ended" "$logs/metacity.log" || true)

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
restarts=$(($(grep -c "metacity ended" "$logs/metacity.log" || true) - restarts_before))
if [ "$restarts" -gt 0 ]; then
    echo "desktop_session.sh: metacity ended $restarts times while the command ran and was started again" >&2
fi
exit "$status"
