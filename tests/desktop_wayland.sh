#!/usr/bin/env bash
# The program in a Wayland session: a weston compositor of its own (headless,
# 1280x1024) with XWayland for X11 programs. Checks, from outside the
# program (xprop, xwininfo, weston's own log of its X11 window manager):
# - Qt alone would take Wayland here, where the program cannot place its
#   windows; the program takes X11 through XWayland, its windows are X11
#   windows there, with the sheets' hints on them;
# - a sheet's window is made where the program's placement puts it: beside
#   the main window, and left of it near the right edge of the screen;
# - the calculator itself shows its main window through XWayland;
# - a real click on the main window's button opens a sheet through XWayland;
# - a platform the user chose is kept, and without an X server answering
#   the program stays on Wayland.
# weston's window manager places X11 windows itself: it maps them where it
# likes and ignores later moves. So where the windows end up is reported
# here, not checked; what is checked is where the program asked for them.
#
#   desktop_wayland.sh PROBE DESCRIBE_WINDOWS PROGRAM
#
# PROBE is wayland_session_probe, DESCRIBE_WINDOWS describe_windows, PROGRAM
# the calculator itself, whose own start is checked too. Exits 0
# when every check passes. The compositor and its log reader are stopped by
# their process ids at the end; logs are printed on failure.
#
# Pointer moves use XTEST relative motion, never a pointer warp: weston's
# headless backend has no input devices, so it offers no seat, and the
# XWayland of Debian 12 (22.1) dereferences the missing seat on every warp
# (xdotool mousemove) and dies, taking every X client with it.
# The checks' commands are strings for eval, expanded when they run.
# shellcheck disable=SC2016
set -uo pipefail
usage="usage: desktop_wayland.sh PROBE DESCRIBE_WINDOWS PROGRAM"
probe=${1:?$usage}
describe=${2:?$usage}
program=${3:?$usage}

passed=0 failed=0
pass() { echo "ok   $*"; passed=$((passed + 1)); }
fail() { echo "FAIL $*"; failed=$((failed + 1)); }
check() {  # check DESCRIPTION COMMAND...: passes when the command succeeds
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}
# poll SECONDS COMMAND...: until the command succeeds, SECONDS at most.
poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

