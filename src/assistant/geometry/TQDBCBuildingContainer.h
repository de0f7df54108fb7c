#pragma once

#include "KXProperty.h"
#include "LevelStack.h"
#include "NamedList.h"
#include "TQDBCBasement.h"
#include "TQDBCGroundPlan.h"
#include "TQDBCRoof.h"

#include <QPointer>

class TQDBCOrientations;
class TQDGroundPlanType;
class TQDRoofType;

// One building body of the modelling assistant: a basement, a ground plan and a roof stacked on each other.
// The container switches the ground-plan and roof bodies when their type changes, rebuilds all levels in
// order and answers for the levels of all its bodies, lowest first.
class TQDBCBuildingContainer : public TQDBCVolumeBody, public LevelStack
{
    Q_OBJECT
    // 0 rectangle, 1 L form, 2 U form, 3 T form. A change replaces the ground plan and the basement.
    KX_PROPERTY_SETTER(qint32, eGroundPlanType)
    // 0 flat, 1 gable, 2 mansard, 3 pent. A change replaces the roof.
    KX_PROPERTY_SETTER(qint32, eRoofType)
    // The building's orientation for the assistant; the geometry does not use it. Kept in step with its
    // enumeration object.
    KX_PROPERTY_SETTER_DEFAULT(qint32, eOrientation, 1)
public:
    Q_INVOKABLE explicit TQDBCBuildingContainer(QObject *owner = nullptr);

    TQDBCGroundPlan *oGetGroundPlan() const override { return m_groundPlan.data(); }
    TQDBCRoof *oGetRoof() const { return m_roof.data(); }
    TQDBCBasement *oGetBasement() const { return m_basement.data(); }
    // The enumerations behind the three types, for their display texts; they follow the language set on
    // the container.
    TQDGroundPlanType *oGroundPlanTypes() const { return m_groundPlanTypes; }
    TQDRoofType *oRoofTypes() const { return m_roofTypes; }
    TQDBCOrientations *oOrientations() const { return m_orientations; }

    // Clears the levels of all bodies and builds the ground plan, the roof and the basement, in this order:
    // the roof's base level and the basement both copy the ground plan's top level. Nothing without a ground
    // plan. An exception ends the rebuild; the bodies after the failing one stay without levels.
    void pRebuild();
    // Every level of the bodies, lowest first: basement, ground plan, roof, each named " Keller ",
    // " Korpus " or " Dach " and its index in its body.
    const NamedList<TQDBCHorizontalLevel> &oGetLevels();
    // The handles of the ground plan, the roof and the basement under their property names.
    const NamedList<TQDBCGeometricParam> &oGetParameters();

    // Over the level list: the sum of the surfaces, the volume up to the highest level, the lowest outline.
    TKXCurrency nGetArea() override;
    TKXCurrency nGetVolume() override;
    TKXCurrency nGetGroundArea() override;
    // From the basement floor to the highest level of the roof (or of the ground plan without roof levels).
    TKXCurrency nGetTotalHeight() const;
    void pCreateParamList() override {}

    QList<TQDBCHorizontalLevel *> levelList() const override;

protected:
    void pInit() override;
    void pDone() override;
    void OnLanguageSet() override;

private:
    // A new body of the class as a child, made through the factory; nullptr without a factory.
    TQDBCVolumeBody *oCreateBody(const QMetaObject *meta);
    // Takes the body out of the children; it is kept (and freed with the container) because surfaces of the
    // remaining levels may still point into its levels until the next rebuild.
    void pRetire(TQDBCVolumeBody *body);
    static void pResetBody(TQDBCVolumeBody *body);

    QPointer<TQDBCGroundPlan> m_groundPlan;
    QPointer<TQDBCRoof> m_roof;
    QPointer<TQDBCBasement> m_basement;
    QList<QPointer<TQDBCVolumeBody>> m_retired;
    TQDGroundPlanType *m_groundPlanTypes = nullptr;
    TQDRoofType *m_roofTypes = nullptr;
    TQDBCOrientations *m_orientations = nullptr;
    NamedList<TQDBCHorizontalLevel> m_levels;
    NamedList<TQDBCGeometricParam> m_parameters;
};
