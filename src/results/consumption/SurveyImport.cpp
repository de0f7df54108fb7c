// The online survey import of the consumption survey: building data, contact data and billing periods.

#include "TQDConsumptionSurvey.h"

#include "EKXException.h"
#include "TKXWeatherstation.h"
#include "NameValueCodec.h"
#include "ProjectContext.h"
#include "TKXEnergySources.h"
#include "TQDConsumptionArea.h"
#include "TQDConsumptionHeating.h"
#include "TQDContact.h"
#include "TQDObjectFactory.h"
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

} // namespace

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
    auto *context = dynamic_cast<TQDObjectFactory *>(ProjectContext::of(this));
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
    auto *context = dynamic_cast<TQDObjectFactory *>(ProjectContext::of(this));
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
            carrier->SetoEnergySource(oMapSurveyEnergySource(value));
        } else if (name == QStringLiteral("menge_dhw") + suffix && SurveyFile::bNumber(value, amount) && amount != TKXCurrency()) {
            carrier->SeteDHWConsider(4);
            carrier->SetnQuantityDHW(amount);
        }
    }
    carrier->SetbTemporalPurge(true);
    period->pSumChildCharacteristics();
    return true;
}

TKXEnergySource *TQDConsumptionSurvey::oMapSurveyEnergySource(const QString &surveyText) const
{
    auto *context = dynamic_cast<TQDObjectFactory *>(ProjectContext::of(this));
    if (!context)
        return nullptr;
    for (const CarrierName &row : kCarriers) {
        if (surveyText != QString::fromUtf8(row.survey))
            continue;
        TKXEnergySources::EntryList list;
        context->pGetMasterEnergySources(list, {1, 2});
        const QString master = QString::fromUtf8(row.master);
        for (const TKXEnergySources::Entry &entry : list)
            if (entry.name.compare(master, Qt::CaseInsensitive) == 0)
                return entry.source;
        return nullptr;
    }
    return nullptr;
}
