// The online survey import of the consumption survey: building data, contact data and billing periods.

#include "TQDConsumptionSurvey.h"

#include "EKXException.h"
#include "TKXWeatherstation.h"
#include "NameValueCodec.h"
#include "ProjectContext.h"
#include "ProjectEnergySources.h"
#include "TKXEnergySources.h"
#include "TQDConsumptionArea.h"
#include "TQDConsumptionHeating.h"
#include "TQDContact.h"
#include "TQDProjectData.h"

namespace {

const QString kPlace = QStringLiteral("TQDConsumptionSurvey.pImportSurveyFile");

struct CarrierName
{
    const char *survey;
    const char *master;
};

const CarrierName kCarriers[] = {
    {"Leichtes Heizöl (Liter)", "Leichtes Heizöl EL"},
    {"Heizöl (Liter)", "Leichtes Heizöl EL"},
    {"Schweres Heizöl (kg)", "Schweres Heizöl"},
    {"Erdgas (m³)", "Erdgas H"},
    {"Erdgas H (m³)", "Erdgas H"},
    {"Erdgas L (m³)", "Erdgas L"},
    {"Stadtgas (m³)", "Stadtgas"},
    {"Flüssiggas (kg)", "Flüssiggas"},
    {"Koks (kg)", "Koks"},
    {"Braunkohle (kg)", "Braunkohle"},
    {"Kohle (kg)", "Braunkohle"},
    {"Holz (kg)", "Holz (lufttrocken)"},
    {"Holz,lufttrocken (kg)", "Holz (lufttrocken)"},
    {"Holzpellets (kg)", "Holzpellets"},
    {"Holzhackschnitzel (Schüttraummeter)", "Holzhackschnitzel"},
    {"Fernwärme (kWh)", "Fernwärme"},
    {"Strom (kWh)", "Strom"},
};

// Net calorific values per unit of quantity as the heating-cost ordinance publishes them (HeizkostenV § 9
// Abs. 2, "H-Werte"), for the survey texts whose quantity is a mass or volume. They convert a quantity
// only where the carrier the text maps to counts in kWh; a carrier with its own unit and H_i needs none.
struct PublishedHi
{
    const char *survey;
    double kWhPerUnit;
};

const PublishedHi kPublishedHi[] = {
    {"Leichtes Heizöl (Liter)", 10.0}, {"Heizöl (Liter)", 10.0},  {"Erdgas (m³)", 10.0},
    {"Erdgas H (m³)", 10.0},           {"Erdgas L (m³)", 9.0},    {"Flüssiggas (kg)", 13.0},
    {"Koks (kg)", 8.0},                {"Braunkohle (kg)", 5.5},  {"Kohle (kg)", 5.5},
    {"Holz (kg)", 4.1},                {"Holz,lufttrocken (kg)", 4.1}, {"Holzpellets (kg)", 5.0},
};

bool bPublishedHi(const QString &surveyText, double &kWhPerUnit)
{
    for (const PublishedHi &row : kPublishedHi)
        if (surveyText == QString::fromUtf8(row.survey)) {
            kWhPerUnit = row.kWhPerUnit;
            return true;
        }
    return false;
}

// The unit a survey text names in its brackets ("Flüssiggas (kg)" → "kg"); empty without one.
QString surveyUnit(const QString &surveyText)
{
    const qsizetype open = surveyText.lastIndexOf(QLatin1Char('('));
    const qsizetype close = surveyText.lastIndexOf(QLatin1Char(')'));
    return open >= 0 && close > open ? surveyText.mid(open + 1, close - open - 1).trimmed() : QString();
}

} // namespace

const QString TQDConsumptionSurvey::kNoCarrier =
    QStringLiteral("Für den Energieträger „%1“ gibt es in den Stammdaten keinen Eintrag; der Verbrauch zählt erst, "
                   "wenn Sie ihm einen Energieträger zuordnen.");
const QString TQDConsumptionSurvey::kNoCalorificValue =
    QStringLiteral("Für den Energieträger „%1“ ist kein veröffentlichter Heizwert hinterlegt; die Menge wurde nicht in "
                   "kWh umgerechnet. Bitte prüfen Sie Einheit und Heizwert des Eintrags.");

