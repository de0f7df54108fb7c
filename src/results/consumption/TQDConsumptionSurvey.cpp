#include "TQDConsumptionSurvey.h"

#include "enums/KXEnumClassesLighting.h"
#include "ProjectCatalogues.h"
#include "ProjectContext.h"
#include "ProjectKind.h"
#include "TKXLanguageObject.h"
#include "TQDDBInterfaceStammdaten.h"
#include "TKXWeatherstation.h"
#include "TQDBuilding.h"
#include "TQDConsumptionArea.h"
#include "TQDConsumptionElectricity.h"
#include "TQDConsumptionHeating.h"
#include "TQDEventhandling.h"
#include "TQDProcessor.h"
#include "TQDProjectData.h"
#include "TQDVariant.h"

#include <QLocale>

const QString TQDConsumptionSurvey::kInvalidFile = QStringLiteral("Importierte Datei ungültig oder leer");
const QString TQDConsumptionSurvey::kNoPostCode =
    QStringLiteral("Keine gültige PLZ beim Gebäude gefunden, Wetterstation konnte nicht zugewiesen werden");
const QString TQDConsumptionSurvey::kMissingBuildingType =
    QStringLiteral("Den Gebäudetyp der Kategorie %1, den die Gebäudefläche „%2“ nennt, enthalten die Stammdaten nicht; "
                   "die Fläche zählt in keinem Vergleichswert, bis Sie ihr einen Gebäudetyp zuordnen.");
const QString TQDConsumptionSurvey::kStationChosen = QStringLiteral("Wetterstation ausgewählt:");
const QString TQDConsumptionSurvey::kNoStation =
    QStringLiteral("Für die Postleitzahl %1 ist keine Wetterstation mit Klimafaktoren hinterlegt; ohne Klimafaktor "
                   "wird kein Heizenergieverbrauchskennwert berechnet. Bitte wählen Sie bei jedem Energieträger "
                   "„Klimafaktor selbst eingeben“ und tragen Sie unter „Faktor zur Klimabereinigung“ den "
                   "Klimafaktor des Deutschen Wetterdienstes für diese Postleitzahl und die zwölf Monate ab "
                   "Abrechnungsbeginn ein (www.dwd.de/klimafaktoren).");

TQDConsumptionSurvey::TQDConsumptionSurvey(QObject *owner) : TQDObject(owner) {}

void TQDConsumptionSurvey::pInit()
{
    TQDObject::pInit();
    SetiImageIndex(1);
    m_dValidTo = dValidityFrom(QDate::currentDate());
}

QDate TQDConsumptionSurvey::dValidityFrom(const QDate &made)
{
    if (made.month() == 2 && made.day() == 29)
        return QDate(made.year() + 10, 3, 1);
    return QDate(made.year() + 10, made.month(), made.day());
}

TQDConsumptionAreas *TQDConsumptionSurvey::oGetAreas() const
{
    return qobject_cast<TQDConsumptionAreas *>(oGetChildOfClass(&TQDConsumptionAreas::staticMetaObject, true));
}

TQDConsumptionPersHeating *TQDConsumptionSurvey::oGetHeating() const
{
    return qobject_cast<TQDConsumptionPersHeating *>(oGetChildOfClass(&TQDConsumptionPersHeating::staticMetaObject, true));
}

TQDConsumptionsElectricity *TQDConsumptionSurvey::oGetElectricity() const
{
    return qobject_cast<TQDConsumptionsElectricity *>(oGetChildOfClass(&TQDConsumptionsElectricity::staticMetaObject, true));
}

TQDBuldingTypeBWZKs *TQDConsumptionSurvey::oGetBuildingTypes()
{
    if (!m_buildingTypes) {
        ProjectCatalogues *catalogues = ProjectCatalogues::of(this);
        if (!catalogues)
            return nullptr;
        m_buildingTypes = kxCreate<TQDBuldingTypeBWZKs>(this);
        m_buildingTypes->SetoDBInterface(catalogues->oGetMasterDataInterface());
        m_buildingTypes->pLoad();
    }
    return m_buildingTypes.data();
}

QString TQDConsumptionSurvey::GetaExhibitorQualification() const
{
    const ProjectContext *context = ProjectContext::of(this);
    const auto *data = context ? qobject_cast<const TQDProjectData *>(context->oGetProjectData()) : nullptr;
    const TQDProcessor *processor = data ? data->oGetProcessor() : nullptr;
    const TQDExhibitorQualification *values = processor ? processor->oGetQualification() : nullptr;
    return values ? values->strGetText(processor->GeteQualification()) : QString();
}

bool TQDConsumptionSurvey::GetbIsWB() const
{
    const ProjectContext *context = ProjectContext::of(this);
    return bIsResidentialKind(ProjectKind(context ? context->iGetProjectType() : 0));
}

void TQDConsumptionSurvey::SetbDHWIncluded(const bool &value)
{
    if (m_bDHWIncluded == value)
        return;
    m_bDHWIncluded = value;
    pRecalculate();
    pChanged();
}

bool TQDConsumptionSurvey::GetbDHWIncluded_invert() const
{
    return oGetHeating() ? !m_bDHWIncluded : false;
}

QString TQDConsumptionSurvey::GetaValidTo() const
{
    return QLocale().toString(m_dValidTo, QLocale::ShortFormat);
}

