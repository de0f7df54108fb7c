#include "TQDBCBuildingContainer.h"

#include "GeometryMath.h"
#include "TKXLanguageObject.h"
#include "TKXObjectFactory.h"
#include "TQDBCBasement.h"
#include "TQDBCGroundPlanLForm.h"
#include "TQDBCGroundPlanRectangle.h"
#include "TQDBCGroundPlanTForm.h"
#include "TQDBCGroundPlanUForm.h"
#include "TQDBCRoofFlat.h"
#include "TQDBCRoofGable.h"
#include "TQDBCRoofMansard.h"
#include "TQDBCRoofPent.h"
#include "enums/KXEnumClassesEnvelope.h"

namespace {

const QMetaObject *groundPlanClass(qint32 type)
{
    switch (type) {
    case 0: return &TQDBCGroundPlanRectangle::staticMetaObject;
    case 1: return &TQDBCGroundPlanLForm::staticMetaObject;
    case 2: return &TQDBCGroundPlanUForm::staticMetaObject;
    case 3: return &TQDBCGroundPlanTForm::staticMetaObject;
    }
    return nullptr;
}

const QMetaObject *roofClass(qint32 type)
{
    switch (type) {
    case 0: return &TQDBCRoofFlat::staticMetaObject;
    case 1: return &TQDBCRoofGable::staticMetaObject;
    case 2: return &TQDBCRoofMansard::staticMetaObject;
    case 3: return &TQDBCRoofPent::staticMetaObject;
    }
    return nullptr;
}

const QList<TQDBCHorizontalLevel *> &levelsOf(const TQDBCUnit *unit)
{
    static const QList<TQDBCHorizontalLevel *> none;
    return unit ? unit->levels() : none;
}

} // namespace

TQDBCBuildingContainer::TQDBCBuildingContainer(QObject *owner) : TQDBCVolumeBody(owner) {}

void TQDBCBuildingContainer::pInit()
{
    TQDBCVolumeBody::pInit();
    m_groundPlanTypes = kxCreate<TQDGroundPlanType>();
    m_roofTypes = kxCreate<TQDRoofType>();
    m_orientations = kxCreate<TQDBCOrientations>();
    m_groundPlanTypes->SeteValue(m_eGroundPlanType);
    m_roofTypes->SeteValue(m_eRoofType);
    m_orientations->SeteValue(m_eOrientation);
}

void TQDBCBuildingContainer::pDone()
{
    m_levels.clear();
    m_parameters.clear();
    // The bodies go with their container; the factory passes over what is freed here.
    QList<QPointer<TQDBCVolumeBody>> bodies = std::exchange(m_retired, {});
    bodies << QPointer<TQDBCVolumeBody>(m_roof.data()) << QPointer<TQDBCVolumeBody>(m_basement.data())
           << QPointer<TQDBCVolumeBody>(m_groundPlan.data());
    for (const QPointer<TQDBCVolumeBody> &body : bodies)
        if (body)
            body->Free();
    kxFree(std::exchange(m_groundPlanTypes, nullptr));
    kxFree(std::exchange(m_roofTypes, nullptr));
    kxFree(std::exchange(m_orientations, nullptr));
    TQDBCVolumeBody::pDone();
}

void TQDBCBuildingContainer::OnLanguageSet()
{
    TQDBCVolumeBody::OnLanguageSet();
    TKXLanguageObject *language = oGetLanguage();
    if (!language || !m_groundPlanTypes)
        return;
    m_groundPlanTypes->pSetLanguage(language);
    m_roofTypes->pSetLanguage(language);
    m_orientations->pSetLanguage(language);
}

TQDBCVolumeBody *TQDBCBuildingContainer::oCreateBody(const QMetaObject *meta)
{
    TKXObjectFactory *factory = oGetFactory();
    if (!factory || !meta)
        return nullptr;
    return qobject_cast<TQDBCVolumeBody *>(factory->oCreateObject(meta, QString(), this));
}

void TQDBCBuildingContainer::pRetire(TQDBCVolumeBody *body)
{
    if (!body)
        return;
    pRemoveChild(body);
    m_retired.append(body);
}

void TQDBCBuildingContainer::pResetBody(TQDBCVolumeBody *body)
{
    if (!body)
        return;
    body->pClearParamList();
    body->pCreateParamList();
    body->pPropertiesToParams();
    if (auto *unit = qobject_cast<TQDBCUnit *>(body))
        unit->pClearLevels();
}

