#include "TVLXMLImporter.h"

#include "EKXException.h"
#include "MessageDialogs.h"
#include "ProjectContext.h"
#include "TQDBuilding.h"
#include "TQDContact.h"
#include "TQDProjectData.h"
#include "TQDVariant.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TVLBuildingPart.h"
#include "TVLGeometricParameter.h"
#include "TVLProject.h"

#include <cmath>
#include <limits>

const char *const TVLXMLImporter::kTitle = "Kaltrex18599";

namespace {

const QString kPlace = QStringLiteral("TVLXMLImporter.ImportSurveyFile");
const QString kGeometry = QStringLiteral("ausweis.geometrie.");

struct NamedValue
{
    const char *text;
    qint32 value;
};

// The survey's ground-plan shapes and the part's ground-plan types.
const NamedValue kGroundPlanTypes[] = {{"Rechteck/Quadrat", 0}, {"L-Form", 1}, {"U-Form", 2}, {"T-Form", 3}};

// The survey's direction of side A as the offset of the wind rose's spot of the same name: each spot
// lies 23 degrees before its nominal bearing, so "Nord" is 292 (the part's own default).
const NamedValue kOrientations[] = {{"Nord", 292}, {"Nord-Ost", 337}, {"Ost", 22},  {"Süd-Ost", 67},
                                    {"Süd", 112},  {"Süd-West", 157}, {"West", 202}, {"Nord-West", 247}};

// An unheated basement is still a basement (condition 1); only its height stays out of the heated volume.
const NamedValue kBasementConditions[] = {{"teilweise beheizt", 2}, {"unbeheizt", 1}, {"beheizt", 2}};

struct RoofForm
{
    const char *text;
    qint32 type;
    bool hip;
};
const RoofForm kRoofForms[] = {{"Satteldach", 1, false},
                               {"Walmdach", 1, true},
                               {"Krueppel-Walmdach", 2, false},
                               {"Pultdach", 3, false},
                               {"Flachdach", 0, false}};

// The window items and the directions whose sides share their area.
const NamedValue kWindowItems[] = {{"fensterflaecheNord", 0}, {"fensterflaecheOst", 1}, {"fensterflaecheSued", 2},
                                   {"fensterflaecheWest", 3}};
const char *const kWindowDirections[] = {"Nord", "Ost", "Sued", "West"};

template <class Row, std::size_t N> const Row *oFind(const Row (&rows)[N], const QString &text)
{
    for (const Row &row : rows)
        if (text == QString::fromUtf8(row.text))
            return &row;
    return nullptr;
}

// Owner and address texts end up in line-oriented files (the certificate data file is INI-like), where a
// line break would start a new key: control characters become a blank.
QString strPlainText(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text) {
        const bool control = c.category() == QChar::Other_Control;
        if (!control)
            plain.append(c);
        else if (!plain.endsWith(QLatin1Char(' ')))
            plain.append(QLatin1Char(' '));
    }
    return plain.trimmed();
}

void pSetParameter(TVLParameterList *list, const char *name, const TKXCurrency &value)
{
    if (TVLGeometricParameter *parameter = list ? list->oGetParameterByName(QLatin1String(name)) : nullptr)
        parameter->SetnValue(value);
}

} // namespace

TVLXMLImporter::TVLXMLImporter(QObject *owner) : TQDObject(owner) {}

QObject *TVLXMLImporter::GetoVLProjekt() const
{
    return m_project.data();
}

void TVLXMLImporter::SetoVLProjekt(QObject *value)
{
    m_project = qobject_cast<TVLProject *>(value);
}

TVLProject *TVLXMLImporter::oProject() const
{
    if (m_project)
        return m_project.data();
    ProjectContext *context = ProjectContext::of(this);
    TQDVariant *variant = context ? context->oGetCurrentVariant() : nullptr;
    auto *wizard = qobject_cast<TVLProjectWizard *>(variant ? variant->oGetAssistantProject() : nullptr);
    return wizard ? wizard->oGetProject() : nullptr;
}

