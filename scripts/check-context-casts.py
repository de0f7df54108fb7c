#!/usr/bin/env python3
"""Fails when code outside src/model casts to the project context (TQDObjectFactory), or any code casts to
one of the context's services.

What the libraries above the model need of an open project they ask of the project's services
(ProjectGuidIndex::of(object), ...) or of a domain object's ProjectContext; a cast to the context's class
would tie them to all of it again. The services are members of the context, not its bases: a cast from a
factory or a context to a service compiles and always gives nil. Usage: check-context-casts.py <source folder>
"""
import pathlib
import re
import sys

CAST = re.compile(r"_cast\s*<\s*(const\s+)?TQDObjectFactory\s*\*\s*>(?!\s*\(\s*nullptr\s*\))")
SERVICE_CAST = re.compile(
    r"_cast\s*<\s*(const\s+)?(ProjectGuidIndex|ProjectEnergySources|ProjectConsistency|ProjectNavigator"
    r"|ProjectCalculation|ProjectStatus|ProjectCatalogues|ProjectVariants)\s*\*\s*>\s*\((?!\s*this\s*\))")
FOLDERS = ("src", "app", "tests", "bench", "tools")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    found = []
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            in_model = path.is_relative_to(root / "src" / "model")
            for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                if (CAST.search(line) and not in_model) or SERVICE_CAST.search(line):
                    found.append(f"{path.relative_to(root)}:{number}: {line.strip()}")
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} casts to TQDObjectFactory outside src/model or to a service; ask the services or ProjectContext")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
