#pragma once

#include "TQDObject.h"

class StandardProfileSource;
class TKXDBInterface;
class TQDKernelProfile;
class TQDMDBInterface;
class TQDProfileList;
class TQDProfileListCertificate;
class TQDProfileListConsulting;
class TQDProfileListKernel;

// One entry of a profile choice: the key shown and the profile.
struct ProfileEntry
{
    QString text;
    TQDKernelProfile *profile = nullptr;
};

// The usage profiles of an open project: the standard profiles, the own certificate and consulting profiles
// of the master database, and, through the current building, the project's copies. It finds a profile by
// key across all of them and copies project profiles into the master database.
class TQDProfileAdministration : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDProfileAdministration(QObject *owner = nullptr);

    // The standard profiles' source; the standard list is filled from it when the factory is set.
    void pSetStandardProfiles(const StandardProfileSource *source);
    // Binds the own lists to the master-data interface and loads them, the consulting list first.
    void pSetDBInterface(TKXDBInterface *masterData);

    TQDProfileListKernel *oGetDINProfiles() const { return m_kernel; }
    TQDProfileListCertificate *oGetCertificateProfiles() const { return m_certificate; }
    TQDProfileListConsulting *oGetConsultingProfiles() const { return m_consulting; }
    // The lists of the current variant's building; nil without context, variant or building.
    TQDProfileList *oGetBuildingCertificateProfiles() const;
    TQDProfileList *oGetBuildingConsultingProfiles() const;

    // Standard list, own certificate list, own consulting list, the building's certificate list, the
    // building's consulting list: the first with a hit wins. Nil for an empty key or no hit.
    TQDKernelProfile *oFindProfile(const QString &objectID) const;

    void pGetDINProfiles(QList<ProfileEntry> &list) const;
    // The own lists leave out keys the list already holds (compared without regard to case).
    void pGetCertificateProfiles(QList<ProfileEntry> &list) const;
    void pGetConsultingProfiles(QList<ProfileEntry> &list) const;
    void pGetBuildingProfiles(QList<ProfileEntry> &list) const;

    // The project profile equals the stored one: the key matches the stored GUID and every value line but
    // the identity lines, aGuid_DB and strObjectID is the same.
    static bool bEqualsDBProfile(TQDKernelProfile *projectProfile, TQDKernelProfile *storedProfile);
    bool bIsProfileInDB(TQDKernelProfile *projectProfile) const;
    // A zone, a partial use or a lighting domain of the profile's building still names the profile.
    bool bIsProfileUsed(TQDKernelProfile *profile) const;
    // A profile still in use is refused with an information; any other asks and deletes itself.
    void pDeleteBuildingProfile(TQDKernelProfile *profile, bool &deleted);
    // A copy of the project profile in the own list of its kind, saved to the master database.
    void pCopyProfileToDB(TQDKernelProfile *projectProfile);
    // Opens the choice dialog through the adapter, on the profile of the name given; nil without adapter or
    // when cancelled.
    TQDKernelProfile *oSelectProfile(bool certificateMode, const QString &startAt = {});
    // The choice of a zone's or a partial use's profile: the dialog opens on the profile it has, and the
    // chosen one comes back as the current building's copy. Nil when cancelled: it keeps its profile.
    TQDKernelProfile *oSelectProfileFor(const TQDKernelProfile *current, bool certificateMode);

protected:
    void OnFactorySet() override;
    void pDone() override;

private:
    TQDProfileListKernel *m_kernel = nullptr;
    TQDProfileListCertificate *m_certificate = nullptr;
    TQDProfileListConsulting *m_consulting = nullptr;
    TQDMDBInterface *m_standardInterface = nullptr;
    TKXDBInterface *m_masterData = nullptr;
};
