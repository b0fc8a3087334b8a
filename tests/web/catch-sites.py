#!/usr/bin/env python3
"""Checks that every function of the program that catches an exception is one
the page is built to catch in (forms_page, platform/web/Page.cmake): the page
leaves out the code to catch anywhere else, and a catch there would never run.

usage: catch-sites.py source-dir Qualified::Name...
"""
import pathlib
import re
import sys

# Where the page's code comes from; the other backends' folders are not in it.
FOLDERS = ["search", "platform", "window", "app"]
SKIPPED = {"qt", "win32"}
DEFINITION = re.compile(r"^[A-Za-z].*?\b((?:\w+::)*~?\w+)\(")


def catching_functions(root):
    found = {}
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*.cpp")):
            if SKIPPED & set(path.relative_to(root).parts):
                continue
            namespaces = []
            function = None
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                opened = re.match(r"^namespace ?([\w:]*) \{", line)
                if opened:
                    namespaces.append(opened.group(1))  # empty for an anonymous one
                elif line.startswith("}  // namespace") and namespaces:
                    namespaces.pop()
                definition = DEFINITION.match(line)
                if definition and not line.rstrip().endswith(";"):
                    function = definition.group(1)
                    named = [n for n in namespaces if n]
                    if named and not function.startswith(named[0] + "::"):
                        function = "::".join(named + [function])
                code = line.split("//")[0]
                if re.search(r"\bcatch\s*\(", code):
                    found.setdefault(function or "?", []).append(f"{path.relative_to(root)}:{number}")
    return found


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    root = pathlib.Path(sys.argv[1])
    allowed = set(sys.argv[2:])
    found = catching_functions(root)
    missing = {name: where for name, where in found.items() if name not in allowed}
    for name, where in sorted(missing.items()):
        print(f"{name} catches an exception ({', '.join(where)}) but the page is not built to catch there:"
              " name it in WINDOW_CATCH_SITES (window/CMakeLists.txt).")
    unused = allowed - set(found)
    for name in sorted(unused):
        print(f"{name} is named as catching, but no longer catches: take it out of WINDOW_CATCH_SITES.")
    if missing or unused:
        sys.exit(1)
    print("catching in:", ", ".join(sorted(found)))


if __name__ == "__main__":
    main()
