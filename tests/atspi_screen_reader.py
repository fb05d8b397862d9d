#!/usr/bin/python3
"""Reads the calculator as a screen reader does, from outside the program.

Starts the program, finds it on the AT-SPI accessibility bus, clicks into the
height field it finds there and types a height with xdotool, and checks over
the bus that
  - the area figure, found by its description, reads the new area and was
    announced by a name-change event;
  - the "SAIL LAYOUT" push button, pressed through its action, opens the sail
    sheet, whose figure of dimension A reads the height.

Usage: atspi_screen_reader.py <calculator program>
Runs under desktop_atspi.sh, which provides the display and the buses.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "Tarvel Kite Calculator"
HEIGHT = "100"
AREA = "1.2"           # the area for a panel A height of 100 cm
SAIL_A = "100.0"       # dimension A of the sail is the height
TIMEOUT_S = 30


def find(node, predicate, depth=0):
    """Depth-first search of the accessible tree below node."""
    if node is None or depth > 8:
        return None
    try:
        if predicate(node):
            return node
        count = node.childCount
    except Exception:
        return None
    for i in range(count):
        hit = find(node.getChildAtIndex(i), predicate, depth + 1)
        if hit is not None:
            return hit
    return None


def role(node):
    return node.getRole()


def wait_for(what, probe, timeout=TIMEOUT_S):
    """Polls probe() while the event loop keeps running; fails after timeout."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = probe()
        if result:
            return result
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP_NAME:
            return app
    return None


def main():
    program = subprocess.Popen([sys.argv[1]])
    announced = []

    def on_name_change(event):
        try:
            announced.append((event.source.name, event.source.description))
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
    try:
        app = wait_for("the program on the accessibility bus", application)
        field = wait_for("the height field", lambda: find(
            app, lambda n: role(n) == pyatspi.ROLE_TEXT and n.name == "Panel A height, cm"))
        area = find(app, lambda n: role(n) == pyatspi.ROLE_LABEL and n.description == "Area, m\u00b2")
        assert area is not None, "no label describes the area"
        assert area.name == "0.0", f"area reads {area.name!r} before any height"

        # Click into the field and type, as the user would.
        box = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2),
                        "click", "1"], check=True)
        wait_for("the height field to take the focus",
                 lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
        subprocess.run(["xdotool", "type", "--delay", "50", HEIGHT], check=True)

        wait_for(f"the height field to read {HEIGHT}", lambda: field.queryText().getText(0, -1) == HEIGHT)
        wait_for(f"the area to read {AREA}", lambda: area.name == AREA)
        wait_for("the area's name-change event", lambda: (AREA, "Area, m\u00b2") in announced)
        print(f"area figure: {area.name} ({area.description})")

        button = find(app, lambda n: role(n) == pyatspi.ROLE_PUSH_BUTTON and n.name == "SAIL LAYOUT")
        assert button is not None, "no SAIL LAYOUT push button"
        actions = button.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        assert "Press" in names, f"SAIL LAYOUT offers {names}"
        actions.doAction(names.index("Press"))
        sheet = wait_for("the sail sheet", lambda: find(
            app, lambda n: role(n) in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG)
            and n.name == "Tarvel - Sail Layout" and n.getState().contains(pyatspi.STATE_SHOWING)))
        figure = find(sheet, lambda n: role(n) == pyatspi.ROLE_LABEL and n.description == "Sail A, cm")
        assert figure is not None, "no figure of dimension A on the sail sheet"
        assert figure.name == SAIL_A, f"dimension A reads {figure.name!r}"
        print(f"sail sheet: {figure.name} ({figure.description})")
    finally:
        pyatspi.Registry.deregisterEventListener(on_name_change, "object:property-change:accessible-name")
        program.terminate()
        program.wait(timeout=10)
    return 0


if __name__ == "__main__":
    sys.exit(main())