for tool in weston Xwayland weston-debug xprop xwininfo xdpyinfo xdotool; do
    command -v "$tool" >/dev/null || { echo "setup: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d /tmp/tarvel-wayland.XXXXXX)
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
socket=tarvel-wayland
weston_pid="" xwm_log_pid="" probe_pid="" program_pid=""
stop() {  # stop PID: ends a process started here and waits for it
    if [ -n "$1" ]; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    stop "$probe_pid"
    stop "$program_pid"
    stop "$xwm_log_pid"
    stop "$weston_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
setup_failed() {
    echo "setup: $*" >&2
    echo "--- weston.log" >&2
    cat "$work/weston.log" >&2
    exit 1
}

# --debug lets weston-debug read the X11 window manager's log.
weston --backend=headless-backend.so --width=1280 --height=1024 --xwayland --debug \
    --socket="$socket" >"$work/weston.log" 2>&1 &
weston_pid=$!
x_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n1; }
# Asked again at every try: weston writes the line once XWayland is up.
x_display_known() { [ -n "$(x_display)" ]; }
poll 10 test -S "$XDG_RUNTIME_DIR/$socket" || setup_failed "weston made no socket"
poll 10 x_display_known || setup_failed "weston started no X server"
export WAYLAND_DISPLAY=$socket
DISPLAY=$(x_display)
export DISPLAY
# weston starts XWayland for the first X client; it answers once it is up.
poll 10 xdpyinfo >/dev/null 2>&1 || setup_failed "XWayland does not answer on $DISPLAY"
weston-debug xwm-wm-x11 >"$work/xwm.log" 2>&1 &
xwm_log_pid=$!
poll 5 grep -q . "$work/xwm.log" || true  # the stream opens with the first event
unset QT_QPA_PLATFORM XDG_SESSION_TYPE
# In the sanitizer build: Qt's Wayland plugin and libwayland-client keep
# some allocations until the process ends, reached through code without
# frame pointers (one frame deep, one of them in an unloaded plugin), so no
# suppression can name them. The probe's windows and the program's own code
# are leak-checked by every other desktop test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
echo "weston on $WAYLAND_DISPLAY, XWayland on $DISPLAY"

# --- the probe: one program at a time, driven through a pipe
# start_probe [ENV=VALUE...] -- [ARGS...]: starts it, reads its platform
# and its main window ("window Main ..." line) into $platform and $main_line.
start_probe() {
    local env=()
    while [ "$1" != "--" ]; do env+=("$1"); shift; done
    shift
    coproc PROBE { exec env "${env[@]}" timeout 90 "$probe" "$@" 2>>"$work/probe.log"; }
    # shellcheck disable=SC2153 # set by coproc
    probe_pid=$PROBE_PID
    probe_in=${PROBE[1]} probe_out=${PROBE[0]}
    platform="" main_line=""
    read -r -t 20 -u "$probe_out" _ platform || platform="(no answer)"
    read -r -t 20 -u "$probe_out" main_line || main_line=""
}
ask_probe() {  # ask_probe COMMAND: the probe's one-line answer in $answer
    answer=""
    echo "$1" >&"$probe_in"
    read -r -t 20 -u "$probe_out" answer || answer="(no answer)"
}
end_probe() {  # closes its input, on which it ends; stopped after 10 s
    exec {probe_in}>&-
    poll 10 eval '! kill -0 "$probe_pid" 2>/dev/null' || true
    stop "$probe_pid"
    probe_pid=""
}
field() { local words; read -r -a words <<<"$1"; echo "${words[$2]}"; }  # field LINE N (from 0)

# --- what the windows are, from the program's tables
main_caption=$("$describe" window Main | cut -d'|' -f1)
main_client_height=$(("$("$describe" window Main | cut -d'|' -f2 | cut -d, -f2)" / 15))
sheet_line() { "$describe" sheets | grep "^$1|"; }
sheet_width() { echo $(($(sheet_line "$1" | cut -d'|' -f5 | cut -d, -f1) / 15)); }

# The X server's view of a window: its name, whether it is shown, its
# position on the screen.
x_name() { xprop -id "$1" WM_NAME 2>/dev/null | sed -n 's/^WM_NAME([A-Z_0-9]*) = "\(.*\)"$/\1/p'; }
x_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }
x_position() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'; }
# Where the program asked for a window: the X server tells the window
# manager where each window was made (weston's log of its window manager).
# The program makes a sheet's window on its first opening, where it places
# it. (Where weston then maps it is weston's own choice, and even the map
# request it logs may already carry weston's own child position: a race
# inside weston.)
created_at() {
    sed -n "s/.*XCB_CREATE_NOTIFY (window $(($1)), at (\(-\{0,1\}[0-9]*\), \(-\{0,1\}[0-9]*\)).*/\1,\2/p" \
        "$work/xwm.log" | tail -n1
}
# check_created_at WHAT WINDOW X,Y
check_created_at() {
    # shellcheck disable=SC2034 # read by the eval
    request_window=$2 request_at=$3
    if poll 5 eval '[ "$(created_at "$request_window")" = "$request_at" ]'; then
        pass "$1"
    else
        fail "$1; weston's window manager saw:"
        grep "(window $(($2))[,)]" "$work/xwm.log" | sed 's/^/     /'
    fi
}

# --- 1. Qt alone takes Wayland in this session
start_probe -- --as-is
check "Qt alone: takes Wayland here (platform $platform)" [ "$platform" = wayland ]
end_probe

# --- 2. the program takes X11 through XWayland
start_probe --
check "the program: takes X11 (platform $platform)" [ "$platform" = xcb ]
main_id=$(field "$main_line" 2)
check "main window: an X11 window on $DISPLAY named \"$main_caption\"" \
    poll 5 eval '[ "$(x_name "$main_id")" = "$main_caption" ] && x_viewable "$main_id"'
check "main window: an ordinary window for the window manager" \
    eval 'xprop -id "$main_id" _NET_WM_WINDOW_TYPE | grep -q "= _NET_WM_WINDOW_TYPE_NORMAL$"'
main_at="$(field "$main_line" 4),$(field "$main_line" 5)"
echo "     the program put the main window at $main_at; weston shows it at $(x_position "$main_id" | tr ' ' ,)"

# A sheet asks for its place beside the main window, with the hints that
# keep it there.
for sheet in frmSail frmFabric; do
    ask_probe "open $sheet"
    sheet_id=$(field "$answer" 2)
    check "$sheet: an X11 window on $DISPLAY named \"$(sheet_line "$sheet" | cut -d'|' -f4)\"" \
        poll 5 eval '[ "$(x_name "$sheet_id")" = "$(sheet_line "$sheet" | cut -d"|" -f4)" ] && x_viewable "$sheet_id"'
    check "$sheet: a utility window, kept out of the task bar" \
        eval 'xprop -id "$sheet_id" _NET_WM_WINDOW_TYPE | grep -q "= _NET_WM_WINDOW_TYPE_UTILITY"'
    # flags (functions), functions: none, or resize only for a sizable sheet
    functions=0x0
    [ "$(sheet_line "$sheet" | cut -d'|' -f6)" = sizable ] && functions=0x2
    check "$sheet: its Motif hints allow no move (functions $functions)" \
        eval 'xprop -id "$sheet_id" _MOTIF_WM_HINTS | grep -q "= 0x1, $functions, "'
    beside="$(($(field "$main_line" 4) + 350)),$(field "$main_line" 5)"
    check_created_at "$sheet: placed beside the main window, at $beside" "$sheet_id" "$beside"
    echo "     weston shows $sheet at $(x_position "$sheet_id" | tr ' ' ,)"
