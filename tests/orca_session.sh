#!/usr/bin/env bash
# Runs a command beside the real Orca screen reader, in a session private to
# it: its own home and XDG folders, session bus, desktop (desktop_session.sh:
# X display and metacity), accessibility bus, and speech-dispatcher speaking
# through its dummy module (no sound card needed; every message is
# acknowledged, so say-all runs). The command finds Orca's debug log,
# line-buffered, in $ORCA_DEBUG_LOG.
#
# Usage: orca_session.sh [--keep DIR] COMMAND [ARGS...]
#   --keep DIR  keep Orca's debug log and the desktop's logs in DIR
# Exits 77 (skipped) when Orca or the session's tools are not installed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TARVEL_ORCA_SESSION:-}" ]; then
    keep=""
    if [ "${1:-}" = "--keep" ]; then keep=$2; shift 2; fi
    for tool in orca speech-dispatcher flock pgrep dbus-run-session dbus-send dbus-update-activation-environment \
                Xvfb xdpyinfo xprop metacity xdotool /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed" >&2; exit 77; }
    done
    /usr/bin/python3 -c "import pyatspi, speechd" 2>/dev/null ||
        { echo "skipped: python3-pyatspi or python3-speechd is not installed" >&2; exit 77; }

    # Orca refuses to start while another Orca of the same user runs:
    # sessions on one machine take turns.
    exec 9>"/tmp/tarvel-orca-$(id -u).lock"
    flock -w 900 9 || { echo "another Orca session did not end within 15 minutes" >&2; exit 1; }
    for _ in $(seq 120); do pgrep -u "$(id -u)" -x orca >/dev/null || break; sleep 1; done

    # Everything Orca, speech-dispatcher and the buses write goes into this
    # folder: they must be set before the session bus starts, or the
    # accessibility bus's socket lands in the shared home and sessions that
    # run side by side find each other's.
    session=$(mktemp -d /tmp/tarvel-orca.XXXXXX)
    chmod 700 "$session"
    mkdir -m 700 "$session/runtime" "$session/home" "$session/config" "$session/data" "$session/cache"
    export HOME="$session/home" XDG_RUNTIME_DIR="$session/runtime" XDG_CONFIG_HOME="$session/config"
    export XDG_DATA_HOME="$session/data" XDG_CACHE_HOME="$session/cache"
    export TARVEL_ORCA_SESSION="$session"
    logs=${keep:-$session/logs}
    mkdir -p "$logs"
    export TARVEL_ORCA_LOGS="$logs"
    status=0
    dbus-run-session -- "$here/desktop_session.sh" --logs "$logs" "$0" "$@" || status=$?
    rm -rf "$session"
    exit "$status"
fi

# ---- inside the private session bus, on the private desktop ----------------
session=$TARVEL_ORCA_SESSION
logs=$TARVEL_ORCA_LOGS
pids=()
cleanup() {
    # Orca first, while the display and the buses it talks to still exist.
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
    done
    # speech-dispatcher was started by Orca, inside this session only.
    [ -f "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" ] &&
        kill "$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid")" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

# Services the bus starts on demand (the accessibility bus, speech-dispatcher)
# must see this display and these folders.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
a11y=(--session --print-reply --dest=org.a11y.Bus /org/a11y/bus)
dbus-send "${a11y[@]}" org.a11y.Bus.GetAddress >/dev/null
dbus-send "${a11y[@]}" org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null

mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
DefaultModule dummy
AddModule "dummy" "sd_dummy" ""
AudioOutputMethod "libao"
EOF

# Orca with default settings (desktop keyboard layout); its debug log is
# block-buffered unless told otherwise.
prefs="$session/orca-prefs"
mkdir -p "$prefs"
cat >"$prefs/orca-customizations.py" <<'EOF'
from orca import debug
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
EOF
export ORCA_DEBUG_LOG="$logs/orca-debug.log"
rm -f "$ORCA_DEBUG_LOG"
orca --debug-file "$ORCA_DEBUG_LOG" -u "$prefs" >"$logs/orca.log" 2>&1 &
pids+=($!)
orca_ready=""
for _ in $(seq 300); do
    grep -q "ORCA: Starting registry" "$ORCA_DEBUG_LOG" 2>/dev/null && { orca_ready=1; break; }
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.1
done
[ -n "$orca_ready" ] || { echo "Orca did not start" >&2; cat "$logs/orca.log" >&2; exit 1; }

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
"$@"
