#include "TQDBuildingConstructor.h"

#include "TKXObjectFactory.h"
#include "TQDBCBuildingContainer.h"

TQDBuildingConstructor::TQDBuildingConstructor(QObject *owner) : TQDObject(owner) {}

void TQDBuildingConstructor::OnDBInterfaceChanged()
{
    TQDObject::OnDBInterfaceChanged();
    if (oDBInterface())
        SetoDBInterface(nullptr);
}

TQDBCBuildingContainer *TQDBuildingConstructor::oAddBuildingContainer(qint32 groundPlanType, qint32 roofType)
{
    TKXObjectFactory *factory = oGetFactory();
    if (!factory)
        return nullptr;
    auto *container = factory->oCreate<TQDBCBuildingContainer>(QString(), this);
    if (!container)
        return nullptr;
    container->SeteGroundPlanType(groundPlanType);
    container->SeteRoofType(roofType);
    container->pRebuild();
    return container;
}

#include "moc_TQDBuildingConstructor.cpp"
