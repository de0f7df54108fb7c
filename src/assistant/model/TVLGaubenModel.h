#pragma once

#include "TVLVolumeBody.h"
#include "TQDBCDormer.h"

#include <QPointer>

class TVLConstruction;
class TVLGroundPlanEdge;
class TVLParameterGaube;
class TVLSurfaceContainer;

// One dormer type on one side, possibly several times, with its body in the building constructor.
class TVLGaubenModel : public TVLVolumeBody
{
    Q_OBJECT
    Q_PROPERTY(QObject *oGeometricParameterGaube READ GetoGeometricParameterGaube STORED false)
    KX_PROPERTY_SETTER_DEFAULT(qint32, iGaubenAnzahl, 1)
    KX_PROPERTY_SETTER(TKXCurrency, nA_Fenster)
    Q_PROPERTY(QObject *oBCDormer READ GetoBCDormer STORED false)
    Q_PROPERTY(QObject *oBCBuildingConstructor READ GetoBCBuildingConstructor STORED false)
    Q_PROPERTY(QObject *oConstructionGaubenwand READ GetoConstructionGaubenwand WRITE SetoConstructionGaubenwand STORED false)
    KX_PROPERTY_SETTER(QString, aConstructionGaubenwandGUID)
    Q_PROPERTY(QObject *oConstructionGaubenDach READ GetoConstructionGaubenDach WRITE SetoConstructionGaubenDach STORED false)
    KX_PROPERTY_SETTER(QString, aConstructionGaubenDachGUID)
    Q_PROPERTY(QObject *oConstructionFenster READ GetoConstructionFenster WRITE SetoConstructionFenster STORED false)
    KX_PROPERTY_SETTER(QString, aConstructionFensterGUID)
    Q_PROPERTY(qint32 iGaubenTyp READ GetiGaubenTyp WRITE SetiGaubenTyp)
public:
    Q_INVOKABLE explicit TVLGaubenModel(QObject *owner = nullptr);

    QObject *GetoGeometricParameterGaube() const;
    TVLParameterGaube *oGetParameters() const;
    QObject *GetoBCDormer() const;
    TQDBCDormer *oGetDormer() const { return m_dormer.data(); }
    QObject *GetoBCBuildingConstructor() const;
    // A construction is the one set; else, without GUID, the first of its group in the part's
    // constructions; else the one of the GUID, kept once found.
    QObject *GetoConstructionGaubenwand() const;
    void SetoConstructionGaubenwand(QObject *construction);
    QObject *GetoConstructionGaubenDach() const;
    void SetoConstructionGaubenDach(QObject *construction);
    QObject *GetoConstructionFenster() const;
    void SetoConstructionFenster(QObject *construction);
    TVLConstruction *oGetConstruction(int which) const;
    // 0 complex, 1 gable, 2 pent, 3 sharp; 0 without constructor dormer.
    qint32 GetiGaubenTyp() const;
    void SetiGaubenTyp(const qint32 &value);

    // The constructor dormer remakes its parameter list; the model's parameters are made afresh from it,
    // bound, and the dormer rebuilt.
    void pRebuildDormer();
    // One surface per constructor surface name, named with its orientation on the side; surfaces of a name
    // that recurs are reused with their back link.
    void pBuildDormerSurfaces();
    TVLSurfaceContainer *oGetSurfaces() const;
    // Copies the stored parameters into the constructor dormer's parameters of the same names.
    Q_INVOKABLE void pTransferParameters();
    // Main-roof area the dormers replace: the count times the constructor dormer's cut-out.
    TKXCurrency nGetRoofCutOut() const;
    qint32 iGetDirectionOffset() const;
    TVLGroundPlanEdge *oGetSide() const;
    TKXCurrency nGetVolume() const override;
    // The constructor dormer goes with the model.
    void pDelete() override;

protected:
    void pAfterCreate() override;

private:
    bool bQuiet() const;
    void pMarkPartChanged();
    void pSetConstruction(int which, QObject *construction);

    qint32 m_iGaubenTyp = 0;
    QPointer<TQDBCDormer> m_dormer;
    QPointer<TVLParameterGaube> m_parameters;
    mutable QPointer<TVLConstruction> m_constructions[3];
};

// The dormer models of one side.
class TVLGaubenContainer : public TQDObject
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TKXCurrency, nGaubenArea)
public:
    Q_INVOKABLE explicit TVLGaubenContainer(QObject *owner = nullptr);
    QList<TVLGaubenModel *> dormers() const;
    // A new dormer model, rebuilt and shown.
    void OnAddChild(QObject *sender) override;
    TVLGaubenModel *oAddDormer();
    // One entry per dormer with "Gaube bearbeiten" and "Gaube löschen", then "Neue Gaube".
    void OnShowPopup(KXPopupMenu &menu);
};