done

# Near the right edge of the screen the sheet does not fit beside the main
# window: it asks to go to the left of it. weston gives the program no frame
# sizes (no _NET_FRAME_EXTENTS), so the sheet's outer width is its client width.
ask_probe "move 936 0"
check "main window: the program moved it to 936,0 (as it believes: $(field "$answer" 4),$(field "$answer" 5))" \
    [ "$(field "$answer" 4),$(field "$answer" 5)" = "936,0" ]
ask_probe "open frmClassic"
sheet_id=$(field "$answer" 2)
left_of_main="$((936 - $(sheet_width frmClassic))),0"
check_created_at "frmClassic: placed left of the main window at the right edge, at $left_of_main" \
    "$sheet_id" "$left_of_main"
echo "     weston shows frmClassic at $(x_position "$sheet_id" | tr ' ' ,)"
end_probe

# --- 3. the program itself, started as a user starts it
x_window_named_main() { xdotool search --name "^${main_caption}\$" >/dev/null 2>&1; }
timeout 60 "$program" >>"$work/probe.log" 2>&1 &
program_pid=$!
check "the program itself: its main window is an X11 window on $DISPLAY" poll 10 x_window_named_main
stop "$program_pid"
program_pid=""

# --- 4. a real click through XWayland opens a sheet
start_probe --
main_id=$(field "$main_line" 2)
poll 5 x_viewable "$main_id" || true
read -r main_x main_y < <(x_position "$main_id")
# The client area of the tables lies under the menu bar.
menu=$(($(field "$main_line" 12) - main_client_height))
IFS=, read -r bl bt bw bh <<<"$(sheet_line frmNailBoard | cut -d'|' -f3)"
target_x=$((main_x + (bl + bw / 2) / 15)) target_y=$((main_y + menu + (bt + bh / 2) / 15))
pointer() { xdotool getmouselocation | sed -n 's/^x:\([0-9-]*\) y:\([0-9-]*\) .*/\1 \2/p'; }
read -r px py < <(pointer)
xdotool mousemove_relative -- $((target_x - px)) $((target_y - py))
check "pointer: on the NailBoard button at $target_x,$target_y by relative motion" \
    poll 2 eval '[ "$(pointer)" = "$target_x $target_y" ]'
check "click: xdotool clicks (status 0)" xdotool click 1
nail_caption=$(sheet_line frmNailBoard | cut -d'|' -f4)
nail_shown() {
    local id
    for id in $(xdotool search --name "^${nail_caption}\$" 2>/dev/null); do x_viewable "$id" && return 0; done
    return 1
}
check "click: the nail board sheet is shown" poll 5 nail_shown
end_probe
check "XWayland: still running after the pointer moves and clicks" \
    eval '! grep -q "xserver exited" "$work/weston.log"'

# --- 5. a platform the user chose is kept
for choice in "QT_QPA_PLATFORM=wayland --:wayland" "QT_QPA_PLATFORM=offscreen --:offscreen" \
    "-- -platform wayland:wayland" "-- --platform wayland:wayland"; do
    # shellcheck disable=SC2086 # the words of the choice
    start_probe ${choice%:*}
    check "chosen by the user (${choice%:*}): kept (platform $platform)" [ "$platform" = "${choice##*:}" ]
    check "chosen by the user (${choice%:*}): no X11 window named \"$main_caption\"" eval '! x_window_named_main'
    end_probe
done

# --- 6. without an X server answering, no X11: the program still starts
silent=99
while xdpyinfo -display ":$silent" >/dev/null 2>&1; do silent=$((silent + 1)); done
start_probe DISPLAY=":$silent" --
check "no X server on :$silent: stays on Wayland (platform $platform)" [ "$platform" = wayland ]
end_probe
# A Wayland session named only by XDG_SESSION_TYPE counts too.
start_probe -u WAYLAND_DISPLAY XDG_SESSION_TYPE=wayland --
check "XDG_SESSION_TYPE=wayland alone: takes X11 (platform $platform)" [ "$platform" = xcb ]
end_probe

echo "$passed passed, $failed failed"
if [ "$failed" -gt 0 ]; then
    for log in weston.log probe.log; do
        echo "--- $log"
        cat "$work/$log"
    done
    exit 1
fi
