#include "TQDBuildingResult.h"

#include "TQDObject.h"

#include <QLocale>

TQDBuildingResult::TQDBuildingResult(QObject *owner) : TQDObjectResult(owner) {}

QStringList TQDBuildingResult::GetoStringListQ_h_b() const
{
    return m_q_h_b;
}

QStringList TQDBuildingResult::GetoStringListQ_h_bStepwise() const
{
    return m_q_h_bStepwise;
}

QStringList TQDBuildingResult::GetoStringListQ_c_bStepwise() const
{
    return m_q_c_bStepwise;
}

QStringList TQDBuildingResult::GetoStringListQ_c_b() const
{
    return m_q_c_b;
}

void TQDBuildingResult::SetiNumberOfIterations(const qint32 &value)
{
    pSetValue(m_iNumberOfIterations, value);
    // Reported on every setting, like every other calculation message of the run.
    if (value != kIterationLimit)
        return;
    TKXDBObject *parent = oParent();
    if (!parent)
        return;
    auto *owner = qobject_cast<TQDObject *>(parent);
    if (!owner)
        owner = static_cast<TQDObject *>(parent->oGetParentOfType(&TQDObject::staticMetaObject));
    if (owner)
        owner->pAddEvent(4, QStringLiteral("Iterationskonvergenz nicht erfüllt!"),
                         QStringLiteral("Kontrollieren Sie die Ergebnisse, insbesondere die Zwischenergebnisse "
                                        "und die Abweichungen der Iterationen"),
                         QString(), nullptr);
}

void TQDBuildingResult::pLoadStringList(const KernelFloatArray *array, QStringList &list)
{
    if (!array)
        return;
    list.clear();
    if (array->dimensions != 1)
        return;
    // The general format of the process's locale, without thousands separators, with the precision a
    // single-precision value carries (so 0.1 reads "0,1", not its binary approximation).
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    for (int index = array->lowerBound; index <= array->upperBound(); ++index)
        list.append(locale.toString(double(array->at(index)), 'g', 7));
}

#include "moc_TQDBuildingResult.cpp"
