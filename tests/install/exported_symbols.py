#!/usr/bin/env python3
"""Checks that a shared korean_numeral library exports exactly the public functions.

The public functions are those the header declares in namespace korean_numeral
without defining them there (so not inline, not constexpr), as clang++ parses
the header, and with them the variables it declares extern without a value
(the tables its inline functions read); their mangled names come from clang's
syntax tree. The library
must export (nm -D --defined-only) each of them that it defines, and nothing
else. A declared function that the library does not define at all is listed
as a note: it cannot be exported, and any program calling it fails to link.
"""

import argparse
import json
import subprocess
import sys


def declared_functions(compiler, header):
    tree = json.loads(subprocess.run(
        [compiler, "-std=c++20", "-fsyntax-only", "-Wno-pragma-once-outside-header",
         "-Xclang", "-ast-dump=json", "-x", "c++", header],
        check=True, capture_output=True, text=True).stdout)
    names = set()

    def visit(node):
        kind = node.get("kind")
        if kind in ("FunctionDecl", "CXXMethodDecl"):
            has_body = any(child.get("kind") == "CompoundStmt" for child in node.get("inner", []))
            if not (node.get("inline") or node.get("constexpr") or has_body
                    or node.get("isImplicit") or node.get("explicitlyDeleted")
                    or node.get("explicitlyDefaulted")):
                names.add(node["mangledName"])
            return
        if kind == "VarDecl":
            if node.get("storageClass") == "extern" and "init" not in node:
                names.add(node["mangledName"])
            return
        if kind in ("NamespaceDecl", "CXXRecordDecl"):
            for child in node.get("inner", []):
                visit(child)

    for node in tree.get("inner", []):
        if node.get("kind") == "NamespaceDecl" and node.get("name") == "korean_numeral":
            visit(node)
    return names


def symbols(library, *options):
    """The defined symbols nm lists, mangled."""
    lines = subprocess.run(["nm", "--defined-only", *options, library], check=True,
                           capture_output=True, text=True).stdout.splitlines()
    return {line.split()[-1] for line in lines if line.strip()}


def demangled(names):
    if not names:
        return []
    out = subprocess.run(["c++filt"], input="\n".join(sorted(names)), check=True,
                         capture_output=True, text=True).stdout
    return sorted(out.splitlines())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--compiler", default="clang++")
    parser.add_argument("--header", required=True)
    parser.add_argument("library")
    args = parser.parse_args()

    declared = declared_functions(args.compiler, args.header)
    defined = symbols(args.library)  # the full symbol table, hidden symbols too
    exported = symbols(args.library, "-D")
    if not declared or not defined:
        sys.exit("exported symbols: found no declared functions or no symbol table to check")

    expected = declared & defined
    ok = True
    for title, names in (("exported but not public", exported - expected),
                         ("public but not exported", expected - exported)):
        if names:
            ok = False
            print(f"{title}:", *demangled(names), sep="\n  ")
    missing = declared - defined
    if missing:
        print("declared in the header but not defined in this library:",
              *demangled(missing), sep="\n  ")
    if not ok:
        sys.exit(1)
    print("exported symbols: exactly the public functions:", *demangled(exported), sep="\n  ")


if __name__ == "__main__":
    main()
