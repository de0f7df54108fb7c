#include "TXMLProjectDB18599.h"

#include <QUuid>

const QString TXMLProjectDB18599::kRootName = QStringLiteral("Travendix");
// The document version that a new project claims; older versions are upgraded when they are opened.
const QString TXMLProjectDB18599::kBuildVersion = QStringLiteral("2.2.0.184");

TXMLProjectDB18599::TXMLProjectDB18599(QObject *owner, int projectKind, ConstantLookup constants, QIODevice *stream)
    : TXMLDataBase(owner, kRootName, stream), m_constants(std::move(constants)), m_projectKind(projectKind)
{
}

QString TXMLProjectDB18599::strNewGUID()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

void TXMLProjectDB18599::pNew()
{
    TXMLDataBase::pNew();
    if (m_constants)
        pBuildSkeleton();
}

QString TXMLProjectDB18599::constant(const QString &name) const
{
    return m_constants(name);
}

void TXMLProjectDB18599::writeNameAndId(const QString &path, const QString &name, const QString &id)
{
    bWriteValue(path + QStringLiteral(",aName"), name);
    bWriteValue(path + QStringLiteral(",iID"), id);
}

void TXMLProjectDB18599::writeContainerValues(const QString &path, const QString &name)
{
    writeNameAndId(path, name, QStringLiteral("1"));
    bWriteValue(path + QStringLiteral(",iMaxChildID"), QStringLiteral("1"));
    bWriteValue(path + QStringLiteral(",aGUID"), strNewGUID());
}

void TXMLProjectDB18599::pBuildSkeleton()
{
    const QString zero = QStringLiteral("0");
    const QString one = QStringLiteral("1");
    pFindOrCreateNode(QStringLiteral("Variants"));
    pFindOrCreateNode(QStringLiteral("ProjectData"));

    bWriteValue(QStringLiteral("Administration,ProjectDataName,aBuildVersion"), kBuildVersion);
    bWriteValue(QStringLiteral("Administration,ProjectDataName,eProjectType"), QString::number(m_projectKind));

    writeNameAndId(QStringLiteral("ProjectData,ObjectData"), constant(QStringLiteral("TQDProjectData")), zero);
    bWriteValue(QStringLiteral("ProjectData,Architect,iID"), zero);
    bWriteValue(QStringLiteral("ProjectData,Owner,iID"), zero);
    writeNameAndId(QStringLiteral("ProjectData,Processors,Processor1"), constant(QStringLiteral("Processor")), zero);

    writeNameAndId(QStringLiteral("Administration,ProjectDataName"), constant(QStringLiteral("TQDProjectGeneral")), zero);

    writeContainerValues(QStringLiteral("Variants"), QStringLiteral("Variants"));
    bWriteValue(QStringLiteral("Variants,Variant1,aName"), constant(QStringLiteral("StandardVariantName")));
    bWriteValue(QStringLiteral("Variants,Variant1,bCertificationMode"), QStringLiteral("true"));
    bWriteValue(QStringLiteral("Variants,Variant1,iID"), one);
    bWriteValue(QStringLiteral("Variants,iMaxChildID"), one);

    const QString building = QStringLiteral("Variants,Variant1,Building");
    writeNameAndId(building, constant(QStringLiteral("TQDBuilding")), one);

    const QString zones = building + QStringLiteral(",Zones");
    const QString zone = zones + QStringLiteral(",Zone1");
    const QString domains = zone + QStringLiteral(",LighteningDomains");
    const QString domain = domains + QStringLiteral(",Domain1");
    writeContainerValues(zones, constant(QStringLiteral("TQDZones")));
    writeContainerValues(zone + QStringLiteral(",Condition"), constant(QStringLiteral("ZoneName")) + one);
    writeContainerValues(zone + QStringLiteral(",Ventilation"), constant(QStringLiteral("TQDVentilation")));
    writeContainerValues(domains, constant(QStringLiteral("TQDLightening")));
    writeContainerValues(domain, constant(QStringLiteral("TQDLighteningDomain")) + QStringLiteral(" 1"));
    bWriteValue(domain + QStringLiteral(",Lightening,Parameters,bVisible"), QStringLiteral("true"));
    pFindOrCreateNode(domain + QStringLiteral(",Lightening,Artificial"));
    writeContainerValues(domain + QStringLiteral(",Lightening,Artificial,Artificial1"),
                         constant(QStringLiteral("TQDLighteningArtificialLight")) + QStringLiteral(" 1"));
    writeContainerValues(domain + QStringLiteral(",ConstructionDirs"), QStringLiteral("Folders"));
    writeContainerValues(domain + QStringLiteral(",ConstructionDirs,ElementDir1"),
                         constant(QStringLiteral("TQDConstructionElementDir")) + QStringLiteral(" 1"));

    const QString technics = building + QStringLiteral(",Technics");
    writeNameAndId(technics, constant(QStringLiteral("TQDTechnic")), zero);
    writeNameAndId(building + QStringLiteral(",Results"), constant(QStringLiteral("TQDBuildingResults")), zero);

    // The technics containers, each named by the constant of its class.
    struct Holder
    {
        const char *path;
        const char *constantName;
    };
    static constexpr Holder kHolders[] = {
        {"Circuits", "TQDCircuits"},
        {"Circuits,Heating", "TQDCircuitsHeat"},
        {"Circuits,DomesticHotWater", "TQDCircuitsDHW"},
        {"Circuits,Cooling", "TQDCircuitsCold"},
        {"Circuits,ColdAir", "TQDCircuitsColdAir"},
        {"Circuits,HeatAir", "TQDCircuitsHeatAir"},
        {"CircuitsTechnic", "TQDCircuitsTechnic"},
        {"CircuitsTechnic,CircuitsHeatWaterChiller", "TQDCircuitsHeatWaterChiller"},
        {"CircuitsTechnic,CircuitsHeatWaterAC", "TQDCircuitsHeatWaterAC"},
        {"CircuitsTechnic,CircuitsColdWaterAC", "TQDCircuitsColdWaterAC"},
        {"GenerationUnits", "TQDGenerationUnits"},
        {"GenerationUnits,Heating", "TQDGUsHeating"},
        {"GenerationUnits,DomesticHotWater", "TQDGUsDHW"},
        {"GenerationUnits,Cooling", "TQDGUsCooling"},
        {"GenerationUnits,ACS", "TQDGUsACS"},
    };
    // All elements first, then the values, so the containers keep their listed order in the document.
    for (const Holder &holder : kHolders)
        pFindOrCreateNode(technics + QLatin1Char(',') + QLatin1String(holder.path));
    for (const Holder &holder : kHolders)
        writeNameAndId(technics + QLatin1Char(',') + QLatin1String(holder.path),
                       constant(QLatin1String(holder.constantName)), zero);
}

#include "moc_TXMLProjectDB18599.cpp"
