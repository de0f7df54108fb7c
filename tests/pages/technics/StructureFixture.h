#pragma once

// The kind-4 project opened by the project context, with this library's page adapters, and helpers that
// add zones, generation units, circuits, links and emissions the way the menus add them.

#include "OpenProjectFixture.h"

#include "StructureDiagram.h"
#include "TFrameCircu51CircuitDistribution.h"
#include "TechnicsPages.h"
#include "TQDCircuit.h"
#include "TQDCircuitEmission.h"
#include "TQDGenerationUnit.h"
#include "TQDStructurViewer.h"
#include "TQDTechnic.h"
#include "TQDZone.h"
#include "TQDZones.h"

namespace structuretest {

class StructureProject : public pagetest::OpenProject
{
protected:
    void SetUp() override
    {
        registerTechnicsPageAdapters(desktop.registry);
        OpenProject::SetUp();
        if (HasFatalFailure())
            return;
        context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
        viewer = qobject_cast<TQDStructurViewer *>(find(variant(0), "TQDStructurViewer"));
        ASSERT_NE(viewer, nullptr);
        zones = viewer->oGetZones();
        units = viewer->oGetGenerationUnits();
        circuits = viewer->oGetCircuits();
        technicCircuits = viewer->oGetTechnicCircuits();
        ASSERT_TRUE(zones && units && circuits && technicCircuits);
    }

    // What "new" adds to a list.
    static TKXDBObject *added(TKXDBObject *list)
    {
        if (!list)
            return nullptr;
        const qsizetype before = list->children().size();
        list->OnAddChild(nullptr);
        return list->children().size() == before ? nullptr : list->children().last();
    }

    TQDZone *newZone(const QString &name, int statics = 0, int air = 0)
    {
        TQDZone *zone = zones->AddNewZone();
        if (!zone)
            return nullptr;
        zone->SetaName(name);
        zone->SeteConditioningByStaticSystems(KXEnums::QDConditioning(statics));
        zone->SeteAirConditioning(KXEnums::QDAirConditioning(air));
        return zone;
    }
    template <class T> T *newUnit(const char *listClass, const QString &name)
    {
        auto *unit = qobject_cast<T *>(units->oAddUnit(listClass, T::staticMetaObject.className()));
        if (unit)
            unit->SetaName(name);
        return unit;
    }
    TQDGUHeating *heatingUnit(const QString &name) { return newUnit<TQDGUHeating>("TQDGUsHeating", name); }
    TQDGUDHW *dhwUnit(const QString &name) { return newUnit<TQDGUDHW>("TQDGUsDHW", name); }
    TQDGUCooling *coolingUnit(const QString &name) { return newUnit<TQDGUCooling>("TQDGUsCooling", name); }
    TQDGUACS *acsUnit(const QString &name) { return newUnit<TQDGUACS>("TQDGUsACS", name); }

