#pragma once

#include "KXProperty.h"
#include "OwnedEnumerations.h"
#include "TKXCurrency.h"
#include "TQDBuildingPart.h"
#include "enums/KXEnumClassesSummer.h"

class TQDSPWindow;

// The figures of the permissible solar input value. They follow the table of the DIN 4108-2 edition the
// EnEV cites; no public copy of that table confirms them, so they stay adjustable defaults
// (TQDSPRoom::coefficients()).
struct SPCoefficients
{
    // Base value by summer climate region A, B, C.
    TKXCurrency regionBase[3] = {TKXCurrency(0.04), TKXCurrency(0.03), TKXCurrency(0.015)};
    // Weight of the window-to-floor share by construction type light, medium, heavy.
    TKXCurrency constructionFactor[3] = {TKXCurrency(0.06), TKXCurrency(0.10), TKXCurrency(0.115)};
    // Supplement for increased night ventilation by construction type light, medium, heavy.
    TKXCurrency nightVentilation[3] = {TKXCurrency(0.02), TKXCurrency(0.02), TKXCurrency(0.03)};
    // Shares of the outside wall and roof areas in the window-to-floor share.
    TKXCurrency wallShare = TKXCurrency(0.3);
    TKXCurrency roofShare = TKXCurrency(0.1);
    // Solar-control glazing: the perpendicular g value up to which it counts, and its supplement.
    TKXCurrency solarControlGMax = TKXCurrency(0.4);
    TKXCurrency solarControl = TKXCurrency(0.03);
    // Deduction for windows inclined by less than 60°, and supplement for north-facing windows.
    TKXCurrency inclined = TKXCurrency(0.12);
    TKXCurrency north = TKXCurrency(0.10);
};

// The rooms of a summer heat protection check.
class TQDSPRooms : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDSPRooms(QObject *owner = nullptr) : TQDBuildingPart(owner) {}
};

// One room checked for summer heat protection: its floor, wall and roof areas, its construction type and
// night ventilation, and below it its windows. S_vorh and S_zul are computed whenever they are read.
class TQDSPRoom : public TQDBuildingPart
{
    Q_OBJECT
    KX_PROPERTY(QString, aDescription)
    KX_PROPERTY(TKXCurrency, nGroungFloorArea)
    KX_PROPERTY(TKXCurrency, nOutsideWallArea)
    KX_PROPERTY(TKXCurrency, nOutsideRoofArea)
    KX_PROPERTY_SETTER(quint16, eSPConstructionType)
    KX_PROPERTY(bool, bNightAirConditioning)
public:
    Q_INVOKABLE explicit TQDSPRoom(QObject *owner = nullptr);

    // The figures every room computes S_zul with.
    static SPCoefficients &coefficients();

    // The construction-type enumeration showing the current ordinal; nil before a language is set.
    TQDSPConstructionType *oGetConstructionType() const;

    // A new window in the window list, which is made (",SPWindows" below this room) when there is none yet.
    TQDSPWindow *oAddWindow();
    // The windows that count: the children of exactly the window class in the window list, in order.
    QList<TQDSPWindow *> windows() const;

    // The existing solar input value: the sum of g_tot times window area over the floor area.
    TKXCurrency nGetS_vorh() const;
    // The permissible solar input value of the room's region, construction and windows.
    TKXCurrency nGetS_zul() const;
    // The requirement is met unless S_zul is below S_vorh.
    bool bRequirementMet() const { return !(nGetS_zul() < nGetS_vorh()); }

protected:
    void pInit() override;
    void pDone() override;
    void OnLanguageSet() override;

private:
    TKXDBObject *oGetWindowList() const;

    OwnedEnumerations m_enumerations;
};
