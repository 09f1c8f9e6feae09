#!/usr/bin/env python3
"""Checks that the README shows the example project and the Dask job
whole, and every file of examples/ it shows exactly as it is.

The README shows a file as a line ending in `examples/<path>`: and then a
fenced code block holding the file's whole text. The demo page
(examples/web/) is for a browser, not to be read in the README.
"""

import pathlib
import re
import sys

SHOWN = re.compile(r"`(examples/[^`]+)`:\n\n```[a-z]*\n(.*?)^```$", re.DOTALL | re.MULTILINE)


def main():
    root = pathlib.Path(sys.argv[1])
    readme = (root / "README.md").read_text(encoding="utf-8")
    shown = {path: text for path, text in SHOWN.findall(readme)}
    files = sorted(
        str(p.relative_to(root))
        for p in (root / "examples").rglob("*")
        if p.is_file() and "web" not in p.relative_to(root / "examples").parts[:1]
    )
    failures = []
    for path in files:
        if path not in shown:
            failures.append(f"{path}: not shown in README.md")
        elif shown[path] != (root / path).read_text(encoding="utf-8"):
            failures.append(f"{path}: README.md shows it differently")
    for path in sorted(set(shown) - set(files)):
        failures.append(f"{path}: shown in README.md but not a file")
    if failures:
        sys.exit("\n".join(failures))
    print("README.md shows", ", ".join(files), "as they are")


if __name__ == "__main__":
    main()
