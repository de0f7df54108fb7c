#pragma once

#include "KXProperty.h"
#include "TQDObject.h"
#include "TKXCurrency.h"

class TKXWBGeometry;
class TQDInclines;
class TQDOrientations;

// One generated surface of the residential simple geometry: a wall, a roof face or a window. Length and
// height give the area; orientation and inclination are held by enumeration objects of its own.
class TKXWBBuildingPart : public TQDObject
{
    Q_OBJECT
    KX_PROPERTY_SETTER(TKXCurrency, nLength)
    KX_PROPERTY_SETTER(TKXCurrency, nWidhtHeight)
    Q_PROPERTY(TKXCurrency nA READ GetnA WRITE SetnA)
    Q_PROPERTY(quint16 eOrientation READ GeteOrientation WRITE SeteOrientation)
    Q_PROPERTY(quint16 eIncline READ GeteIncline WRITE SeteIncline)
public:
    Q_INVOKABLE explicit TKXWBBuildingPart(QObject *owner = nullptr);

    TKXCurrency GetnA() const { return m_nA; }
    virtual void SetnA(const TKXCurrency &value);
    virtual quint16 GeteIncline() const;
    void SeteIncline(quint16 value);
    virtual quint16 GeteOrientation() const;
    void SeteOrientation(quint16 value);

    // Height and length at once, then the area.
    void pSetSize(TKXCurrency height, TKXCurrency length);
    // nA := length × height, rounded.
    void pCalcArea();
    // The geometry the part belongs to; nil outside one.
    TKXWBGeometry *oGetGeometry() const;

protected:
    void pInit() override;
    void pDone() override;
    // A value read from the project document is no edit.
    bool bEditing() const { return !bLoading() && !bReading(); }

    TKXCurrency m_nA;
    TQDOrientations *m_orientation = nullptr;
    TQDInclines *m_incline = nullptr;
};

// An external wall; a wall against earth gets half the window share.
class TKXWBBuildingWall : public TKXWBBuildingPart
{
    Q_OBJECT
    KX_PROPERTY(TKXCurrency, nOffset)
    KX_PROPERTY(TKXCurrency, nCover)
    KX_PROPERTY(bool, bBasementToEarth)
public:
    Q_INVOKABLE explicit TKXWBBuildingWall(QObject *owner = nullptr);
};

// A face of the heated roof storey.
class TKXWBBuildingRoof : public TKXWBBuildingPart
{
    Q_OBJECT
    KX_PROPERTY(TKXCurrency, nInclination)
public:
    Q_INVOKABLE explicit TKXWBBuildingRoof(QObject *owner = nullptr);
};

// The window of a wall or roof face; its area is booked under the glazing kind the geometry gives for
// windows of walls or of roofs.
class TKXWBBuildingWindow : public TKXWBBuildingPart
{
    Q_OBJECT
    KX_PROPERTY(TKXCurrency, nA_EV)
    KX_PROPERTY(TKXCurrency, nA_DV)
    KX_PROPERTY(TKXCurrency, nA_TV)
    KX_PROPERTY(TKXCurrency, nA_WV)
    KX_PROPERTY(TKXCurrency, nA_SV)
public:
    Q_INVOKABLE explicit TKXWBBuildingWindow(QObject *owner = nullptr);

    // Stores the area (which ends the geometry's automatic rebuild) and books it by glazing.
    void SetnA(const TKXCurrency &value) override;
    quint16 GeteIncline() const override;
    quint16 GeteOrientation() const override;

    // The area into the field of the glazing ordinal: 0 single, 1 double, 2 triple, 3 to 7 low-e, 8 to 10
    // solar control; above 10 into none. Other fields are left as they are.
    void pBook(int glazing, TKXCurrency area);
    // All five fields to 0, then the area booked by the glazing.
    void pRebook(int glazing);
    // The glazing that applies: of the walls' windows below a wall, else of the roof windows.
    int iGlazing() const;
};

// The geometry's wall list.
class TKXWBBuildingWalls : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXWBBuildingWalls(QObject *owner = nullptr);
    QList<TKXWBBuildingWall *> walls() const;
};

// The geometry's roof faces.
class TKXWBBuildingRoofs : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXWBBuildingRoofs(QObject *owner = nullptr);
    QList<TKXWBBuildingRoof *> roofs() const;
};

// The windows below a wall or roof face.
QList<TKXWBBuildingWindow *> windowsOf(const TKXDBObject *part);
