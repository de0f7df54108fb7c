#!/usr/bin/env python3
"""Checks that no include runs from a lower floor of the program to a higher one.

The floors follow the libraries' links (cmake: each folder is a library and links only the libraries below
it); a folder may include headers of its own floor and of the floors below. Headers are named without their
folder in includes, so each header name is looked up among the program's folders (src/ and app/). Prints every
include that runs up and exits with 1 when there is one.

    scripts/check-floors.py [source root]
"""
import os
import re
import sys

# Lowest first. A folder not listed takes the floor of its nearest listed parent folder.
FLOORS = [
    # 1: the object root and the calculation kernel, which include nothing of the program.
    ("framework", ["src/framework", "src/din18599"]),
    # 2: platform layers, the master-data interface and the master database access.
    ("platform and master data", ["src/platform", "src/masterdata", "src/catalogue"]),
    # 3: the business objects of a project and their project context.
    ("model", ["src/model"]),
    # 4: the bridge to the calculation kernel, the catalogue factory.
    ("kernel", ["src/kernel", "src/catalogue/factory"]),
    # 5: results and the modelling assistant without widgets.
    ("results and assistant", ["src/results", "src/assistant"]),
    # 6: the widget-side platform layers and the bases of the pages.
    ("page bases", ["src/platform/ui", "src/pages/base"]),
    # 7: the pages and windows.
    ("pages", ["src/pages", "src/catalogue/ui", "src/results/display/ui", "src/results/reports/ui",
               "src/results/economics/ui", "src/results/consumption/ui", "src/results/dena/ui",
               "src/assistant/ui", "src/assistant/calculators/ui"]),
    # 8: the main window and the program.
    ("shell", ["src/shell", "app"]),
]


def floor_of(folder):
    best, best_len = None, -1
    for index, (_, prefixes) in enumerate(FLOORS):
        for prefix in prefixes:
            if (folder == prefix or folder.startswith(prefix + "/")) and len(prefix) > best_len:
                best, best_len = index, len(prefix)
    return best


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    files = []
    for top in ("src", "app"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    files.append(os.path.relpath(os.path.join(folder, name), root))
    headers = {}
    for path in files:
        if path.endswith(".h"):
            headers.setdefault(os.path.basename(path), []).append(os.path.dirname(path))

    include = re.compile(r'\s*#\s*include\s+"([^"]+)"')
    unplaced = sorted({os.path.dirname(p) for p in files if floor_of(os.path.dirname(p)) is None})
    if unplaced:
        print("folders without a floor: " + ", ".join(unplaced))
        return 1
    upward = []
    for path in files:
        folder = os.path.dirname(path)
        own = floor_of(folder)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = include.match(line)
                if not match:
                    continue
                name = os.path.basename(match.group(1))
                places = headers.get(name)
                if not places:
                    continue  # a header of a library outside the program, or one the build makes
                target = folder if folder in places else places[0]
                if floor_of(target) > own:
                    upward.append("%s:%d: %s (%s) includes %s of %s (%s)" % (
                        path, number, folder, FLOORS[own][0], name, target, FLOORS[floor_of(target)][0]))
    for line in upward:
        print(line)
    print("%d include(s) run up a floor" % len(upward))
    return 1 if upward else 0


if __name__ == "__main__":
    sys.exit(main())
