#pragma once

#include "KXProperty.h"
#include "TKXCurrency.h"
#include "TQDObject.h"
#include "TQDBCSurface.h"

#include <QHash>
#include <QList>
#include <QPointer>

class TKXShapes;
class TVLConstruction;
class TVLConstructionContainer;
class TVLGaubenModel;

// One named surface of a building part or dormer (floor, ceiling, wall, roof area), made from constructor
// surfaces and pointing to one assistant construction. It keeps the GUID of the construction element made
// from it, so that a later translation updates that element.
class TVLSurface : public TQDObject
{
    Q_OBJECT
    Q_PROPERTY(QString aConstructionGUID READ GetaConstructionGUID WRITE SetaConstructionGUID)
    KX_PROPERTY(QString, aConstructionElementBackLink)
    // Stored without a change report: the rebuild writes it every time.
    KX_PROPERTY_SETTER(TKXCurrency, nWindowsArea)
    Q_PROPERTY(TKXCurrency nWallArea READ GetnWallArea STORED false)
    Q_PROPERTY(TKXCurrency nWallAreaCovered READ GetnWallAreaCovered STORED false)
    KX_PROPERTY_READONLY(TKXCurrency, nWallAreaNetto)
    KX_PROPERTY_READONLY(TKXCurrency, nU)
    KX_PROPERTY_SETTER(TKXCurrency, nGoundArea)
    KX_PROPERTY_SETTER(TKXCurrency, nGaubenArea)
public:
    Q_INVOKABLE explicit TVLSurface(QObject *owner = nullptr);

    // The construction's GUID; a written value is the GUID the construction is found by after loading.
    QString GetaConstructionGUID() const;
    void SetaConstructionGUID(const QString &value);
    // Gross area: the uncovered share of the constructor surfaces, else the ground area.
    virtual TKXCurrency GetnWallArea() const;
    virtual TKXCurrency GetnWallAreaCovered() const;

    // The construction set; else the first of the GUID in the folders of the constructions the part uses,
    // kept once found; nullptr without GUID.
    TVLConstruction *oGetConstruction() const;
    void pSetConstruction(TVLConstruction *construction);
    // The constructions a surface of this part or dormer chooses from.
    TVLConstructionContainer *oGetConstructionContainer() const;

    // The constructor surfaces it is made of; one its body dropped since is left out.
    QList<TQDBCSurface *> constructorSurfaces() const;
    void pAppendConstructorSurface(TQDBCSurface *surface) { m_constructorSurfaces.append(surface); }
    void pClearConstructorSurfaces() { m_constructorSurfaces.clear(); }

    // The dormer models standing on an inclined roof surface; listed beside the openings, not owned.
    QList<TVLGaubenModel *> dormers() const;
    void pAddDormer(TVLGaubenModel *dormer);
    void pClearDormers() { m_dormers.clear(); }
    QList<TVLSurface *> openings() const;

    // The area calculator list of the side whose window the opening is.
    void pSetShapes(TKXShapes *shapes);
    TKXShapes *oGetShapes() const;

private:
    QString m_constructionGUID;
    mutable QPointer<TVLConstruction> m_construction;
    QList<QPointer<TQDBCSurface>> m_constructorSurfaces;
    QList<QPointer<TVLGaubenModel>> m_dormers;
    QPointer<QObject> m_shapes;
};

// One opening in a surface: window, door, heater niche or roller-shutter box. Its gross area is its
// window area, none of it covered.
class TVLSubSurface : public TVLSurface
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TVLSubSurface(QObject *owner = nullptr);
    TKXCurrency GetnWallArea() const override { return GetnWindowsArea(); }
    TKXCurrency GetnWallAreaCovered() const override { return TKXCurrency(); }
};

// The ordered surfaces of a part ("Flächen") or of a dormer ("IgnoreFolder").
class TVLSurfaceContainer : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TVLSurfaceContainer(QObject *owner = nullptr);
    QList<TVLSurface *> surfaces() const;
    TVLSurface *oGetSurface(const QString &name) const;
    void pSetDefaultName() override;
};

// One run of a surface build: the surfaces and openings of this run by name, and those of the run before
// that are still free to be taken up again.
class TVLSurfaceBuild
{
public:
    TVLSurfaceBuild(TVLSurfaceContainer *container, TVLConstructionContainer *constructions);

    TVLConstruction *oOfGroup(qint32 group) const;
    // The surface of that name: this run's, else the last run's (emptied of openings, constructor surfaces
    // and dormers, keeping a construction of the chosen one's folder), else a new one with the chosen one.
    TVLSurface *oTake(const QString &name, TVLConstruction *chosen);
    bool bHasOpening(const QString &name) const { return m_openings.contains(name); }
    // The opening of that name in the surface: this run's, else the last run's (moved here, keeping a
    // construction of the chosen one's folder), else a new one; it gets the area.
    TVLSurface *oTakeOpening(TVLSurface *surface, const QString &name, TVLConstruction *chosen, TKXCurrency area);
    // The container holds this run's surfaces, the last entered first; the others are deleted.
    void pFinish();

private:
    static void pKeepOrReplace(TVLSurface *surface, TVLConstruction *chosen);
    static void pDrop(TVLSurface *surface);

    TVLSurfaceContainer *m_container;
    TVLConstructionContainer *m_constructions;
    QHash<QString, TVLSurface *> m_old;
    QHash<QString, TVLSurface *> m_new;
    QList<TVLSurface *> m_order;
    QHash<QString, TVLSurface *> m_oldOpenings;
    QHash<QString, TVLSurface *> m_openings;
};