    TQDBasicCircuit *newCircuit(const char *className, const QString &name)
    {
        for (TQDCircuitContainer *container : {static_cast<TQDCircuitContainer *>(circuits),
                                               static_cast<TQDCircuitContainer *>(technicCircuits)})
            for (const CircuitMenuItem &item : container->menuItems())
                if (qstrcmp(item.circuitClass, className) == 0) {
                    auto *circuit = qobject_cast<TQDBasicCircuit *>(container->AddCircuitOfClass(item.listClass, item.circuitClass));
                    if (circuit)
                        circuit->SetaName(name);
                    return circuit;
                }
        return nullptr;
    }
    // The circuit of that GUID in the project as it is now (after a reopen: the one read from the file).
    TQDBasicCircuit *circuitOf(const QString &guid) const
    {
        QList<TKXBusinessObject *> all;
        context->guidIndex().pGetCircuits(all);
        for (TKXBusinessObject *candidate : all)
            if (candidate->GetaGUID() == guid)
                return qobject_cast<TQDBasicCircuit *>(candidate);
        return nullptr;
    }
    // A link of the circuit to the unit of that GUID.
    TQDLinkedGenerator *link(TQDBasicCircuit *circuit, const QString &unitGuid)
    {
        auto *made = qobject_cast<TQDLinkedGenerator *>(added(circuit->oGetChildOfClass<TQDLinkedGUs>(true)));
        if (made)
            made->SetaLinkedGuid(unitGuid);
        return made;
    }
    TQDLinkedGenerator *link(TQDBasicCircuit *circuit, const TKXDBObject *unit) { return link(circuit, unit->GetaGUID()); }
    // An emission of the circuit to the zone of that GUID (a technic circuit's: to the unit of that GUID).
    TQDCircuitEmission *emission(TQDBasicCircuit *circuit, const QString &guid)
    {
        auto *made = qobject_cast<TQDCircuitEmission *>(added(circuit->oGetChildList("TQDCircuitEmissions")));
        if (auto *water = qobject_cast<TQDCircuitEmissionWaterForAC *>(made))
            water->SetaDemandACS(guid);
        else if (made)
            made->SetaDemandZone(guid);
        return made;
    }
    TQDCircuitEmission *emission(TQDBasicCircuit *circuit, const TKXDBObject *target)
    {
        return emission(circuit, target->GetaGUID());
    }

    // The shown circuit hidden, the project saved and reopened, and the circuit of the same GUID in the first
    // variant; nil when the reopening failed or the circuit is gone.
    TQDBasicCircuit *reopenedCircuit(TQDBasicCircuit *circuit)
    {
        const QString guid = circuit->GetaGUID();
        circuit->pHide();
        reopen();
        if (::testing::Test::HasFatalFailure())
            return nullptr;
        context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
        return circuitOf(guid);
    }

    // The diagram of the viewer for a view 1000 wide with a scroll bar of 17.
    void build()
    {
        diagram.pPrepare(StructureDiagram::iColumnWidth(1000, 17));
        diagram.pLoadFromObject(viewer);
    }
    const DiagramNode &node(const QObject *object) const
    {
        const int index = diagram.iNodeOf(object);
        EXPECT_GE(index, 0) << "no node for " << (object ? object->objectName().toStdString() : "nil");
        static const DiagramNode none;
        return index >= 0 ? diagram.nodes().at(index) : none;
    }
    bool shown(const QObject *object) const { return node(object).visible; }
    int at(const QObject *object) const { return diagram.iNodeOf(object); }
    // The connections that start or end at the node.
    int connectionsAt(int index) const
    {
        int count = 0;
        for (const DiagramConnection &c : diagram.connections())
            count += (c.from == index || c.to == index) ? 1 : 0;
        return count;
    }

    TQDStructurViewer *viewer = nullptr;
    TQDZones *zones = nullptr;
    TQDGenerationUnits *units = nullptr;
    TQDCircuits *circuits = nullptr;
    TQDCircuitsTechnic *technicCircuits = nullptr;
    StructureDiagram diagram;
};

// The distribution list of a circuit, the page its adapter hosts in "Verteilung" (nil when the page is not
// of the class asked for), and the list's first distribution.
inline TKXDBObject *distributionsOf(const TKXBusinessObject *circuit)
{
    const auto *basic = qobject_cast<const TQDBasicCircuit *>(circuit);
    return basic ? basic->oGetChildList("TQDCircuitDistributions") : nullptr;
}

template <class Page> Page *distributionPageOf(const TKXBusinessObject *circuit)
{
    auto *list = qobject_cast<TKXBusinessObject *>(distributionsOf(circuit));
    auto *adapter = list ? qobject_cast<TBACircu51Distribution *>(list->oGetAdapter()) : nullptr;
    return adapter ? dynamic_cast<Page *>(adapter->oGetDistributionPage()) : nullptr;
}

template <class Distribution> Distribution *firstDistributionOf(const TKXBusinessObject *circuit)
{
    TKXDBObject *list = distributionsOf(circuit);
    return list && !list->children().isEmpty() ? qobject_cast<Distribution *>(list->children().first()) : nullptr;
}

} // namespace structuretest
