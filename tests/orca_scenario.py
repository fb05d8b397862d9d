#!/usr/bin/python3
"""A blind user's session with the calculator, heard through the real Orca.

Runs under orca_session.sh, which starts Orca and everything it needs. Drives
the program with xdotool as a keyboard-only user would and checks, step by
step, what Orca spoke:
  start-up        the window and the height field are announced
  typing 100      the new area is spoken, once, after the typing
  999             the correction to 800 is spoken
  Tab, Space      the sail sheet opens and is announced with its focused label
  say-all         the sheet is read with its figures' meanings and units,
                  each unit once
  Escape          the main window comes back
  Alt+H, About    the menu stays open and the About box's text is spoken
  export dialog   Tab reaches the seam and the hem allowance, each spoken
                  with its value and unit, then "Lay out on a roll"; checked,
                  Tab reaches the roll's width, spoken with its unit

Usage: orca_scenario.py <calculator program> [<folder for the transcript>]
Prints what Orca said at each step; fails on the first step that is wrong.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_speech import StepFailed, expect, key_step, run_scenario  # noqa: E402

MAIN_TITLE = "Tarvel Kite Calculator"
SAIL_TITLE = "Tarvel - Sail Layout"
def run_steps(scenario, program):
    scenario.mark("start-up")
    expect(scenario, "start-up", lambda t: MAIN_TITLE in t and "Panel A height" in t,
           "the window's title and the height field")
    scenario.quiet(1.0)

    scenario.mark("typing 100")
    scenario.type("100", delay_ms=60)
    expect(scenario, "typing 100", lambda t: "Area 1.2 square metres" in t, "the area 1.2")
    told = [text for _, kind, text in scenario.utterances()["typing 100"] if kind == "speech" and "Area" in text]
    if len(told) != 1:
        raise StepFailed(f"typing 100: the area was told {len(told)} times, not once: {told}")
    scenario.quiet(1.0)

    scenario.mark("correction 999")
    scenario.key("ctrl+a")
    scenario.type("999", delay_ms=120)
    expect(scenario, "correction 999", lambda t: "800, the maximum" in t and "Area 77.3 square metres" in t,
           "the correction to 800 and the new area")
    scenario.quiet(1.0)

    scenario.mark("back to 100")
    scenario.key("ctrl+a")
    scenario.type("100", delay_ms=120)
    expect(scenario, "back to 100", lambda t: "Area 1.2 square metres" in t, "the area 1.2")
    scenario.quiet(1.0)

    scenario.mark("Tab to SAIL LAYOUT")
    scenario.key("Tab", "Tab", delay_ms=600)
    expect(scenario, "Tab to SAIL LAYOUT", lambda t: "SAIL LAYOUT" in t, "the SAIL LAYOUT button")
    scenario.quiet(1.0)

    key_step(scenario, "Space opens the sail sheet", "space", lambda t: SAIL_TITLE in t and "PRINT THIS PAGE" in t,
             "the sail sheet and its focused label", quiet=1.5)

    scenario.mark("say-all on the sheet")
    # A second KP_Add at once: Orca reads the whole window, line by line.
    scenario.key("KP_Add", "KP_Add", delay_ms=150)
    expect(scenario, "say-all on the sheet",
           lambda t: "Sail A 100.0 centimetres" in t and "Area 1.2 square metres" in t
           and "Sewing length 8.9 metres" in t,
           "the sheet's figures with their meanings and units", settle=2.0)
    said = scenario.step_text("say-all on the sheet")
    # The caption that frames the area is not read beside it.
    if "Area m" in said:
        raise StepFailed(f"say-all on the sheet: the area's unit was read twice:\n{said}")
    scenario.quiet(1.5)

    key_step(scenario, "Escape back", "Escape", lambda t: MAIN_TITLE in t, "the main window")

    # A digit typed just before Alt+H keeps Orca busy while the menu
    # opens: the menu must stay open and the digit land in the field.
    scenario.mark("Help menu")
    scenario.key("BackSpace", "0", "alt+h", delay_ms=30)
    expect(scenario, "Help menu", lambda t: "About" in t, "the About item")
    time.sleep(0.5)
    scenario.quiet(1.0)

    scenario.mark("About box")
    scenario.key("Return")
    expect(scenario, "About box",
           lambda t: "Tarvel Velarine Calculator Version 1.0" in t and "November 9, 2002" in t,
           "the About box's text")
    scenario.quiet(1.0)

    key_step(scenario, "About closed", "Return", lambda t: "Panel A height" in t, "the height field again")

    scenario.mark("Export dialog")
    scenario.key("alt+f", delay_ms=300)
    scenario.key("p")
    expect(scenario, "Export dialog", lambda t: "Export Cutting Pattern" in t, "the export dialog")
    scenario.quiet(1.0)

    # Format, seam allowance, hem allowance; the paper is not asked for an SVG.
    key_step(scenario, "Tab to the seam allowance", "Tab", lambda t: "Seam allowance" in t and "1.0 cm" in t,
             "the seam allowance with its unit")

    key_step(scenario, "Tab to the hem allowance", "Tab", lambda t: "Hem allowance" in t and "2.0 cm" in t,
             "the hem allowance with its unit")

    key_step(scenario, "Tab to the roll", "Tab", lambda t: "Lay out on a roll" in t, "the roll's check box")

    key_step(scenario, "roll chosen", "space", lambda t: "checked" in t, "the check box checked")

    key_step(scenario, "Tab to the roll's width", "Tab", lambda t: "Roll width" in t and "150 cm" in t,
             "the roll's width with its unit")

    key_step(scenario, "export dialog closed", "Escape", lambda t: MAIN_TITLE in t or "Panel A height" in t,
             "the main window again")


if __name__ == "__main__":
    sys.exit(run_scenario(run_steps, "orca-transcript.txt"))