bool TVLXMLImporter::ImportSurveyFile(const QString &fileName)
{
    // Everything is checked before the project changes: a refused file leaves it as it was.
    const SurveyFile survey = SurveyFile::read(fileName, SurveyFile::Encoding::Declared, kPlace);
    TVLProject *project = oProject();
    if (!project)
        throw EKXException(QStringLiteral("Die aktuelle Variante hat kein Projekt des Modellierungsassistenten."), kPlace);
    if (!m_project)
        m_project = project;
    project->SetaXML(survey.text());

    using PartImport = bool (TVLXMLImporter::*)(const SurveyGroup &, const QString &);
    static const struct
    {
        const char *word;
        PartImport import;
    } kPartGroups[] = {{"grundriss", &TVLXMLImporter::ImportFloorPlan},
                       {"keller", &TVLXMLImporter::ImportBasement},
                       {"dach", &TVLXMLImporter::ImportRoof},
                       {"fenster", &TVLXMLImporter::ImportWindowAreas}};
    for (const SurveyGroup &group : survey.groups()) {
        bool partGroup = false;
        for (const auto &row : kPartGroups) {
            const qsizetype at = group.name.indexOf(QLatin1String(row.word));
            if (at < 0)
                continue;
            (this->*row.import)(group, group.name.mid(at + qsizetype(qstrlen(row.word))));
            partGroup = true;
            break;
        }
        if (!partGroup)
            for (const SurveyItem &item : group.items)
                ImportBuildingData(group.name, item.name, item.value);
    }
    if (const ProjectContext *context = ProjectContext::of(project))
        if (TKXBusinessObject *data = context->oGetProjectData())
            data->pSave();
    return true;
}

TVLBuildingPart *TVLXMLImporter::oPartForGroup(const SurveyGroup &group, const QString &suffix, int guardItem)
{
    const int index = suffix == QLatin1String("1") ? 0 : suffix == QLatin1String("2") ? 1 : -1;
    TVLProject *project = oProject();
    if (index < 0 || !project)
        return nullptr;
    if (group.items.size() < guardItem) {
        pShowInfoDialog(QString::fromUtf8(kTitle),
                        QStringLiteral("Die Angaben der Gruppe \"%1\" sind unvollständig.").arg(group.name),
                        QStringLiteral("Die Gruppe wird übersprungen, die übrigen Angaben werden eingelesen."));
        return nullptr;
    }
    if (group.items.at(guardItem - 1).value.trimmed().isEmpty())
        return nullptr;
    if (index == 1 && project->parts().size() == 1)
        if (TVLBuildingParts *parts = project->oGetParts())
            parts->OnAddChild(nullptr);
    return project->oGetBuildingPart(index);
}

bool TVLXMLImporter::ImportFloorPlan(const SurveyGroup &group, const QString &suffix)
{
    TVLBuildingPart *part = oPartForGroup(group, suffix, 3);
    if (!part)
        return true;
    const QString shapeItem = kGeometry + QStringLiteral("gebaeudeform") + suffix;
    const QString orientationItem = kGeometry + QStringLiteral("ausrichtung") + suffix;
    const QString lengthItem = kGeometry + QStringLiteral("laenge");
    for (const SurveyItem &item : group.items) {
        const QString value = item.value.trimmed();
        if (item.name == shapeItem) {
            const NamedValue *shape = oFind(kGroundPlanTypes, value);
            if (!shape) {
                pShowInfoDialog(QString::fromUtf8(kTitle), QStringLiteral("Falscher Grundrisstyp ") + value, QString());
                break;
            }
            part->SeteGroundPlanType(shape->value);
        } else if (item.name == orientationItem) {
            if (const NamedValue *orientation = oFind(kOrientations, value))
                part->SetiOrientationOffset(orientation->value);
        } else if (item.name.size() == lengthItem.size() + 1 + suffix.size() && item.name.startsWith(lengthItem)
                   && item.name.endsWith(suffix)) {
            // Sides are found by their names "nA" to "nH"; their labels may differ.
            const QChar letter = item.name.at(lengthItem.size());
            TKXCurrency length;
            if (letter >= QLatin1Char('A') && letter <= QLatin1Char('H') && SurveyFile::bNumber(value, length))
                pSetParameter(part->oGetSides(), QByteArray("n").append(letter.toLatin1()).constData(), length);
        }
    }
    // The sides take their directions from the rebuild, and a later window group spreads by them.
    part->pRebuild();
    return true;
}

