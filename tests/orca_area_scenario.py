#!/usr/bin/python3
"""The File menu's sail area and line cut list dialogs, heard through the
real Orca, keys only.

Runs under orca_session.sh, like orca_scenario.py, and checks what Orca
spoke at each step:
  Size from Area    the area field is spoken with its label and unit
  3 and Enter       the height chosen and the area it gives are spoken
  Save Line Cut List the allowance field is spoken with its label and unit
  Tab, Tab          OK and Cancel are reached by Tab; Escape closes

Usage: orca_area_scenario.py <calculator program> [<folder for the transcript>]
Prints what Orca said at each step; fails on the first step that is wrong.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_scenario import MAIN_TITLE  # noqa: E402
from orca_speech import expect, key_step, run_scenario  # noqa: E402


def speaks_unit(text, label, unit_words):
    """The label, and the unit in the symbol or in words (Orca may spell out m²)."""
    return label in text and any(word in text for word in unit_words)


def run_steps(scenario, program):
    scenario.mark("start-up")
    expect(scenario, "start-up", lambda t: MAIN_TITLE in t and "Panel A height" in t,
           "the window and the height field")
    scenario.quiet(1.0)

    key_step(scenario, "File menu", "alt+f", lambda t: "Size from Area" in t or "Export Cutting Pattern" in t,
             "the File menu")

    scenario.mark("Size from Area")
    scenario.key("a")
    expect(scenario, "Size from Area",
           lambda t: speaks_unit(t, "Sail area", ("m²", "square metre", "m 2", "m squared")), "the area field and unit")
    scenario.quiet(1.5)

    scenario.mark("3 and Enter")
    scenario.key("ctrl+a", "BackSpace")
    scenario.type("3", delay_ms=120)
    scenario.key("Return")
    expect(scenario, "3 and Enter", lambda t: "panel A 158 cm" in t, "the height chosen for 3 m²")
    scenario.quiet(1.5)

    scenario.mark("Save Line Cut List")
    scenario.key("alt+f")
    scenario.quiet(1.0)
    scenario.key("c")
    expect(scenario, "Save Line Cut List",
           lambda t: speaks_unit(t, "Allowance at each end of a line", ("cm", "centimetre")),
           "the allowance field and unit")
    scenario.quiet(1.5)

    key_step(scenario, "Tab to OK", "Tab", lambda t: "OK" in t, "the OK button")

    key_step(scenario, "Tab to Cancel", "Tab", lambda t: "Cancel" in t, "the Cancel button")

    scenario.mark("Escape")
    scenario.key("Escape")
    expect(scenario, "Escape", lambda t: MAIN_TITLE in t or "Panel A height" in t, "the main window again")


if __name__ == "__main__":
    sys.exit(run_scenario(run_steps, "orca-area-transcript.txt"))
