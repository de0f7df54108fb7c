#include "TQDProfileAdministration.h"

#include "MessageDialogs.h"
#include "ProjectContext.h"
#include "TKXBAObject.h"
#include "TKXObjectFactory.h"
#include "TQDBuilding.h"
#include "TQDKernelProfile.h"
#include "TQDLighteningDomain.h"
#include "TQDPartialUse.h"
#include "TQDZone.h"
#include "TQDMDBInterface.h"
#include "TQDProfileList.h"

#include <QSet>

#include <utility>

namespace {

void appendAll(const TQDProfileList *list, QList<ProfileEntry> &entries)
{
    if (!list)
        return;
    for (TQDKernelProfile *profile : list->profiles())
        entries.append({profile->GetstrObjectID(), profile});
}

void appendNew(const TQDProfileList *list, QList<ProfileEntry> &entries)
{
    if (!list)
        return;
    QSet<QString> known;
    for (const ProfileEntry &entry : std::as_const(entries))
        known.insert(entry.text.toLower());
    for (TQDKernelProfile *profile : list->profiles()) {
        const QString key = profile->GetstrObjectID();
        if (known.contains(key.toLower()))
            continue;
        known.insert(key.toLower());
        entries.append({key, profile});
    }
}

// The value lines of a profile without the lines that name the record rather than describe the use.
QStringList comparableLines(const TQDKernelProfile *profile)
{
    NameValueList lines;
    profile->pSaveToStrings(lines);
    // Compared without regard to case: the copy's source is stored as "aGuid_DB", and a case-sensitive
    // removal of "aGUID_DB" would leave it in and no profile would ever count as stored.
    static const QSet<QString> identity = {QStringLiteral("iid"), QStringLiteral("aname"), QStringLiteral("imaxchildid"),
                                           QStringLiteral("eclasstype"), QStringLiteral("aguid"),
                                           QStringLiteral("aguid_db"), QStringLiteral("strobjectid")};
    QStringList result;
    for (int i = 0; i < lines.count(); ++i)
        if (!identity.contains(lines.name(i).toLower()))
            result.append(lines.at(i).text);
    return result;
}

} // namespace

TQDProfileAdministration::TQDProfileAdministration(QObject *owner) : TQDObject(owner) {}

void TQDProfileAdministration::pDone()
{
    kxFree(m_standardInterface);
    m_standardInterface = nullptr;
    TQDObject::pDone();
}

void TQDProfileAdministration::OnFactorySet()
{
    TQDObject::OnFactorySet();
    SetAdapterClass(QStringLiteral("TBAProfileAdministration"));
    TKXObjectFactory *factory = oGetFactory();
    if (!factory || m_kernel)
        return;
    if (!m_standardInterface)
        m_standardInterface = kxCreate<TQDMDBInterface>(nullptr, this);
    m_kernel = qobject_cast<TQDProfileListKernel *>(
        factory->oCreateObject(&TQDProfileListKernel::staticMetaObject, QString(), this));
    if (m_kernel) {
        m_kernel->SetoDBInterface(m_standardInterface);
        m_kernel->pLoadDINProfiles();
    }
    m_consulting = qobject_cast<TQDProfileListConsulting *>(
        factory->oCreateObject(&TQDProfileListConsulting::staticMetaObject, QString(), this));
    m_certificate = qobject_cast<TQDProfileListCertificate *>(
        factory->oCreateObject(&TQDProfileListCertificate::staticMetaObject, QString(), this));
}

void TQDProfileAdministration::pSetStandardProfiles(const StandardProfileSource *source)
{
    if (!m_standardInterface)
        m_standardInterface = kxCreate<TQDMDBInterface>(source, this);
    m_standardInterface->SetSource(source);
    if (m_kernel)
        for (TQDKernelProfile *profile : m_kernel->profiles())
            profile->pLoad();
}

void TQDProfileAdministration::pSetDBInterface(TKXDBInterface *masterData)
{
    m_masterData = masterData;
    for (TQDProfileList *list : {static_cast<TQDProfileList *>(m_consulting), static_cast<TQDProfileList *>(m_certificate)}) {
        if (!list)
            continue;
        list->SetoDBInterface(masterData);
        list->pSetDBPath(QString());
        if (masterData)
            list->pLoad();
    }
}

namespace {
TQDProfileList *buildingList(const TQDObject *object, bool certificate)
{
    ProjectContext *context = object->oGetProjectContext();
    TQDBuilding *building = context ? context->oGetCurrentBuilding() : nullptr;
    if (!building)
        return nullptr;
    return certificate ? static_cast<TQDProfileList *>(building->oGetCertificateProfiles())
                       : static_cast<TQDProfileList *>(building->oGetConsultingProfiles());
}
} // namespace

TQDProfileList *TQDProfileAdministration::oGetBuildingCertificateProfiles() const
{
    return buildingList(this, true);
}

TQDProfileList *TQDProfileAdministration::oGetBuildingConsultingProfiles() const
{
    return buildingList(this, false);
}

TQDKernelProfile *TQDProfileAdministration::oFindProfile(const QString &objectID) const
{
    if (objectID.isEmpty())
        return nullptr;
    const TQDProfileList *lists[] = {m_kernel, m_certificate, m_consulting, oGetBuildingCertificateProfiles(),
                                     oGetBuildingConsultingProfiles()};
    for (const TQDProfileList *list : lists)
        if (list)
            if (TQDKernelProfile *profile = list->oGetProfileByObjectID(objectID))
                return profile;
    return nullptr;
}

