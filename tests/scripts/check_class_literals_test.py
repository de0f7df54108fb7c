#!/usr/bin/env python3
"""Runs scripts/check-class-literals.py over scratch source trees: a page that knows a class by its name in
any of the forms the check counts makes it fail and names the line; the same page telling and making the
class by its type passes, and so does a name in a comment or a text that is no class test."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-class-literals.py")

MODEL_CLASS_NAMES = '''#pragma once
namespace ModelClassNames {
inline constexpr const char *EconomicEfficiency = "TQDEconomicEfficiency";
bool bIsExactly(const QObject *object, const char *className);
}
'''

PAGE = '''#include "TFrameProbe.h"

void TFrameProbe::pPrepare()
{
%s
}
'''

# Each form of identity by name a page may hold, with the line the check must report.
FORMS_BY_NAME = {
    "className() compared": ('    const bool dhw = circuit->metaObject()->className() == "TQDCircuitDHW";',
                             '... == "TQDCircuitDHW"'),
    "literal left of !=": ('    const bool other = "TQDCircuitDHW" != name;', '... == "TQDCircuitDHW"'),
    "QLatin1String compared": ('    if (strCircuitClass() == QLatin1String("TQDCircuitDHW"))\n        pSetDHWLayout(true);',
                               '... == "TQDCircuitDHW"'),
    "QStringLiteral compared first": ('    if (QStringLiteral("TQDCircuitHeat") != strCircuitClass())\n        return;',
                                      '... == "TQDCircuitHeat"'),
    "ModelClassNames constant": ('    const bool e = ModelClassNames::bIsExactly(object, ModelClassNames::EconomicEfficiency);',
                                 "ModelClassNames::EconomicEfficiency"),
    "ModelClassNames constant brought in": (
        '    using ModelClassNames::EconomicEfficiency;\n    const bool e = ModelClassNames::bIsExactly(object, EconomicEfficiency);',
        "EconomicEfficiency"),
    "oCreate by name": ('    oCreate("TQDZone", QStringLiteral("Zones,Zone1"), zones);', 'oCreate("TQDZone", ...)'),
    "oCreate by QStringLiteral": ('    oCreate(QStringLiteral("TQDZone"), path, zones);', 'oCreate("TQDZone", ...)'),
    "class test call": ('    const bool zone = ClassRegistry::bIsExactly(object, "TQDZone");', 'bIsExactly(..."T...")'),
    "table entry": ('    static const char *const kinds[] = {"TQDCircuitHeat", "TQDCircuitDHW"};', '{... "TQDCircuitHeat" ...}'),
}

# The same page telling and making its classes by type, and names that are no class test.
FORMS_BY_TYPE = [
    "    const bool dhw = bIsExactlyA<TQDCircuitDHW>(oCircuit());",
    "    oCreate<TQDZone>(QStringLiteral(\"Zones,Zone1\"), zones);",
    "    // A circuit of class \"TQDCircuitDHW\" == \"TQDCircuitDHW\" shows its own lines; oCreate(\"TQDZone\").",
    "    const bool same = strCaption() == QStringLiteral(\"Trinkwarmwasser\");",
    "    const bool counted = qstrcmp(text, \"Heizung\") == 0;",
    "    SetAdapterClass(QStringLiteral(\"TBAProbe\"));",
]


def run_check(page_body):
    """The check's exit code and output over a tree holding the model's constants and one page."""
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "src", "model"))
        os.makedirs(os.path.join(root, "src", "pages", "technics"))
        with open(os.path.join(root, "src", "model", "ModelClassNames.h"), "w", encoding="utf-8") as header:
            header.write(MODEL_CLASS_NAMES)
        with open(os.path.join(root, "src", "pages", "technics", "TFrameProbe.cpp"), "w", encoding="utf-8") as page:
            page.write(PAGE % page_body)
        result = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True, check=False)
        return result.returncode, result.stdout + result.stderr


class ClassLiteralsCheck(unittest.TestCase):
    def test_each_form_by_name_fails_and_names_its_line(self):
        for form, (body, reported) in FORMS_BY_NAME.items():
            with self.subTest(form=form):
                code, output = run_check(body)
                self.assertEqual(code, 1, output)
                # The page's body starts on its line 5; a using declaration takes the first line.
                line = 6 if body.lstrip().startswith("using") else 5
                self.assertIn("src/pages/technics/TFrameProbe.cpp:%d: %s" % (line, reported), output)

    def test_the_forms_by_type_pass(self):
        code, output = run_check("\n".join(FORMS_BY_TYPE))
        self.assertEqual(code, 0, output)
        self.assertIn("0 class tests or look-ups by name, 0 class names in tables and 0 creations by name", output)

    def test_the_constants_count_only_outside_their_header(self):
        code, output = run_check("    pShow();")
        self.assertEqual(code, 0, output)

    def test_every_form_of_a_page_is_counted(self):
        code, output = run_check("\n".join(body for body, _ in FORMS_BY_NAME.values()))
        self.assertEqual(code, 1, output)
        self.assertIn("7 class tests or look-ups name their class as a string, 0 allowed", output)
        self.assertIn("2 class names stand in tables, 0 allowed", output)
        self.assertIn("2 objects are made by the name of their class, 0 allowed", output)


if __name__ == "__main__":
    unittest.main()
