#!/usr/bin/python3
"""The bridle line cut list as a script reads it: the CSV (python's csv) and
the JSON (python's json) the program writes, held against the figures of
--dimensions --json at the same height, in a German session too, where the
windows write a decimal comma but these files never do.

Usage: check_line_cut_list.py TARVEL"""

import csv
import json
import os
import subprocess
import sys
import tempfile

TARVEL = sys.argv[1]
GERMAN = {"LANG": "de_DE.UTF-8", "LC_NUMERIC": "de_DE.UTF-8"}
# The sheets' totals and the length that does not scale in each (per side × 2).
KINDS = {"classic bridle line": ("ClassicBridleTotal", 16.56),
         "cascade primary line": ("CascadePrimariesTotal", 8.28),
         "cascade secondary line": ("CascadeSecondariesTotal", 8.28)}
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(arguments, environment=None):
    env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LANG", "LC_NUMERIC")}
    env.update(environment or {"LC_ALL": "C.UTF-8"})
    done = subprocess.run([TARVEL] + arguments, env=env, capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        raise SystemExit(f"tarvel {' '.join(arguments)}: exit {done.returncode}: {done.stderr}")
    return done.stdout


def quantity(bridle, kind, line):
    """The dimension the sheets show for a line: ClassicA1, CascadeB6, CascadeAPrimary."""
    if line.endswith(" primary"):
        return "Cascade" + line[0] + "Primary"
    return ("Classic" if bridle == "classic" else "Cascade") + line


def is_plain_decimal(text):
    whole, _, tenth = text.partition(".")
    return whole.isdigit() and len(tenth) == 1 and tenth.isdigit()


def check_csv(path, dims, allowance, label):
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    kite = {r["quantity"]: r for r in rows if r["section"] == "kite"}
    check(kite["panel A height"]["value"] == dims["PanelAHeight"]["text"], f"{label}: height")
    check(kite["sail area"]["value"] == dims["SailArea"]["text"] and kite["sail area"]["unit"] == "m²",
          f"{label}: area")
    check(float(kite["allowance at each end"]["value"]) == allowance, f"{label}: allowance")
    counted = {}
    for r in rows:
        if r["section"] in ("cut", "check", "buy"):
            check(is_plain_decimal(r["value"]), f"{label}: {r['value']!r} is not written with a decimal point")
        if r["section"] == "cut" and r["quantity"] == "finished length":
            check(r["unit"] == "cm", f"{label}: unit of {r['lines']}")
            for line in r["lines"].split(";"):
                name = quantity(r["bridle"], r["kind"], line)
                check(r["value"] == dims[name]["text"], f"{label}: {name} {r['value']} != {dims[name]['text']}")
                counted.setdefault(r["kind"], 0)
            counted[r["kind"]] = counted.get(r["kind"], 0) + int(r["count"])
        if r["section"] == "cut" and r["quantity"] == "cutting length":
            finished = next(x for x in rows if x["section"] == "cut" and x["lines"] == r["lines"]
                            and x["kind"] == r["kind"] and x["quantity"] == "finished length")
            check(abs(float(r["value"]) - float(finished["value"]) - 2 * allowance) <= 0.051,
                  f"{label}: cutting length of {r['lines']}")
        if r["section"] == "check":
            check(r["kind"] in KINDS, f"{label}: kind of the check of {r['lines']}")
            name = quantity(r["bridle"], "", r["lines"])
            check(r["value"] == dims[name]["text"], f"{label}: check of {name}")
    check(counted == {"classic bridle line": 36, "cascade primary line": 18, "cascade secondary line": 36},
          f"{label}: lines counted {counted}")
    for kind, (total, fixed) in KINDS.items():
        buy = {r["quantity"]: r for r in rows if r["section"] == "buy" and r["kind"] == kind}
        lines = int(buy["total to buy"]["count"])
        expected = float(dims[total]["text"]) + lines * 2 * allowance / 100
        check(abs(float(buy["total to buy"]["value"]) - expected) <= 0.11, f"{label}: {kind} to buy")
        if allowance == 0:
            check(buy["total to buy"]["value"] == dims[total]["text"], f"{label}: {kind} is not the sheets' total")
        check(abs(float(buy["fixed length"]["value"]) - fixed) <= 0.05, f"{label}: fixed part of {kind}")
    return rows


def check_json(path, rows, dims, label):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    check(data["panelAHeight"] == {"value": int(dims["PanelAHeight"]["text"]), "unit": "cm"}, f"{label}: height")
    check(data["sailArea"]["unit"] == "m²", f"{label}: area unit")
    # The same figures as the CSV, figure for figure.
    cut = [r for r in rows if r["section"] == "cut" and r["quantity"] == "finished length"]
    check(len(cut) == len(data["cut"]), f"{label}: rows")
    for csv_row, item in zip(cut, data["cut"]):
        check(";".join(item["lines"]) == csv_row["lines"] and str(item["count"]) == csv_row["count"],
              f"{label}: lines {item['lines']}")
        check(item["finishedLength"] == {"value": float(csv_row["value"]), "unit": "cm"}, f"{label}: {item}")
    for item in data["check"]:
        check(item["kind"] in KINDS, f"{label}: kind of {item}")
        name = quantity(item["bridle"], "", item["line"])
        check(f"{item['finishedLength']['value']:.1f}" == dims[name]["text"], f"{label}: check {name}")
    for item in data["buy"]:
        check(item["totalToBuy"]["unit"] == "m" and item["kind"] in KINDS, f"{label}: {item}")


def main():
    cases = [(["--height", "150"], 5.0, None), (["--height", "150", "--line-allowance", "0"], 0.0, GERMAN),
             (["--area", "3", "--line-allowance", "12.5"], 12.5, None), (["--height", "0"], 5.0, None),
             (["--area", "77.3", "--line-allowance", "30"], 30.0, GERMAN), (["--height", "1", "--line-allowance", "0"], 0.0, None)]
    with tempfile.TemporaryDirectory() as folder:
        for arguments, allowance, environment in cases:
            label = " ".join(arguments) + (" (German)" if environment else "")
            csv_path, json_path = os.path.join(folder, "lines.csv"), os.path.join(folder, "lines.json")
            dims = json.loads(run(arguments[:2] + ["--dimensions", "--json"]))
            run(arguments + ["--cut-list", csv_path], environment)
            run(arguments + ["--cut-list", json_path], environment)
            rows = check_csv(csv_path, dims, allowance, label)
            check_json(json_path, rows, dims, label)
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(cases)} cut lists checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
