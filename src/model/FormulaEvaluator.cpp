#include "FormulaEvaluator.h"

#include <muParser.h>

#include <cmath>
#include <limits>

FormulaResult FormulaEvaluator::evaluate(const QString &formula) const
{
    FormulaResult result;
    QString text = formula.trimmed();
    if (text.isEmpty())
        return result;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    double value = 0.0;
    try {
        mu::Parser parser;
        parser.DefineConst("pi", M_PI);
        parser.SetExpr(text.toStdString());
        value = parser.Eval();
    } catch (const mu::Parser::exception_type &error) {
        result.message = QString::fromStdString(error.GetMsg());
        result.position = int(error.GetPos());
        if (result.position >= 0)
            result.message += QStringLiteral(" (Position %1)").arg(result.position + 1);
        return result;
    }
    if (!std::isfinite(value)) {
        result.message = QStringLiteral("Das Ergebnis ist keine endliche Zahl.");
        return result;
    }
    constexpr double limit = double(std::numeric_limits<qint64>::max()) / double(TKXCurrency::Scale);
    if (std::abs(value) >= limit) {
        result.message = QStringLiteral("Das Ergebnis ist zu groß.");
        return result;
    }
    result.ok = true;
    result.value = TKXCurrency(value);
    return result;
}
