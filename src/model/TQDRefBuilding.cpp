/*
 * Creates the result object of an EnEV comparison and sorts its values into titled groups for
 * display. Nothing exists until OnLanguageSet runs with a language: it makes the results first and
 * then the groups, which are filled with pointers taken from them. Until then nGetANGF and nGetVe
 * return a default value. pDone takes both down in the opposite order.
 */
#include "TQDRefBuilding.h"

#include "ResultGroups.h"
#include "TKXResult.h"
#include "TQDEnEVResult.h"

TQDRefBuilding::TQDRefBuilding(QObject *owner) : TQDBuildingContainer(owner) {}

void TQDRefBuilding::pInit()
{
    TQDBuildingContainer::pInit();
    SetAdapterClass(QStringLiteral("TBARefBuilding"));
    // Set after the base initialisation, so these values stand whatever the base class has set.
    SetbRefBuilding(true);
    m_simplifiedDHW = true;
    m_simplifiedHeating = true;
    m_nh_G_DHW = TKXCurrency(3.0);
    m_in_G_DHW = 1;
    m_nh_G_Heating = TKXCurrency(3.0);
    m_in_G_Heating = 1;
}

void TQDRefBuilding::pDone()
{
    // The groups list the results: they go first.
    delete m_enevGroups;
    // A null pointer makes enevResultGroups return an empty list and lets pBuildEnEVResultGroups
    // build again; that method returns early while the pointer is set.
    m_enevGroups = nullptr;
    kxFree(m_enevResults);
    m_enevResults = nullptr;
    TQDBuildingContainer::pDone();
}

void TQDRefBuilding::OnLanguageSet()
{
    TQDBuildingContainer::OnLanguageSet();
    // Results are made once: a later call leaves them and their groups as they are, while a call
    // without a language makes nothing and a later one still can.
    if (m_enevResults || !oGetLanguage())
        return;
    m_enevResults = kxCreate<TQDEnEVResult>(this);
    m_enevResults->pSetLanguage(oGetLanguage());
    m_enevResults->SetoParent(this);
    pBuildEnEVResultGroups();
}

namespace {

// The rows of one temperature range: geometry, the specific values and the transmission coefficients.
TQDObjectResults *rangeGroup(ResultGroups &groups, const QString &name, TQDEnEVHTResults *range, bool windowShare)
{
    if (!range)
        return nullptr;
    TQDEnEVAResults *areas = range->GetoA();
    TQDEnEVfAWResults *windows = range->Getofa();
    TQDEnEVHT_DetailResults *ht = range->GetoHT();
    // Without areas the group is null and still takes its place in the list passed on below, as
    // windowGroup, coefficients and meanUGroup do in the same case.
    TQDObjectResults *envelope =
        areas ? groups.group(QStringLiteral("Hüllflächen"),
                             {areas->GetoValue(), areas->GetoA_iu(), areas->GetoA_s(), areas->GetoA_D()})
              : nullptr;
    TQDObjectResults *windowGroup =
        windowShare && windows ? groups.group(QStringLiteral("Fensterflächenanteil"),
                                              {windows->GetoValue(), windows->GetoA_AW(), windows->GetoA_W()})
                               : nullptr;
    TQDObjectResults *geometry = groups.group(QStringLiteral("Geometrie"),
                                              {range->GetoVe(), range->GetoANGF(), range->GetoAVe(), envelope, windowGroup});
    TQDObjectResults *coefficients =
        ht ? groups.group(QStringLiteral("Bestehender Wert des Transmissionswärmetrransferkoeffizienten, multipliziert "
                                         "mit Temperaturkorrekturfaktoren"),
                          {ht->GetoValue(), ht->GetoF_X_H_T_s(), ht->GetoF_X_H_T_iu(), ht->GetoH_T_D()})
           : nullptr;
    TQDEnEVMeanUResults *meanU = range->GetoMeanU();
    TQDObjectResults *meanUGroup =
        meanU ? groups.group(QStringLiteral("Mittlere Wärmedurchgangskoeffizienten (EnEV Anlage 2 Tabelle 2)"),
                             {meanU->GetoOpaqueMax(), meanU->GetoOpaqueExist(), meanU->GetoTransparentMax(),
                              meanU->GetoTransparentExist(), meanU->GetoCurtainWallMax(), meanU->GetoCurtainWallExist(),
                              meanU->GetoRoofLightMax(), meanU->GetoRoofLightExist()})
              : nullptr;
    return groups.topGroup(name, {geometry, range->GetoHT_Specific_Max(), range->GetoHT_Specific_Exist(), coefficients,
                                  meanUGroup});
}

// Gives both buildings the same seven rows in the same order, so they can be compared line by
// line; a null qp adds no group.
void primaryEnergyGroup(ResultGroups &groups, const QString &name, TQDEnEVQPResults *qp)
{
    if (!qp)
        return;
    groups.topGroup(name, {qp->GetoValue(), qp->GetoHeating(), qp->GetoDHW(), qp->GetoLightening(),
                           qp->GetoVentilation(), qp->GetoCooling(), qp->GetoBonusCHP()});
}

} // namespace

void TQDRefBuilding::pBuildEnEVResultGroups()
{
    if (m_enevGroups || !m_enevResults)
        return;
    m_enevGroups = new ResultGroups;
    ResultGroups &groups = *m_enevGroups;
    TQDEnEVAResults *areas = m_enevResults->GetoA();
    // A_D comes second here but last in rangeGroup, so sharing one helper would change the order
    // of the rows.
    TQDObjectResults *envelope =
        areas ? groups.group(QStringLiteral("Hüllflächen"),
                             {areas->GetoValue(), areas->GetoA_D(), areas->GetoA_iu(), areas->GetoA_s()})
              : nullptr;
    groups.topGroup(QStringLiteral("Geometrie"), {m_enevResults->GetoANGF(), m_enevResults->GetoVe(), envelope});
    primaryEnergyGroup(groups, QStringLiteral("Primärenergiebedarf Referenzgebäude (EnEV)"), m_enevResults->GetoQPMax());
    primaryEnergyGroup(groups, QStringLiteral("Primärenergiebedarf Istgebäude (EnEV)"), m_enevResults->GetoQPExist());
    // By the titles, a part at exactly 19 °C belongs to this group and one at 18.9 °C to the next;
    // only this call asks for the window shares.
    rangeGroup(groups, QStringLiteral("Ergebnis für Gebäudeteile mit Raumsolltemperatur >= 19°C"),
               m_enevResults->GetoHTEqualOrGreater19(), true);
    rangeGroup(groups, QStringLiteral("Ergebnis für Gebäudeteile mit Raumsolltemperatur < 19°C"),
               m_enevResults->GetoHTLower19(), false);
}

QList<TQDObjectResults *> TQDRefBuilding::enevResultGroups() const
{
    return m_enevGroups ? m_enevGroups->topLevel() : QList<TQDObjectResults *>();
}

TQDEnEVResult *TQDRefBuilding::GetoEnEVResults() const
{
    return m_enevResults;
}

// A missing result object and a missing ANGF entry both give the default value, so the caller
// cannot tell them from a result holding that same value.
TKXCurrency TQDRefBuilding::nGetANGF() const
{
    TKXResult *result = m_enevResults ? m_enevResults->GetoANGF() : nullptr;
    return result ? result->GetnValue() : TKXCurrency();
}

TKXCurrency TQDRefBuilding::nGetVe() const
{
    TKXResult *result = m_enevResults ? m_enevResults->GetoVe() : nullptr;
    return result ? result->GetnValue() : TKXCurrency();
}

#include "moc_TQDRefBuilding.cpp"
