#include "TKXEnergySource.h"

#include "TKXDBInterface.h"
#include "TKXLanguageObject.h"
#include "enums/KXEnumClassesBuilding.h"
#include "enums/KXEnumClassesLighting.h"

TKXEnergySource::TKXEnergySource(QObject *owner) : TQDObject(owner) {}

void TKXEnergySource::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TKXBAEnergySource"));
    // A carrier is complete from the start: it has no sub-objects to make.
    SetbCreating(false);
}

void TKXEnergySource::pDone()
{
    for (TKXEnumObject *enumeration : {static_cast<TKXEnumObject *>(m_category),
                                       static_cast<TKXEnumObject *>(m_factorType),
                                       static_cast<TKXEnumObject *>(m_calculation)})
        kxFree(enumeration);
    m_category = nullptr;
    m_factorType = nullptr;
    m_calculation = nullptr;
    TQDObject::pDone();
}

void TKXEnergySource::OnLanguageSet()
{
    TQDObject::OnLanguageSet();
    TKXLanguageObject *language = oGetLanguage();
    if (!language || m_category)
        return;
    m_category = kxCreate<TKXEnergySourceCategory>(this);
    m_factorType = kxCreate<TQDTypeOfPrimaryEnergyFactor>(this);
    m_calculation = kxCreate<TKXEnergySourceCalculation>(this);
    for (TKXEnumObject *enumeration : {static_cast<TKXEnumObject *>(m_category),
                                       static_cast<TKXEnumObject *>(m_factorType),
                                       static_cast<TKXEnumObject *>(m_calculation)})
        enumeration->pSetLanguage(language);
    pSyncEnumerations();
}

void TKXEnergySource::pSyncEnumerations()
{
    if (m_category)
        m_category->SeteValue(int(m_eEnergySourceCategory));
    if (m_factorType)
        m_factorType->SeteValue(int(m_eTypeOfPrimaryEnergyFactor));
    if (m_calculation)
        m_calculation->SeteValue(int(m_eEnergySourceCalculation));
}

void TKXEnergySource::SeteEnergySourceCategory(const KXEnums::KXEnergySourceCategory &value)
{
    pSetValue(m_eEnergySourceCategory, value);
    pSyncEnumerations();
}

void TKXEnergySource::SeteTypeOfPrimaryEnergyFactor(const KXEnums::QDTypeOfPrimaryEnergyFactor &value)
{
    pSetValue(m_eTypeOfPrimaryEnergyFactor, value);
    pSyncEnumerations();
}

void TKXEnergySource::SeteEnergySourceCalculation(const KXEnums::KXEnergySourceCalculation &value)
{
    pSetValue(m_eEnergySourceCalculation, value);
    pSyncEnumerations();
}

void TKXEnergySource::SetaGUID_DB(const QString &value)
{
    pSetValue(m_aGUID_DB, value);
    if (!bCreating())
        SetbModified(true);
}

QString TKXEnergySource::GetaKernelID() const
{
    return m_aKernelIDConst.isEmpty() ? strGUIDToElementID(GetaGUID()) : m_aKernelIDConst;
}

int TKXEnergySource::iGetKernelCategory() const
{
    return TKXEnergySourceCategory::iGetKernelCategory(iCategory());
}

quint32 TKXEnergySource::iGetCategoryColor(quint32 defaultColour) const
{
    return TKXEnergySourceCategory::iGetCategoryColor(iCategory(), defaultColour);
}

void TKXEnergySource::pDeleteConfirmed(QObject *sender, bool &deleted)
{
    if (oParent()) {
        TQDObject::pDeleteConfirmed(sender, deleted);
        return;
    }
    bool confirmed = false;
    bConfirmDelete(confirmed);
    deleted = confirmed;
    if (!confirmed)
        return;
    if (TKXDBInterface *dbInterface = oDBInterface())
        dbInterface->pDeleteObject(this);
    // Nothing may touch the carrier after this: its owner's list holds it through a guarded pointer.
    Free();
}

#include "moc_TKXEnergySource.cpp"
