#!/usr/bin/env python3
"""Checks that no new code knows a class by its name.

Code that links a class tells an object's class by its type (qobject_cast, bIsExactlyA<T>, yearResult<R>(),
pairs of meta-objects) and makes it by its type (oCreate<T>()); a class name in quotes is left only where the
caller cannot link the class: a class of a library above the caller's floor (known by its role where the
registry gives it one), a stand-in of the tests, a name read from a file or written into one. This script
counts, in each file of src/ and app/, every form of identity by name:
  - the identity calls that pass a class name literal ("TQDZone"): class tests (bIsA, bIsClass, isExactly,
    inherits, ...), look-ups of an owner, a child, a child list or a year result by class (oFindOwner,
    oGetChildList, oGetYearResult..., ...); a class name literal compared with == or != (a className(), a
    name held in a string: "TQDZone", QLatin1String("TQDZone"), ...); a class name constant of
    ModelClassNames used anywhere but where it is declared;
  - class names in tables: a class name literal standing as an entry of a braced list ({"TQDZone", ...});
  - creations by name: oCreate("TQDZone", ...) and the other creations that pass a class name literal.
It fails when a file holds more of any kind than the list of documented exceptions below allows. A file that
holds fewer is told, so that its allowance can come down.

    scripts/check-class-literals.py [source root]
"""
import os
import re
import sys

# The calls that test an object's class, or find an object or owner by its class, by name.
IDENTITY_CALLS = re.compile(
    r"\b(isExactly|bIsExactly|bInherits|inherits|bInheritsName|nearestOfClass|oFindOwner|oOwnerElement|"
    r"chainHolds|bCircuitIs|bInUnitOfClass|oGetOwnerOfExactClass|oFirstOfClassForCurrentVariant|"
    r"childOfClass|childrenOfClass|child|collect|qstrcmp|bIsA|bIsClass|oGetChildList|oGetYearResult\w*|"
    r"comparison|pClearComparison|pAppendComparison|zoneResult|yearResultOf)\s*\(")
CLASS_LITERAL = re.compile(r'"T[A-Z][A-Za-z0-9_]*"')
# A class name literal as an entry of a braced list: the first entry after "{" or a later one after ",",
# followed by "," or "}".
TABLE_ENTRY = re.compile(r'(?<=[{,])\s*"T[A-Z][A-Za-z0-9_]*[a-z][A-Za-z0-9_]*"(?=\s*[,}])')
LINE_COMMENT = re.compile(r"//[^\n]*")
# A class name literal on either side of == or != is a class test by name, bare or in one of Qt's string
# wrappers. A literal that closes a call's arguments before the comparison (qstrcmp(name, "TQDZone") == 0) is
# the call's, counted with the calls.
WRAPPER_BEFORE = re.compile(r"(?:QLatin1String|QLatin1StringView|QStringLiteral|QString|QStringView|QByteArray|"
                            r"QByteArrayLiteral)\s*\(\s*$")
COMPARED_BEFORE = re.compile(r"[!=]=\s*$")
COMPARED_AFTER = re.compile(r"^\s*[!=]=")
CLOSED_AND_COMPARED_AFTER = re.compile(r"^\s*\)\s*[!=]=")
# The calls that make an object by the name of its class.
CREATION_CALLS = re.compile(r"\b(oCreate|oCreateBare|oCreateChildNamed|oCreateObject|create)\s*\(")
# The class name constants of the model (namespace ModelClassNames), declared as
#     inline constexpr const char *Name = "TQD...";
MODEL_CLASS_NAMES_HEADER = "src/model/ModelClassNames.h"
CONSTANT_DECLARATION = re.compile(r'inline\s+constexpr\s+const\s+char\s*\*\s*(\w+)\s*=\s*"T[A-Z]')

