#!/usr/bin/python3
"""Saving, exporting and printing as a blind user does it, heard through the
real Orca.

Runs under orca_session.sh, which starts Orca and everything it needs, with
no print server. Drives the program with xdotool from the keyboard and
checks, step by step, what Orca spoke:
  export dialog     the title, and the format field with its label and value
  Down              the new format is spoken
  seam allowance 9  the refusal is answered with the allowed range
  save dialog       its title, the "File name" field and the whole name
  saved             the written file is confirmed
  800 cm, tiled     the progress is spoken once; Escape cancels it, and the
                    next key is echoed within 2 seconds
  print, no printer the message comes at once, and the next key is echoed
  plan as PDF       the written plan is confirmed

Usage: orca_file_scenario.py <calculator program> [<folder for the transcript>]
Prints what Orca said at each step and how long Orca took to echo the key
after each long job; fails on the first step that is wrong.
"""
import contextlib
import os
import signal
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_speech  # noqa: E402
from orca_speech import StepFailed, key_step, now_stamp, run_scenario  # noqa: E402

MAIN_TITLE = "Tarvel Kite Calculator"
TIMEOUT_S = 30
ECHO_LIMIT_S = 2.0


def expect(scenario, step, predicate, what, settle=1.0, timeout=TIMEOUT_S):
    return orca_speech.expect(scenario, step, predicate, what, settle=settle, timeout=timeout)


def active_window():
    """(id, title) of the active window."""
    run = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True)
    ids = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True)
    return ids.stdout.strip(), run.stdout.strip()


def echo_delay(scenario, step, key, echo):
    """Presses `key` and returns how many seconds Orca took to say `echo`,
    its echo (earlier keys may still be echoed meanwhile)."""
    scenario.mark(step)
    pressed = now_stamp()
    scenario.key(key)

    def echoed():
        return [t for t, kind, text in scenario.utterances()[step] if kind == "speech" and text.strip() == echo]

    expect(scenario, step, lambda _: echoed(), f"{echo!r} for {key}", settle=0.0, timeout=120)
    return echoed()[0] - pressed


def height(scenario, digits):
    scenario.mark(f"height {digits}")
    scenario.key("ctrl+a")
    scenario.type(digits, delay_ms=120)
    expect(scenario, f"height {digits}", lambda t: "Area" in t, "the new area")
    scenario.quiet(1.0)


def file_command(scenario, step, mnemonic):
    """Opens the File menu and starts the command of that mnemonic."""
    scenario.mark(step)
    scenario.key("alt+f")
    time.sleep(0.8)
    scenario.key(mnemonic)


def export_dialog_steps(scenario):
    file_command(scenario, "export dialog", "p")
    expect(scenario, "export dialog",
           lambda t: "Export Cutting Pattern" in t and "Format" in t and "SVG (drawing programs, browsers)" in t,
           "the dialog's title and the format field with its value")
    scenario.quiet(1.0)

    key_step(scenario, "Down on the format", "Down", lambda t: "DXF (plotters and cutters)" in t, "the new format",
             timeout=TIMEOUT_S)

    scenario.mark("seam allowance 9")
    scenario.key("Tab")
    time.sleep(1.0)
    scenario.key("ctrl+a", "9", delay_ms=300)
    expect(scenario, "seam allowance 9", lambda t: "0 to 5 cm" in t, "the allowed range")
    scenario.quiet(1.0)


def save_dialog_steps(scenario, name):
    scenario.mark("save dialog")
    scenario.key("Return")
    expect(scenario, "save dialog",
           lambda t: "Export Cutting Pattern" in t and "File name" in t and name in t,
           "the save dialog's title, its file name field and the whole name", settle=2.0)
    scenario.quiet(3.0, timeout=30)

    key_step(scenario, "saved", "Return", lambda t: f"Saved {name}" in t, "the confirmation", timeout=TIMEOUT_S)


@contextlib.contextmanager
def slowed_down(pid, running_s=0.02, stopped_s=0.08):
    """Runs the program a fifth of the time, as on a machine five times
    slower: on a fast one all 1706 pages are written before a key pressed
    during the job can reach the program through the accessibility bus."""
    done = threading.Event()

    def duty_cycle():
        while not done.is_set():
            os.kill(pid, signal.SIGSTOP)
            time.sleep(stopped_s)
            os.kill(pid, signal.SIGCONT)
            time.sleep(running_s)

    throttle = threading.Thread(target=duty_cycle, daemon=True)
    throttle.start()
    try:
        yield
    finally:
        done.set()
        throttle.join()
        os.kill(pid, signal.SIGCONT)


