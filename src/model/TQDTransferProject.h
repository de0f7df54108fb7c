#pragma once

#include "TQDObject.h"

#include <QList>
#include <QPointer>

class TKXBPTransparentConstruction;
class TQDBuilding;
class TQDConstructionElement;
class TQDObjectFactory;

// Brings a project stored by an older build up to date: a fixed sequence of steps, each run only for
// projects older than the build that changed the meaning of the values it touches, in that order, so a
// very old project passes through all of them. Every change goes through the objects' setters, so it is
// reported and saved like an input. A short-lived worker: made by the project context after the object
// tree is read, used once and freed.
class TQDTransferProject : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDTransferProject(QObject *owner = nullptr);

    // Runs the steps for a project of the stored build (0 for a project without a readable build).
    void pUpgrade(TQDObjectFactory *context, quint16 build);
    // The steps that ran, in their order.
    const QList<int> &steps() const { return m_steps; }

    // A window (construction type 50) and, recursively, its child elements get the first transparent
    // construction of the collection equal in every value the window carries, else a new one made from
    // the window's values.
    void pMatchTransparentConstruction(TQDObject *catalogue, TQDConstructionElement *element);
    // Windows and doors directly below an element take the element's orientation.
    void pAlignChildOrientations();

    // The warning shown for projects of the two builds that could store damaged files.
    static const QString kDamagedBuildInstruction;
    static const QString kDamagedBuildText;
    // The information posted for an element without lighting domain that the upgrade removed.
    static const QString kRemovedElementHeader;
    static const QString kRemovedElementText;
    // The name of a transparent construction made from a window's values ("<glazing> U=<u> g=<g>").
    static QString strTransparentConstructionName(const QString &glazingText, double uValue, double gValue);

private:
    void pRun(int step, void (TQDTransferProject::*stepFunction)());
    QList<TQDBuilding *> buildings() const;
    TQDBuilding *oCurrentBuilding() const;
    QList<TQDConstructionElement *> topLevelElements(TQDBuilding *building) const;

    void pConvertCombinedGenerators();       // 0
    void pRenumberOrientations();            // 2
    void pFixIDsAndPositions();              // 3
    void pSetLightingOperationModes();       // 4
    void pTakeOverRoomIndexes();             // 5
    void pSetGeneratorEnergySources();       // 6
    void pSetBuildingType();                 // 7
    void pAssignElementsToDomains();         // 8
    void pCopyGeneratorEnergySources();      // 9
    void pListPipeAmbientZones();            // 10
    void pWarnDamagedBuild();                // 11
    void pSharesToPercent();                 // 12
    void pListHeatPumpAmbientZones();        // 13
    void pSetSteamHumidifierSources();       // 14
    void pMatchTransparentConstructions();   // 15
    void pSetNonResidentialProjectType();    // 16
    void pJoinUserDefinedFlags();            // 17
    void pSwapEdgeInsulation();              // 18
    void pMapVentilationKinds();             // 20
    void pAssignDomainsAndSources();         // 22

    QPointer<TQDObjectFactory> m_context;
    QString m_storedVersion;
    QList<int> m_steps;
};
