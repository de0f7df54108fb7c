#include "TKXCalculatorRows.h"

#include "FormulaEvaluator.h"
#include "NameValueCodec.h"
#include "ProjectContext.h"

#include <cmath>

namespace {

QString num(TKXCurrency value)
{
    return NameValueCodec::strFormatFixed(value.raw());
}

// The area of a triangle from its three sides; the product under the root is rounded to four decimals first.
TKXCurrency triangleFromSides(TKXCurrency a, TKXCurrency b, TKXCurrency c)
{
    const double x = a.toDouble(), y = b.toDouble(), z = c.toDouble();
    const TKXCurrency product((x + y + z) * (x - y + z) * (x + y - z) * (y - x + z));
    if (product <= TKXCurrency())
        return TKXCurrency();
    return TKXCurrency(std::sqrt(product.toDouble()) / 4.0);
}

QString triangleFromSidesText(TKXCurrency a, TKXCurrency b, TKXCurrency c)
{
    return QStringLiteral("sqrt((%1 + %2 + %3) * (%1 - %2 + %3) * (%1 + %2 - %3) * (%2 - %1 + %3)) / 4")
        .arg(num(a), num(b), num(c));
}

template <class Row, class Measure>
TKXCurrency total(const TKXBusinessObject *list, Measure measure)
{
    TKXCurrency sum;
    for (TKXDBObject *child : list->children())
        if (child && child->metaObject() == &Row::staticMetaObject) {
            Row *row = static_cast<Row *>(child);
            sum += TKXCurrency::fromRaw((row->*measure)().raw() * row->GetiMultiplicator());
        }
    return sum;
}

template <class Row, class Measure>
QString joined(const TKXBusinessObject *list, Measure measure)
{
    QString text;
    bool first = true;
    for (TKXDBObject *child : list->children()) {
        const bool isFirst = first;
        first = false;
        if (!child || child->metaObject() != &Row::staticMetaObject)
            continue;
        Row *row = static_cast<Row *>(child);
        if ((row->*measure)() == TKXCurrency() || row->GetiMultiplicator() == 0)
            continue;
        if (!isFirst)
            text += QStringLiteral(" + ");
        if (row->GetiMultiplicator() != 1)
            text += QString::number(row->GetiMultiplicator()) + QStringLiteral(" * ");
        text += QLatin1Char('(') + row->GetaFormula() + QLatin1Char(')');
        if (!row->GetaNotice().trimmed().isEmpty())
            text += QStringLiteral(" /*") + row->GetaNotice() + QStringLiteral("*/ ");
    }
    return text;
}

} // namespace

TKXCurrency nEvaluateRowFormula(const TKXBusinessObject *row, const QString &formula, QString &error)
{
    error.clear();
    const ProjectContext *context = ProjectContext::of(row);
    const FormulaEvaluator *evaluator = context ? context->oGetFormulaEvaluator() : nullptr;
    if (!evaluator || formula.trimmed().isEmpty())
        return TKXCurrency();
    const FormulaResult result = evaluator->evaluate(formula);
    error = result.message;
    return result.ok ? result.value : TKXCurrency();
}

// ---- rows -------------------------------------------------------------------------------------------------

TKXShape::TKXShape(QObject *owner) : TKXBusinessObject(owner) {}

TKXCurrency TKXShape::nGetArea()
{
    m_formulaError.clear();
    const TKXCurrency a = m_nSize1, b = m_nSize2, c = m_nSize3;
    switch (m_eShapeType) {
    case 0:
        SetaFormula(num(a));
        return a;
    case 1:
        SetaFormula(num(a) + QStringLiteral("^2 * pi / 4"));
        return TKXCurrency(a.toDouble() * a.toDouble() * M_PI / 4.0);
    case 2:
        SetaFormula(num(a) + QStringLiteral(" * ") + num(b));
        return TKXCurrency(a.toDouble() * b.toDouble());
    case 3:
        SetaFormula(num(a) + QStringLiteral(" * ") + num(b) + QStringLiteral(" / 2"));
        return TKXCurrency(a.toDouble() * b.toDouble() / 2.0);
    case 4:
        SetaFormula(triangleFromSidesText(a, b, c));
        return triangleFromSides(a, b, c);
    case 5:
        SetaFormula(QStringLiteral("(") + num(a) + QStringLiteral(" + ") + num(b) + QStringLiteral(") / 2 * ") + num(c));
        return TKXCurrency((a.toDouble() + b.toDouble()) / 2.0 * c.toDouble());
    case 6:
        return nEvaluateRowFormula(this, m_aFormula, m_formulaError);
    default:
        return TKXCurrency();
    }
}

TKXVolume::TKXVolume(QObject *owner) : TKXBusinessObject(owner) {}

TKXCurrency TKXVolume::nGetVolume()
{
    m_formulaError.clear();
    const TKXCurrency a = m_nSize1, b = m_nSize2, c = m_nSize3, h = m_nSize4;
    switch (m_eVolumeType) {
    case 0:
        SetaFormula(num(a));
        return a;
    case 1:
        return nEvaluateRowFormula(this, m_aFormula, m_formulaError);
    case 2:
        SetaFormula(num(a) + QStringLiteral(" * ") + num(b) + QStringLiteral(" * ") + num(c));
        return TKXCurrency(a.toDouble() * b.toDouble() * c.toDouble());
    case 3:
        SetaFormula(triangleFromSidesText(a, b, c) + QStringLiteral(" * ") + num(h));
        return TKXCurrency(triangleFromSides(a, b, c).toDouble() * h.toDouble());
    default:
        return TKXCurrency();
    }
}

// ---- lists ------------------------------------------------------------------------------------------------

TKXShapes::TKXShapes(QObject *owner) : TKXBusinessObject(owner) {}

void TKXShapes::OnParentChanged()
{
    TKXBusinessObject::OnParentChanged();
    CalculatorLists::pNoteOwner(this);
}

TKXCurrency TKXShapes::nGetArea()
{
    return total<TKXShape>(this, &TKXShape::nGetArea);
}

QString TKXShapes::strGetFormula()
{
    return joined<TKXShape>(this, &TKXShape::nGetArea);
}

void TKXShapes::OnAddChild(QObject *sender)
{
    TKXBusinessObject::OnAddChild(sender);
    if (TKXShape *row = oCreateChild<TKXShape>()) {
        row->SetiMultiplicator(1);
        row->SeteShapeType(0);
    }
}

void TKXShapes::pSave()
{
    TKXBusinessObject::pSave();
    pSaveChildren();
}

TKXVolumes::TKXVolumes(QObject *owner) : TKXBusinessObject(owner) {}

void TKXVolumes::OnParentChanged()
{
    TKXBusinessObject::OnParentChanged();
    CalculatorLists::pNoteOwner(this);
}

TKXCurrency TKXVolumes::nGetVolume()
{
    return total<TKXVolume>(this, &TKXVolume::nGetVolume);
}

QString TKXVolumes::strGetFormula()
{
    return joined<TKXVolume>(this, &TKXVolume::nGetVolume);
}

void TKXVolumes::OnAddChild(QObject *sender)
{
    TKXBusinessObject::OnAddChild(sender);
    if (TKXVolume *row = oCreateChild<TKXVolume>()) {
        row->SetiMultiplicator(1);
        row->SeteVolumeType(0);
    }
}

void TKXVolumes::pSave()
{
    TKXBusinessObject::pSave();
    pSaveChildren();
}
