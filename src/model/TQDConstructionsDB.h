#pragma once

#include "TQDObject.h"

// The building's own copies of the catalogue objects its envelope uses, one collection per kind, stored
// under the building's "Database" node. Elements refer to the copies by GUID.

class TQDConstructionsDB : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDConstructionsDB(QObject *owner = nullptr);

    // Net area of the building's elements, at every depth, that use the construction; 0 without elements.
    TKXCurrency nGetUsedArea(const TKXDBObject *construction) const;
    bool bIsConstructionUsed(const TKXDBObject *construction) const;
    // Deletes an own entry with its stored node; no element keeps its GUID afterwards.
    void pDeleteConstruction(TKXDBObject *construction);
    // A new project construction; from a menu (a sender is given) the catalogue's editor opens on it.
    void OnAddChild(QObject *sender) override;

protected:
    void pInit() override;
};

class TQDTransparentConstructionsDB : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDTransparentConstructionsDB(QObject *owner = nullptr);

    TKXCurrency nGetUsedArea(const TKXDBObject *transparentConstruction) const;
    bool bIsTransparentConstructionUsed(const QString &guid) const;
    // Deletes an own entry; no element keeps its GUID afterwards (windows lose their U-value with it).
    void pDeleteTransparentConstruction(TKXDBObject *transparentConstruction);
    // A new transparent construction; from a menu (a sender is given) the catalogue's editor opens on it.
    void OnAddChild(QObject *sender) override;

protected:
    void pInit() override;
};

class TQDWindowsDB : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDWindowsDB(QObject *owner = nullptr);

protected:
    void pInit() override;
};

class TQDSunProtectionsDB : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDSunProtectionsDB(QObject *owner = nullptr);

protected:
    void pInit() override;
};