# File -> (class tests allowed, table names allowed, creations allowed, why). Today's counts; lower them when a name goes.
EXCEPTIONS = {
    # The catalogue interface (floor 2) serves the model's project and address-book lists and the catalogue
    # factory's renewals, which stand above it; its statements and rows pair each catalogue class with its
    # stored procedure and its list in the master database.
    "src/masterdata/TKXBPDBInterface.cpp": (8, 0, 0, "model and catalogue-factory classes above the master data"),
    "src/masterdata/TQDDBInterfaceStammdaten.cpp": (13, 0, 0, "model and consumption classes above the master data"),
    "src/masterdata/CatalogueStatements.cpp": (1, 14, 0, "catalogue classes and their stored procedures"),
    "src/masterdata/CatalogueRows.cpp": (0, 18, 0, "catalogue classes and the lists that hold them"),
    # The catalogue factory maps the list names the master database and its editors give to its classes.
    "src/catalogue/factory/TKXBPFactory.cpp": (12, 25, 0, "catalogue lists, their editors' lists and entries by name"),
    # The report data sets find the parts of a building by class along the document's tree, and name the
    # tables of the templates after the lists they show.
    "src/results/reports/ReportDataProviders.cpp": (13, 9, 0, "report data sets walking the project by class"),
    "src/results/reports/TQDReportObjectFactory.cpp": (6, 8, 0, "report data sets walking the project by class"),
    "src/results/reports/TBADataSetTechnics18599.cpp": (0, 17, 0, "the plant's template tables and their lists"),
    # The project document's skeleton and its menus: each list with its node and the class of its entries,
    # as the document and the tree's menus name them; the tree makes the objects of the results and the
    # assistant, above the model, by name.
    "src/model/TQDProjectTree.cpp": (1, 61, 28, "the document's lists, nodes and entry classes; classes above"),
    "src/model/TQDProjectTreeTechnics.cpp": (0, 48, 0, "each circuit's distribution and emission classes"),
    "src/model/TQDProjectTreeResidential.cpp": (0, 4, 4, "the residential walls and roofs above the model"),
    "src/model/TQDTechnic.cpp": (0, 16, 0, "the circuit menu: item, caption, list and circuit class"),
    "src/model/TQDGenerationUnit.cpp": (7, 18, 0, "unit lists and child lists by name; the unit menu"),
    "src/model/TQDGUACS.cpp": (1, 0, 0, "a unit's child lists by name"),
    "src/model/TQDCircuit.cpp": (12, 4, 0, "a circuit's child lists by name"),
    "src/model/TQDCircuitUnitLinks.cpp": (1, 0, 0, "a circuit's child lists by name"),
    "src/model/TQDProjectTreeOwners.cpp": (1, 0, 0, "a circuit's child lists by name"),
    "src/model/TQDCircuitDistribution.cpp": (0, 8, 0, "the distribution pages of each circuit (adapter names)"),
    "src/model/TQDCircuitEmission.cpp": (0, 8, 0, "the emission pages of each circuit (adapter names)"),
    "src/model/TQDStorage.cpp": (0, 1, 0, "the units a storage may stand in, by name"),
    "src/model/TQDZoneCopy.cpp": (0, 3, 0, "the calculator lists copied with a zone"),
    "src/model/TQDZones.cpp": (0, 2, 0, "assistant classes above the model"),
    # Generator types the boiler's parameters tell by the name of the class that asks.
    "src/model/TQDGeneratorTypeBoiler.cpp": (3, 0, 0, "boiler kinds named by the asking class's name"),
    "src/model/TQDObjectFactory.cpp": (2, 0, 0, "the economic efficiency and the certificate data above the model"),
    # The bridge reads a unit's storages and a circuit's linked units through the model's lists by name.
    "src/kernel/TKernelCircuits.cpp": (1, 0, 0, "a circuit's linked units by the list's name"),
    "src/kernel/TKernelGenerators.cpp": (1, 0, 0, "a unit's storages by the list's name"),
    # Pages that tell the circuit they show by the class name the page adapter keeps, show a child list in
    # a tab by its name, or name enumeration classes for the texts of their drop-downs.
    "src/pages/technics/TFrameCircu51CircuitEmissionHeating.cpp": (2, 0, 0, "the adapter's circuit class name"),
    "src/pages/technics/TFrameCircu51EmissionKinds.cpp": (2, 0, 0, "the adapter's circuit class name"),
    "src/pages/technics/TBACircu51CircuitKinds.cpp": (1, 0, 0, "a circuit's child list in a tab"),
    "src/pages/technics/TBACircu51CircuitData.cpp": (1, 2, 0, "a circuit's child lists in tabs"),
    "src/pages/technics/TBAGener61CoolingGU.cpp": (2, 2, 0, "a cooling unit's pump lists in tabs"),
    "src/pages/project/TBAProje19Navigation.cpp": (2, 0, 0, "variant and project data named by the tree's sender"),
    "src/pages/technics/StructureDiagram.cpp": (0, 9, 0, "the diagram's colour and row of each circuit class"),
    "src/pages/technics/TechnicsPages.cpp": (0, 10, 0, "the generator parameter pages (adapter names)"),
    "src/pages/technics/ColdWaterPumpEditor.cpp": (0, 7, 0, "enumeration classes of the drop-downs"),
    "src/pages/technics/TBAGener62HeatSourceParameters.cpp": (0, 4, 0, "enumeration classes of the drop-downs"),
    "src/pages/technics/TBAGener62SmallParameters.cpp": (0, 3, 0, "enumeration classes of the drop-downs"),
    "src/pages/technics/TFrameCircu51CircuitPump.cpp": (0, 3, 0, "enumeration classes of the drop-downs"),
    "src/pages/technics/TFrameQDGuiTechnicHelperGUACS.cpp": (0, 4, 0, "enumeration classes of the drop-downs"),
    "src/pages/technics/TFrameQDGuiTechnicHelperGUBasic.cpp": (0, 3, 0, "enumeration classes of the drop-downs"),
    "src/pages/technics/TFrameQDGuiTechnicHelperGUDHW.cpp": (0, 6, 0, "enumeration classes of the drop-downs"),
    "src/pages/technics/TFrameQDGuiTechnicHelperGUHeating.cpp": (0, 7, 0, "enumeration classes of the drop-downs"),
    # The assistant's pages and its scene's building kinds, by the names the registry and the master data give.
    "src/assistant/model/TVLProject.cpp": (0, 3, 0, "the assistant's pages (adapter names)"),
    "src/assistant/geometry/view/SceneBuilder.cpp": (1, 3, 0, "the assistant's building kinds by name"),
}


