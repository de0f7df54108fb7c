#pragma once

#include "KXProperty.h"
#include "OwnedEnumerations.h"
#include "TKXCurrency.h"
#include "TQDBuildingPart.h"
#include "enums/KXEnumClassesEnvelope.h"

class TKXBPTransparentConstruction;

// The windows of a summer heat protection room.
class TQDSPWindows : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDSPWindows(QObject *owner = nullptr) : TQDBuildingPart(owner) {}
};

// A window (or a number of equal windows) of a summer heat protection room. Linked to a transparent
// construction of the project, it takes that construction's g_tot; its own value is kept for the time
// without one.
class TQDSPWindow : public TQDBuildingPart
{
    Q_OBJECT
    KX_PROPERTY(QString, aBPTransparentConstructionGUID)
    KX_PROPERTY_DEFAULT(qint32, iQuantity, 1)
    KX_PROPERTY(TKXCurrency, nArea)
    KX_PROPERTY(bool, bAngleLessThan60)
    KX_PROPERTY(bool, bRoofWindow)
    KX_PROPERTY_DEFAULT(quint16, eOrientation, 1)
    // Written by hand: the read answers the linked construction's value.
    Q_PROPERTY(TKXCurrency nG_tot READ GetnG_tot WRITE SetnG_tot)
public:
    Q_INVOKABLE explicit TQDSPWindow(QObject *owner = nullptr);

    // The linked construction's g_tot (to four decimals) when there is one, else the window's own value.
    TKXCurrency GetnG_tot() const;
    // Always the window's own value, also while a construction is linked.
    void SetnG_tot(const TKXCurrency &value) { pSetValue(m_nG_tot, value); }
    TKXCurrency nGetOwnG_tot() const { return m_nG_tot; }

    // The transparent construction of the project with the window's GUID, found through the nearest
    // building; nil without such a building or construction.
    TKXBPTransparentConstruction *oGetTransparentConstruction() const;
    // iQuantity times nArea.
    TKXCurrency nGetWindowArea() const;
    // The orientation enumeration showing the current ordinal; nil before a language is set.
    TQDBCOrientations *oGetOrientation() const;

protected:
    void pInit() override;
    void pDone() override;
    void OnLanguageSet() override;

private:
    TKXCurrency m_nG_tot;
    OwnedEnumerations m_enumerations;
};