void TQDProfileAdministration::pGetDINProfiles(QList<ProfileEntry> &list) const { appendAll(m_kernel, list); }
void TQDProfileAdministration::pGetCertificateProfiles(QList<ProfileEntry> &list) const { appendNew(m_certificate, list); }
void TQDProfileAdministration::pGetConsultingProfiles(QList<ProfileEntry> &list) const { appendNew(m_consulting, list); }

void TQDProfileAdministration::pGetBuildingProfiles(QList<ProfileEntry> &list) const
{
    appendAll(oGetBuildingCertificateProfiles(), list);
    appendAll(oGetBuildingConsultingProfiles(), list);
}

bool TQDProfileAdministration::bEqualsDBProfile(TQDKernelProfile *projectProfile, TQDKernelProfile *storedProfile)
{
    if (!projectProfile || !storedProfile)
        return false;
    const QString key = projectProfile->GetaGuid_DB().isEmpty() ? projectProfile->GetaGUID() : projectProfile->GetaGuid_DB();
    if (key != storedProfile->GetaGUID())
        return false;
    return comparableLines(projectProfile) == comparableLines(storedProfile);
}

bool TQDProfileAdministration::bIsProfileInDB(TQDKernelProfile *projectProfile) const
{
    if (!projectProfile)
        return false;
    if (projectProfile->GetbCertificate()) {
        if (m_certificate)
            for (TQDKernelProfile *stored : m_certificate->profiles())
                if (bEqualsDBProfile(projectProfile, stored))
                    return true;
        return false;
    }
    if (m_consulting)
        for (TQDKernelProfile *stored : m_consulting->profiles())
            if (stored->GetaGUID() == projectProfile->GetaGUID())
                return true;
    return false;
}

namespace {

bool namesProfile(const TKXDBObject *object, TQDKernelProfile *profile)
{
    for (TKXDBObject *child : object->children()) {
        if (auto *zone = qobject_cast<TQDZone *>(child); zone && zone->oGetProfile() == profile)
            return true;
        if (auto *use = qobject_cast<TQDPartialUse *>(child); use && use->oGetProfile() == profile)
            return true;
        if (auto *domain = qobject_cast<TQDLighteningDomain *>(child);
            domain && !domain->GetaProfileGUID().isEmpty() && domain->GetaProfileGUID() == profile->GetaGUID())
            return true;
        if (namesProfile(child, profile))
            return true;
    }
    return false;
}

} // namespace

bool TQDProfileAdministration::bIsProfileUsed(TQDKernelProfile *profile) const
{
    if (!profile)
        return false;
    const TKXDBObject *building = profile->oGetParentOfType(&TQDBuildingContainer::staticMetaObject);
    return building && namesProfile(building, profile);
}

void TQDProfileAdministration::pDeleteBuildingProfile(TQDKernelProfile *profile, bool &deleted)
{
    deleted = false;
    if (!profile)
        return;
    // Deleted, the profile would leave its users a key that names nothing.
    if (bIsProfileUsed(profile)) {
        pShowInfoDialog(QStringLiteral("Halvek18599"), QStringLiteral("Profil löschen"),
                        QStringLiteral("Das Profil wird noch verwendet."));
        return;
    }
    profile->pDeleteConfirmed(this, deleted);
}

void TQDProfileAdministration::pCopyProfileToDB(TQDKernelProfile *projectProfile)
{
    if (!projectProfile)
        return;
    TQDProfileList *list = projectProfile->GetbCertificate() ? static_cast<TQDProfileList *>(m_certificate)
                                                             : static_cast<TQDProfileList *>(m_consulting);
    TQDKernelProfile *copy = list ? list->oNewProfile() : nullptr;
    if (!copy)
        return;
    NameValueList lines;
    projectProfile->pSaveToStrings(lines);
    for (int i = lines.count() - 1; i >= 0; --i)
        if (lines.name(i).compare(QLatin1String("iID"), Qt::CaseInsensitive) == 0)
            lines.removeAt(i);
    copy->pLoadFromStrings(lines);
    copy->SetiID(0);
    copy->pSave();
}

TQDKernelProfile *TQDProfileAdministration::oSelectProfile(bool certificateMode, const QString &startAt)
{
    // The choice dialog belongs to the widget library: its adapter receives the administration, shows the
    // dialog modally and publishes the chosen profile as "oSelectedProfile".
    TKXBAObject *adapter = oGetAdapter();
    if (!adapter)
        return nullptr;
    adapter->setProperty("bCertificationMode", certificateMode);
    adapter->setProperty("strCurrentProfile", startAt);
    adapter->pSetObject(this);
    if (adapter->iShowGUI() != KXModalResult::Ok)
        return nullptr;
    return qobject_cast<TQDKernelProfile *>(adapter->property("oSelectedProfile").value<QObject *>());
}

TQDKernelProfile *TQDProfileAdministration::oSelectProfileFor(const TQDKernelProfile *current, bool certificateMode)
{
    TQDKernelProfile *chosen = oSelectProfile(certificateMode, current ? current->GetstrName() : QString());
    ProjectContext *context = chosen ? oGetProjectContext() : nullptr;
    TQDBuilding *building = context ? context->oGetCurrentBuilding() : nullptr;
    return building ? building->oGetProjectProfile(chosen) : chosen;
}

#include "moc_TQDProfileAdministration.cpp"
