#!/usr/bin/env bash
# End to end: the real calculator as a user meets it, on a desktop of its
# own (desktop_session.sh: Xvfb with the metacity window manager, which
# honours the title-bar and task-bar hints), and with a real print queue
# (CUPS with a CUPS-PDF printer). The program is driven only from outside,
# as a user would: keys and mouse through xdotool, window state through
# xprop and xwininfo, pixels through screenshots (import) and the printed
# pages (pdftoppm). What the windows are (their buttons, boxes and colours)
# DESCRIBE_WINDOWS tells, from the program's registry and tables.
#
#   e2e_desktop.sh PROGRAM DESCRIBE_WINDOWS OUTPUT_FOLDER
#
# Needs root: the CUPS-PDF backend runs as root and writes the pages into the
# printing user's folder. Screenshots, printed pages and the logs of the
# services are left in OUTPUT_FOLDER. Each passed check prints "ok N - ...";
# the first failed one prints "FAIL: ..." naming it and ends the run with
# status 1. Every service is started here and stopped by its process id.
set -Eeuo pipefail

usage="usage: e2e_desktop.sh PROGRAM DESCRIBE_WINDOWS OUTPUT_FOLDER"
program=${1:?$usage}
describe=${2:?$usage}
out=${3:?$usage}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
image_tool=("/usr/bin/python3" "$here/e2e_image.py")
# ImageMagick by its full path: another "convert" may come first in PATH.
import=/usr/bin/import
convert=/usr/bin/convert