bool TVLXMLImporter::ImportWindowAreas(const SurveyGroup &group, const QString &suffix)
{
    TVLBuildingPart *part = oPartForGroup(group, suffix, 3);
    if (!part)
        return true;
    for (const SurveyItem &item : group.items) {
        if (!item.name.startsWith(kGeometry) || !item.name.endsWith(suffix))
            continue;
        const NamedValue *row = oFind(kWindowItems, item.name.mid(kGeometry.size()).chopped(suffix.size()));
        TKXCurrency area;
        if (row && SurveyFile::bNumber(item.value.trimmed(), area))
            if (TVLParameterSides *sides = part->oGetSides())
                sides->pDistributeWindowsArea(QLatin1String(kWindowDirections[row->value]), area);
    }
    return true;
}

bool TVLXMLImporter::ImportRoof(const SurveyGroup &group, const QString &suffix)
{
    TVLBuildingPart *part = oPartForGroup(group, suffix, 4);
    if (!part)
        return true;
    const QString formItem = kGeometry + QStringLiteral("dachform") + suffix;
    const QString heightItem = kGeometry + QStringLiteral("dachhoehe") + suffix;
    const QString kneeWallItem = kGeometry + QStringLiteral("kniestock") + suffix;
    bool hip = false;
    for (const SurveyItem &item : group.items) {
        const QString value = item.value.trimmed();
        TKXCurrency number;
        if (item.name == formItem) {
            const RoofForm *form = oFind(kRoofForms, value);
            if (!form) {
                pShowInfoDialog(QString::fromUtf8(kTitle), QStringLiteral("Unbekannter Dachtyp") + value, QString());
                break;
            }
            part->SeteRoofType(form->type);
            hip = hip || form->hip;
        } else if (item.name == heightItem && SurveyFile::bNumber(value, number)) {
            // The roof's heights take 0,2 more than the stated height; the roof storey takes it as stated.
            const TKXCurrency roofHeight = number + TKXCurrency(0.2);
            pSetParameter(part->oGetRoofParameters(), "nSlopeHeight", roofHeight);
            if (hip)
                pSetParameter(part->oGetRoofParameters(), "nGableHeight", roofHeight);
            part->SetnRoofStoryHeight(number);
        } else if (item.name == kneeWallItem && SurveyFile::bNumber(value, number)) {
            pSetParameter(part->oGetRoofParameters(), "nFlapTile", number);
        }
        if (hip)
            pSetParameter(part->oGetRoofParameters(), "nGableWidth", TKXCurrency(1.0));
    }
    part->pRebuild();
    return true;
}

bool TVLXMLImporter::ImportBasement(const SurveyGroup &group, const QString &suffix)
{
    TVLBuildingPart *part = oPartForGroup(group, suffix, 3);
    if (!part)
        return true;
    const QString conditionItem = kGeometry + QStringLiteral("beheizungKeller") + suffix;
    const QString heightItem = kGeometry + QStringLiteral("kellerhoehe") + suffix;
    const QString shareItem = kGeometry + QStringLiteral("beheizungKellerAnteil") + suffix;
    TKXCurrency height;
    TKXCurrency share;
    for (const SurveyItem &item : group.items) {
        const QString value = item.value.trimmed();
        TKXCurrency number;
        if (item.name == conditionItem) {
            if (const NamedValue *condition = oFind(kBasementConditions, value))
                part->SeteBasementConditionType(condition->value);
        } else if (item.name == heightItem && SurveyFile::bNumber(value, number)) {
            height = number;
        } else if (item.name == shareItem && SurveyFile::bNumber(value, number)) {
            share = number;
        }
    }
    // The heated share of a partly heated basement counts as its height.
    part->SetnBasement(share != TKXCurrency() ? TKXCurrency(share.toDouble() * height.toDouble() / 100.0) : height);
    return true;
}

