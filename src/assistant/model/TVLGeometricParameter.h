#pragma once

#include "KXProperty.h"
#include "TKXCurrency.h"
#include "TQDObject.h"
#include "TQDBCVolumeBody.h"

#include <QPointer>

class TKXShapes;
class TQDBCGeometricParam;
class TVLBuildingPart;
class TVLGaubenContainer;

// One named value of a constructor body, mirrored for storage and editing. Its name is the constructor
// parameter's property name ("nA"); while bound, the value is the constructor's.
class TVLGeometricParameter : public TQDObject
{
    Q_OBJECT
    // Read through the bound constructor parameter.
    Q_PROPERTY(TKXCurrency nValue READ GetnValue WRITE SetnValue)
    KX_PROPERTY(QString, aPropertyGroup)
    KX_PROPERTY(bool, IsReadOnly)
    KX_PROPERTY(QString, aLabel)
public:
    Q_INVOKABLE explicit TVLGeometricParameter(QObject *owner = nullptr);

    // The stored value is read through the constructor parameter while bound.
    TKXCurrency nGetValue() const;
    TKXCurrency GetnValue() const { return nGetValue(); }
    void SetnValue(const TKXCurrency &value);
    // Writes a stored value other than 0 into the constructor parameter, then takes the parameter's unit,
    // name, label ("Seite A" for the one-letter caption A) and read-only flag, and saves.
    void pBindConstructorParameter(TQDBCVolumeBody *unit, TQDBCGeometricParam *parameter);
    // The bound handle; nullptr while unbound or after its body dropped it.
    TQDBCGeometricParam *oGetConstructorParameter() const;
    // The building part above (through sides, dormers and lists); nullptr outside a part.
    TVLBuildingPart *oGetOwningPart() const;

protected:
    bool bIsBeingLoaded() const;
    void pMarkPartChanged() const;

private:
    TKXCurrency m_nValue;
    QPointer<TQDBCVolumeBody> m_boundUnit;
    QString m_boundName;
};

// One side of the ground plan: its length is the value; windows, roof windows, covered share and the
// dormers standing on the roof above it belong to it.
class TVLGroundPlanEdge : public TVLGeometricParameter
{
    Q_OBJECT
    KX_PROPERTY_SETTER(TKXCurrency, nPercentCovered)
    KX_PROPERTY_SETTER(TKXCurrency, nWindowsArea)
    KX_PROPERTY(TKXCurrency, nRoofWindowsArea)
    KX_PROPERTY_SETTER(QString, aDirection)
    // Written without a change report: the surfaces' rebuild keeps it current.
    Q_PROPERTY(qint32 iDirectionOffset READ GetiDirectionOffset WRITE SetiDirectionOffset)
    Q_PROPERTY(QObject *oGaubenContainer READ GetoGaubenContainer STORED false)
    KX_PROPERTY(TKXCurrency, nGaubenArea)
    KX_PROPERTY_READONLY(TKXCurrency, nGaubenCount)
public:
    Q_INVOKABLE explicit TVLGroundPlanEdge(QObject *owner = nullptr);

    qint32 GetiDirectionOffset() const { return m_iDirectionOffset; }
    void SetiDirectionOffset(const qint32 &value) { m_iDirectionOffset = value; }
    QObject *GetoGaubenContainer() const;
    TVLGaubenContainer *oGetGaubenContainer() const;
    // The dormer container, made when missing.
    TVLGaubenContainer *oMakeGaubenContainer();

    // The area lists of the wall windows (",WAShapes") and of the roof windows (",WARShapes") below the
    // side's node; nullptr while the side has none.
    TKXShapes *oGetWindowShapes() const;
    TKXShapes *oGetRoofWindowShapes() const;
    // The calculator commands: the list (made when missing) is shown; a total other than 0 becomes the
    // side's area, an empty total drops the list.
    void pRunWindowCalculator();
    void pRunRoofWindowCalculator();

    PropertyEvent GetPropertyEvent(const QString &propertyName) const override;
    void pFillDormerMenu(KXPopupMenu &menu);

protected:
    void pAfterWrite(bool rewrite) override;

private:
    TKXShapes *oFindShapes(const QString &suffix) const;
    void pRunCalculator(const QString &suffix, bool roof);

    qint32 m_iDirectionOffset = 0;
    mutable QPointer<TVLGaubenContainer> m_gauben;
};

// Plain ordered lists of parameters; the first child of a name answers for it.
class TVLParameterList : public TQDObject
{
    Q_OBJECT
public:
    explicit TVLParameterList(QObject *owner = nullptr);
    Q_INVOKABLE TVLGeometricParameter *oGetParameterByName(const QString &name) const;
    // Deletes every parameter, empties the list and starts the child numbering afresh.
    void pDeleteAll();
    // An internal list, left out of the property grids.
    void pSetDefaultName() override { pStoreName(QStringLiteral("Ignore")); }
};

class TVLParameterSides : public TVLParameterList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TVLParameterSides(QObject *owner = nullptr);
    // Spreads an area over the sides facing a direction ("Nord", "Sued", "West", "Ost"), each by its share
    // of their summed lengths; nothing when no length matches.
    void pDistributeWindowsArea(const QString &direction, TKXCurrency area);
};

class TVLParameterRoof : public TVLParameterList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TVLParameterRoof(QObject *owner = nullptr);
};

class TVLParameterGaube : public TVLParameterList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TVLParameterGaube(QObject *owner = nullptr);
};
