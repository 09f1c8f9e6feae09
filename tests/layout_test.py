"""The source tree keeps to docs/design.md: each folder under src/ includes
only the folders it may, so that no conversion reaches into another's."""
import pathlib
import re
import sys

ALLOWED = {
    "utf8": {"utf8"},
    "lexicon": {"lexicon", "utf8"},
    "arith": {"arith"},
    "evaluate": {"evaluate", "lexicon", "arith", "utf8"},
    "parse": {"parse", "lexicon", "arith", "utf8"},
    "format": {"format", "lexicon", "arith", "utf8"},
    "scan": {"scan", "parse", "lexicon", "arith", "utf8"},
    "app": {"app", "utf8"},
}

INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)


def folder_of(include, source, src):
    """The folder an include names: by its folder, or, as the program's
    files include their neighbours and utf8/ by bare name, by where the
    file lies."""
    if include == "korean_numeral.h":
        return None
    if "/" in include:
        return include.split("/")[0]
    for folder in (source.parent.name, "utf8"):
        if (src / folder / include).exists():
            return folder
    return "?"


def main():
    root = pathlib.Path(sys.argv[1])
    src = root / "src"
    faults = []
    sources = [p for p in src.rglob("*") if p.suffix in (".h", ".cpp", ".c")]
    for source in sources:
        folder = source.relative_to(src).parts[0]
        if folder not in ALLOWED:
            faults.append(f"{source}: a folder that docs/design.md does not list")
            continue
        for include in INCLUDE.findall(source.read_text(encoding="utf-8")):
            target = folder_of(include, source, src)
            if target is not None and target not in ALLOWED[folder]:
                faults.append(f"{source.relative_to(root)}: includes {include} ({target}/)")
    for fault in faults:
        print(fault)
    print(f"{len(sources)} files checked, {len(faults)} faults")
    return 1 if faults or not sources else 0


if __name__ == "__main__":
    sys.exit(main())
