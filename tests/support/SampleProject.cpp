#include "SampleProject.h"

#include "ClassRegistry.h"
#include "KernelClasses.h"
#include "ModelClasses.h"
#include "ResultDisplayClasses.h"
#include "StandardProfiles.h"
#include "TKernelFactory.h"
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
#include "TQDLighteningDomain.h"
#include "TQDObjectFactory.h"
#include "TQDProjectData.h"
#include "TQDProjectGeneral.h"
#include "TQDRefBuilding.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TQDTechnic.h"
#include "TQDVariant.h"
#include "TQDVariants.h"
#include "TQDZone.h"
#include "TQDZones.h"

#include <stdexcept>

namespace {

using modelentry::added;
using modelentry::addCircuit;
using modelentry::domainOf;

using Type = KXEnums::QDConstructionType;

template <class T> T *make(TQDObjectFactory *context, TKXDBObject *parent, const QString &name = QString())
{
    T *object = context->oCreate<T>(QString(), parent);
    if (!object)
        throw std::runtime_error(std::string("sample project: cannot make ") + T::staticMetaObject.className());
    if (!name.isEmpty())
        object->SetaName(name);
    return object;
}

TQDConstructionElement *addElement(TQDBuilding *building, TQDZone *zone, Type type, double area, double u)
{
    auto *element = modelentry::addElement(building, zone, type, area, u);
    if (!element)
        throw std::runtime_error("sample project: cannot add an element");
    return element;
}

} // namespace

SampleProject::SampleProject(ProjectNavigation *navigation, ResultViews *resultViews) : m_texts(QStringLiteral(KX_SOURCE_DATA_DIR "/language/Kaltrex18599.xml"), 0)
{
    registerModelClasses(ClassRegistry::instance());
    registerKernelClasses(ClassRegistry::instance());
    registerResultDisplayClasses(ClassRegistry::instance());
    const QString dataFolder = QStringLiteral(KX_SOURCE_DATA_DIR "/din18599");
    m_factory = TKernelFactory::Create(dataFolder);
    ProjectContextOptions options;
    options.kernelFactory = m_factory;
    options.language = m_texts.language;
    options.dataFolder = dataFolder;
    options.loadStandardProfiles = &StandardProfiles::pLoadFrom;
    options.navigation = navigation;
    options.resultViews = resultViews;
    m_context = kxCreate<TQDObjectFactory>(options);
    if (m_context->bSetupFailed())
        throw std::runtime_error("sample project: the project context did not start");
    m_general = make<TQDProjectGeneral>(m_context, nullptr);
    m_general->SeteProjectType(4);
    m_projectData = make<TQDProjectData>(m_context, nullptr);
    m_variants = make<TQDVariants>(m_context, nullptr);
    addVariant(QString::fromLatin1(kCurrentName), 0.24, 1.1);
    addVariant(QString::fromLatin1(kMainName), 1.2, 2.8);
    m_variants->SetaMainVariant(mainVariant()->GetaGUID());
    m_variants->pSetCurrentVariant(0);
    pCalculate();
}

SampleProject::~SampleProject()
{
    kxFree(m_context);
    kxFree(m_factory);
}

TQDVariant *SampleProject::current() const
{
    return m_variants->oGetVariant(0);
}

TQDVariant *SampleProject::mainVariant() const
{
    return m_variants->oGetVariant(1);
}

TQDBuilding *SampleProject::currentBuilding() const
{
    return current()->oGetBuilding();
}

TQDBuilding *SampleProject::mainBuilding() const
{
    return mainVariant()->oGetBuilding();
}

QList<TQDZone *> SampleProject::zonesOf(TQDBuilding *building)
{
    auto *zones = building ? building->oGetChildOfClass<TQDZones>(true) : nullptr;
    return zones ? zones->zones() : QList<TQDZone *>();
}

void SampleProject::pCalculate()
{
    m_context->calculation().pCalculateAllVariants();
}

