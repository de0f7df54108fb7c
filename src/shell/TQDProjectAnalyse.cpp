#include "TQDProjectAnalyse.h"

#include "MessageDialogs.h"
#include "NameValueCodec.h"
#include "ProjectContext.h"
#include "SystemErrorText.h"
#include "TQDBuilding.h"
#include "TQDBuildingPart.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementDirs.h"
#include "TQDConstructionElementsDB.h"
#include "TQDLighteningDomain.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "enums/KXEnumClassesEnvelope.h"

#include <QDir>
#include <QSaveFile>

#include <exception>

const QString TQDProjectAnalyse::kAssignmentReportName = QStringLiteral("Halvek18599_Analyse.txt");
const QString TQDProjectAnalyse::kEnvelopeReportName = QStringLiteral("Halvek18599_Analyse_pCheckHuellflaeche.txt");

namespace {

const QString kStars45(45, QLatin1Char('*'));
const QString kStars47(47, QLatin1Char('*'));

// The element's H_T towards the side of the element that the zone lies on, as the last calculation left
// it; 0 for a zone on neither side or without a calculation.
double heatTransferFor(const TQDConstructionElement *element, const TQDZone *zone)
{
    const QString guid = zone->GetaGUID();
    if (guid.isEmpty())
        return 0.0;
    if (guid == element->GetaAdjacentToZoneGUID())
        return element->nGetKernelValue(QStringLiteral("result.heatTransferAdjacent")).toDouble();
    if (guid == element->GetaOtherAdjacentToZoneGUID())
        return element->nGetKernelValue(QStringLiteral("result.heatTransferOther")).toDouble();
    return 0.0;
}

TQDLighteningDomain *firstDomainOf(const TQDZone *zone)
{
    TKXDBObject *holder = zone ? zone->oGetConstructionElements() : nullptr;
    return holder ? holder->oGetChildOfClass<TQDLighteningDomain>(false) : nullptr;
}

QList<TQDLighteningDomain *> domainsOf(const TQDZone *zone)
{
    QList<TQDLighteningDomain *> domains;
    if (TKXDBObject *holder = zone->oGetConstructionElements())
        for (TKXDBObject *child : holder->children())
            if (auto *domain = qobject_cast<TQDLighteningDomain *>(child))
                domains.append(domain);
    return domains;
}

} // namespace

TQDProjectAnalyse::TQDProjectAnalyse(ProjectContext *context, const QString &reportFolder)
    : m_context(context), m_reportFolder(reportFolder)
{
}

QString TQDProjectAnalyse::strNumber(double value)
{
    return NameValueCodec::strFormatNotation(value, NameValueCodec::Notation::Shortest);
}

TQDBuilding *TQDProjectAnalyse::oBuilding() const
{
    return m_context ? m_context->oGetCurrentBuilding() : nullptr;
}

TQDConstructionElementsDB *TQDProjectAnalyse::oElements(bool create) const
{
    TQDBuilding *building = oBuilding();
    if (!building)
        return nullptr;
    auto *elements = building->oGetChildOfClass<TQDConstructionElementsDB>(true);
    if (!elements && create)
        elements = building->oCreateChild<TQDConstructionElementsDB>();
    return elements;
}

QList<TQDConstructionElement *> TQDProjectAnalyse::elements() const
{
    TQDConstructionElementsDB *database = oElements(false);
    return database ? database->topLevelElements() : QList<TQDConstructionElement *>();
}

TQDLighteningDomain *TQDProjectAnalyse::oDomain(const QString &guid) const
{
    TQDBuilding *building = oBuilding();
    if (!building || guid.isEmpty())
        return nullptr;
    return qobject_cast<TQDLighteningDomain *>(building->oGetDomainByGUID(guid));
}

void TQDProjectAnalyse::RenumberOrientations()
{
    for (TQDConstructionElement *element : elements()) {
        const int code = int(element->GeteOrientation());
        element->SeteOrientation(KXEnums::QDOrientations(TQDOrientations::iOrdinalOfPosition(code)));
    }
}

