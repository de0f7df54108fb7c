// The online survey import of the consumption survey: building data, contact data and billing periods.

#include "TQDConsumptionSurvey.h"

#include "EKXException.h"
#include "TKXWeatherstation.h"
#include "NameValueCodec.h"
#include "ProjectContext.h"
#include "TKXEnergySources.h"
#include "TKXXMLDataBase.h"
#include "TQDConsumptionArea.h"
#include "TQDConsumptionHeating.h"
#include "TQDContact.h"
#include "TQDObjectFactory.h"
#include "TQDProjectData.h"

#include <QFile>
#include <QRegularExpression>

#include <libxml/tree.h>

namespace {

const QString kPlace = QStringLiteral("TQDConsumptionSurvey.pImportSurveyFile");

// Parses a survey file with the program's XML reading (no network, no external entities, no DTD).
class SurveyDocument : public TKXXMLDataBase
{
public:
    SurveyDocument() : TKXXMLDataBase(nullptr, QString(), QString()) {}
    void parse(const QByteArray &bytes) { pLoadFromBytes(bytes); }
    xmlNode *dataElement() const
    {
        const xmlDoc *doc = oDocument();
        for (xmlNode *node = doc ? doc->children : nullptr; node; node = node->next)
            if (node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, BAD_CAST "data"))
                return node;
        return nullptr;
    }
};

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F.
QString fromWindows1252(const QByteArray &bytes)
{
    static const char16_t high[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
        0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = quint8(c);
        text.append(byte >= 0x80 && byte < 0xA0 ? QChar(high[byte - 0x80]) : QChar(byte));
    }
    return text;
}

QString attribute(const xmlNode *node, const char *name)
{
    xmlChar *value = xmlGetProp(node, BAD_CAST name);
    const QString text = value ? QString::fromUtf8(reinterpret_cast<const char *>(value)) : QString();
    xmlFree(value);
    return text;
}

QList<xmlNode *> elements(const xmlNode *parent)
{
    QList<xmlNode *> list;
    for (xmlNode *node = parent->children; node; node = node->next)
        if (node->type == XML_ELEMENT_NODE)
            list.append(node);
    return list;
}

bool number(const QString &text, TKXCurrency &value)
{
    qint64 raw = 0;
    if (!NameValueCodec::bParseFixed(text, raw))
        return false;
    value = TKXCurrency::fromRaw(raw);
    return true;
}

bool integer(const QString &text, qint32 &value)
{
    qint64 parsed = 0;
    if (!NameValueCodec::bParseInteger(text, parsed) || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    value = qint32(parsed);
    return true;
}

// Text before the first blank and after it (the whole text and nothing without a blank).
std::pair<QString, QString> splitAtBlank(const QString &text)
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {text, QString()};
    return {text.left(blank), text.mid(blank + 1)};
}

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
    // no "data" element leaves the survey as it was.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EKXException(QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2").arg(fileName, file.errorString()), kPlace);
    if (file.size() > kMaxFileSize)
        throw EKXException(QStringLiteral("Die Datei %1 ist zu groß für eine Onlineerfassung.").arg(fileName), kPlace);
    QByteArray bytes = file.read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize)
        throw EKXException(QStringLiteral("Die Datei %1 ist zu groß für eine Onlineerfassung.").arg(fileName), kPlace);
    if (bytes.trimmed().isEmpty())
        throw EKXException(kInvalidFile, kPlace);
    if (fileName.contains(QStringLiteral(".qvd"))) {
        // Such files are written in Windows-1252, whatever their declaration says.
        QString text = fromWindows1252(bytes);
        static const QRegularExpression declared(QStringLiteral("^(\\s*<\\?xml[^>]*encoding\\s*=\\s*)([\"'])[^\"']*\\2"));
        text.replace(declared, QStringLiteral("\\1\\2UTF-8\\2"));
        bytes = text.toUtf8();
    }
    SurveyDocument document;
    document.parse(bytes);
    const xmlNode *data = document.dataElement();
    if (!data)
        throw EKXException(kInvalidFile, kPlace);

    if (TQDConsumptionAreas *areas = oGetAreas())
        areas->SeteAreaScale(4);
    SetaXML(QString::fromUtf8(bytes));
    auto *context = dynamic_cast<TQDObjectFactory *>(ProjectContext::of(this));
    for (xmlNode *group : elements(data)) {
        if (!xmlHasProp(group, BAD_CAST "name"))
            continue;
        const QString name = attribute(group, "name");
        const qsizetype at = name.indexOf(QStringLiteral("abrechnungszeitraum"));
        if (at >= 0) {
            pImportBillingPeriod(group, name.mid(at + qsizetype(qstrlen("abrechnungszeitraum"))));
            continue;
        }
        for (xmlNode *item : elements(group))
            pImportSurveyGroup(name, attribute(item, "name"), attribute(item, "value"));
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
            const auto [postCode, city] = splitAtBlank(value);
            if (data) {
                data->SetaObjectPostCode(postCode);
                data->SetaObjectCity(city);
            }
            pAssignWeatherStation(postCode);
        } else if (item == QStringLiteral("gebaeude_strasse") && data) {
            data->SetaObjectStreet(value);
        } else if (item == QStringLiteral("gebaeude_typ") && data) {
            data->SetaObjectName1(value);
        } else if (item == QStringLiteral("gebaeude_baujahr") && integer(value, whole)) {
            m_iBuildingAge = whole;
        } else if (item == QStringLiteral("gebaeude_baujahr_anlage") && integer(value, whole)) {
            m_iGeneratorAge = whole;
        } else if (item == QStringLiteral("gebaeude_nw") && integer(value, whole)) {
            SetiApartments(whole);
        } else if (item == QStringLiteral("gebaeude_angf") && areas && number(value, amount)) {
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
            const auto [postCode, city] = splitAtBlank(value);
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

bool TQDConsumptionSurvey::pImportBillingPeriod(_xmlNode *group, const QString &suffix)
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
    for (xmlNode *item : elements(group)) {
        const QString name = attribute(item, "name");
        const QString value = attribute(item, "value").trimmed();
        QDate date;
        TKXCurrency amount;
        if (name == QStringLiteral("von") + suffix && NameValueCodec::bParseDate(value, date)) {
            period->SetiYear(date.year());
            carrier->SetdFrom(date);
        } else if (name == QStringLiteral("bis") + suffix && NameValueCodec::bParseDate(value, date)) {
            carrier->SetdTo(date);
        } else if (name == QStringLiteral("leerstand") + suffix && number(value, amount)) {
            period->SetnVacancy(amount);
        } else if (name == QStringLiteral("menge") + suffix && number(value, amount)) {
            carrier->SetnQuantityFuel(amount);
        } else if (name == QStringLiteral("bkwh") + suffix) {
            carrier->SetbkWh(value.isEmpty());
        } else if (name == QStringLiteral("energietraeger") + suffix) {
            carrier->SetoEnergySource(oMapSurveyEnergySource(value));
        } else if (name == QStringLiteral("menge_dhw") + suffix && number(value, amount) && amount != TKXCurrency()) {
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
