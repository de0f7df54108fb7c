#include "TutorialProject.h"

#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TKXBPWindow.h"
#include "ModelEntry.h"
#include "TQDBuilding.h"
#include "TQDCircuit.h"
#include "TQDCircuitEmission.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementDirs.h"
#include "TQDConstructionElementsDB.h"
#include "TQDConstructionsDB.h"
#include "TQDGenerationUnit.h"
#include "TQDGenerator.h"
#include "TQDGeneratorParameters.h"
#include "TQDLighteningDomain.h"
#include "TQDObjectFactory.h"
#include "TQDProjectData.h"
#include "TQDRefBuilding.h"
#include "TQDTechnic.h"
#include "TQDZone.h"
#include "TQDZones.h"

#include <stdexcept>

namespace TutorialProject {

namespace {

using modelentry::added;
using modelentry::addCircuit;
using modelentry::domainOf;

using Type = KXEnums::QDConstructionType;

[[noreturn]] void fail(const char *what)
{
    throw std::runtime_error(std::string("tutorial project: ") + what);
}

// The child of that class the project has, else a new one.
template <class T> T *childOf(TQDObjectFactory *context, TKXDBObject *parent)
{
    if (T *found = parent->oGetChildOfClass<T>(true))
        return found;
    T *made = context->oCreate<T>(QString(), parent);
    if (!made)
        fail(T::staticMetaObject.className());
    return made;
}

TQDConstructionElement *addElement(TQDBuilding *building, TQDZone *zone, const QString &name, Type type, double area,
                                   double u)
{
    auto *element = TQDConstructionElementsDB::oAddConstructionElement(building, nullptr);
    if (!element)
        fail("an element");
    element->SetaName(name);
    element->SeteConstructionType(type);
    element->SetaAdjacentToZoneGUID(zone->GetaGUID());
    if (type != Type::FloorSlabOnGround)
        element->SeteAdjacentTo(KXEnums::QDAdjacentTo::OutsideAir);
    element->SetnArea(TKXCurrency(area));
    element->SetnUWert(TKXCurrency(u));
    return element;
}

TKXEnergySource *naturalGas(TQDObjectFactory *context, TQDBuilding *building)
{
    auto *sources = childOf<TKXEnergySources>(context, building);
    for (TKXDBObject *child : sources->children())
        if (auto *source = qobject_cast<TKXEnergySource *>(child))
            if (source->GetaKernelIDConst() == QLatin1String("id_NaturalGas"))
                return source;
    auto *gas = context->oCreate<TKXEnergySource>(QString(), sources);
    if (!gas)
        fail("the gas carrier");
    gas->SetaName(QStringLiteral("Erdgas H"));
    gas->SetaKernelIDConst(QStringLiteral("id_NaturalGas"));
    gas->SetnF_p_Total(TKXCurrency(1.1));
    gas->SetnF_p_notRenewable(TKXCurrency(1.1));
    gas->SetnF_p(TKXCurrency(1.1));
    gas->SetnF_HS_HI(TKXCurrency(1.11));
    if (!gas->oGetKernelObject())
        context->pCreateKernelObject(gas);
    return gas;
}

} // namespace

void pBuild(TQDObjectFactory *context)
{
    TQDBuilding *building = context ? context->oGetCurrentBuilding() : nullptr;
    if (!building)
        fail("no open project");
    TKXLanguageObject *language = building->oGetLanguage();

    if (auto *data = qobject_cast<TQDProjectData *>(context->oGetProjectData())) {
        data->SetaProjectName(QString::fromUtf8("Tutorial Bürogebäude"));
        data->SetaObjectStreet(QString::fromUtf8("Musterstraße 5"));
        data->SetaObjectPostCode(QStringLiteral("34117"));
        data->SetaObjectCity(QStringLiteral("Kassel"));
    }
    building->SetaName(QString::fromUtf8("Bürogebäude"));
    childOf<TQDConstructionsDB>(context, building);
    auto *glazings = childOf<TQDTransparentConstructionsDB>(context, building);
    childOf<TQDConstructionElementsDB>(context, building);

    auto *zones = childOf<TQDZones>(context, building);
    TQDZone *zone = zones->zones().isEmpty() ? zones->AddNewZone() : zones->zones().first();
    if (!zone)
        fail("the zone");
    zone->SetaName(QString::fromUtf8("Büro"));
    zone->SetaProfileID(QStringLiteral("u01_Single_Office"));
    zone->SetnA_NGF(TKXCurrency(kZoneArea));
    zone->SetnV(TKXCurrency(kZoneArea * kStoreyHeight));
    zone->SetnV_e(TKXCurrency(kZoneArea * (kStoreyHeight + 0.5)));
    zone->SeteConditioningByStaticSystems(KXEnums::QDConditioning::Heated);

    // A fifth of each facade is glazed.
    struct Facade
    {
        const char *name;
        KXEnums::QDOrientations orientation;
        double length;
    };
    const Facade facades[] = {{"Außenwand Nord", KXEnums::QDOrientations::oNorth, kLength},
                              {"Außenwand Ost", KXEnums::QDOrientations::oEast, kWidth},
                              {"Außenwand Süd", KXEnums::QDOrientations::oSouth, kLength},
                              {"Außenwand West", KXEnums::QDOrientations::oWest, kWidth}};
    // One double glazing for every window, its U-value as entered.
    auto *glazing = context->oCreate<TKXBPTransparentConstruction>(QString(), glazings);
    if (!glazing)
        fail("the glazing");
    glazing->SetaName(QString::fromUtf8("Wärmeschutzverglasung"));
    glazing->SetbUValueUserDefined(true);
    glazing->SetnUValue(TKXCurrency(kWindowU));
    // As the window page's editor hands it back: kept in the building's collection and saved with it.
    glazing->pSave();
    building->pAddToTransparentConstructionsDB(glazing);
    TQDLighteningDomain *domain = domainOf(zone);
    for (const Facade &facade : facades) {
        const double gross = facade.length * (kStoreyHeight + 0.5);
        TQDConstructionElement *wall = addElement(building, zone, QString::fromUtf8(facade.name), Type::Wall, gross, kWallU);
        wall->SeteOrientation(facade.orientation);
        wall->SeteInclines(KXEnums::QDInclines::Vertical);
        TQDConstructionElement *window = wall->oAddWindow();
        if (!window)
            fail("a window");
        window->SetaName(QString::fromUtf8(facade.name).replace(QStringLiteral("Außenwand"), QStringLiteral("Fenster")));
        window->SetaBPTransparentConstructionGUID(glazing->GetaGUID());
        window->SetnArea(TKXCurrency(gross / 5));
        window->SetnUWert(TKXCurrency(kWindowU));
        if (domain) {
            domain->oGetFirstList()->pAddElement(wall);
            domain->oGetFirstList()->pAddElement(window);
        }
    }
    addElement(building, zone, QStringLiteral("Dach"), Type::Roof, kZoneArea, kRoofU);
    addElement(building, zone, QStringLiteral("Bodenplatte"), Type::FloorSlabOnGround, kZoneArea, kFloorU);

    // The installed power, 10 W/m², as the lighting page's calculation mode "installierte Leistung" takes it.
    TQDLight *lights = domain ? domain->oGetLight() : nullptr;
    if (auto *light = lights ? lights->oGetChildOfClass<TQDLighteningArtificialLight>(true) : nullptr) {
        light->SeteArtificialCalculationMode(1);
        light->SetnP(TKXCurrency(10.0));
    }

    // A gas condensing boiler feeds one heating circuit with its distribution and radiators.
    TKXEnergySource *gas = naturalGas(context, building);
    auto *technic = childOf<TQDTechnic>(context, building);
    auto *units = childOf<TQDGenerationUnits>(context, technic);
    auto *circuits = childOf<TQDCircuits>(context, technic);
    childOf<TQDCircuitsTechnic>(context, technic);
    auto *heating = qobject_cast<TQDGUHeating *>(units->oAddUnit("TQDGUsHeating", "TQDGUHeating"));
    if (!heating)
        fail("the heating unit");
    heating->SetaName(QStringLiteral("Heizung"));
    auto *boiler = qobject_cast<TQDGeneratorHeat *>(added(heating->oGetGenerators(), language));
    if (!boiler)
        fail("the boiler");
    boiler->SeteGenerationType(KXEnums::QDGenerationType::Boiler);
    boiler->SetaEnergySourceID(gas->GetaGUID());
    if (auto *parameters = qobject_cast<TQDGeneratorTypeBoiler *>(boiler->oGetParameters()))
        parameters->SeteBoilerType(KXEnums::QDBoilerType::Condensing);
    TQDBasicCircuit *circuit = addCircuit(circuits, "TQDCircuitHeat");
    if (!circuit)
        fail("the heating circuit");
    circuit->SetaName(QStringLiteral("Heizkreis"));
    auto *linked = context->oCreate<TQDLinkedGenerator>(QString(), circuit->oGetChildOfClass<TQDLinkedGUs>(true));
    if (!linked)
        fail("the circuit's generator");
    linked->SetaLinkedGuid(heating->GetaGUID());
    linked->SetnRate(TKXCurrency(100.0));
    added(circuit->oGetChildList("TQDCircuitDistributions"), language);
    auto *radiators = qobject_cast<TQDCircuitEmission *>(added(circuit->oGetChildList("TQDCircuitEmissions"), language));
    if (!radiators)
        fail("the radiators");
    radiators->SetaDemandZone(zone->GetaGUID());
    radiators->SetnContribution(TKXCurrency(100.0));

    // The reference building's networks span the whole floor.
    if (TQDRefBuilding *reference = building->oGetRefBuilding()) {
        reference->SetnL_Heating(TKXCurrency(kLength));
        reference->SetnB_Heating(TKXCurrency(kWidth));
        reference->SetnL_DHW(TKXCurrency(kLength));
        reference->SetnB_DHW(TKXCurrency(kWidth));
    }
}

} // namespace TutorialProject
