#!/usr/bin/env python3
"""Every text a user sees is ready for translation.

check_translations.py LUPDATE SOURCE_FOLDER

Runs Qt's lupdate over the program's source folders (every folder of the
source tree with C++ files, but the tests, the benchmarks, the fuzzer and
build folders) into a temporary .ts file. Fails on any warning of lupdate
(a tr() it cannot read, a class without Q_OBJECT), on any text in the
catch-all "QObject" context (QObject::tr called from a free function), and
when a text of the list below, taken from every part of the program, is not
in the .ts file.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# What users see, from every part of the program, exactly as the code writes it.
USER_TEXTS = {
    "main window menus": [
        "&File",
        "&About",
        "Export Cutting &Pattern…",
        "P&rint Cutting Pattern…",
        "Save P&lan as PDF…",
    ],
    "the height field's announcements": [
        "Digits only, the field reads %1",
    ],
    "the export dialog": [
        "Export Cutting Pattern",
        "&Seam allowance:",
        "PDF (tiled, for a home printer)",
    ],
    "the pattern's messages": [
        "There is nothing to cut at height 0",
        "Could not write %1: %2",
        "Writing page %1 of %2…",
    ],
    "a tiled page's text": [
        "%1: page %2 of %3",
        "Every page of the grid holds part of a piece.",
    ],
    "the command line's help and errors": [
        "The height of panel A in whole centimetres, 0 to %1.",
        "--height must be a whole number of centimetres from 0 to %1, not '%2'",
        "%1 is given more than once",
        "%1 goes with %2",
        "cannot write %1: %2",
    ],
    "the print messages": [
        "No printer is set up on this computer, so %1 was not printed.",
        "The print server is not running, so %1 was not printed. To start it, run: sudo service cups start",
        "The cutting pattern takes %1 pages on %2 paper. Print all %1 pages?",
        "Save the page as a PDF file instead?",
    ],
    "the missing font": [
        "The font %1 is not installed (package fonts-liberation)",
        "%1, so the windows and the pages they print show their text in another font or as boxes, and no plan or "
        "tiled pattern is saved.",
    ],
    "why a file was not written": [
        "The content could not be made",
        "Is a device, not a regular file",
        "Is a symbolic link that another user made in a folder everyone may write to",
    ],
    "the plan's save dialog": [
        "Save Plan as PDF",
        "PDF files (*.pdf)",
        "The plan was not saved as %1: %2.\n\nA file of that name that was there before is unchanged.",
    ],
}

NOT_PROGRAM_SOURCES = {"tests", "bench", "fuzz", "packaging", "scripts", "resources"}


def program_source_folders(source):
    folders = []
    for name in sorted(os.listdir(source)):
        path = os.path.join(source, name)
        if not os.path.isdir(path) or name.startswith(".") or name in NOT_PROGRAM_SOURCES:
            continue
        if os.path.exists(os.path.join(path, "CMakeCache.txt")):
            continue  # a build folder
        if any(f.endswith((".cpp", ".h")) for f in os.listdir(path)):
            folders.append(path)
    return folders


def main():
    lupdate, source = sys.argv[1], sys.argv[2]
    folders = program_source_folders(source)
    problems = []
    with tempfile.TemporaryDirectory() as work:
        ts = os.path.join(work, "tarvel.ts")
        run = subprocess.run([lupdate, "-recursive", "-locations", "none", *folders, "-ts", ts],
                             capture_output=True, text=True, check=False)
        print(run.stdout + run.stderr)
        if run.returncode != 0:
            problems.append(f"lupdate failed with status {run.returncode}")
        # lupdate says what it cannot read as "file:line: what", or as a warning.
        for line in (run.stdout + run.stderr).splitlines():
            if re.match(r"^\S+:\d+: ", line) or re.search(r"warning|error", line, re.IGNORECASE):
                problems.append("lupdate: " + line.strip())
        texts = {}  # source text -> contexts
        for context in ElementTree.parse(ts).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                texts.setdefault(message.findtext("source"), set()).add(name)

    for text, contexts in sorted(texts.items()):
        if "QObject" in contexts:
            problems.append(f"in the catch-all QObject context (QObject::tr from a free function?): {text!r}")
    for area, wanted in USER_TEXTS.items():
        for text in wanted:
            if text not in texts:
                problems.append(f"{area}: not ready for translation: {text!r}")

    print(f"Scanned: {', '.join(os.path.basename(f) for f in folders)}; {len(texts)} texts.")
    for problem in problems:
        print("FAIL: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
