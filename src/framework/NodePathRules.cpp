#include "NodePathRules.h"

#include "ClassRegistry.h"
#include "TKXDBObject.h"

#include <QMetaObject>

namespace {

enum class Match { Exact, Descendants, ByName };

// Where a rule applies beyond its class match.
enum class Scope {
    Always,          // group 1: every domain object outside the reference building
    WithVariant,     // group 1: only inside a variant
    ZonePart,        // group 1: only a zone part that has a zone, inside a variant
    Late,            // group 1, after the variant rules: the parent gets its path first
    Any,             // group 2: every domain object, the reference building's too
    NonDomain,       // group 3: objects that are no domain objects
};

// Extra conditions of single rules.
enum class Extra {
    None,
    NeedsDomain,        // only with a lighting domain above; no match otherwise
    EmptyWithoutDomain, // with a lighting domain above the path, else an explicitly empty path
    NeedsParent,        // only when the object has a parent
    NeedsParentPath,    // only when the parent's path is not empty
    Generator,          // the path runs through the generation unit above
    ConstructionElement,// below an element: P,Elements,Element<n>; else P,Element<n>
};

struct Rule
{
    Scope scope;
    const char *className;
    Match match;
    const char *path;   // comma-separated; P, V, Z, D stand for the parent's, variant's, zone's, domain's path
    bool star;          // builds on the parent's path: that path is assigned first, and an empty one gives nothing
    Extra extra = Extra::None;
};

constexpr Match X = Match::Exact;
constexpr Match Dsc = Match::Descendants;
constexpr Match Nm = Match::ByName;

// The order matters: every matching rule sets the path, so a later match wins.
const Rule kRules[] = {
    // Group 1: domain objects outside the reference building.
    {Scope::Always, "TQDProjectGeneral", X, "Administration,ProjectDataName", false},
    {Scope::Always, "TQDProjectData", X, "ProjectData,ObjectData", false},
    {Scope::Always, "TQDVariants", X, "Variants", false},
    {Scope::Always, "TQDArchitect", X, "ProjectData,Architect", false},
    {Scope::Always, "TQDOwner", X, "ProjectData,Owner", false},
    {Scope::Always, "TQDProcessor", X, "ProjectData,Processors", false},
    {Scope::Always, "TQDConsumptionSurvey", X, "ConsumptionSurvey", false},
    {Scope::Always, "TQDConsumptionPerHeating", X, "ConsumptionSurvey,ConsumptionsHeating,Childs,ConsumptionHeating<n>", false},
    {Scope::Always, "TQDConsumptionHeating", X, "P,Childs,ConsumptionHeating<n>", false},
    {Scope::Always, "TQDConsumptionPersHeating", X, "ConsumptionSurvey,ConsumptionsHeating", false},
    {Scope::Always, "TQDConsumptionElectricity", X, "ConsumptionSurvey,ConsumptionsElectricity,Childs,ConsumptionElectricity<n>", false},
    {Scope::Always, "TQDConsumptionsElectricity", X, "ConsumptionSurvey,ConsumptionsElectricity", false},
    {Scope::Always, "TQDConsumptionAreas", X, "ConsumptionSurvey,ConsumptionAreas", false},
    {Scope::Always, "TQDConsumptionArea", X, "ConsumptionSurvey,ConsumptionAreas,Childs,ConsumptionArea<n>", false},
    {Scope::Always, "TQDConsumptionUpgradingAdvices", X, "ConsumptionSurvey,ConsumptionUpgradingAdvices", false},
    {Scope::Always, "TQDConsumptionUpgradingAdvice", X, "ConsumptionSurvey,ConsumptionUpgradingAdvices,Childs,ConsumptionUpgradingAdvice<n>", false},
    {Scope::Always, "TQDConsumptionSpecialZone", X, "ConsumptionSurvey,ConsumptionSpecialZones,Childs,ConsumptionSpecialZone<n>", false},

    {Scope::WithVariant, "TQDCircuitsHeat", X, "V,Technics,Circuits,Heating", false},
    {Scope::WithVariant, "TQDCircuitHeat", X, "V,Technics,Circuits,Heating,Circuit<n>", false},
    {Scope::WithVariant, "TQDCircuitsDHW", X, "V,Technics,Circuits,DomesticHotWater", false},
    {Scope::WithVariant, "TQDCircuitDHW", X, "V,Technics,Circuits,DomesticHotWater,Circuit<n>", false},
    {Scope::WithVariant, "TQDCircuitsCold", X, "V,Technics,Circuits,Cooling", false},
    {Scope::WithVariant, "TQDCircuitCold", X, "V,Technics,Circuits,Cooling,Circuit<n>", false},
    {Scope::WithVariant, "TQDCircuitsColdAir", X, "V,Technics,Circuits,ColdAir", false},
    {Scope::WithVariant, "TQDCircuitColdAir", X, "V,Technics,Circuits,ColdAir,Circuit<n>", false},
    {Scope::WithVariant, "TQDCircuitsHeatAir", X, "V,Technics,Circuits,HeatAir", false},
    {Scope::WithVariant, "TQDCircuitHeatAir", X, "V,Technics,Circuits,HeatAir,Circuit<n>", false},
    {Scope::WithVariant, "TQDCircuitsTechnic", X, "V,Technics,CircuitsTechnic", false},
    {Scope::WithVariant, "TQDCircuitTechnic", X, "V,Technics,CircuitsTechnic,Circuit<n>", false},
    {Scope::WithVariant, "TQDCircuitsHeatWaterChiller", X, "V,Technics,CircuitsTechnic,CircuitsHeatWaterChiller", false},
    {Scope::WithVariant, "TQDCircuitHeatWaterChiller", X, "V,Technics,CircuitsTechnic,CircuitsHeatWaterChiller,Circuit<n>", false},
    {Scope::WithVariant, "TQDCircuitsHeatWaterAC", X, "V,Technics,CircuitsTechnic,CircuitsHeatWaterAC", false},
    {Scope::WithVariant, "TQDCircuitHeatWaterAC", X, "V,Technics,CircuitsTechnic,CircuitsHeatWaterAC,Circuit<n>", false},
    {Scope::WithVariant, "TQDCircuitsColdWaterAC", X, "V,Technics,CircuitsTechnic,CircuitsColdWaterAC", false},
    {Scope::WithVariant, "TQDCircuitColdWaterAC", X, "V,Technics,CircuitsTechnic,CircuitsColdWaterAC,Circuit<n>", false},
    {Scope::WithVariant, "TQDCircuitDistributions", X, "P,Distributions", true},
    {Scope::WithVariant, "TQDCircuitDistribution", Dsc, "P,Distribution<n>", true},
    {Scope::WithVariant, "TQDCircuitEmissions", X, "P,Emissions", true},
    {Scope::WithVariant, "TQDCircuitEmission", Dsc, "P,Emission<n>", true},
    {Scope::WithVariant, "TQDCircuitPumps", X, "P,Pumps", true},
    {Scope::WithVariant, "TQDCircuitPumpsPrimaryCircuit", X, "P,PumpsPrimaryCircuit", true},
    {Scope::WithVariant, "TQDCircuitPumpsReCooling", X, "P,PumpsReCooling", true},
    {Scope::WithVariant, "TQDCircuitPumpBasic", Dsc, "P,Pump<n>", true},
    {Scope::WithVariant, "TQDCircuitPipes", X, "P,Pipes", true},
    {Scope::WithVariant, "TQDCircuitPipeBasic", Dsc, "P,Pipe<n>", true},
    {Scope::WithVariant, "TQDGUsHeating", X, "V,Technics,GenerationUnits,Heating", false},
    {Scope::WithVariant, "TQDGUHeating", X, "V,Technics,GenerationUnits,Heating,Unit<n>", false},
    {Scope::WithVariant, "TQDGUsDHW", X, "V,Technics,GenerationUnits,DomesticHotWater", false},
    {Scope::WithVariant, "TQDGUDHW", X, "V,Technics,GenerationUnits,DomesticHotWater,Unit<n>", false},
    {Scope::WithVariant, "TQDGUsCooling", X, "V,Technics,GenerationUnits,Cooling", false},
    {Scope::WithVariant, "TQDGUCooling", X, "V,Technics,GenerationUnits,Cooling,Unit<n>", false},
    {Scope::WithVariant, "TQDGUsACS", X, "V,Technics,GenerationUnits,ACS", false},
    {Scope::WithVariant, "TQDGUACS", X, "V,Technics,GenerationUnits,ACS,Unit<n>", false},
    {Scope::WithVariant, "TQDGenerators", Dsc, "P,Generators", true},
    {Scope::WithVariant, "TQDGenerator", Dsc, "", false, Extra::Generator},
    {Scope::WithVariant, "TQDStorages", Dsc, "P,Storages", true},
    {Scope::WithVariant, "TQDStorage", X, "P,Storage<n>", true},
    {Scope::WithVariant, "TQDZones", X, "V,Zones", false},
    {Scope::WithVariant, "TQDZone", X, "V,Zones,Zone<n>,Condition", false},

    {Scope::ZonePart, "TQDConstructionElementDirs", X, "D,ConstructionDirs", false, Extra::EmptyWithoutDomain},
    {Scope::ZonePart, "TQDConstructionElementDir", X, "D,ConstructionDirs,ElementDir<n>", false, Extra::EmptyWithoutDomain},
    {Scope::ZonePart, "TQDConstructionElements", X, "Z,LighteningDomains", false},
    {Scope::ZonePart, "TQDLighteningDomain", X, "Z,LighteningDomains,Domain<n>", false},
    {Scope::ZonePart, "TQDLight", X, "D,Lightening", false, Extra::NeedsDomain},
    {Scope::ZonePart, "TQDLighteningArtificialLight", X, "D,Lightening,Artificial,Artificial<n>", false, Extra::NeedsDomain},
    {Scope::ZonePart, "TQDVentilation", X, "Z,Ventilation", false},
    {Scope::ZonePart, "TQDZoneResults", X, "Z,Results", false},

    {Scope::Late, "TQDVariant", X, "Variants,Variant<n>", false},
    {Scope::Late, "TQDBuilding", X, "V", false},
    {Scope::Late, "TVLProjectWizard", X, "Variants,Variant<v>,Lumora", false},
    {Scope::Late, "TVLProject", X, "Variants,Variant<v>,Lumora,Project", false},
    {Scope::Late, "TVLBuildingPart", X, "Variants,Variant<v>,Lumora,Project,Parts,Part<n>", false},
    {Scope::Late, "TVLBuildingParts", X, "P,Parts", false},
    {Scope::Late, "TVLParameterGaube", X, "P,ParameterGaube", false},
    {Scope::Late, "TVLParameterRoof", X, "P,ParameterRoof", false},
    {Scope::Late, "TVLParameterSides", X, "P,ParameterSides", false},
    {Scope::Late, "TVLGeometricParameter", X, "P,Parameter<n>", false},
    {Scope::Late, "TVLGroundPlanEdge", X, "P,Parameter<n>", false},
    {Scope::Late, "TVLConstructionContainer", X, "P,Constructions", false},
    {Scope::Late, "TVLConstruction", X, "P,Childs,Construction<n>", false},
    {Scope::Late, "TVLGaubenContainer", X, "P,Gauben", false},
    {Scope::Late, "TVLSurface", X, "P,Childs,Surface<n>", false},
    {Scope::Late, "TVLSubSurface", X, "P,Surfaces,Childs,Surface<n>", false},
    {Scope::Late, "TVLSurfaceContainer", X, "P,Surfaces", false},
    {Scope::Late, "TVLGaubenModel", X, "P,Childs,Gaube<n>", false},
    {Scope::Late, "TKXWBKernelProfile", X, "P,Residental", false},
    {Scope::Late, "TQDConstructionsDB", X, "V,Database,Constructions", false},
    {Scope::Late, "TQDTransparentConstructionsDB", X, "V,Database,TransparentConstructions", false},
    {Scope::Late, "TQDConstructionElementsDB", X, "V,Database,ConstructionElements", false},
    {Scope::Late, "TKXEnergySources", X, "V,Database,EnergySources", false},
    {Scope::Late, "TQDConstructionElement", X, "", true, Extra::ConstructionElement},
    {Scope::Late, "TQDGeneratorTypeBasic", Dsc, "P,SpecifyValues", true},
    {Scope::Late, "TQDCircuitDistributionBasic", Dsc, "P,Distribution<n>", true},
    {Scope::Late, "TQDPartialUses", Dsc, "P,PartialUses", true},
    {Scope::Late, "TQDPartialUse", Dsc, "P,PartialUse<n>", true},
    {Scope::Late, "TQDDHWDemands", Dsc, "P,DHWDemands", true},
    {Scope::Late, "TQDDHWDemand", Dsc, "P,DHWDemand<n>", true},
    {Scope::Late, "TQDElementList", X, "P,Elements", true},

    // Group 2: every domain object, the reference building's too. The names exclude each other.
    {Scope::Any, "TQDKernelProfile", X, "P,Profile<n>", true},
    {Scope::Any, "TQDProfileListCertificate", X, "P,Database,Certification", true},
    {Scope::Any, "TQDProfileListConsulting", X, "P,Database,Consulting", true},
    {Scope::Any, "TKXEnergySource", X, "P,EnergySource<n>", true, Extra::NeedsParent},
    {Scope::Any, "TQDTechnicHelperGUHeating", Nm, "P,TechnicHelperHeating<n>", false},
    {Scope::Any, "TQDTechnicHelperGUDHW", Nm, "P,TechnicHelperDHW<n>", false},
    {Scope::Any, "TQDTechnicHelperGUHeatingDHW", Nm, "P,TechnicHelperHeatingDHW<n>", false},
    {Scope::Any, "TQDTechnicHelperGUCooling", Nm, "P,TechnicHelperCooling<n>", false},
    {Scope::Any, "TQDTechnicHelperGUACS", Nm, "P,TechnicHelperACS<n>", false},
    {Scope::Any, "TQDSPRoom", Nm, "P,SPRoom<n>", false},
    {Scope::Any, "TQDSPWindow", Nm, "P,SPWindow<n>", false},
    {Scope::Any, "TQDEERenewal", X, "P,ChildElements,EERenewal<n>", false},
    {Scope::Any, "TQDEEUpgradingOffer", X, "P,ChildElements,EEUpgradingOffer<n>", false},

    // Group 3: objects that are no domain objects.
    {Scope::NonDomain, "TQDLinkedZones", X, "P,LinkedZones", true},
    {Scope::NonDomain, "TQDLinkedGUs", X, "P,LinkedGenerationUnits", true},
    {Scope::NonDomain, "TQDLinkedCircuits", X, "P,LinkedCircuits", true},
    {Scope::NonDomain, "TQDLinkedZone", X, "P,LinkedZone<n>", true},
    {Scope::NonDomain, "TQDLinkedGenerator", X, "P,LinkedGu<n>", true},
    {Scope::NonDomain, "TQDLinkedCircuit", X, "P,LinkedCircuit<n>", true, Extra::NeedsParent},
    {Scope::NonDomain, "TKXBPConstruction", Nm, "P,Construction<n>", false},
    {Scope::NonDomain, "TKXBPTransparentConstruction", Nm, "P,TransparentConstruction<n>", false},
    {Scope::NonDomain, "TKXBPConstructionLayer", Nm, "P,Layers,Layer<n>", false},
    {Scope::NonDomain, "TKXBPMaterial", Nm, "P,Material", false, Extra::NeedsParentPath},
    {Scope::NonDomain, "TKXShapes", Nm, "P,KXShapes", true},
    {Scope::NonDomain, "TKXShape", Nm, "P,KXShape<n>", true},
    {Scope::NonDomain, "TKXVolumes", Nm, "P,KXVolumes", true},
    {Scope::NonDomain, "TKXVolume", Nm, "P,KXVolume<n>", true},
    {Scope::NonDomain, "TKXBPWindow", Nm, "P,Window<n>", false},
    {Scope::NonDomain, "TKXBPSunProtection", Nm, "P,SunProtection<n>", false},
    {Scope::NonDomain, "TQDEasyView", Nm, "EasyView", false},
    {Scope::NonDomain, "TQDEasyViewBuilding", Nm, "EasyView,Building", false},
    {Scope::NonDomain, "TQDModernisation", Nm, "Database,Modernisations", false},
};

bool matches(const TKXDBObject *object, const Rule &rule)
{
    switch (rule.match) {
    case Match::Exact:
    case Match::ByName:
        return NodePathRules::isExactly(object, rule.className);
    case Match::Descendants:
        return NodePathRules::inherits(object, rule.className);
    }
    return false;
}

// The context a rule's path is built from.
struct Frame
{
    TKXDBObject *object = nullptr;
    TKXDBObject *variant = nullptr;
    TKXDBObject *zone = nullptr;
    TKXDBObject *domain = nullptr;
    NodePathRules::ParentPathHook assignParent = nullptr;
    void *context = nullptr;

