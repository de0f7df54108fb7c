#include "TQDPartialUse.h"

#include "ProjectContext.h"
#include "TQDKernelProfile.h"
#include "TQDProfileAdministration.h"
#include "TQDVariant.h"

TQDPartialUses::TQDPartialUses(QObject *owner) : TQDZonePart(owner) {}

void TQDPartialUses::OnAddChild(QObject *sender)
{
    TQDZonePart::OnAddChild(sender);
    oCreateChild<TQDPartialUse>();
}

TQDPartialUse::TQDPartialUse(QObject *owner) : TQDZonePart(owner) {}

void TQDPartialUse::SetnPartialUseArea(const TKXCurrency &value)
{
    if (m_nPartialUseArea == value)
        return;
    m_nPartialUseArea = value;
    pTransferToKernel(0);
    pChanged();
}

void TQDPartialUse::SetaProfileID(const QString &value)
{
    if (m_aProfileID == value)
        return;
    m_aProfileID = value;
    ProjectContext *context = oGetProjectContext();
    m_profile = context ? context->oFindProfile(value) : nullptr;
    pChanged();
}

TQDKernelProfile *TQDPartialUse::oGetProfile()
{
    if (!m_profile)
        if (ProjectContext *context = oGetProjectContext())
            m_profile = context->oFindProfile(m_aProfileID);
    return m_profile;
}

void TQDPartialUse::pSelectProfile()
{
    // Unlike before, a profile of the master database is copied into the project as a zone's is: a project
    // opened on another machine still finds it. Keys stored by older versions still read.
    ProjectContext *context = oGetProjectContext();
    TQDProfileAdministration *profiles = context ? context->oGetProfileAdministration() : nullptr;
    if (TQDKernelProfile *chosen = profiles ? profiles->oSelectProfileFor(oGetProfile(), bIsCertificationMode()) : nullptr) {
        m_profile = chosen;
        m_aProfileID = chosen->GetaGUID();
        pChanged();
    }
}

#include "moc_TQDPartialUse.cpp"
