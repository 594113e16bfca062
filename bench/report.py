#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
"""Makes every generated part of the READMEs again from the committed data,
and the plots, and writes them in place (--write) or fails with a diff where
they differ (--check, as CI runs it). A generated part starts with the
command that makes it, a script beside this one run in this folder, and
ends at the next end marker; one on a single line is the output's one line:

    <!-- make: ratios.py results/sweep.csv --markdown -->...<!-- end -->

The plots (PLOTS_FROM, Debian's interpreter) are compared byte for byte, or
skipped without matplotlib. Outside the parts and code, the check also fails
on a figure that could be measured (stray) and on words that compare.
"""
import argparse
import difflib
import pathlib
import re
import shlex
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
DOCUMENTS = [HERE / "README.md", HERE.parent / "README.md"]
PLOTS_FROM = "results/sweep.csv"
PLOTTER = "/usr/bin/python3"
PART = re.compile(r"<!-- make: (?P<command>.+?) -->(?P<body>.*?)<!-- end -->", re.DOTALL)
# A decimal or a percentage, not a part of a longer dotted number.
FIGURE = re.compile(r"(?<![\w.])\d+(?:\.\d+)?%|(?<![\w.])\d+\.\d+(?![\w.]*\d)")
# Figures that no measurement gives: the goals, the confidence, the value the
# vector throws, and versions, which follow their program's name.
GOALS = {"1.03", "1.05", "1.10", "1.25", "0.70", "5%", "95%", "12.5"}
VERSION = re.compile(r"(?:CMake|Ninja|MSVC|License|Benchmark|version) (?:\d+\.\d+ (?:to|or) )?$")
# Words that state how a row compares with its peer, or how much faster or
# slower something is: only the verdicts and the figures made from the data
# may.
VERDICT_WORDS = re.compile(
    r"\b(?:costs? what|runs? as fast|runs? as (?:`|std)|as (?:fast|slow|quick) as|no slower|"
    r"keeps? no check|the check is free|is even with|costs? nothing|for free|a (?:quarter|"
    r"third|fifth|tenth)|twice|thrice|half|halves|halved|doubles|doubled|(?:two|three|four|ten) "
    r"times)\b", re.IGNORECASE)


def run(command):
    """The output of one marker's command, without its last line end."""
    words = shlex.split(command)
    script = HERE / words[0]
    if script.parent != HERE or script.suffix != ".py" or not script.exists():
        sys.exit(f"make: {words[0]} is not a script in bench/")
    done = subprocess.run([sys.executable, str(script), *words[1:]], cwd=HERE,
                          capture_output=True, text=True, check=False)
    if done.returncode != 0:
        sys.exit(f"make: {command}: failed\n{done.stderr}")
    return done.stdout.rstrip("\n")


def regenerate(text):
    """The text with every generated part made again."""
    def part(match):
        output = run(match.group("command"))
        if "\n" in match.group("body"):
            # Blank lines around, so that Markdown ends a table before the
            # marker and starts one after it.
            body = f"\n\n{output}\n\n"
        elif "\n" in output:
            sys.exit(f"make: {match.group('command')}: more than one line for a part in a line")
        else:
            body = output
        return f"<!-- make: {match.group('command')} -->{body}<!-- end -->"

    return PART.sub(part, text)


def prose(text):
    """The text that no command makes: without its generated parts, fenced
    and indented code, and code spans, each line with its number."""
    def blank(match):
        return " " + "\n" * match.group(0).count("\n")

    text = PART.sub(blank, text)
    text = re.sub(r"```.*?```", blank, text, flags=re.DOTALL)
    text = "\n".join("" if line.startswith("    ") else line for line in text.splitlines())
    # Code spans, which may run over a line's end.
    yield from enumerate(re.sub(r"`[^`]+`", blank, text).splitlines(), 1)


def stray(text):
    """(line number, what) for each figure and verdict word outside the
    generated parts."""
    found = []
    for number, line in prose(text):
        for match in FIGURE.finditer(line):
            if match.group() not in GOALS and not VERSION.search(line[:match.start()]):
                found.append((number, match.group()))
        found += [(number, match.group()) for match in VERDICT_WORDS.finditer(line)]
    return found


def problems(text):
    """Why the text isn't what the data make: a generated part made
    otherwise, and each figure or verdict word outside the parts."""
    found = [f"line {number}: {what!r} outside a generated part"
             for number, what in stray(text)]
    if regenerate(text) != text:
        found.append("a generated part differs from what its command makes")
    return found


def plots_differ(write):
    """The plots that a fresh drawing changes, redrawn in place with
    `write`; None where matplotlib is missing."""
    if subprocess.run([PLOTTER, "-c", "import matplotlib"], capture_output=True,
                      check=False).returncode != 0:
        return None
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([PLOTTER, str(HERE / "plots.py"), PLOTS_FROM, "--out-dir", folder],
                       cwd=HERE, check=True, stdout=subprocess.DEVNULL)
        changed = []
        for drawn in sorted(pathlib.Path(folder).glob("*.svg")):
            kept = HERE / "plots" / drawn.name
            if not kept.exists() or kept.read_bytes() != drawn.read_bytes():
                changed.append(kept.name)
                if write:
                    kept.write_bytes(drawn.read_bytes())
        return changed


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    action = parser.add_mutually_exclusive_group(required=True)
    action.add_argument("--check", action="store_true")
    action.add_argument("--write", action="store_true")
    args = parser.parse_args()
    differs = False
    for document in DOCUMENTS:
        text = document.read_text()
        for number, what in stray(text):
            differs = True
            print(f"{document.name}:{number}: {what!r} outside a generated part")
        made = regenerate(text)
        if made == text:
            continue
        differs = True
        if args.write:
            document.write_text(made)
            print(f"rewrote {document.name}'s generated parts")
        else:
            sys.stdout.writelines(difflib.unified_diff(
                text.splitlines(keepends=True), made.splitlines(keepends=True),
                f"{document.name} as committed", f"{document.name} from the data"))
    changed = plots_differ(args.write)
    if changed is None:
        print(f"plots not checked: {PLOTTER} has no matplotlib", file=sys.stderr)
    elif changed:
        differs = True
        print(("redrew " if args.write else "plots that differ from the data: ") +
              ", ".join(changed))
    if differs and args.check:
        sys.exit("the READMEs or plots differ from what the committed data make: "
                 "run bench/report.py --write, and make every figure and verdict from them")


if __name__ == "__main__":
    main()