    QString variantPath() const
    {
        return QStringLiteral("Variants,Variant%1,Building").arg(variant->GetiID());
    }
    QString zonePath() const { return variantPath() + QStringLiteral(",Zones,Zone%1").arg(zone->GetiID()); }
    QString domainPath() const
    {
        return zonePath() + QStringLiteral(",LighteningDomains,Domain%1").arg(domain->GetiID());
    }

    // The parent's path, assigned first when it has none and the caller asks for that.
    QString parentPath(bool assignFirst) const
    {
        TKXDBObject *parent = object->oParent();
        if (!parent)
            return {};
        if (assignFirst && parent->strDBPath().isEmpty() && assignParent)
            assignParent(context, parent);
        return parent->strDBPath();
    }

    // Expands a template; nullopt-like empty result with ok=false when a part it needs is missing.
    bool expand(const QString &pattern, bool star, QString &out) const
    {
        QStringList parts = pattern.split(QLatin1Char(','));
        const QString head = parts.first();
        QString prefix;
        if (head == QLatin1String("P")) {
            prefix = parentPath(star);
            if (prefix.isEmpty() && star)
                return false;
            parts.removeFirst();
        } else if (head == QLatin1String("V")) {
            if (!variant)
                return false;
            prefix = variantPath();
            parts.removeFirst();
        } else if (head == QLatin1String("Z")) {
            if (!variant || !zone)
                return false;
            prefix = zonePath();
            parts.removeFirst();
        } else if (head == QLatin1String("D")) {
            if (!variant || !zone || !domain)
                return false;
            prefix = domainPath();
            parts.removeFirst();
        }
        QString rest = parts.join(QLatin1Char(','));
        rest.replace(QLatin1String("<n>"), QString::number(object->GetiID()));
        if (rest.contains(QLatin1String("<v>"))) {
            if (!variant)
                return false;
            rest.replace(QLatin1String("<v>"), QString::number(variant->GetiID()));
        }
        if (head == QLatin1String("P") || head == QLatin1String("V") || head == QLatin1String("Z")
            || head == QLatin1String("D")) {
            // An empty parent path gives a path that begins with a comma: an element right below the root.
            out = rest.isEmpty() ? prefix : prefix + QLatin1Char(',') + rest;
        } else {
            out = rest;
        }
        return true;
    }
};

bool generatorPath(const Frame &frame, QString &out)
{
    if (!frame.variant)
        return false;
    static const char *const kinds[][2] = {
        {"TQDGUHeating", "Heating"},
        {"TQDGUDHW", "DomesticHotWater"},
        {"TQDGUCooling", "Cooling"},
        {"TQDGUACS", "ACS"},
    };
    for (TKXDBObject *up = frame.object->oParent(); up; up = up->oParent()) {
        const char *kind = nullptr;
        for (const auto &k : kinds)
            if (NodePathRules::isExactly(up, k[0]))
                kind = k[1];
        if (!kind)
            continue;
        out = frame.variantPath()
              + QStringLiteral(",Technics,GenerationUnits,%1,Unit%2,Generators,Generator%3")
                    .arg(QLatin1String(kind))
                    .arg(up->GetiID())
                    .arg(frame.object->GetiID());
        return true;
    }
    return false;
}

} // namespace