bool TQDConsumptionSurvey::pImportSurveyFile(const QString &fileName)
{
    // The whole file is checked before anything changes: a file that is too large, does not parse or has
    // no "data" element leaves the survey as it was. Such files with the name ".qvd" are written in
    // Windows-1252, whatever their declaration says.
    const SurveyFile survey = SurveyFile::read(fileName,
                                               fileName.contains(QStringLiteral(".qvd")) ? SurveyFile::Encoding::Windows1252
                                                                                         : SurveyFile::Encoding::Declared,
                                               kPlace);
    if (TQDConsumptionAreas *areas = oGetAreas())
        areas->SeteAreaScale(4);
    SetaXML(survey.text());
    const ProjectContext *context = ProjectContext::of(this);
    for (const SurveyGroup &group : survey.groups()) {
        const qsizetype at = group.name.indexOf(QStringLiteral("abrechnungszeitraum"));
        if (at >= 0) {
            pImportBillingPeriod(group, group.name.mid(at + qsizetype(qstrlen("abrechnungszeitraum"))));
            continue;
        }
        for (const SurveyItem &item : group.items)
            pImportSurveyGroup(group.name, item.name, item.value);
    }
    if (TQDConsumptionPersHeating *heating = oGetHeating())
        heating->pCalcAverage();
    if (TKXBusinessObject *data = context ? context->oGetProjectData() : nullptr)
        data->pSave();
    pSave();
    return true;
}

void TQDConsumptionSurvey::pImportSurveyGroup(const QString &group, const QString &item, const QString &rawValue)
{
    const QString value = rawValue.trimmed();
    const ProjectContext *context = ProjectContext::of(this);
    auto *data = context ? qobject_cast<TQDProjectData *>(context->oGetProjectData()) : nullptr;
    TQDConsumptionAreas *areas = oGetAreas();
    qint32 whole = 0;
    TKXCurrency amount;
    if (group == QStringLiteral("gebaeudedaten")) {
        if (item == QStringLiteral("gebaeude_ort")) {
            const auto [postCode, city] = SurveyFile::splitAtBlank(value);
            if (data) {
                data->SetaObjectPostCode(postCode);
                data->SetaObjectCity(city);
            }
            pAssignWeatherStation(postCode);
        } else if (item == QStringLiteral("gebaeude_strasse") && data) {
            data->SetaObjectStreet(value);
        } else if (item == QStringLiteral("gebaeude_typ") && data) {
            data->SetaObjectName1(value);
        } else if (item == QStringLiteral("gebaeude_baujahr") && SurveyFile::bInteger(value, whole)) {
            m_iBuildingAge = whole;
        } else if (item == QStringLiteral("gebaeude_baujahr_anlage") && SurveyFile::bInteger(value, whole)) {
            m_iGeneratorAge = whole;
        } else if (item == QStringLiteral("gebaeude_nw") && SurveyFile::bInteger(value, whole)) {
            SetiApartments(whole);
        } else if (item == QStringLiteral("gebaeude_angf") && areas && SurveyFile::bNumber(value, amount)) {
            areas->SetnA_X(amount);
        } else if (item == QStringLiteral("gebaeude_keller") && areas && value == QStringLiteral("Ja")) {
            areas->SeteAreaScale(5);
        } else if (item == QStringLiteral("enev_grund")) {
            if (value == QStringLiteral("Modernisierung (Änderung/Erweiterung)"))
                SetiReason(3);
            else if (value == QStringLiteral("Sonstiges (freiwillig)"))
                SetiReason(4);
            else
                SetiReason(2);
        }
        if (areas)
            areas->pSave();
    } else if (group == QStringLiteral("kontaktdaten")) {
        TQDContact *owner = data ? data->oGetOwner() : nullptr;
        if (!owner)
            return;
        if (item == QStringLiteral("strasse")) {
            owner->SetaStreet(value);
        } else if (item == QStringLiteral("ort")) {
            const auto [postCode, city] = SurveyFile::splitAtBlank(value);
            owner->SetaPostCode(postCode);
            owner->SetaCity(city);
        } else if (item == QStringLiteral("name")) {
            owner->SetaName1(value);
        } else if (item == QStringLiteral("telefon")) {
            owner->SetaTelPrivate(value);
        } else if (item == QStringLiteral("telefax")) {
            owner->SetaFaxPrivate(value);
        } else if (item == QStringLiteral("mobil")) {
            owner->SetaMobile(value);
        } else if (item == QStringLiteral("email")) {
            owner->SetaEmail(value);
        }
    }
}