checks=0
pass() { checks=$((checks + 1)); echo "ok $checks - $* [$((SECONDS - started_at)) s]"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
# A command that fails outside the checks ends the run too, named by its line.
trap '[ "$BASH_SUBSHELL" = 0 ] && echo "FAIL: line $LINENO: \"$BASH_COMMAND\" failed" >&2' ERR

started_at=$SECONDS
if [ -z "${TARVEL_E2E_DESKTOP:-}" ]; then
    [ "$(id -u)" = 0 ] || fail "setup: must run as root (the CUPS-PDF backend runs as root)"
    for tool in Xvfb xdpyinfo metacity xdotool xprop xwininfo $import $convert pdftoppm pdfinfo /usr/sbin/cupsd lpadmin lpstat; do
        command -v "$tool" >/dev/null || fail "setup: $tool is not installed"
    done
    [ -x "$program" ] || fail "setup: no program at $program"
    [ -x "$describe" ] || fail "setup: no describe_windows at $describe"
    mkdir -p "$out"
    rm -f "$out"/*.png "$out"/*.pdf "$out"/*.log
    # The rest runs on the desktop, whose server and manager log into $out.
    export TARVEL_E2E_DESKTOP=1
    exec "$here/desktop_session.sh" --logs "$out" "$0" "$@"
fi
echo "# display $DISPLAY"

# ---- services, stopped by their process ids on any exit ------------------

work=$(mktemp -d /tmp/tarvel-e2e.XXXXXX)
chmod 755 "$work"  # the print filters run as the lp user and must reach the spool
unset SESSION_MANAGER PRINTER LPDEST
touch "$work/started"

cupsd_pid="" app_pid="" pdf_dir=""
stop() {  # stop PID: ends a process started here and waits for it
    [ -n "$1" ] && kill -0 "$1" 2>/dev/null || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
cleanup() {
    stop "$app_pid"
    stop "$cupsd_pid"
    # Pages this run printed and did not collect.
    [ -n "$pdf_dir" ] && find "$pdf_dir" -maxdepth 1 -name 'Tarvel*.pdf' -newer "$work/started" -delete 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# wait_for SECONDS WHAT COMMAND...: runs COMMAND every 50 ms until it succeeds;
# fails the check WHAT when it has not within SECONDS.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    poll "$seconds" "$@" || fail "$what: not within $seconds s"
}
# poll SECONDS COMMAND...: the same, returning 1 when the time is up.
poll() {
    local tries=$(($1 * 20))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.05
    done
}

# CUPS: a scheduler of this run's own, with its own configuration, spool and
# socket, which the program and the lp tools reach through CUPS_SERVER. A
# scheduler that already runs on the machine is neither stopped nor changed:
# its queues and its default printer stay as they are, and this run cannot
# print on them by mistake. Stopping this scheduler later leaves the program
# with no print server at all, as on a computer without a printer.
cups="$work/cups"
mkdir -p "$cups/etc/ppd" "$cups/etc/ssl" "$cups/spool/tmp" "$cups/cache" "$cups/state" "$cups/log"
cat >"$cups/etc/cups-files.conf" <<EOF
ServerRoot $cups/etc
RequestRoot $cups/spool
TempDir $cups/spool/tmp
CacheDir $cups/cache
StateDir $cups/state
AccessLog $cups/log/access_log
ErrorLog $out/cupsd.log
PageLog $cups/log/page_log
SystemGroup root
EOF
cat >"$cups/etc/cupsd.conf" <<EOF
Listen $cups/cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
export CUPS_SERVER="$cups/cups.sock"
/usr/sbin/cupsd -f -c "$cups/etc/cupsd.conf" -s "$cups/etc/cups-files.conf" &
cupsd_pid=$!
scheduler_ready() { lpstat -r 2>/dev/null | grep -qx "scheduler is running"; }
wait_for 10 "setup: cupsd starts" scheduler_ready
lpadmin -p PDF -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E 2>"$work/lpadmin.log" ||
    fail "setup: adding the CUPS-PDF queue: $(cat "$work/lpadmin.log")"
lpadmin -d PDF
lpstat -d | grep -q "system default destination: PDF" || fail "setup: PDF is not the default printer"
# CUPS-PDF writes into the printing user's folder named by its "Out" setting.
home=$(getent passwd "$(id -un)" | cut -d: -f6)
pdf_dir=$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n1)
# shellcheck disable=SC2016 # the setting's own "${HOME}", not this shell's
pdf_dir=${pdf_dir:-'${HOME}/PDF'}
# shellcheck disable=SC2016
pdf_dir=${pdf_dir//'${HOME}'/$home}
echo "# print server $CUPS_SERVER, pages from $pdf_dir"

# ---- looking at windows from outside -------------------------------------

title_of() { xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'; }
# The program's X window titled exactly $1 (searched by process id, so hidden
# sheets are found too); the id goes to stdout.
window_titled() {
    local w
    for w in $(xdotool search --pid "$app_pid" 2>/dev/null); do
        if [ "$(title_of "$w")" = "$1" ]; then echo "$w"; return 0; fi
    done
    return 1
}
is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }
is_hidden() { ! is_viewable "$1"; }
is_active() { [ "$(xprop -root -notype _NET_ACTIVE_WINDOW | sed 's/.*# //')" = "$(printf '0x%x' "$1")" ]; }
property() { xprop -id "$1" -notype "$2" 2>/dev/null | sed 's/^[^=]*= //'; }
has_atom() { property "$1" "$2" | tr -d ' ' | tr ',' '\n' | grep -qx "$3"; }

# read_geometry WINDOW: sets cx cy (the client area's top left on the screen),
# cw ch (its size), ox oy (the outer frame's top left) and ft (title bar height).
read_geometry() {
    local info extents fl fb
    info=$(xwininfo -id "$1")
    cx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    cy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    cw=$(sed -n 's/^ *Width: *//p' <<<"$info")
    ch=$(sed -n 's/^ *Height: *//p' <<<"$info")
    extents=$(property "$1" _NET_FRAME_EXTENTS | tr -d ',')
    read -r fl _ ft fb <<<"$extents"
    [ -n "$fb" ] || fail "$(title_of "$1"): the window manager gives no frame extents"
    ox=$((cx - fl))
    oy=$((cy - ft))
}
outer_at() {  # outer_at WINDOW X Y
    read_geometry "$1"
    [ "$ox,$oy" = "$2,$3" ]
}

