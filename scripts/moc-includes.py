#!/usr/bin/env python3
"""Compiles each class's moc output with the class itself.

For every header with Q_OBJECT whose source file of the same name sits beside it, the source ends with
#include "moc_<Header>.cpp". CMake's AUTOMOC then generates that file into the target's include folder and
leaves it out of the target's single mocs_compilation.cpp, so the moc code of a library builds in parallel
with its classes instead of in one long file at the end.

    scripts/moc-includes.py [--check] [folder ...]      (default folder: src)

Without --check the missing lines are appended (running it again changes nothing). With --check nothing is
written; the sources that lack the line are listed and the exit code is 1 when there is any.
"""

import argparse
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
QOBJECT = re.compile(r"\bQ_OBJECT\b")


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.DOTALL)
    return re.sub(r"//[^\n]*", "", text)


def sources_needing_include(folders):
    """(source, include line) for every class source that lacks the line, sorted by path."""
    result = []
    for folder in folders:
        for header in sorted(folder.rglob("*.h")):
            source = header.with_suffix(".cpp")
            if not source.is_file():
                continue
            if not QOBJECT.search(strip_comments(header.read_text(encoding="utf-8"))):
                continue
            line = f'#include "moc_{header.stem}.cpp"'
            if line not in source.read_text(encoding="utf-8"):
                result.append((source, line))
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="list what is missing, write nothing")
    parser.add_argument("folders", nargs="*", default=["src"], help="folders to scan (default: src)")
    args = parser.parse_args()
    folders = [(ROOT / f) if not Path(f).is_absolute() else Path(f) for f in args.folders]
    for folder in folders:
        if not folder.is_dir():
            print(f"no such folder: {folder}", file=sys.stderr)
            return 2

    missing = sources_needing_include(folders)
    if args.check:
        for source, line in missing:
            print(f"{source.relative_to(ROOT) if source.is_relative_to(ROOT) else source}: lacks {line}")
        return 1 if missing else 0

    for source, line in missing:
        text = source.read_text(encoding="utf-8")
        if not text.endswith("\n"):
            text += "\n"
        source.write_text(text + "\n" + line + "\n", encoding="utf-8")
    print(f"{len(missing)} source file(s) now include their moc output")
    return 0


if __name__ == "__main__":
    sys.exit(main())
