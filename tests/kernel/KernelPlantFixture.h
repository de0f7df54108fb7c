#pragma once

#include "ModelEntry.h"

#include "BuildingModel.h"
#include "KernelElement.h"
#include "KernelFixture.h"
#include "TKernelBuilding.h"
#include "TKernelObject.h"
#include "TQDCircuit.h"
#include "TQDCircuitDistribution.h"
#include "TQDCircuitEmission.h"
#include "TQDCircuitPipe.h"
#include "TQDCircuitPump.h"
#include "TQDGenerationUnit.h"
#include "TQDGenerator.h"
#include "TQDGeneratorParameters.h"
#include "TQDStorage.h"
#include "TQDTechnic.h"
#include "TQDZone.h"
#include "TQDZones.h"

// A project with the real kernel factory, a zone and the technics root, and helpers that add units,
// generators, storages, circuits and their parts the way the menus add them.
class KernelPlant : public KernelProject
{
protected:
    void SetUp() override
    {
        KernelProject::SetUp();
        variants->pSetCurrentVariant(0);
        zones = make<TQDZones>(building);
        zone = zones->AddNewZone();
        ASSERT_NE(zone, nullptr);
        zone->SetnA_NGF(TKXCurrency(250.0));
        zone->SetnV(TKXCurrency(750.0));
        zone->SetnV_e(TKXCurrency(1000.0));
        zone->SeteConditioningByStaticSystems(KXEnums::QDConditioning::Heated);
        technic = make<TQDTechnic>(building);
        units = make<TQDGenerationUnits>(technic);
        circuits = make<TQDCircuits>(technic);
        circuitsTechnic = make<TQDCircuitsTechnic>(technic);
    }

    din18599::BuildingModel *model() const
    {
        auto *kernel = dynamic_cast<TKernelBuilding *>(building->oGetKernelObject());
        return kernel ? kernel->oGetModel() : nullptr;
    }
    template <class T = TKernelObject> T *transfer(const TQDObject *object) const
    {
        return object ? dynamic_cast<T *>(object->oGetKernelObject()) : nullptr;
    }
    din18599::KernelElement *element(const TQDObject *object) const
    {
        auto *kernel = transfer(object);
        return kernel ? kernel->oGetKernelElement() : nullptr;
    }
    std::string id(const TQDObject *object) const { return object->strGetElementID().toStdString(); }
    din18599::KernelElement *component(const TQDObject *object) const { return model()->component(id(object)); }

    TQDGUHeating *heatingUnit() { return qobject_cast<TQDGUHeating *>(units->oAddUnit("TQDGUsHeating", "TQDGUHeating")); }
    TQDGUDHW *dhwUnit() { return qobject_cast<TQDGUDHW *>(units->oAddUnit("TQDGUsDHW", "TQDGUDHW")); }
    TQDGUCooling *coolingUnit() { return qobject_cast<TQDGUCooling *>(units->oAddUnit("TQDGUsCooling", "TQDGUCooling")); }
    TQDGUACS *acsUnit() { return qobject_cast<TQDGUACS *>(units->oAddUnit("TQDGUsACS", "TQDGUACS")); }

    // What "new" adds to a list, bound to the program's language.
    TKXDBObject *added(TKXDBObject *list) { return modelentry::added(list, texts.language); }
    TQDGeneratorHeat *generator(TQDBasicGU *unit, int type)
    {
        auto *made = qobject_cast<TQDGeneratorHeat *>(added(unit->oGetGenerators()));
        if (made)
            made->SeteGenerationType(KXEnums::QDGenerationType(type));
        return made;
    }
    TQDGeneratorCooling *chiller(TQDGUCooling *unit) { return qobject_cast<TQDGeneratorCooling *>(added(unit->oGetGenerators())); }
    TQDStorage *storage(TQDBasicGU *unit) { return qobject_cast<TQDStorage *>(added(unit->oGetChildList("TQDStorages"))); }
    template <class T = TQDBasicCircuit> T *circuit(const char *className)
    {
        for (TQDCircuitContainer *container : {static_cast<TQDCircuitContainer *>(circuits), static_cast<TQDCircuitContainer *>(circuitsTechnic)})
            for (const CircuitMenuItem &item : container->menuItems())
                if (qstrcmp(item.circuitClass, className) == 0)
                    return qobject_cast<T *>(container->AddCircuitOfClass(item.listClass, item.circuitClass));
        return nullptr;
    }
    TKXDBObject *distribution(TQDBasicCircuit *owner) { return added(owner->oGetChildList("TQDCircuitDistributions")); }
    TKXDBObject *emission(TQDBasicCircuit *owner) { return added(owner->oGetChildList("TQDCircuitEmissions")); }
    TKXDBObject *pipe(TKXDBObject *owner) { return added(owner->oGetChildOfClass(&TQDCircuitPipes::staticMetaObject, true)); }
    TKXDBObject *pump(TKXDBObject *owner) { return added(owner->oGetChildOfClass(&TQDCircuitPumps::staticMetaObject, false)); }
    // A link of the circuit to the unit with the share in percent.
    TQDLinkedGenerator *link(TQDBasicCircuit *owner, TQDBasicGU *unit, double rate)
    {
        auto *made = make<TQDLinkedGenerator>(owner->oGetChildOfClass<TQDLinkedGUs>(true));
        made->SetaLinkedGuid(unit->GetaGUID());
        made->SetnRate(TKXCurrency(rate));
        return made;
    }
    void transferBuilding() { building->oGetKernelObject()->pTransferData(); }

    TQDZones *zones = nullptr;
    TQDZone *zone = nullptr;
    TQDTechnic *technic = nullptr;
    TQDGenerationUnits *units = nullptr;
    TQDCircuits *circuits = nullptr;
    TQDCircuitsTechnic *circuitsTechnic = nullptr;
};
