#pragma once

#include "TQDBuildingContainer.h"

#include "TQDEnEVResult.h"

class ResultGroups;

// The reference building of the EnEV comparison in the same variant: the supply areas of its heating and
// DHW networks and the comparison's results. It shares the building's kernel counterpart.
class TQDRefBuilding : public TQDBuildingContainer
{
    Q_OBJECT
    // The two flags are written without a change report: they only choose how the areas are entered.
    Q_PROPERTY(bool bSimplifiedCaracteristicLengthWidth_DHW READ GetbSimplifiedCaracteristicLengthWidth_DHW WRITE SetbSimplifiedCaracteristicLengthWidth_DHW)
    KX_PROPERTY(TKXCurrency, nL_DHW)
    KX_PROPERTY(TKXCurrency, nB_DHW)
    KX_PROPERTY_DEFAULT(TKXCurrency, nh_G_DHW, TKXCurrency(3.0))
    KX_PROPERTY_DEFAULT(qint32, in_G_DHW, 1)
    Q_PROPERTY(bool bSimplifiedCaracteristicLengthWidth_Heating READ GetbSimplifiedCaracteristicLengthWidth_Heating WRITE SetbSimplifiedCaracteristicLengthWidth_Heating)
    KX_PROPERTY(TKXCurrency, nL_Heating)
    KX_PROPERTY(TKXCurrency, nB_Heating)
    KX_PROPERTY_DEFAULT(TKXCurrency, nh_G_Heating, TKXCurrency(3.0))
    KX_PROPERTY_DEFAULT(qint32, in_G_Heating, 1)
    KX_PROPERTY_READONLY(TQDEnEVResult *, oEnEVResults)
public:
    Q_INVOKABLE explicit TQDRefBuilding(QObject *owner = nullptr);

    bool GetbSimplifiedCaracteristicLengthWidth_DHW() const { return m_simplifiedDHW; }
    void SetbSimplifiedCaracteristicLengthWidth_DHW(bool value) { m_simplifiedDHW = value; }
    bool GetbSimplifiedCaracteristicLengthWidth_Heating() const { return m_simplifiedHeating; }
    void SetbSimplifiedCaracteristicLengthWidth_Heating(bool value) { m_simplifiedHeating = value; }

    // The EnEV result groups in display order: "Geometrie", the reference and the actual building's primary
    // energy, and the results of the parts heated to 19 °C and more and to less. They list results of
    // oEnEVResults, which keeps them; empty before the language is set.
    QList<TQDObjectResults *> enevResultGroups() const;

    // ANGF and Ve of the EnEV results.
    TKXCurrency nGetANGF() const override;
    TKXCurrency nGetVe() const override;

protected:
    void pInit() override;
    void pDone() override;
    void OnLanguageSet() override;

private:
    void pBuildEnEVResultGroups();

    bool m_simplifiedDHW = true;
    bool m_simplifiedHeating = true;
    TQDEnEVResult *m_enevResults = nullptr;
    ResultGroups *m_enevGroups = nullptr;   // made with the language, freed before the results
};
