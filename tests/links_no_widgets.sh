#!/usr/bin/env bash
# links_no_widgets.sh ALONE TARVEL
# ALONE is the command line built from its own library (command_line_alone);
# TARVEL the program. ALONE must need Qt's GUI library but not its widgets
# library, and must answer a few command lines exactly as the program does.
set -u
alone=$(realpath "$1") tarvel=$(realpath "$2")
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

needed=$(readelf -d "$alone" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
echo "$needed" | grep -q '^libQt6Gui\.so' || fail "$alone does not need libQt6Gui: readelf read nothing useful"
for widget_library in libQt6Widgets libQt6PrintSupport; do
    if echo "$needed" | grep -q "^$widget_library\.so"; then
        fail "$alone needs $widget_library"
    fi
done

# No display, no platform chosen: as a script runs it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# run NAME PROGRAM ARGS...: in its own folder $work/NAME, output beside it.
run() {
    local name=$1 program=$2
    shift 2
    rm -rf "${work:?}/$name" && mkdir "$work/$name"
    (cd "$work/$name" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" \
        >"$work/$name.out" 2>"$work/$name.err")
    echo $? >"$work/$name.status"
}
same_answer() {
    run alone "$alone" "$@"
    run tarvel "$tarvel" "$@"
    for what in status out err; do
        cmp -s "$work/alone.$what" "$work/tarvel.$what" || fail "$*: another $what than the program's"
    done
}
same_answer --version
same_answer --height 155 --dimensions
same_answer --height 801 --dimensions
same_answer --height 150 --pattern kite.svg
cmp -s "$work/alone/kite.svg" "$work/tarvel/kite.svg" || fail "another kite.svg than the program's"
same_answer --height 150 --plan plan.pdf
[ "$failed" = 0 ] && echo "The command line links no widget code."
exit "$failed"