def calls_in(text):
    """Yields (line, call) for each identity call whose arguments name a class literal."""
    for match in IDENTITY_CALLS.finditer(text):
        depth, index = 1, match.end()
        while index < len(text) and depth:
            if text[index] == "(":
                depth += 1
            elif text[index] == ")":
                depth -= 1
            index += 1
        arguments = text[match.end():index - 1]
        # A nested identity call is counted on its own.
        nested = IDENTITY_CALLS.search(arguments)
        own = arguments[:nested.start()] if nested else arguments
        if CLASS_LITERAL.search(own):
            yield text.count("\n", 0, match.start()) + 1, match.group(1)


def comparisons_in(text):
    """Yields (line, name) for each class name literal compared with == or !=."""
    for match in CLASS_LITERAL.finditer(text):
        before, after = text[max(0, match.start() - 80):match.start()], text[match.end():match.end() + 20]
        wrapper = WRAPPER_BEFORE.search(before)
        if wrapper:
            compared = COMPARED_BEFORE.search(before[:wrapper.start()]) or CLOSED_AND_COMPARED_AFTER.match(after)
        else:
            compared = COMPARED_BEFORE.search(before) or COMPARED_AFTER.match(after)
        if compared:
            yield text.count("\n", 0, match.start()) + 1, match.group(0)


def creations_in(text):
    """Yields (line, call) for each creation whose first argument is a class name literal."""
    for match in CREATION_CALLS.finditer(text):
        first = re.match(r"\s*(?:QStringLiteral|QLatin1String|QString)?\s*\(?\s*(\"T[A-Z][A-Za-z0-9_]*\")",
                         text[match.end():])
        if first:
            yield text.count("\n", 0, match.start()) + 1, "%s(%s" % (match.group(1), first.group(1))


def model_class_constants(root):
    """The class name constants of ModelClassNames, read from their header."""
    path = os.path.join(root, MODEL_CLASS_NAMES_HEADER)
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8", errors="replace") as header:
        return CONSTANT_DECLARATION.findall(header.read())