TQDVariant *SampleProject::addVariant(const QString &name, double wallU, double windowU)
{
    auto *variant = make<TQDVariant>(m_context, m_variants, name);
    m_variants->pSetCurrentVariant(int(m_variants->children().size()) - 1);
    auto *building = make<TQDBuilding>(m_context, variant, QString::fromUtf8("Bürogebäude"));
    auto *zones = make<TQDZones>(m_context, building);
    make<TQDConstructionsDB>(m_context, building);
    make<TQDTransparentConstructionsDB>(m_context, building);
    make<TQDConstructionElementsDB>(m_context, building);

    struct ZoneRow
    {
        const char *name;
        double area, height, wall, window, roof;
    };
    const ZoneRow rows[] = {{"Büro", 400.0, 3.0, 260.0, 80.0, 200.0}, {"Besprechung", 120.0, 3.0, 90.0, 30.0, 60.0}};
    for (const ZoneRow &row : rows) {
        TQDZone *zone = zones->AddNewZone();
        if (!zone)
            throw std::runtime_error("sample project: cannot add a zone");
        zone->SetaName(QString::fromUtf8(row.name));
        modelentry::setHeatedZoneSize(zone, row.area, row.height);
        TQDConstructionElement *wall = addElement(building, zone, Type::Wall, row.wall, wallU);
        TQDConstructionElement *window = wall->oAddWindow();
        window->SetnArea(TKXCurrency(row.window));
        window->SetnUWert(TKXCurrency(windowU));
        addElement(building, zone, Type::Roof, row.roof, 0.3);
        addElement(building, zone, Type::FloorSlabOnGround, row.roof, 0.4);
        if (TQDLighteningDomain *domain = domainOf(zone)) {
            domain->oGetFirstList()->pAddElement(wall);
            domain->oGetFirstList()->pAddElement(window);
            // Lamps of 10 W/m² as entered.
            if (TQDLighteningArtificialLight *light = modelentry::artificialLightOf(domain)) {
                light->SeteArtificialLightingMode(0);
                light->SetnP(TKXCurrency(10.0));
            }
        }
    }

    // The carriers of the building: natural gas for the boiler, electricity for the DHW heater.
    auto *sources = make<TKXEnergySources>(m_context, building);
    const auto carrier = [&](const char *name, const char *kernelId, double fpTotal, double fpNonRenewable, double hsHi) {
        TKXEnergySource *source = modelentry::addCarrier(m_context, sources, QString::fromUtf8(name), kernelId, fpTotal,
                                                         fpNonRenewable, hsHi);
        if (!source)
            throw std::runtime_error("sample project: cannot make a carrier");
        return source;
    };
    TKXEnergySource *gas = carrier("Erdgas H", "id_NaturalGas", 1.1, 1.1, 1.11);
    carrier("Strom", "id_Electrical", 3.0, 2.7, 1.0);

    auto *technic = make<TQDTechnic>(m_context, building);
    auto *units = make<TQDGenerationUnits>(m_context, technic);
    auto *circuits = make<TQDCircuits>(m_context, technic);
    make<TQDCircuitsTechnic>(m_context, technic);
    const auto link = [&](TQDBasicCircuit *circuit, TQDBasicGU *unit) {
        if (!modelentry::linkUnit(m_context, circuit, unit))
            throw std::runtime_error("sample project: cannot link a circuit");
    };
    const auto emission = [&](TQDBasicCircuit *circuit) {
        for (TQDZone *zone : zones->zones())
            if (!modelentry::addEmission(circuit, zone, m_texts.language))
                throw std::runtime_error("sample project: cannot add an emission");
    };
    const auto generator = [&](TQDBasicGU *unit, int type) {
        TQDGeneratorHeat *made = modelentry::addGenerator(unit, KXEnums::QDGenerationType(type), m_texts.language);
        if (!made)
            throw std::runtime_error("sample project: cannot add a generator");
        return made;
    };

    auto *heating = qobject_cast<TQDGUHeating *>(units->oAddUnit("TQDGUsHeating", "TQDGUHeating"));
    auto *dhw = qobject_cast<TQDGUDHW *>(units->oAddUnit("TQDGUsDHW", "TQDGUDHW"));
    if (!heating || !dhw)
        throw std::runtime_error("sample project: cannot add the units");
    heating->SetaName(QStringLiteral("Heizung"));
    dhw->SetaName(QStringLiteral("Trinkwarmwasser"));
    generator(heating, 0)->SetaEnergySourceID(gas->GetaGUID());
    generator(dhw, 8);
    TQDBasicCircuit *heat = addCircuit(circuits, "TQDCircuitHeat");
    TQDBasicCircuit *water = addCircuit(circuits, "TQDCircuitDHW");
    if (!heat || !water)
        throw std::runtime_error("sample project: cannot add the circuits");
    link(heat, heating);
    link(water, dhw);
    added(heat->oGetChildList("TQDCircuitDistributions"), m_texts.language);
    added(water->oGetChildList("TQDCircuitDistributions"), m_texts.language);
    emission(heat);
    emission(water);

    // The reference building the EnEV requirements come from.
    auto *reference = make<TQDRefBuilding>(m_context, variant);
    building->SetoRefBuilding(reference);
    return variant;
}