bool NodePathRules::isExactly(const TKXDBObject *object, const char *className)
{
    return ClassRegistry::bIsExactly(object, className);
}

bool NodePathRules::inherits(const TKXDBObject *object, const char *className)
{
    return ClassRegistry::bInheritsName(object, className);
}

TKXDBObject *NodePathRules::nearestOfClass(TKXDBObject *object, const char *className)
{
    for (TKXDBObject *up = object; up; up = up->oParent())
        if (isExactly(up, className))
            return up;
    return nullptr;
}

bool NodePathRules::bBelongsToReferenceBuilding(const TKXDBObject *object)
{
    for (const TKXDBObject *up = object; up; up = up->oParent())
        if (inherits(up, "TQDRefBuilding"))
            return true;
    return false;
}

NodePathRules::Outcome NodePathRules::resolve(TKXDBObject *object, ParentPathHook assignParent, void *context)
{
    Outcome outcome;
    if (!object)
        return outcome;

    Frame frame;
    frame.object = object;
    frame.assignParent = assignParent;
    frame.context = context;
    frame.variant = nearestOfClass(object, "TQDVariant");
    frame.zone = nearestOfClass(object->oParent(), "TQDZone");
    frame.domain = nearestOfClass(object->oParent(), "TQDLighteningDomain");

    const bool domainObject = inherits(object, "TQDObject");
    const bool group1 = domainObject && !bBelongsToReferenceBuilding(object);
    const bool zonePart = inherits(object, "TQDZonePart") && frame.zone;
    bool lateParentDone = false;

    for (const Rule &rule : kRules) {
        switch (rule.scope) {
        case Scope::Always: if (!group1) continue; break;
        case Scope::WithVariant: if (!group1 || !frame.variant) continue; break;
        case Scope::ZonePart: if (!group1 || !frame.variant || !zonePart) continue; break;
        case Scope::Late: if (!group1) continue; break;
        case Scope::Any: if (!domainObject) continue; break;
        case Scope::NonDomain: if (domainObject) continue; break;
        }
        if (!matches(object, rule))
            continue;
        if (rule.scope == Scope::Late && !lateParentDone) {
            lateParentDone = true;
            frame.parentPath(true);
        }

        QString path;
        bool produced = false;
        switch (rule.extra) {
        case Extra::None:
            produced = frame.expand(QString::fromLatin1(rule.path), rule.star, path);
            break;
        case Extra::NeedsDomain:
            produced = frame.domain && frame.expand(QString::fromLatin1(rule.path), rule.star, path);
            break;
        case Extra::EmptyWithoutDomain:
            produced = true;
            if (frame.domain)
                frame.expand(QString::fromLatin1(rule.path), rule.star, path);
            break;
        case Extra::NeedsParent:
            produced = object->oParent() && frame.expand(QString::fromLatin1(rule.path), rule.star, path);
            break;
        case Extra::NeedsParentPath:
            produced = !frame.parentPath(false).isEmpty()
                       && frame.expand(QString::fromLatin1(rule.path), rule.star, path);
            break;
        case Extra::Generator:
            produced = generatorPath(frame, path);
            break;
        case Extra::ConstructionElement: {
            const bool belowElement = isExactly(object->oParent(), "TQDConstructionElement");
            produced = frame.expand(QString::fromLatin1(belowElement ? "P,Elements,Element<n>" : "P,Element<n>"),
                                    rule.star, path);
            break;
        }
        }
        if (produced) {
            outcome.matched = true;
            outcome.path = path;
        }
    }
    return outcome;
}