# No close, minimise or maximise button: the Motif hints give no such
# function (nor "all"), no such decoration, and the manager allows none of them.
check_no_window_buttons() {  # WINDOW WHAT
    local hints flags functions decorations
    hints=$(property "$1" _MOTIF_WM_HINTS | tr -d ',')
    read -r flags functions decorations _ <<<"$hints"
    [ -n "$flags" ] || fail "$2: no _MOTIF_WM_HINTS, so the manager shows every window button"
    ((flags & 1)) || fail "$2: _MOTIF_WM_HINTS ($hints) does not restrict the window functions"
    (((functions & (0x01 | 0x08 | 0x10 | 0x20)) == 0)) ||
        fail "$2: _MOTIF_WM_HINTS functions $functions allow close, minimise or maximise"
    if ((flags & 2)); then
        (((decorations & (0x01 | 0x10 | 0x20 | 0x40)) == 0)) ||
            fail "$2: _MOTIF_WM_HINTS decorations $decorations show a window button"
    fi
    local action
    for action in _NET_WM_ACTION_CLOSE _NET_WM_ACTION_MINIMIZE _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT; do
        ! has_atom "$1" _NET_WM_ALLOWED_ACTIONS "$action" || fail "$2: the window manager allows $action"
    done
}

# shoot WINDOW NAME: saves the window's client area as OUTPUT/NAME.png and
# leaves a copy for the pixel checks as $work/NAME.ppm.
shoot() {
    $import -window "$1" "$out/$2.png"
    $convert "$out/$2.png" "$work/$2.ppm"
}
# crop X Y W H FILE: a piece of the screen, for comparing pixel for pixel.
crop() { $import -window root -crop "$3x$4+$1+$2" +repage "ppm:$5"; }

px() { echo $(($1 / 15)); }  # twips to pixels
# click_box WINDOW L,T,W,H [TOP]: clicks the middle of a box given in twips,
# relative to the window's client area, which starts TOP pixels down (under
# the menu bar).
click_box() {
    local l t w h
    IFS=, read -r l t w h <<<"$2"
    read_geometry "$1"
    xdotool mousemove $((cx + (l + w / 2) / 15)) $((cy + ${3:-0} + (t + h / 2) / 15)) click 1
}
click_title() {  # a click on the window's title bar
    read_geometry "$1"
    xdotool mousemove $((ox + 120)) $((oy + ft / 2)) click 1
}
# drag_title WINDOW DX DY: drags the window by its title bar, in a few steps,
# away from where click_title clicks (two clicks there would be a double click).
drag_title() {
    read_geometry "$1"
    local x=$((ox + 220)) y=$((oy + ft / 2)) step
    xdotool mousemove $x $y mousedown 1
    for step in 1 2 3 4; do xdotool mousemove $((x + $2 * step / 4)) $((y + $3 * step / 4)); sleep 0.05; done
    xdotool mouseup 1
}
# resize_by_user WINDOW DX DY: metacity's resize gesture, the Super key held
# with the middle button dragging from near the bottom right corner.
resize_by_user() {
    read_geometry "$1"
    local x=$((cx + cw - 20)) y=$((cy + ch - 20)) step
    xdotool mousemove $x $y keydown super mousedown 2
    for step in 1 2 3 4; do xdotool mousemove $((x + $2 * step / 4)) $((y + $3 * step / 4)); sleep 0.05; done
    xdotool mouseup 2 keyup super
}
size_is() { read_geometry "$1"; [ "$cw x $ch" = "$2" ]; }
program_runs() { kill -0 "$app_pid" 2>/dev/null; }

# ---- the program starts ---------------------------------------------------

