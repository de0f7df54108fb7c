#include "ProjectSkeleton.h"

#include "ClassRegistry.h"
#include "TQDBuilding.h"
#include "TQDConstructionElementDirs.h"
#include "TQDContact.h"
#include "TQDGenerationUnit.h"
#include "TQDLighteningDomain.h"
#include "TQDProcessor.h"
#include "TQDProjectData.h"
#include "TQDProjectGeneral.h"
#include "TQDTechnic.h"
#include "TQDVariant.h"
#include "TQDVariants.h"
#include "TQDVentilation.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TXMLProjectDB18599.h"

#include <QMetaObject>

namespace {

// Where the first object of the class lives in a new project: its registered node path with the first
// variant, zone and lighting domain, and the ID 1.
QString firstPath(const QMetaObject &meta)
{
    const NodePathRule *rule = ClassRegistry::instance().pathRuleOf(&meta);
    QString path = rule ? QString::fromLatin1(rule->path) : QString();
    const QString variant = QStringLiteral("Variants,Variant1,Building");
    const QString zone = variant + QStringLiteral(",Zones,Zone1");
    const QString domain = zone + QStringLiteral(",LighteningDomains,Domain1");
    const QStringList heads{QStringLiteral("V"), QStringLiteral("Z"), QStringLiteral("D")};
    const QStringList prefixes{variant, zone, domain};
    for (qsizetype i = 0; i < heads.size(); ++i)
        if (path == heads[i] || path.startsWith(heads[i] + QLatin1Char(',')))
            path.replace(0, 1, prefixes[i]);
    path.replace(QLatin1String("<n>"), QLatin1String("1"));
    return path;
}

// A node's name is the language's constant of its class name.
QString nameOf(const TXMLProjectDB18599 &document, const QMetaObject &meta)
{
    return document.constant(ClassRegistry::strShortClassName(&meta));
}

template <class T>
void writeNamed(TXMLProjectDB18599 &document, const QString &id)
{
    document.writeNameAndId(firstPath(T::staticMetaObject), nameOf(document, T::staticMetaObject), id);
}

template <class T>
void writeContainer(TXMLProjectDB18599 &document, const QString &suffix = QString())
{
    document.writeContainerValues(firstPath(T::staticMetaObject), nameOf(document, T::staticMetaObject) + suffix);
}

// The building's result overview lives in the result display's library, above this one, and has no place
// of its own: the skeleton names its node by the class's constant.
constexpr const char *kBuildingResults = "TQDBuildingResults";

} // namespace

void writeProjectSkeleton(TXMLProjectDB18599 &document)
{
    const QString zero = QStringLiteral("0");
    const QString one = QStringLiteral("1");
    const QString variants = firstPath(TQDVariants::staticMetaObject);
    const QString projectGeneral = firstPath(TQDProjectGeneral::staticMetaObject);
    document.pCreateNode(variants);
    document.pCreateNode(firstPath(TQDProjectData::staticMetaObject).section(QLatin1Char(','), 0, 0));

    document.bWriteValue(projectGeneral + QStringLiteral(",aBuildVersion"), TXMLProjectDB18599::kBuildVersion);
    document.bWriteValue(projectGeneral + QStringLiteral(",eProjectType"), QString::number(document.iProjectKind()));

    writeNamed<TQDProjectData>(document, zero);
    document.bWriteValue(firstPath(TQDArchitect::staticMetaObject) + QStringLiteral(",iID"), zero);
    document.bWriteValue(firstPath(TQDOwner::staticMetaObject) + QStringLiteral(",iID"), zero);
    document.writeNameAndId(firstPath(TQDProcessor::staticMetaObject) + QStringLiteral(",Processor1"),
                            document.constant(QStringLiteral("Processor")), zero);

    writeNamed<TQDProjectGeneral>(document, zero);

    const QString variant = firstPath(TQDVariant::staticMetaObject);
    document.writeContainerValues(variants, QStringLiteral("Variants"));
    document.bWriteValue(variant + QStringLiteral(",aName"), document.constant(QStringLiteral("StandardVariantName")));
    document.bWriteValue(variant + QStringLiteral(",bCertificationMode"), QStringLiteral("true"));
    document.bWriteValue(variant + QStringLiteral(",iID"), one);
    document.bWriteValue(variants + QStringLiteral(",iMaxChildID"), one);

    const QString building = firstPath(TQDBuilding::staticMetaObject);
    writeNamed<TQDBuilding>(document, one);

    writeContainer<TQDZones>(document);
    document.writeContainerValues(firstPath(TQDZone::staticMetaObject), document.constant(QStringLiteral("ZoneName")) + one);
    writeContainer<TQDVentilation>(document);
    // The zone's lighting lists its domains in the construction elements' node.
    document.writeContainerValues(firstPath(TQDConstructionElements::staticMetaObject),
                                  nameOf(document, TQDLightening::staticMetaObject));
    writeContainer<TQDLighteningDomain>(document, QStringLiteral(" 1"));
    const QString lighting = firstPath(TQDLight::staticMetaObject);
    document.bWriteValue(lighting + QStringLiteral(",Parameters,bVisible"), QStringLiteral("true"));
    document.pCreateNode(firstPath(TQDLighteningArtificialLight::staticMetaObject).section(QLatin1Char(','), 0, -2));
    writeContainer<TQDLighteningArtificialLight>(document, QStringLiteral(" 1"));
    document.writeContainerValues(firstPath(TQDConstructionElementDirs::staticMetaObject), QStringLiteral("Folders"));
    writeContainer<TQDConstructionElementDir>(document, QStringLiteral(" 1"));

    const QString technics = firstPath(TQDTechnic::staticMetaObject);
    writeNamed<TQDTechnic>(document, zero);
    document.writeNameAndId(building + QStringLiteral(",Results"), document.constant(QLatin1String(kBuildingResults)), zero);

    // The technics containers: all elements first, then the values, so the containers keep their listed
    // order in the document.
    const QMetaObject *const holders[] = {
        &TQDCircuits::staticMetaObject,
        &TQDCircuitsHeat::staticMetaObject,
        &TQDCircuitsDHW::staticMetaObject,
        &TQDCircuitsCold::staticMetaObject,
        &TQDCircuitsColdAir::staticMetaObject,
        &TQDCircuitsHeatAir::staticMetaObject,
        &TQDCircuitsTechnic::staticMetaObject,
        &TQDCircuitsHeatWaterChiller::staticMetaObject,
        &TQDCircuitsHeatWaterAC::staticMetaObject,
        &TQDCircuitsColdWaterAC::staticMetaObject,
        &TQDGenerationUnits::staticMetaObject,
        &TQDGUsHeating::staticMetaObject,
        &TQDGUsDHW::staticMetaObject,
        &TQDGUsCooling::staticMetaObject,
        &TQDGUsACS::staticMetaObject,
    };
    for (const QMetaObject *holder : holders)
        document.pCreateNode(firstPath(*holder));
    for (const QMetaObject *holder : holders)
        document.writeNameAndId(firstPath(*holder), nameOf(document, *holder), zero);
}
