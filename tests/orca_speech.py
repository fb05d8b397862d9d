"""What Orca spoke, read from its debug log, and a driver that marks each
step of a scenario so that the speech can be split by step.

Orca writes each utterance as an entry `HH:MM:SS.micro - SPEECH OUTPUT: '...'`
that may span several lines; text spoken by say-all shows only as the
speech-dispatcher entries `SPEECH DISPATCHER: Speaking '<speak>...</speak>'`.
Both are read. A step's speech is everything logged between its marker and
the next one, by the clock the log and the markers share.
"""
import datetime
import html
import os
import re
import subprocess
import sys
import time

_STAMP = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d{6}) - ")
_CONTINUATION_INDENT = " " * 18  # Orca indents the further lines of an entry
# The text, then the voice in one of several forms: {...}, [{...}] or None.
_SPEECH_OUTPUT = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s*(?:\[?\{.*\}\]?|None)?\s*$", re.S)
_DISPATCHER = re.compile(r"SPEECH DISPATCHER: Speaking '<speak>(.*?)</speak>'", re.S)
_TAG = re.compile(r"<[^>]*>")


def _seconds(match):
    h, m, s, us = (int(g) for g in match.groups())
    return h * 3600 + m * 60 + s + us / 1e6


def now_stamp():
    """The time of day in seconds, on the clock Orca stamps its log with."""
    t = datetime.datetime.now()
    return t.hour * 3600 + t.minute * 60 + t.second + t.microsecond / 1e6


def log_entries(path):
    """(seconds of the day, text) of every entry of the log, multi-line
    entries joined; times keep growing across midnight."""
    entries = []
    day = 0.0
    last = None
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            line = line.rstrip("\n")
            match = _STAMP.match(line)
            if match:
                t = _seconds(match) + day
                if last is not None and t < last - 43200:
                    day += 86400
                    t += 86400
                last = t
                entries.append([t, line[match.end():]])
            elif entries:
                if line.startswith(_CONTINUATION_INDENT):
                    line = line[len(_CONTINUATION_INDENT):]
                entries[-1][1] += "\n" + line
    return entries


def spoken(entries):
    """(time, kind, text) of every utterance: kind "speech" for SPEECH OUTPUT
    and "dispatcher" for what was handed to speech-dispatcher."""
    utterances = []
    for t, text in entries:
        if text.startswith("SPEECH OUTPUT: "):
            match = _SPEECH_OUTPUT.match(text)
            utterances.append((t, "speech", match.group(1) if match else text[len("SPEECH OUTPUT: "):]))
        elif text.startswith("SPEECH DISPATCHER: Speaking '"):
            match = _DISPATCHER.match(text)
            if match:
                utterances.append((t, "dispatcher", html.unescape(_TAG.sub("", match.group(1)))))
    return utterances


class Scenario:
    """Drives a program with xdotool beside Orca and records, step by step,
    what Orca spoke."""

    def __init__(self, orca_log):
        self.orca_log = orca_log
        self.marks = []  # (time, step name)
        self.notes = []  # lines the transcript ends with (measurements)

    def mark(self, step):
        self.marks.append((now_stamp(), step))

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], check=True)

    def key(self, *keys, delay_ms=100):
        self.xdotool("key", "--delay", str(delay_ms), *keys)

    def type(self, text, delay_ms=100):
        self.xdotool("type", "--delay", str(delay_ms), text)

    def utterances(self):
        """{step: [(time, kind, text)]} of everything spoken so far."""
        result = {name: [] for _, name in self.marks}
        if not self.marks:
            return result
        for u in spoken(log_entries(self.orca_log)):
            step = None
            for t, name in self.marks:
                if u[0] >= t:
                    step = name
            if step is not None:
                result[step].append(u)
        return result

    def step_text(self, step):
        """What Orca spoke during a step, one utterance a line."""
        return "\n".join(text for _, _, text in self.utterances().get(step, []))

    def wait_for_speech(self, step, predicate, timeout=15.0, settle=0.0):
        """Waits until the step's speech satisfies predicate(text); then
        waits `settle` seconds more for what follows. Returns the text."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            text = self.step_text(step)
            if predicate(text):
                if settle:
                    time.sleep(settle)
                    text = self.step_text(step)
                return text
            time.sleep(0.1)
        return self.step_text(step)

    def quiet(self, seconds=1.0, timeout=20.0):
        """Waits until Orca has logged nothing for `seconds`."""
        deadline = time.monotonic() + timeout
        last_size = -1
        last_change = time.monotonic()
        while time.monotonic() < deadline:
            size = os.path.getsize(self.orca_log)
            if size != last_size:
                last_size = size
                last_change = time.monotonic()
            elif time.monotonic() - last_change >= seconds:
                return
            time.sleep(0.05)


class StepFailed(AssertionError):
    """A step at which Orca did not say what it should have."""


def expect(scenario, step, predicate, what, settle=1.0, timeout=20):
    """Waits for the step's speech to satisfy `predicate`; its text, or
    StepFailed naming `what` was wanted and what Orca said instead."""
    text = scenario.wait_for_speech(step, predicate, timeout=timeout, settle=settle)
    if not predicate(text):
        raise StepFailed(f"{step}: Orca did not say {what}; it said:\n{text or '(nothing)'}")
    return text


def key_step(scenario, step, key, predicate, what, quiet=1.0, timeout=20):
    """The step `step`: presses `key`, expects its speech, then waits for
    Orca to fall quiet for `quiet` seconds."""
    scenario.mark(step)
    scenario.key(key)
    expect(scenario, step, predicate, what, timeout=timeout)
    scenario.quiet(quiet)


def run_scenario(steps, transcript_name):
    """Starts the calculator named first on the command line, runs
    steps(scenario, program) up to the first step that fails, then prints
    what Orca said at each step and the scenario's notes, and writes them as
    `transcript_name` in the folder named second, if any. The exit status:
    1 when a step failed."""
    transcript_dir = sys.argv[2] if len(sys.argv) > 2 else None
    scenario = Scenario(os.environ["ORCA_DEBUG_LOG"])
    program = subprocess.Popen([sys.argv[1]])
    failure = None
    try:
        steps(scenario, program)
    except StepFailed as error:
        failure = error
    finally:
        program.terminate()
        try:
            program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            program.kill()

    lines = []
    for step, utterances in scenario.utterances().items():
        lines.append(f"== {step}")
        lines.extend(f"   {text!r}" for _, kind, text in utterances if kind == "speech")
    lines.extend(scenario.notes)
    transcript = "\n".join(lines)
    print(transcript)
    if transcript_dir:
        os.makedirs(transcript_dir, exist_ok=True)
        with open(os.path.join(transcript_dir, transcript_name), "w", encoding="utf-8") as out:
            out.write(transcript + "\n")
    if failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    return 0