IFS='|' read -r main_caption main_client <<<"$("$describe" window Main)"
IFS=, read -r main_tw main_th <<<"$main_client"
main_w=$((main_tw / 15)) main_h=$((main_th / 15))
QT_QPA_PLATFORM=xcb "$program" >"$out/program.log" 2>&1 &
app_pid=$!
find_main() { program_runs || fail "start: the program ended at once (see program.log)"; window_titled "$main_caption" >/dev/null; }
wait_for 10 "start: the main window appears with the caption \"$main_caption\"" find_main
main=$(window_titled "$main_caption")
main_ready() { is_viewable "$main" && is_active "$main" && outer_at "$main" 0 0; }
wait_for 5 "start: the main window is shown, active, at the screen's top left" main_ready
pass "main window: exact caption, shown and active at the screen's top left (outer 0,0)"

read_geometry "$main"
# The client area under the menu bar is 344 x 583: the window is the menu bar
# plus that, and the title banner's frame is the first row under the menu bar.
menu=$((ch - main_h))
[ "$cw" = "$main_w" ] || fail "main window: client width $cw, not $main_w"
((menu > 10 && menu < 40)) || fail "main window: $ch pixels high, which leaves no room for a menu bar over $main_h pixels"
shoot "$main" main-start
banner_top=$("${image_tool[@]}" first-dark-row "$work/main-start.ppm" 150)
[ "$banner_top" = "$menu" ] || fail "main window: the client area starts at row $banner_top of the window, not under the $menu-pixel menu bar"
pass "main window: client area $main_w x $main_h under a $menu-pixel menu bar"

check_no_window_buttons "$main" "main window"
has_atom "$main" _NET_WM_ALLOWED_ACTIONS _NET_WM_ACTION_MOVE || fail "main window: the user cannot move it"
pass "main window: no close, minimise or maximise button; movable"
! has_atom "$main" _NET_WM_STATE _NET_WM_STATE_SKIP_TASKBAR || fail "main window: kept out of the task bar"
has_atom "$main" _NET_WM_WINDOW_TYPE _NET_WM_WINDOW_TYPE_NORMAL || fail "main window: not a normal window"
xprop -root -notype _NET_CLIENT_LIST | grep -qi "$(printf '0x%x' "$main")" || fail "main window: not in the manager's client list"
pass "main window: has a task bar entry"

# ---- the sheets, as the element tables fix them ----------------------------
# One line per sheet, in the order of the main window's buttons:
# name | button | button box | caption | client width,height (twips) |
# sizable | print label (NAME@L,T,W,H=colour) | button colour
mapfile -t sheets < <("$describe" sheets)
[ "${#sheets[@]}" -gt 0 ] || fail "setup: describe_windows names no sheets"
# A few elements of each sheet whose fixed colours the screenshots must show.
declare -A coloured_elements=(
    [frmFabric]="Label3 ValueDDup ValueFDup Tip5"
    [frmSail]="Label1 Sail DimensionB Tip3"
    [frmBridleConnections]="Label1 LabelBB Tip3"
    [frmNailBoard]="Label2 Label25 Label26 Shape10 Shape5"
    [frmCascade]="Label1 Bridle Tip1"
    [frmCascadeBridling]="Label1 Label22 Label23 Label30"
    [frmClassic]="Label1 Bridle"
    [frmClassicBridling]="Label1 Label11 Label17 Q"
)
# Value fields whose text colours the pass for height 100 must show.
declare -A inked_elements=(
    [frmCascadeBridling]="Answer ValueA1"
    [frmClassicBridling]="ValueA1"
)
# A renamed sheet keeps its checks: every name above must be a sheet.
for name in "${!coloured_elements[@]}" "${!inked_elements[@]}"; do
    printf '%s\n' "${sheets[@]}" | grep -q "^$name|" || fail "setup: the colour checks name $name, which is no sheet"
done
# The nail board's arcs, drawn by code when it opens: points on them (pixels)
# where the drawing has nothing dark of its own (the slider and the board).
nail_arcs=$("$describe" arc-points frmNailBoard)

