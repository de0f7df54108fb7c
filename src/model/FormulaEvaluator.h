#pragma once

#include "TKXCurrency.h"

#include <QString>

// What a formula gave: its value, or why it gave none.
struct FormulaResult
{
    bool ok = false;
    TKXCurrency value;
    QString message;  // the parser's message; empty when ok or when the formula was blank
    int position = -1; // where the parser stopped, -1 when unknown
};

// Evaluates the arithmetic of a formula row: numbers (decimal comma or point), + - * / ^, parentheses, the
// parser's built-in functions and the constant pi. No variables. A failure, a result that is not finite and
// one beyond the fixed-point range all give no value.
class FormulaEvaluator
{
public:
    FormulaResult evaluate(const QString &formula) const;
};