void TQDProjectAnalyse::pCheckElementAssignment(bool repair)
{
    m_lines.clear();
    m_writtenFile.clear();
    TQDBuilding *building = oBuilding();
    if (!building)
        return;
    QList<TQDConstructionElement *> problems;
    std::exception_ptr failure;
    try {
        oElements(true);
        TQDZones *zones = building->oGetZones();
        const auto zoneWithGUID = [zones](const QString &guid) -> TQDZone * {
            if (!zones || guid.isEmpty())
                return nullptr;
            for (TQDZone *zone : zones->zones())
                if (zone->GetaGUID() == guid)
                    return zone;
            return nullptr;
        };
        for (TQDConstructionElement *element : elements()) {
            bool problem = false;
            TQDLighteningDomain *domainA = oDomain(element->GetaAdjacentToDomainGUID());
            if (domainA && !domainA->bContainsElement(element))
                problem = true;
            if (!domainA && repair && zones) {
                TQDZone *zone = zoneWithGUID(element->GetaAdjacentToZoneGUID());
                if (!zone) {
                    zone = zones->AddNewZone();
                    if (zone)
                        zone->SetaGUID(element->GetaAdjacentToZoneGUID());
                }
                if (TKXDBObject *holder = zone ? zone->oGetConstructionElements() : nullptr) {
                    if (TQDLighteningDomain *first = firstDomainOf(zone))
                        first->pAddElement(element);
                    else
                        holder->OnAddChild(holder);   // the element goes in on the next check
                }
            }
            TQDLighteningDomain *domainB = oDomain(element->GetaOtherAdjacentToDomainGUID());
            if (domainB && !domainB->bContainsElement(element))
                problem = true;
            if (!domainA && !domainB) {
                TQDZone *zone = zoneWithGUID(element->GetaAdjacentToZoneGUID());
                TQDZone *otherZone = zoneWithGUID(element->GetaOtherAdjacentToZoneGUID());
                if (TQDLighteningDomain *first = firstDomainOf(zone); first && first->bContainsElement(element))
                    element->SetaAdjacentToDomainGUID(first->GetaGUID());
                else
                    zone = nullptr;
                if (TQDLighteningDomain *first = firstDomainOf(otherZone); first && first->bContainsElement(element))
                    element->SetaOtherAdjacentToDomainGUID(first->GetaGUID());
                else
                    otherZone = nullptr;
                if (!zone && !otherZone)
                    problem = true;
            }
            if (problem)
                problems.append(element);
        }
    } catch (...) {
        // The problems found so far are still written; the failure goes on to the caller afterwards.
        failure = std::current_exception();
    }
    for (const TQDConstructionElement *element : std::as_const(problems))
        m_lines << element->GetaName() << element->GetaGUID() << element->GetaAdjacentToDomainGUID()
                << element->GetaOtherAdjacentToDomainGUID() << kStars45;
    if (!m_lines.isEmpty())
        pWriteReport(kAssignmentReportName);
    else if (!failure)
        pShowInfoDialog(QStringLiteral("Kein Problem gefunden!"),
                        QStringLiteral("Es wurde kein Bauteil gefunden das nicht korrekt zugewiesen wurde!"), QString());
    if (failure)
        std::rethrow_exception(failure);
}

bool TQDProjectAnalyse::bIsGhost(const TQDConstructionElement *element) const
{
    TQDLighteningDomain *domainA = oDomain(element->GetaAdjacentToDomainGUID());
    TQDLighteningDomain *domainB = oDomain(element->GetaOtherAdjacentToDomainGUID());
    if (!domainA && !domainB)
        return true;
    return (domainA && !domainA->bContainsElement(element)) || (domainB && !domainB->bContainsElement(element));
}

void TQDProjectAnalyse::pDeleteGhostElements()
{
    // All first: deleting changes the list being read.
    QList<TQDConstructionElement *> ghosts;
    for (TQDConstructionElement *element : elements())
        if (bIsGhost(element))
            ghosts.append(element);
    for (TQDConstructionElement *element : std::as_const(ghosts))
        element->pDeleteAsChild();
}

