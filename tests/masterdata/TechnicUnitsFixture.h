#pragma once

#include "MasterDataFixture.h"

#include "ClassRegistry.h"
#include "ModelClasses.h"
#include "ProgramLanguage.h"
#include "ProjectContextFakes.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TQDBuilding.h"
#include "TQDCircuit.h"
#include "TQDCircuitEmission.h"
#include "TQDEventhandling.h"
#include "TQDGenerationUnit.h"
#include "TQDGenerator.h"
#include "TQDGeneratorParameters.h"
#include "TQDObjectFactory.h"
#include "TQDStorage.h"
#include "TQDTechnic.h"
#include "TQDVariant.h"
#include "TQDVariants.h"
#include "TXMLProjectDB18599.h"

#include <QBuffer>

// A circuit's emissions as another part of the program brings them: stand-ins under the same names,
// registered as the classes the units tell by type.
namespace later {

// A circuit's emissions as the units read them: each names the zone it supplies.
class TQDCircuitEmissions : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitEmissions(QObject *owner = nullptr) : TQDBuildingPart(owner) {}
};

class TQDCircuitEmission : public TQDBuildingPart
{
    Q_OBJECT
    KX_PROPERTY(QString, aDemandZone)
public:
    Q_INVOKABLE explicit TQDCircuitEmission(QObject *owner = nullptr) : TQDBuildingPart(owner) {}
};

} // namespace later

// A project context on a fresh master database and the program's language, with one real variant, its
// building, the building's energy sources (the master carriers) and its technics with the generation units.
class TechnicUnitsFixture : public MasterDataFixture
{
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        registerModelClasses(ClassRegistry::instance());
        ::registerStandIn<later::TQDCircuitEmissions, ::TQDCircuitEmissions>();
        ::registerStandIn<later::TQDCircuitEmission, ::TQDCircuitEmission>();
        pRegisterLaterClasses();
        stream.open(QIODevice::ReadWrite);
        projectDocument = kxCreate<TXMLProjectDB18599>(nullptr, 1, nullptr, &stream);
        ProjectContextOptions o;
        o.projectDatabase = projectDocument;
        o.masterDatabase = db;
        o.language = texts.language;
        o.kernelFactory = &kernel;
        o.navigation = &navigation;
        o.resultViews = &views;
        o.messageView = &views;
        context = kxCreate<TQDObjectFactory>(o);
        ASSERT_FALSE(context->bSetupFailed());
        variants = context->oCreate<TQDVariants>(QString(), nullptr);
        variant = context->oCreate<TQDVariant>(QString(), variants);
        ASSERT_NE(variant, nullptr);
        building = context->oCreate<TQDBuilding>(QString(), variant);
        ASSERT_NE(building, nullptr);
        ASSERT_EQ(context->oGetCurrentBuilding(), building);
        sources = context->oCreate<TKXEnergySources>(QString(), building);
        ASSERT_NE(sources, nullptr);
        sources->pSetMasterDataInterface(context->catalogues().oGetMasterDataInterface());
        technic = context->oCreate<TQDTechnic>(QString(), building);
        units = context->oCreate<TQDGenerationUnits>(QString(), technic);
        ASSERT_NE(units, nullptr);
    }
    // Classes of other parts of the program a test needs before they exist.
    virtual void pRegisterLaterClasses() {}
    void TearDown() override
    {
        kxFree(context);
        kxFree(projectDocument);
        MasterDataFixture::TearDown();
    }

    TQDGUHeating *heatingUnit() { return qobject_cast<TQDGUHeating *>(units->oAddUnit("TQDGUsHeating", "TQDGUHeating")); }
    TQDGUDHW *dhwUnit() { return qobject_cast<TQDGUDHW *>(units->oAddUnit("TQDGUsDHW", "TQDGUDHW")); }
    TQDGUCooling *coolingUnit() { return qobject_cast<TQDGUCooling *>(units->oAddUnit("TQDGUsCooling", "TQDGUCooling")); }
    TQDGUACS *acsUnit() { return qobject_cast<TQDGUACS *>(units->oAddUnit("TQDGUsACS", "TQDGUACS")); }

    // A new generator of the unit's kind, of the generation type.
    TQDGeneratorHeat *generator(TQDBasicGU *unit, int type = 0)
    {
        TQDGenerators *list = unit->oGetGenerators();
        list->OnAddChild(list);
        auto *made = qobject_cast<TQDGeneratorHeat *>(list->oGetLastChild());
        if (made)
            made->SeteGenerationType(KXEnums::QDGenerationType(type));
        return made;
    }
    TQDStorage *storage(TQDBasicGU *unit, double volume)
    {
        auto *list = qobject_cast<TQDStorages *>(unit->oGetChildList("TQDStorages"));
        list->OnAddChild(list);
        auto *made = qobject_cast<TQDStorage *>(list->oGetLastChild());
        made->SetnV_s(TKXCurrency(volume));
        return made;
    }
    // A master carrier of the kernel identifier, or the first of the category.
    TKXEnergySource *master(const QString &kernelID) const
    {
        for (TKXEnergySource *source : sources->masterList())
            if (source->GetaKernelIDConst() == kernelID)
                return source;
        return nullptr;
    }
    TKXEnergySource *masterOfCategory(int category) const
    {
        for (TKXEnergySource *source : sources->masterList())
            if (source->iCategory() == category)
                return source;
        return nullptr;
    }
    // The kernel identifier of the carrier a GUID names, and whether it is a copy of the project.
    QString kernelIDOf(const QString &guid) const
    {
        TKXEnergySource *source = context->energySources().oGetEnergySource(guid);
        return source ? source->GetaKernelIDConst() : QString();
    }
    bool isProjectCopy(const QString &guid) const
    {
        for (TKXEnergySource *source : sources->projectList())
            if (source->GetaGUID() == guid)
                return true;
        return false;
    }
    QStringList headers() const
    {
        QStringList list;
        for (TQDEvent *event : variant->oGetEventhandling()->events())
            list.append(event->GetaHeader());
        return list;
    }
    void clearEvents() { variant->oGetEventhandling()->pClearEvents(); }

    ProgramLanguage texts;
    QBuffer stream;
    TXMLProjectDB18599 *projectDocument = nullptr;
    fake::KernelFactory kernel;
    fake::Navigation navigation;
    fake::Views views;
    TQDObjectFactory *context = nullptr;
    TQDVariants *variants = nullptr;
    TQDVariant *variant = nullptr;
    TQDBuilding *building = nullptr;
    TKXEnergySources *sources = nullptr;
    TQDTechnic *technic = nullptr;
    TQDGenerationUnits *units = nullptr;
};
