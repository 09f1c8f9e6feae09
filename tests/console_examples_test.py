#!/usr/bin/env python3
"""Runs the command-line sessions that the README and the man page show and
checks that the program prints exactly what they show.

A session is a README block fenced as `console`, or a man page block
between .nf and .fi whose first line starts with "$ ". A command starts
with "$ " and goes on over the next line while a line ends in "|"; the lines
up to the next command are its standard output and standard error, merged.
The commands of one block run in one scratch folder, with the program first
on PATH.
"""

import argparse
import os
import pathlib
import re
import subprocess
import sys
import tempfile

CONSOLE = re.compile(r"^```console\n(.*?)^```$", re.DOTALL | re.MULTILINE)
MAN_BLOCK = re.compile(r"^\.nf\n(.*?)^\.fi$", re.DOTALL | re.MULTILINE)


def unescape_roff(text):
    """The text a man page's line shows: \\- is a hyphen, \\\\ a backslash."""
    return re.sub(r"\\(.)", lambda m: "-" if m.group(1) == "-" else m.group(1), text)


def sessions(path, lines_of_block):
    """(where, [(command, expected output)]) for each block of `path`."""
    for where, lines in lines_of_block:
        steps = []
        for line in lines:
            if line.startswith("$ "):
                steps.append([line[2:], ""])
            elif steps and steps[-1][0].endswith("|") and not steps[-1][1]:
                steps[-1][0] += "\n" + line
            elif steps:
                steps[-1][1] += line + "\n"
        yield f"{path}:{where}", [tuple(step) for step in steps]


def readme_blocks(text):
    for match in CONSOLE.finditer(text):
        yield text.count("\n", 0, match.start()) + 1, match.group(1).splitlines()


def man_blocks(text):
    for match in MAN_BLOCK.finditer(text):
        lines = [unescape_roff(line) for line in match.group(1).splitlines()]
        if lines and lines[0].startswith("$ "):
            yield text.count("\n", 0, match.start()) + 1, lines


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--root", required=True)
    args = parser.parse_args()
    root = pathlib.Path(args.root)
    program = pathlib.Path(args.program).resolve()
    all_sessions = [
        *sessions("README.md", readme_blocks((root / "README.md").read_text(encoding="utf-8"))),
        *sessions("man/korean-numeral.1",
                  man_blocks((root / "man/korean-numeral.1").read_text(encoding="utf-8"))),
    ]
    failures = []
    commands = 0
    with tempfile.TemporaryDirectory() as bin_dir:
        # The program under the name the examples call it by.
        os.symlink(program, os.path.join(bin_dir, "korean-numeral"))
        env = {key: value for key, value in os.environ.items() if key != "LOCPATH"}
        env["PATH"] = bin_dir + os.pathsep + "/usr/bin:/bin"
        for where, steps in all_sessions:
            with tempfile.TemporaryDirectory() as scratch:
                for command, expected in steps:
                    commands += 1
                    done = subprocess.run(["bash", "-c", command], cwd=scratch, env=env,
                                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                          timeout=60)
                    shown = done.stdout.decode("utf-8", "replace")
                    if shown != expected:
                        failures.append(f"{where}: $ {command}\nshows:\n{expected}gives:\n{shown}")
    if not all_sessions or commands == 0:
        failures.append("no console sessions found")
    if failures:
        sys.exit("\n".join(failures))
    print(f"{commands} commands in {len(all_sessions)} sessions give what they show")


if __name__ == "__main__":
    main()