void TQDConsumptionSurvey::pAfterRead()
{
    TQDObject::pAfterRead();
    pNameAfterClass();
}

void TQDConsumptionSurvey::OnLanguageSet()
{
    TQDObject::OnLanguageSet();
    pNameAfterClass();
}

void TQDConsumptionSurvey::pNameAfterClass()
{
    // The one survey of a project is named by the language, never by its stored name or an ID.
    TKXLanguageObject *language = oGetLanguage();
    const QString name = language ? language->strGetConstant(QStringLiteral("TQDConsumptionSurvey")) : QString();
    if (!name.isEmpty())
        pStoreName(name);
}

bool TQDConsumptionSurvey::pPostMessage(quint8 kind, const QString &text)
{
    ProjectContext *context = ProjectContext::of(this);
    TQDVariant *variant = context ? context->oGetCurrentVariant() : nullptr;
    if (variant)
        variant->pAddEvent(kind, QString(), text, QString(), QString(), this);
    return variant != nullptr;
}

namespace {

// The code of the survey's message about the climate factor's source, which it judges anew.
const QString kClimateFactorCode = QStringLiteral("Verbrauch.Klimafaktor");

QString objectPostCode(const TQDConsumptionSurvey *survey)
{
    const ProjectContext *context = ProjectContext::of(survey);
    const auto *data = context ? qobject_cast<const TQDProjectData *>(context->oGetProjectData()) : nullptr;
    return data ? data->GetaObjectPostCode() : QString();
}

// Whether a heating entry takes its climate factor from the weather station: one with a billing start and
// without a factor of its own.
bool needsStation(const TQDConsumptionPersHeating *heating)
{
    for (const TKXDBObject *period : heating ? heating->children() : QList<TKXDBObject *>())
        for (const TKXDBObject *child : period->children())
            if (const auto *entry = qobject_cast<const TQDConsumptionHeating *>(child);
                entry && !entry->GetbSetClimaticFactor() && entry->GetdFrom().isValid())
                return true;
    return false;
}

} // namespace

void TQDConsumptionSurvey::pReportClimateFactorSource()
{
    const ProjectContext *context = ProjectContext::of(this);
    TQDVariant *variant = context ? context->oGetCurrentVariant() : nullptr;
    TQDEventhandling *events = variant ? variant->oGetEventhandling() : nullptr;
    if (!events)
        return;
    QString missing;
    if (needsStation(oGetHeating())) {
        const QString postCode = objectPostCode(this);
        if (postCode.size() != 5)
            missing = kNoPostCode;
        else if (!m_station || !m_station->bHasChildren())
            missing = kNoStation.arg(postCode);
    }
    QString shown;
    for (const TQDEvent *event : events->events())
        if (event->oGetObject() == this && event->GetaEventCode() == kClimateFactorCode)
            shown = event->GetaMessage();
    if (shown == missing)
        return;
    events->pRemoveEvents(this, kClimateFactorCode);
    if (!missing.isEmpty())
        variant->pAddEvent(1, QString(), missing, kClimateFactorCode, QString(), this);
}

void TQDConsumptionSurvey::pRecalculate()
{
    const ProjectContext *context = ProjectContext::of(this);
    if (!context)
        return;
    TQDConsumptionPersHeating *heating = oGetHeating();
    if (heating && heating->bHasChildren())
        if (const QString postCode = objectPostCode(this); postCode.size() == 5)
            pAssignWeatherStation(postCode);
    // Said after every opening as it holds then: a survey whose entries bring their own factors needs no
    // station, and a missing one is no news to the consultant.
    pReportClimateFactorSource();
    if (heating) {
        for (TKXDBObject *child : heating->children())
            if (auto *period = qobject_cast<TQDConsumptionPerHeating *>(child))
                period->pSumChildCharacteristics();
        heating->pCalcAverage();
    }
    if (TQDConsumptionsElectricity *electricity = oGetElectricity())
        electricity->pAverage();
    // An area whose building type left the master data counts in no comparison value: the user hears so once.
    if (TQDConsumptionAreas *areas = oGetAreas())
        for (TKXDBObject *child : areas->children())
            if (auto *area = qobject_cast<TQDConsumptionArea *>(child);
                area && area->bBuildingTypeMissing() && !area->bMissingTypeReported()
                && pPostMessage(1, kMissingBuildingType.arg(area->GetiBWZK_ID()).arg(area->GetaName())))
                area->pSetMissingTypeReported();
}

void TQDConsumptionSurvey::pAssignWeatherStation(const QString &postCode)
{
    if (!m_station) {
        m_station = kxCreate<TKXWeatherstation>(this);
        if (ProjectCatalogues *catalogues = ProjectCatalogues::of(this))
            m_station->SetoDBInterface(catalogues->oGetMasterDataInterface());
    }
    if (m_station->GetaPLZ() == postCode)
        return;
    m_station->pLoadForPostCode(postCode);
    // No station serves the post code: the heating values without a factor of their own get none, and the
    // user hears why (pReportClimateFactorSource) instead of reading a characteristic value of 0.
    if (m_station->bHasChildren())
        pPostMessage(0, kStationChosen + QLatin1Char(' ') + m_station->GetaName());
    pRecalculate();
}

TKXWeatherstation *TQDConsumptionSurvey::oGetWeatherStation() const
{
    return m_station.data();
}
