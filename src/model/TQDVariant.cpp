#include "TQDVariant.h"

#include "ProjectContext.h"
#include "TQDBuilding.h"
#include "TQDEventhandling.h"

TQDVariant::TQDVariant(QObject *owner) : TQDObject(owner) {}

void TQDVariant::SetbCertificationMode(const bool &value)
{
    if (m_bCertificationMode == value)
        return;
    pSetValue(m_bCertificationMode, value);
    for (TKXDBObject *child : children())
        if (auto *domainChild = qobject_cast<TQDObject *>(child))
            domainChild->pNotifyCertificationModeChanged();
}

TQDBuilding *TQDVariant::oGetBuilding() const
{
    return oGetChildOfClass<TQDBuilding>(true);
}

TQDEventhandling *TQDVariant::oGetEventhandling() const
{
    return oGetChildOfClass<TQDEventhandling>(true);
}

bool TQDVariant::bIsCurrent() const
{
    ProjectContext *context = oGetProjectContext();
    return context && context->oGetCurrentVariant() == this;
}

void TQDVariant::pAfterCreate()
{
    TQDObject::pAfterCreate();
    if (!oGetEventhandling())
        oCreateChild<TQDEventhandling>();
}

void TQDVariant::pAddEvent(quint8 kind, const QString &header, const QString &message, const QString &code,
                           const QString &objectName, TQDObject *object)
{
    if (TQDEventhandling *events = oGetEventhandling())
        events->pAddEvent(kind, header, message, code, objectName, object);
}

void TQDVariant::RouteKernelMessage(quint8 kind, const QString &header, const QString &message,
                                    const QString &code, const QString &objectName, const QString &elementID,
                                    int)
{
    TQDEventhandling *events = oGetEventhandling();
    if (!events)
        return;
    events->pAddEvent(kind, header, message, code, objectName, events->oFindKernelObject(this, elementID, code));
}