bool TQDConsumptionSurvey::pImportBillingPeriod(const SurveyGroup &group, const QString &suffix)
{
    TQDConsumptionPersHeating *heating = oGetHeating();
    if (!heating)
        return true;
    heating->OnAddChild(this);
    auto *period = qobject_cast<TQDConsumptionPerHeating *>(heating->oGetLastChild());
    auto *carrier = period ? qobject_cast<TQDConsumptionHeating *>(period->oGetLastChild()) : nullptr;
    if (!carrier)
        return true;
    carrier->SeteDHWConsider(1);
    QString carrierText;
    for (const SurveyItem &item : group.items) {
        const QString &name = item.name;
        const QString value = item.value.trimmed();
        QDate date;
        TKXCurrency amount;
        if (name == QStringLiteral("von") + suffix && NameValueCodec::bParseDate(value, date)) {
            period->SetiYear(date.year());
            carrier->SetdFrom(date);
        } else if (name == QStringLiteral("bis") + suffix && NameValueCodec::bParseDate(value, date)) {
            carrier->SetdTo(date);
        } else if (name == QStringLiteral("leerstand") + suffix && SurveyFile::bNumber(value, amount)) {
            period->SetnVacancy(amount);
        } else if (name == QStringLiteral("menge") + suffix && SurveyFile::bNumber(value, amount)) {
            carrier->SetnQuantityFuel(amount);
        } else if (name == QStringLiteral("bkwh") + suffix) {
            carrier->SetbkWh(value.isEmpty());
        } else if (name == QStringLiteral("energietraeger") + suffix) {
            carrierText = value;
            carrier->SetoEnergySource(oMapSurveyEnergySource(value));
            if (!value.isEmpty() && !carrier->GetoEnergySource())
                pPostMessage(1, kNoCarrier.arg(value));
        } else if (name == QStringLiteral("menge_dhw") + suffix && SurveyFile::bNumber(value, amount) && amount != TKXCurrency()) {
            carrier->SeteDHWConsider(4);
            carrier->SetnQuantityDHW(amount);
        }
    }
    pConvertSurveyQuantity(carrier, carrierText);
    carrier->SetbTemporalPurge(true);
    period->pSumChildCharacteristics();
    return true;
}

void TQDConsumptionSurvey::pConvertSurveyQuantity(TQDConsumptionHeating *carrier, const QString &surveyText)
{
    // A quantity in kg, litres or cubic metres of a carrier that counts in kWh would be taken as kWh: it is
    // converted with the published calorific value and marked as kWh. Without a published value it is left
    // as it was, and the user is told rather than given a guess.
    const TKXEnergySource *source = carrier->GetoEnergySource();
    const QString unit = surveyUnit(surveyText);
    if (!source || carrier->GetbkWh() || unit.isEmpty() || unit.compare(QLatin1String("kWh"), Qt::CaseInsensitive) == 0
        || source->GetaUnitI().trimmed().compare(QLatin1String("kWh"), Qt::CaseInsensitive) != 0)
        return;
    double kWhPerUnit = 0;
    if (!bPublishedHi(surveyText, kWhPerUnit)) {
        pPostMessage(1, kNoCalorificValue.arg(surveyText));
        return;
    }
    carrier->SetnQuantityFuel(TKXCurrency(carrier->GetnQuantityFuel().toDouble() * kWhPerUnit));
    carrier->SetbkWh(true);
}

TKXEnergySource *TQDConsumptionSurvey::oMapSurveyEnergySource(const QString &surveyText) const
{
    const ProjectEnergySources *project = ProjectEnergySources::of(this);
    if (!project)
        return nullptr;
    for (const CarrierName &row : kCarriers) {
        if (surveyText != QString::fromUtf8(row.survey))
            continue;
        TKXEnergySources::EntryList list;
        project->pGetMasterEnergySources(list, {1, 2});
        const QString master = QString::fromUtf8(row.master);
        for (const TKXEnergySources::Entry &entry : list)
            if (entry.name.compare(master, Qt::CaseInsensitive) == 0)
                return entry.source;
        return nullptr;
    }
    return nullptr;
}
