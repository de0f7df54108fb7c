#include "TQDConsumptionLists.h"

TKXBusinessObject *oAddNamedChild(TKXBusinessObject *list, const QMetaObject *meta, const QString &caption)
{
    TKXBusinessObject *child = list->oCreateChild(meta);
    // The caption stands in for the class's default caption: the default name's "Objekt" would follow it.
    if (child)
        child->SetaName(caption.trimmed() + QLatin1Char(' ') + QString::number(child->GetiID()));
    list->pSave();
    return child;
}

TQDConsumptionSpecialZone::TQDConsumptionSpecialZone(QObject *owner) : TQDObject(owner) {}

TQDConsumptionSpecialZones::TQDConsumptionSpecialZones(QObject *owner) : TQDConsumptionSpecialZone(owner) {}

void TQDConsumptionSpecialZones::OnAddChild(QObject *sender)
{
    TQDConsumptionSpecialZone::OnAddChild(sender);
    oAddNamedChild(this, &TQDConsumptionSpecialZone::staticMetaObject, QStringLiteral("Sonderzone "));
}

TQDConsumptionUpgradingAdvice::TQDConsumptionUpgradingAdvice(QObject *owner) : TQDObject(owner) {}

TQDConsumptionUpgradingAdvices::TQDConsumptionUpgradingAdvices(QObject *owner) : TQDConsumptionUpgradingAdvice(owner) {}

void TQDConsumptionUpgradingAdvices::OnAddChild(QObject *sender)
{
    TQDConsumptionUpgradingAdvice::OnAddChild(sender);
    TKXBusinessObject *advice =
        oAddNamedChild(this, &TQDConsumptionUpgradingAdvice::staticMetaObject, QStringLiteral("Modernisierungsvorschlag "));
    // Advices read and write through the list's database interface.
    if (advice)
        advice->SetoDBInterface(oDBInterface());
}
