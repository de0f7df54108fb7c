#include "TQDStructurViewer.h"

#include "ClassIdentity.h"
#include "LanguageLink.h"
#include "TQDGenerationUnit.h"
#include "TQDTechnic.h"
#include "TQDZone.h"
#include "TQDZones.h"

TQDStructurViewer::TQDStructurViewer(QObject *owner) : TQDObject(owner) {}

void TQDStructurViewer::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TBAStructurViewer"));
    SetiImageIndex(1);
    m_zones.clear();
}

void TQDStructurViewer::pDone()
{
    m_zones.clear();
    TQDObject::pDone();
}

void TQDStructurViewer::pSetDefaultName()
{
    TQDObject::pSetDefaultName();
    if (TKXLanguageObject *language = oGetLanguage()) {
        // Without a caption for the class its name still says what the node is.
        const QString className = QString::fromLatin1(metaObject()->className());
        const QString caption = LanguageLink::strConstant(language, className);
        pStoreName(caption.isEmpty() ? className : caption);
    }
}

void TQDStructurViewer::pBeforeShow()
{
    TQDObject::pBeforeShow();
    m_zones.clear();
    if (TQDZones *list = oGetZones())
        for (TKXDBObject *child : list->children())
            if (auto *zone = qobject_cast<TQDZone *>(child); zone && bIsExactlyA<TQDZone>(zone))
                m_zones.append(zone);
}

QList<TQDZone *> TQDStructurViewer::zones() const
{
    QList<TQDZone *> list;
    for (const QPointer<TQDZone> &zone : m_zones)
        if (zone)
            list.append(zone.data());
    return list;
}

TQDZones *TQDStructurViewer::oGetZones() const
{
    return qobject_cast<TQDZones *>(oGetSiblingOfClass(&TQDZones::staticMetaObject));
}

TQDTechnic *TQDStructurViewer::oGetTechnic() const
{
    return qobject_cast<TQDTechnic *>(oGetSiblingOfClass(&TQDTechnic::staticMetaObject));
}

TQDCircuits *TQDStructurViewer::oGetCircuits() const
{
    const TQDTechnic *technic = oGetTechnic();
    return technic ? technic->oGetChildOfClass<TQDCircuits>(true) : nullptr;
}

TQDCircuitsTechnic *TQDStructurViewer::oGetTechnicCircuits() const
{
    const TQDTechnic *technic = oGetTechnic();
    return technic ? technic->oGetChildOfClass<TQDCircuitsTechnic>(true) : nullptr;
}

TQDGenerationUnits *TQDStructurViewer::oGetGenerationUnits() const
{
    const TQDTechnic *technic = oGetTechnic();
    return technic ? technic->oGetChildOfClass<TQDGenerationUnits>(true) : nullptr;
}

#include "moc_TQDStructurViewer.cpp"