void TQDBCBuildingContainer::SeteGroundPlanType(const qint32 &value)
{
    if (m_groundPlan && value == m_eGroundPlanType)
        return;
    pSetValue(m_eGroundPlanType, value);
    if (m_groundPlanTypes)
        m_groundPlanTypes->SeteValue(value);
    pRetire(std::exchange(m_groundPlan, nullptr));
    const QMetaObject *meta = groundPlanClass(value);
    if (meta)
        m_groundPlan = qobject_cast<TQDBCGroundPlan *>(oCreateBody(meta));
    else
        GeometryMath::postMessage(QStringLiteral("nicht implementiert"));
    // Every ground plan starts with a basement of its own, at the default height.
    pRetire(std::exchange(m_basement, nullptr));
    m_basement = qobject_cast<TQDBCBasement *>(oCreateBody(&TQDBCBasement::staticMetaObject));
    if (!m_groundPlan)
        return;
    pResetBody(m_groundPlan);
    if (m_roof)
        m_roof->pClearLevels();
    pResetBody(m_basement);
}

void TQDBCBuildingContainer::SeteRoofType(const qint32 &value)
{
    if (m_roof && value == m_eRoofType)
        return;
    pSetValue(m_eRoofType, value);
    if (m_roofTypes)
        m_roofTypes->SeteValue(value);
    pRetire(std::exchange(m_roof, nullptr));
    const QMetaObject *meta = roofClass(value);
    if (!meta) {
        GeometryMath::postMessage(QStringLiteral("nicht implementiert"));
        return;
    }
    m_roof = qobject_cast<TQDBCRoof *>(oCreateBody(meta));
    pResetBody(m_roof);
}

void TQDBCBuildingContainer::SeteOrientation(const qint32 &value)
{
    pSetValue(m_eOrientation, value);
    if (m_orientations)
        m_orientations->SeteValue(value);
}

void TQDBCBuildingContainer::pRebuild()
{
    if (!m_groundPlan)
        return;
    m_groundPlan->pClearLevels();
    if (m_roof)
        m_roof->pClearLevels();
    if (m_basement)
        m_basement->pClearLevels();
    m_groundPlan->pBuild();
    if (m_roof)
        m_roof->pBuild();
    if (m_basement)
        m_basement->pBuild();
}

QList<TQDBCHorizontalLevel *> TQDBCBuildingContainer::levelList() const
{
    return levelsOf(m_basement) + levelsOf(m_groundPlan) + levelsOf(m_roof);
}

const NamedList<TQDBCHorizontalLevel> &TQDBCBuildingContainer::oGetLevels()
{
    m_levels.clear();
    const std::pair<const TQDBCUnit *, QString> bodies[] = {{m_basement, QStringLiteral(" Keller ")},
                                                             {m_groundPlan, QStringLiteral(" Korpus ")},
                                                             {m_roof, QStringLiteral(" Dach ")}};
    for (const auto &[unit, text] : bodies) {
        const QList<TQDBCHorizontalLevel *> &levels = levelsOf(unit);
        for (qsizetype i = 0; i < levels.size(); ++i)
            m_levels.append(text + QString::number(i), levels.at(i));
    }
    return m_levels;
}

const NamedList<TQDBCGeometricParam> &TQDBCBuildingContainer::oGetParameters()
{
    m_parameters.clear();
    const TQDBCVolumeBody *bodies[] = {m_groundPlan, m_roof, m_basement};
    for (const TQDBCVolumeBody *body : bodies) {
        if (!body)
            continue;
        for (int i = 0; i < body->iParamCount(); ++i)
            m_parameters.append(body->oGetParam(i)->aPropertyName(), body->oGetParam(i));
    }
    return m_parameters;
}

TKXCurrency TQDBCBuildingContainer::nGetArea()
{
    TKXCurrency sum;
    for (const auto &entry : oGetLevels().entries())
        sum += entry.second->nGetArea();
    return sum;
}

TKXCurrency TQDBCBuildingContainer::nGetVolume()
{
    TKXCurrency sum;
    const auto &entries = oGetLevels().entries();
    for (qsizetype i = 0; i + 1 < entries.size(); ++i)
        sum += entries.at(i).second->nGetVolume();
    return sum;
}

TKXCurrency TQDBCBuildingContainer::nGetGroundArea()
{
    const auto &entries = oGetLevels().entries();
    return entries.isEmpty() ? TKXCurrency() : entries.first().second->nGetGroundArea();
}

TKXCurrency TQDBCBuildingContainer::nGetTotalHeight() const
{
    TKXCurrency height;
    if (m_groundPlan && m_groundPlan->oGetTopLevel())
        height = m_groundPlan->oGetTopLevel()->nGetHeight();
    if (m_roof && !m_roof->levels().isEmpty())
        height = m_roof->levels().last()->nGetHeight();
    if (m_basement)
        height += m_basement->GetnBasementHeight();
    return height;
}

#include "moc_TQDBCBuildingContainer.cpp"