void TQDProjectAnalyse::pListElementsByType()
{
    m_lines.clear();
    m_writtenFile.clear();
    TQDConstructionElementsDB *database = oElements(false);
    if (!database)
        return;
    using T = KXEnums::QDConstructionType;
    struct TypeLine
    {
        T type;
        const char *line;
    };
    static constexpr TypeLine types[] = {
        {T::Wall, "0=ctWallOutside"},         {T::CeilingToOutside, "1=ctCeilingOutside"},
        {T::Roof, "2=ctRoofHeated"},          {T::WallToZone, "10=ctWallInside"},
        {T::WallToUnheated, "11=ctWallDomain"}, {T::CeilingToZone, "15=ctCeilingInside"},
        {T::WallToGround, "20=ctWallEarth"},  {T::FloorSlabOnGround, "21=ctFloorEarth"},
        {T::ElevatedFloor, "22=ctFloorOutside"}, {T::BasementFloor, "23=ctBasementFloor"},
        {T::Window, "50=ctWindow"},           {T::Door, "51=ctDoor"},
        {T::RoofLight, "55=ctRoofLightDome"}, {T::ShedRoofLight, "56=ctRoofLightShed"}};
    // Windows, doors and roof lights sit below their host element: every depth is listed.
    const QList<TQDConstructionElement *> all = database->allElements();
    for (const TypeLine &type : types) {
        m_lines << QLatin1String(type.line);
        for (const TQDConstructionElement *element : all)
            if (element->GeteConstructionType() == type.type)
                m_lines << QStringList{element->GetaName(), element->GetaGUID(),
                                       strNumber(element->GetnArea().toDouble()), element->GetaAdjacentToZoneGUID(),
                                       element->GetaAdjacentToDomainGUID()}
                               .join(QLatin1Char(';'));
        m_lines << kStars47;
    }
    pWriteReport(kEnvelopeReportName);
}

void TQDProjectAnalyse::pListZoneEnvelopes()
{
    m_lines.clear();
    m_writtenFile.clear();
    TQDBuilding *building = oBuilding();
    if (!building)
        return;
    std::exception_ptr failure;
    try {
        TQDZones *zones = building->oGetZones();
        for (const TQDZone *zone : zones ? zones->zones() : QList<TQDZone *>()) {
            m_lines << QStringLiteral("Zonenname;Zonenhüllfläche");
            m_lines << zone->GetaName() + QLatin1Char(';') + strNumber(zone->GetnA().toDouble());
            m_lines << QStringLiteral("Bauteilname;Fläche;UWert;H_T;Fx");
            for (const TQDLighteningDomain *domain : domainsOf(zone)) {
                m_lines << domain->GetaName();
                const TQDElementList *list = domain->oGetFirstList();
                for (int i = 0; list && i < list->iCount(); ++i)
                    if (const TQDConstructionElement *element = list->oGetElement(i))
                        m_lines << QStringList{element->GetaName(), strNumber(element->GetnArea().toDouble()),
                                               strNumber(element->GetnUWert().toDouble()),
                                               strNumber(heatTransferFor(element, zone)),
                                               strNumber(element->GetnFX().toDouble())}
                                       .join(QLatin1Char(';'));
            }
        }
    } catch (...) {
        // What was listed is still written; the failure goes on to the caller afterwards.
        failure = std::current_exception();
    }
    pWriteReport(kEnvelopeReportName);
    if (failure)
        std::rethrow_exception(failure);
}

void TQDProjectAnalyse::pWriteReport(const QString &fallbackName)
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.filter = QStringLiteral("Textdatei|*.txt");
    request.defaultSuffix = QStringLiteral(".txt");
    request.initialFolder = m_reportFolder;
    request.proposedName = fallbackName;
    QString file = strShowFileDialog(request);
    if (file.isEmpty()) {
        QDir().mkpath(m_reportFolder);
        file = QDir(m_reportFolder).filePath(fallbackName);
    }
    QSaveFile out(file);
    bool written = out.open(QIODevice::WriteOnly | QIODevice::Text);
    if (written) {
        for (const QString &line : std::as_const(m_lines))
            out.write(line.toUtf8() + '\n');
        written = out.commit();
    }
    if (written)
        m_writtenFile = file;
    else
        pShowErrorDialog(QStringLiteral("Projektanalyse"), QStringLiteral("Der Bericht konnte nicht geschrieben werden"),
                         file + QLatin1Char('\n') + strFileErrorText(out));
}