def constants_in(text, constants):
    """Yields (line, name) for each use of a ModelClassNames class name constant: qualified, or bare where
    the file brings the constant in with a using declaration or directive."""
    if not constants:
        return
    names = "|".join(constants)
    qualified = re.compile(r"\bModelClassNames\s*::\s*(%s)\b" % names)
    for match in qualified.finditer(text):
        if not re.search(r"\busing\s+$", text[max(0, match.start() - 20):match.start()]):
            yield text.count("\n", 0, match.start()) + 1, "ModelClassNames::" + match.group(1)
    brought = set(re.findall(r"\busing\s+ModelClassNames\s*::\s*(%s)\s*;" % names, text))
    if re.search(r"\busing\s+namespace\s+ModelClassNames\s*;", text):
        brought = set(constants)
    if brought:
        bare = re.compile(r"(?<![\w:])(%s)\b(?!\s*[(=])" % "|".join(sorted(brought)))
        for match in bare.finditer(text):
            if not re.search(r"using\s+(?:ModelClassNames\s*::\s*)?$", text[max(0, match.start() - 60):match.start()]):
                yield text.count("\n", 0, match.start()) + 1, match.group(1)


def innermost_brackets(text):
    """For each string literal's opening quote, the innermost bracket open around it ("{", "(", "[" or "")."""
    stack, found, index = [], {}, 0
    while index < len(text):
        char = text[index]
        if char == '"' and text[index - 1:index] != "'":
            found[index] = stack[-1] if stack else ""
            index += 1
            while index < len(text) and text[index] != '"':
                index += 2 if text[index] == "\\" else 1
        elif char in "{([":
            stack.append(char)
        elif char in "})]" and stack:
            stack.pop()
        index += 1
    return found


def table_names_in(text):
    """Yields (line, name) for each class name literal that stands as an entry of a braced list (not as an
    argument of a call inside one)."""
    brackets = None
    for match in TABLE_ENTRY.finditer(text):
        if brackets is None:
            brackets = innermost_brackets(text)
        name = match.group(0).strip()
        quote = match.start() + match.group(0).index('"')
        if brackets.get(quote) == "{":
            yield text.count("\n", 0, match.start()) + 1, name


def without_comments(text):
    """The text with its line comments blanked (line numbers kept): a name in a comment is no table entry."""
    return LINE_COMMENT.sub(lambda m: " " * len(m.group(0)), text)


def found_in(text, constants):
    """The forms of identity by name in a file's text, by kind: each a list of (line, what it shows)."""
    identity = [(line, '%s(..."T...")' % call) for line, call in calls_in(text)]
    identity += [(line, "... == %s" % name) for line, name in comparisons_in(text)]
    identity += [(line, name) for line, name in constants_in(text, constants)]
    tables = [(line, "{... %s ...}" % name) for line, name in table_names_in(text)]
    creations = [(line, "%s, ...)" % call) for line, call in creations_in(text)]
    return sorted(identity), tables, creations


KINDS = ("class tests or look-ups name their class as a string",
         "class names stand in tables",
         "objects are made by the name of their class")


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    constants = model_class_constants(root)
    counts = {}
    for top in ("src", "app"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as source:
                    text = without_comments(source.read())
                found = found_in(text, [] if relative == MODEL_CLASS_NAMES_HEADER else constants)
                if any(found):
                    counts[relative] = found
    failed = False
    for path in sorted(counts):
        allowance = EXCEPTIONS.get(path, (0, 0, 0, ""))
        for kind, what in enumerate(KINDS):
            found = counts[path][kind]
            if len(found) > allowance[kind]:
                failed = True
                print("%s: %d %s, %d allowed:" % (path, len(found), what, allowance[kind]))
                for line, item in found:
                    print("  %s:%d: %s" % (path, line, item))
    for path, allowance in sorted(EXCEPTIONS.items()):
        for kind, what in enumerate(KINDS):
            now = len(counts.get(path, ([], [], []))[kind])
            if now < allowance[kind]:
                print("%s: %d %s, %d allowed; lower its allowance" % (path, now, what, allowance[kind]))
    if failed:
        print("Tell a class the caller links by its type (qobject_cast, bIsExactlyA<T>, yearResult<R>(), a table "
              "of meta-objects) and make it by its type (oCreate<T>()), a class of a library above by its role; "
              "list a class the caller cannot link in scripts/check-class-literals.py with the reason.")
        return 1
    totals = [sum(len(found[kind]) for found in counts.values()) for kind in range(len(KINDS))]
    print("%d class tests or look-ups by name, %d class names in tables and %d creations by name, in %d files, "
          "all documented" % (totals[0], totals[1], totals[2], len(counts)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
