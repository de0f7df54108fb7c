#pragma once

#include "KXProperty.h"
#include "TKXCurrency.h"
#include "TQDObject.h"
#include "TQDBCHorizontalLevel.h"

#include <QList>
#include <QPointer>


// Base of the assistant's building parts, levels and dormer models: a named group of constructor levels
// (the body list) and one constructor body, from which the areas and volumes are read.
class TVLVolumeBody : public TQDObject
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TKXCurrency, nBaseArea)
    KX_PROPERTY_READONLY(TKXCurrency, nWallArea)
    KX_PROPERTY_READONLY(TKXCurrency, nCharacteristicWidth)
    KX_PROPERTY_READONLY(TKXCurrency, nCharactristicLength)
    KX_PROPERTY_READONLY(QString, aAssociatedZoneName)
    KX_PROPERTY_READONLY(TKXCurrency, nVolume)
    KX_PROPERTY(QString, aText)
    // Written without a change report: the flag follows the level kind on every rebuild.
    Q_PROPERTY(bool bIsHeated READ GetbIsHeated WRITE SetbIsHeated)
public:
    Q_INVOKABLE explicit TVLVolumeBody(QObject *owner = nullptr);

    bool GetbIsHeated() const { return m_bIsHeated; }
    void SetbIsHeated(const bool &value) { m_bIsHeated = value; }

    // Sum of the volumes of the bodies in the body list; a body whose volume cannot be computed is left out.
    virtual TKXCurrency nGetVolume() const;

    TKXBusinessObject *oGetZone() const { return m_zone.data(); }
    virtual void pSetZone(TKXBusinessObject *zone) { m_zone = zone; }

    QList<TQDBCHorizontalLevel *> bodyList() const;
    void pClearBodyList() { m_bodyList.clear(); }
    void pAppendBody(TQDBCHorizontalLevel *level);
    TQDBCVolumeBody *oGetConstructorBody() const { return m_constructorBody.data(); }
    void pSetConstructorBody(TQDBCVolumeBody *body) { m_constructorBody = body; }

private:
    bool m_bIsHeated = false;
    QPointer<TKXBusinessObject> m_zone;
    QList<QPointer<TQDBCHorizontalLevel>> m_bodyList;
    QPointer<TQDBCVolumeBody> m_constructorBody;
};

// All constructor levels of one kind within a part ("Keller", "Korpus", "Dach", "DG_nb"); its constructor
// body is the last of them. Derived on every rebuild and never stored. The part's level list is one too.
class TVLBuldingPartLevel : public TVLVolumeBody
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TVLBuldingPartLevel(QObject *owner = nullptr);
    // Levels are named by their kind, the part's level list "Ignore"; neither is a change to save.
    void pStoreLevelName(const QString &name) { pStoreName(name); }

protected:
    void pDBRead() override {}
    void pDBWrite(bool) override {}
    void pDBDelete() override {}
};
