#!/usr/bin/env python3
"""Checks the layers' includes: the rules include only rules/, base/ and the standard library, the engine
includes nothing of the game, and only platform/ includes jni.h. Prints every offending line and exits 1.

Run from anywhere: python3 tools/check_layers.py [--root DIR].
"""

import argparse
import os
import re
import sys

SOURCES = (".h", ".hpp", ".cpp", ".cc")
SKIPPED = {".git", "build"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
GAME_FOLDERS = ("Classes/", "rules/", "shell/", "machine/", "lobby/", "bonus/")


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1) == "<", match.group(2)


def standard_header(name):
    return "/" not in name and "." not in name


def fault(relative, system, name):
    """What is wrong with `relative` including `name`, or None."""
    if os.path.basename(name) == "jni.h" and not relative.startswith("platform/"):
        return "only platform/ includes jni.h"
    if relative.startswith("Classes/rules/"):
        allowed = standard_header(name) if system else name.startswith(("rules/", "base/"))
        if not allowed:
            return "the rules include only rules/, base/ and the standard library"
    if relative.startswith("engine/") and not system and name.startswith(GAME_FOLDERS):
        return "the engine includes nothing of Classes/"
    return None


def faults(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if d not in SKIPPED and not d.startswith("build"))
        for file in sorted(files):
            if not file.endswith(SOURCES):
                continue
            path = os.path.join(folder, file)
            relative = os.path.relpath(path, root).replace(os.sep, "/")
            for number, system, name in includes(path):
                reason = fault(relative, system, name)
                if reason:
                    yield f"{relative}:{number}: includes {name}: {reason}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    found = list(faults(os.path.abspath(parser.parse_args().root)))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