def tiled_export_cancelled(scenario, pid):
    file_command(scenario, "export 800 cm tiled", "p")
    expect(scenario, "export 800 cm tiled", lambda t: "Format" in t, "the format field")
    scenario.quiet(1.0)
    scenario.key("Down", "Down", delay_ms=400)
    scenario.quiet(1.0)
    scenario.key("Return")
    time.sleep(2.0)
    scenario.quiet(3.0, timeout=30)
    # The progress shows half a second in, and all 1706 pages take under
    # 2 s here (well under on a fast machine), often less than Orca takes
    # to come to the dialog: the program runs slowed down for the job, and
    # once the save dialog has gone, Escape is pressed again and again, as
    # an impatient user does, until the main window has been back for a
    # while (the first Escape the progress gets cancels it).
    written = os.path.join(os.environ["HOME"], "tarvel-pattern-800cm.pdf")
    save_dialog = active_window()[0]
    scenario.mark("tiled export cancelled")
    with slowed_down(pid):
        scenario.key("Return")
        deadline = time.monotonic() + 40
        while time.monotonic() < deadline and active_window()[0] == save_dialog:
            time.sleep(0.02)
        # The main window is active before the progress shows too: it
        # counts as back only once the progress has been seen.
        progress_seen, main_since = False, None
        while time.monotonic() < deadline and not os.path.exists(written):
            scenario.key("Escape")
            time.sleep(0.1)
            if not active_window()[1].startswith(MAIN_TITLE):
                progress_seen, main_since = True, None
            elif not progress_seen:
                continue
            elif main_since is None:
                main_since = time.monotonic()
            elif time.monotonic() - main_since > 1.5:
                break
    expect(scenario, "tiled export cancelled",
           lambda t: "Export Cutting Pattern, 1706 pages. Escape cancels." in t and "Panel A height" in t,
           "the progress's title and what it does, then the main window")
    told = scenario.step_text("tiled export cancelled")
    if "Saved" in told or os.path.exists(written):
        raise StepFailed(f"tiled export cancelled: the file was written; Orca said:\n{told}")
    spoken = [text for _, kind, text in scenario.utterances()["tiled export cancelled"] if kind == "speech"]
    if sum("1706 pages. Escape cancels." in text for text in spoken) != 1:
        raise StepFailed(f"tiled export cancelled: the progress was not told once:\n{told}")
    return echo_delay(scenario, "key after cancel", "Left", "0")


def print_without_printer(scenario):
    file_command(scenario, "print dialog", "r")
    expect(scenario, "print dialog", lambda t: "Print Cutting Pattern" in t and "Seam allowance" in t,
           "the print dialog and its first field")
    scenario.quiet(1.0)
    key_step(scenario, "print all pages?", "Return", lambda t: "Print all 1706 pages?" in t, "the question",
             timeout=TIMEOUT_S)
    scenario.mark("no printer")
    scenario.key("alt+y")
    expect(scenario, "no printer", lambda t: "was not printed" in t, "why nothing was printed", timeout=10)
    scenario.quiet(1.0)
    scenario.key("Return")
    scenario.quiet(1.0)
    return echo_delay(scenario, "key after the message", "Left", "0")


def plan_saved(scenario):
    file_command(scenario, "plan save dialog", "l")
    expect(scenario, "plan save dialog", lambda t: "Save Plan as PDF" in t and "File name" in t,
           "the save dialog's title and its file name field", settle=2.0)
    scenario.quiet(3.0, timeout=30)
    key_step(scenario, "plan saved", "Return", lambda t: "Saved " in t and "pages" in t, "the confirmation",
             timeout=TIMEOUT_S)


def run_steps(scenario, program):
    scenario.mark("start-up")
    expect(scenario, "start-up", lambda t: MAIN_TITLE in t and "Panel A height" in t,
           "the window's title and the height field")
    scenario.quiet(1.0)
    height(scenario, "150")
    export_dialog_steps(scenario)
    save_dialog_steps(scenario, "tarvel-pattern-150cm.dxf")
    height(scenario, "800")
    delays = {"export cancelled": tiled_export_cancelled(scenario, program.pid)}
    delays["no printer"] = print_without_printer(scenario)
    plan_saved(scenario)
    scenario.notes.extend(f"-- {job}: the next key echoed after {delay:.2f} s" for job, delay in delays.items())
    for job, delay in delays.items():
        if delay > ECHO_LIMIT_S:
            raise StepFailed(f"{job}: the next key was echoed after {delay:.1f} s")


if __name__ == "__main__":
    sys.exit(run_scenario(run_steps, "orca-file-transcript.txt"))
