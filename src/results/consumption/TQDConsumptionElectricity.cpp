#include "TQDConsumptionElectricity.h"

#include "TQDConsumptionArea.h"
#include "TQDConsumptionHeating.h"
#include "TQDConsumptionLists.h"
#include "TQDConsumptionSurvey.h"

TQDConsumptionElectricity::TQDConsumptionElectricity(QObject *owner) : TQDObject(owner) {}

TKXCurrency TQDConsumptionElectricity::GetnQuantityEnergy() const
{
    return TQDConsumptionHeating::nTimeAdjusted(m_nQuantityFuel, m_bTemporalPurge, m_dFrom, m_dTo);
}

TKXCurrency TQDConsumptionElectricity::GetnCharacteristic() const
{
    if (!bComputed())
        return m_nCharacteristic;
    const auto *list = qobject_cast<const TQDConsumptionsElectricity *>(oParent());
    const auto *survey = list ? qobject_cast<const TQDConsumptionSurvey *>(list->oParent()) : nullptr;
    const TQDConsumptionAreas *areas = survey ? survey->oGetAreas() : nullptr;
    const TKXCurrency area = areas ? areas->GetnRealA_NGF() : TKXCurrency();
    if (area == TKXCurrency())
        return TKXCurrency();
    return TKXCurrency(GetnQuantityEnergy().toDouble() / area.toDouble());
}

void TQDConsumptionElectricity::pAverage()
{
    m_nCharacteristic = TKXCurrency();
    int count = 0;
    for (TKXDBObject *child : children())
        if (auto *bill = qobject_cast<TQDConsumptionElectricity *>(child)) {
            m_nCharacteristic += bill->GetnCharacteristic();
            ++count;
        }
    if (count > 0)
        m_nCharacteristic = m_nCharacteristic / double(count);
}

void TQDConsumptionElectricity::pChanged()
{
    TQDObject::pChanged();
    if (bLoading() || bReading() || bCreating() || !bComputed())
        return;
    if (auto *list = qobject_cast<TQDConsumptionsElectricity *>(oParent()))
        list->pAverage();
}

void TQDConsumptionElectricity::OnChildRemoved(TKXDBObject *child)
{
    TQDObject::OnChildRemoved(child);
    if (!bComputed())
        pAverage();
}

TQDConsumptionsElectricity::TQDConsumptionsElectricity(QObject *owner) : TQDConsumptionElectricity(owner) {}

void TQDConsumptionsElectricity::OnAddChild(QObject *sender)
{
    TQDConsumptionElectricity::OnAddChild(sender);
    auto *bill = qobject_cast<TQDConsumptionElectricity *>(
        oAddNamedChild(this, &TQDConsumptionElectricity::staticMetaObject, QStringLiteral("Abrechnungszeitraum ")));
    if (!bill)
        return;
    const int year = 2001 + int(children().size());
    bill->SetdFrom(QDate(year, 1, 1));
    bill->SetdTo(QDate(year, 12, 31));
}