box_of() { local spec=${1#*@}; echo "${spec%%=*}"; }  # NAME@L,T,W,H=COLOUR -> L,T,W,H
# faces_of / inks_of WINDOW ELEMENT...: NAME@L,T,W,H=COLOUR of each element,
# with the colour that fills its box / of its text; nothing for no elements.
faces_of() { [ $# -lt 2 ] || "$describe" faces "$@"; }
inks_of() { [ $# -lt 2 ] || "$describe" ink "$@"; }

sheet_field() {  # sheet_field NAME N: the Nth field (from 1) of the sheet's row above
    local line
    for line in "${sheets[@]}"; do
        [ "${line%%|*}" = "$1" ] && { cut -d'|' -f"$2" <<<"$line"; return; }
    done
    fail "no sheet $1 in the table"
}

# open_sheet NAME: clicks its button and waits until the sheet is shown and
# active; sets $sheet to its window.
open_sheet() {
    local caption
    caption=$(sheet_field "$1" 4)
    click_box "$main" "$(sheet_field "$1" 3)" "$menu"
    sheet_shown() { sheet=$(window_titled "$caption") && is_viewable "$sheet" && is_active "$sheet"; }
    wait_for 5 "$1: a click on its button shows the sheet \"$caption\" as the active window" sheet_shown
}
# back_to_main: a click on the main window's title bar; the sheet shown hides.
back_to_main() {
    click_title "$main"
    main_back() { is_active "$main" && is_hidden "$sheet"; }
    wait_for 5 "$(title_of "$sheet"): a click on the main window hides the sheet" main_back
}

# ---- the height field under real key events ------------------------------
# The field is compared pixel for pixel while the main window is inactive (a
# sheet is open), so that no caret blinks in it.
IFS=, read -r l t w h <<<"$(box_of "$("$describe" faces Main Answer)")"
# Edges rounded to pixels each on its own, as the program draws boxes.
field_x=$(((l + 7) / 15)) field_y=$(((t + 7) / 15))
field_w=$(((l + w + 7) / 15 - field_x)) field_h=$(((t + h + 7) / 15 - field_y))
field_shot() {  # field_shot NAME: the field as it shows now
    open_sheet frmNailBoard
    read_geometry "$main"
    local x=$((cx + field_x)) y=$((cy + menu + field_y)) previous=""
    crop "$x" "$y" "$field_w" "$field_h" "$work/field-$1.ppm"
    until [ -n "$previous" ] && cmp -s "$work/field-$1.ppm" "$previous"; do
        previous="$work/field-$1.previous.ppm"
        cp "$work/field-$1.ppm" "$previous"
        sleep 0.1
        crop "$x" "$y" "$field_w" "$field_h" "$work/field-$1.ppm"
    done
    $convert "$work/field-$1.ppm" "$out/field-$1.png"
    back_to_main
}
same_field() { cmp -s "$work/field-$1.ppm" "$work/field-$2.ppm"; }

field_shot empty
xdotool key 1 2 5
field_shot 125
! same_field 125 empty || fail "height field: typing 1, 2, 5 into it at start changes nothing (no keyboard focus?)"
pass "height field: has the keyboard focus at start; takes 1, 2, 5"
xdotool key x
field_shot 125x
same_field 125x 125 || fail "height field: typing x after 125 changes the field (field-125x.png)"
xdotool key Return
field_shot 125enter
same_field 125enter 125 || fail "height field: Enter after 125 changes the field"
xdotool key BackSpace
field_shot 12
! same_field 12 125 || fail "height field: Backspace after 125 leaves 125"
pass "height field: x and Enter after 125 leave 125; Backspace changes it"
xdotool key BackSpace BackSpace
field_shot cleared
same_field cleared empty || fail "height field: deleting every digit does not leave it empty"
xdotool key x
field_shot x
same_field x empty || fail "height field: typing x into the empty field leaves something in it"
xdotool key 1 2
field_shot typed12
same_field typed12 12 || fail "height field: 1, 2, 5, x, Enter, Backspace does not leave \"12\""
pass "height field: 1, 2, 5, x, Enter, Backspace leaves \"12\"; emptied it stays empty under x"
xdotool key BackSpace BackSpace 9 9 9
field_shot 999
xdotool key BackSpace BackSpace BackSpace 8 0 0
field_shot 800
same_field 999 800 || fail "height field: 999 does not become 800"
pass "height field: 999 becomes 800"
xdotool key BackSpace BackSpace BackSpace 1 0 0

# ---- every window at height 100 -------------------------------------------

shoot "$main" main-100
main_colours=$("$describe" faces Main Answer EnterHeight Area)
for line in "${sheets[@]}"; do
    IFS='|' read -r _ button button_box _ _ _ _ button_colour <<<"$line"
    main_colours+=" $button@$button_box=$button_colour"
done
# shellcheck disable=SC2086
"${image_tool[@]}" colours "$work/main-100.ppm" 0 "$menu" 8 $main_colours ||
    fail "main window at height 100: colours of its element table (main-100.png)"
main_ink=$(inks_of Main ValueArea)
"${image_tool[@]}" ink "$work/main-100.ppm" 0 "$menu" "$main_ink" ||
    fail "main window at height 100: the area figure is not drawn in its colour"
pass "main window at height 100: the colours of its element table (main-100.png)"

declare -A job
last_job() { lpstat -W all -o 2>/dev/null | sed -n 's/^PDF-\([0-9]\+\) .*/\1/p' | sort -n | tail -n1; }

for line in "${sheets[@]}"; do
    IFS='|' read -r name _ _ caption client sizable print_label _ <<<"$line"
    print_box=$(box_of "$print_label")
    # shellcheck disable=SC2086
    colours=$(faces_of "$name" ${coloured_elements[$name]:-})
    IFS=, read -r tw th <<<"$client"
    w=$((tw / 15)) h=$((th / 15))

    open_sheet "$name"
    read_geometry "$main"
    main_ox=$ox main_oy=$oy
    placed() { outer_at "$sheet" $((main_ox + 350)) "$main_oy"; }
    wait_for 2 "$name: opens with its outer top left at the main window's outer top and outer left + 350 ($((main_ox + 350)),$main_oy)" placed
    [ "$cw x $ch" = "$w x $h" ] || fail "$name: client area $cw x $ch, not $w x $h"
    has_atom "$sheet" _NET_WM_STATE _NET_WM_STATE_SKIP_TASKBAR || fail "$name: not kept out of the task bar"
    check_no_window_buttons "$sheet" "$name"
    if [ "$sizable" = sizable ]; then
        has_atom "$sheet" _NET_WM_ALLOWED_ACTIONS _NET_WM_ACTION_RESIZE || fail "$name: the window manager does not let the user resize it"
    else
        ! has_atom "$sheet" _NET_WM_ALLOWED_ACTIONS _NET_WM_ACTION_RESIZE || fail "$name: the window manager lets the user resize it"
    fi
    pass "$name: \"$caption\", $w x $h, beside the main window, no window buttons, not in the task bar"

    shoot "$sheet" "$name"
    # shellcheck disable=SC2086
    "${image_tool[@]}" colours "$work/$name.ppm" 0 0 8 Background@0,0,$tw,$th=0x00FFFFFF \
        "$print_label" $colours || fail "$name at height 100: colours of its element table ($name.png)"
    # shellcheck disable=SC2086
    inks=$(inks_of "$name" ${inked_elements[$name]:-})
    if [ -n "$inks" ]; then
        # shellcheck disable=SC2086
        "${image_tool[@]}" ink "$work/$name.ppm" 0 0 $inks || fail "$name at height 100: value fields"
    fi
    if [ "$name" = frmNailBoard ]; then
        # shellcheck disable=SC2086
        "${image_tool[@]}" dark "$work/$name.ppm" 0 0 $nail_arcs || fail "$name: its three arcs are not drawn ($name.png)"
    fi
    pass "$name at height 100: the colours of its element table ($name.png)"

    # Printing: the job goes to the queue at the click; its page is checked
    # once all sheets are done, while CUPS-PDF works in the background.
    before=$(last_job)
    click_box "$sheet" "$print_box"
    queued() { [ "$(last_job)" != "$before" ]; }
    wait_for 10 "$name: a click on PRINT THIS PAGE sends a job to the default printer" queued
    job[$name]=$(last_job)
    { is_viewable "$sheet" && is_active "$sheet"; } || fail "$name: printing leaves the sheet hidden or inactive"
    pass "$name: PRINT THIS PAGE sends job PDF-${job[$name]}"

    # The user's gestures: a resize, then a drag by the title bar.
    resize_by_user "$sheet" 40 30
    if [ "$sizable" = sizable ]; then
        wait_for 2 "$name: the user's resize gesture resizes it" size_is "$sheet" "$((w + 40)) x $((h + 30))"
        shoot "$sheet" "$name-resized"
        $convert "$out/$name-resized.png" -crop "${w}x${h}+0+0" +repage "$work/$name-resized-part.ppm"
        cmp -s "$work/$name.ppm" "$work/$name-resized-part.ppm" ||
            fail "$name: resizing moves or scales the drawing ($name-resized.png)"
        "${image_tool[@]}" colours "$work/$name-resized.ppm" 0 0 0 \
            "RightStrip@$tw,0,600,$th=0x00FFFFFF" "BottomStrip@0,$th,$tw,450=0x00FFFFFF" ||
            fail "$name: the larger window does not show white background"
        pass "$name: the user can resize it; nothing in it moves or scales, more white background shows"
    else
        sleep 0.3  # a resize by the manager shows in well under this time
        size_is "$sheet" "$w x $h" || fail "$name: the user's resize gesture makes it $cw x $ch"
        pass "$name: the user cannot resize it"
    fi
    drag_title "$sheet" 120 80
    poll 2 placed || fail "$name: dragged by the user by its title bar, stays at $ox,$oy instead of returning to its place $((main_ox + 350)),$main_oy"
    pass "$name: a drag by the user leaves it in its place"

    back_to_main
done

# One click on another button while a sheet is shown hides it and opens the other.
open_sheet frmSail
sail=$sheet
open_sheet frmClassic
is_hidden "$sail" || fail "a button clicked while the sail sheet is shown: the sail sheet stays shown"
pass "a button clicked while a sheet is shown hides that sheet and opens its own"
back_to_main

# The user moves the main window; a sheet then opens at its new place.
drag_title "$main" 200 120
wait_for 5 "main window: dragged by the user by its title bar to 200,120" outer_at "$main" 200 120
open_sheet frmCascade
placed_at_moved_main() { outer_at "$sheet" 550 120; }
wait_for 2 "frmCascade: after the main window moved to 200,120, opens at 550,120" placed_at_moved_main
pass "a sheet opens beside the main window at its new place after the user moved it"
back_to_main

# ---- the printed pages ----------------------------------------------------

pdf_of_job() { find "$pdf_dir" -maxdepth 1 -name "*-job_$1.pdf" -newer "$work/started" -size +0 -print -quit 2>/dev/null; }
job_done() { ! lpstat -o 2>/dev/null | grep -q "^PDF-$1 " && [ -n "$(pdf_of_job "$1")" ]; }
for line in "${sheets[@]}"; do
    IFS='|' read -r name _ _ _ client _ print_label _ <<<"$line"
    # shellcheck disable=SC2086
    colours=$(faces_of "$name" ${coloured_elements[$name]:-})
    IFS=, read -r tw th <<<"$client"
    # A page takes about a second; far longer only on a machine short of CPU.
    poll 90 job_done "${job[$name]}" ||
        fail "$name: printed page (job PDF-${job[$name]}) not complete within 90 s; queue: $(lpstat -o | tr '\n' ';')" \
            "printer: $(lpstat -p PDF | tr '\n' ' ')(cupsd.log; CUPS-PDF's own log is in /var/log/cups)"
    mv "$(pdf_of_job "${job[$name]}")" "$out/$name-print.pdf"
    pages=$(pdfinfo "$out/$name-print.pdf" | sed -n 's/^Pages: *//p')
    [ "$pages" = 1 ] || fail "$name: the printed document has $pages pages, not 1"
    pdftoppm -q -r 96 -singlefile "$out/$name-print.pdf" "$work/$name-print"
    $convert "$work/$name-print.ppm" "$out/$name-print.png"
    # At 96 dots per inch the drawing on paper is as many pixels as on the
    # screen: 1440 twips to the inch. Its extent is that of what is not white.
    on_screen=$("${image_tool[@]}" bbox "$work/$name.ppm") || fail "$name: the screenshot is blank"
    on_paper=$("${image_tool[@]}" bbox "$work/$name-print.ppm") || fail "$name: the printed page is blank ($name-print.png)"
    read -r sx sy sw sh <<<"$on_screen"
    read -r qx qy qw qh <<<"$on_paper"
    ((qw - sw <= 2 && sw - qw <= 2 && qh - sh <= 2 && sh - qh <= 2)) ||
        fail "$name: the printed drawing is $qw x $qh pixels at 96 dpi, on the screen $sw x $sh ($name-print.png)"
    origin_x=$((qx - sx)) origin_y=$((qy - sy))
    # shellcheck disable=SC2086
    "${image_tool[@]}" colours "$work/$name-print.ppm" "$origin_x" "$origin_y" 24 "$print_label" $colours ||
        fail "$name: the printed page lacks colours of its element table ($name-print.png)"
    if [ "$name" = frmNailBoard ]; then
        # shellcheck disable=SC2086
        "${image_tool[@]}" dark "$work/$name-print.ppm" "$origin_x" "$origin_y" $nail_arcs ||
            fail "$name: the printed page lacks the arcs ($name-print.png)"
    fi
    pass "$name: printed as one page, at its size on the screen (drawing $qw x $qh pixels at 96 dpi, on the screen $sw x $sh), with its colours$([ "$name" = frmNailBoard ] && echo " and its three arcs")"
done

# ---- no printer -----------------------------------------------------------

stop "$cupsd_pid"
cupsd_pid=""
open_sheet frmSail
sail_caption=$(sheet_field frmSail 4)
click_box "$sheet" "$(box_of "$(sheet_field frmSail 7)")"
message_box() {
    local w
    for w in $(xdotool search --pid "$app_pid" 2>/dev/null); do
        has_atom "$w" _NET_WM_WINDOW_TYPE _NET_WM_WINDOW_TYPE_DIALOG && [ "$(title_of "$w")" = "$sail_caption" ] &&
            is_viewable "$w" && { echo "$w"; return 0; }
    done
    return 1
}
message_shown() { message_box >/dev/null; }
wait_for 10 "no printer: a click on PRINT THIS PAGE brings a message box titled \"$sail_caption\"" message_shown
dialog=$(message_box)
shoot "$dialog" no-printer-message
xdotool key Escape
message_gone() { ! message_shown; }
wait_for 5 "no printer: Escape closes the message box" message_gone
program_runs || fail "no printer: the program ended"
is_viewable "$sheet" || fail "no printer: the sail sheet is no longer shown"
back_to_main
pass "no printer: PRINT THIS PAGE brings a message box (no-printer-message.png); the program goes on"

# ---- File > Exit from the keyboard ---------------------------------------

xdotool key alt+f
menu_open() {
    local w
    for w in $(xdotool search --pid "$app_pid" 2>/dev/null); do
        has_atom "$w" _NET_WM_WINDOW_TYPE _NET_WM_WINDOW_TYPE_DROPDOWN_MENU && is_viewable "$w" && return 0
    done
    return 1
}
wait_for 5 "File > Exit: Alt+F opens the File menu" menu_open
xdotool key x
program_ended() { ! program_runs; }
wait_for 5 "File > Exit: Alt+F, x ends the program" program_ended
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" = 0 ] || fail "File > Exit: the program ended with status $status"
pass "File > Exit (Alt+F, x) ends the program with status 0"

echo "PASS: $checks checks in $((SECONDS - started_at)) s; screenshots and pages in $out"