void TVLXMLImporter::ImportBuildingData(const QString &, const QString &itemName, const QString &itemValue)
{
    const QString value = strPlainText(itemValue);
    TVLProject *project = oProject();
    ProjectContext *context = ProjectContext::of(project ? static_cast<const TKXBusinessObject *>(project) : this);
    TQDBuilding *building = context ? context->oGetCurrentBuilding() : nullptr;
    TQDZones *zones = building ? building->oGetZones() : nullptr;
    TQDZone *zone = zones ? zones->oGetFirstZone() : nullptr;
    TVLBuildingPart *part = project ? project->oGetBuildingPart(0) : nullptr;
    auto *data = context ? qobject_cast<TQDProjectData *>(context->oGetProjectData()) : nullptr;
    TQDContact *owner = data ? data->oGetOwner() : nullptr;

    const auto is = [&itemName](const char *name) { return itemName == QLatin1String(name); };
    qint32 whole = 0;
    TKXCurrency number;
    if (is("baujahr") || is("gebaeude_baujahr_anlage")) {
        if (!building || !SurveyFile::bInteger(value, whole) || whole < 0 || whole > std::numeric_limits<quint16>::max())
            return;
        if (is("baujahr"))
            building->SetiBuildingAge(quint16(whole));
        else
            building->SetiGeneratorAge(quint16(whole));
    } else if (is("wohnflaeche")) {
        if (zone && SurveyFile::bNumber(value, number))
            zone->SetnAWF(number);
    } else if (is("wohnungszahl")) {
        if (!SurveyFile::bInteger(value, whole))
            return;
        if (part)
            part->SetiAppartments(whole);
        if (zone)
            zone->SetiNumAppartments(whole);
    } else if (is("ausweis.gebaeudeOrt")) {
        if (!data)
            return;
        const auto [postCode, city] = SurveyFile::splitAtBlank(value);
        data->SetaObjectPostCode(postCode);
        data->SetaObjectCity(city);
    } else if (is("ausweis.gebaeudeStrasse")) {
        if (data)
            data->SetaObjectStreet(value);
    } else if (is("ausweis.gebaeudetyp")) {
        if (data)
            data->SetaObjectName1(value);
        if (zone)
            zone->SetIsDetachedHouse(value == QStringLiteral("Einfamilienhaus freistehend"));
    } else if (is("ausweis.vollgeschosse")) {
        // Rounded half to even: 2,5 storeys are 2, 3,5 are 4.
        if (part && SurveyFile::bNumber(value, number))
            part->SetiStorys(qint32(std::nearbyint(number.toDouble())));
    } else if (is("ausweis.raumhoehe")) {
        if (part && SurveyFile::bNumber(value, number))
            part->SetnStoryHeight(number);
    } else if (owner) {
        if (is("ausweis.anrede")) {
            owner->SetaName2(value);
        } else if (is("ausweis.name")) {
            owner->SetaName1(value);
        } else if (is("ausweis.strasse")) {
            owner->SetaStreet(value);
        } else if (is("ausweis.ort")) {
            const auto [postCode, city] = SurveyFile::splitAtBlank(value);
            owner->SetaPostCode(postCode);
            owner->SetaCity(city);
        } else if (is("ausweis.telefon")) {
            owner->SetaTelPrivate(value);
        } else if (is("ausweis.telefax")) {
            owner->SetaFaxPrivate(value);
        } else if (is("ausweis.mobil")) {
            owner->SetaMobile(value);
        } else if (is("ausweis.email")) {
            owner->SetaEmail(value);
        }
    }
}

#include "moc_TVLXMLImporter.cpp"
