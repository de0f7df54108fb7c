#include "TQDEnEVAusweis.h"

#include "DenaDataFile.h"
#include "DenaEnvironment.h"
#include "NameValueCodec.h"
#include "ProjectContext.h"
#include "TQDBuilding.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCertificate, "kx.results.certificate")

namespace {

// The print options' check boxes and the statement each stands for.
struct OptionBox
{
    const char *box;
    bool (TQDEnEVAusweis::*get)() const;
    void (TQDEnEVAusweis::*set)(const bool &);
};
#define KX_BOX(name, property) {name, &TQDEnEVAusweis::Get##property, &TQDEnEVAusweis::Set##property}
const OptionBox kBoxes[] = {
    KX_BOX("checkbox_neubau", bGrund_Neubau),
    KX_BOX("checkbox_vermietung", bGrund_Verkauf),
    KX_BOX("checkbox_modernisierung", bGrund_Modernisierung),
    KX_BOX("checkbox_aushang", bGrund_Aushang),
    KX_BOX("checkbox_sonstiges", bGrund_Sonstiges),
    KX_BOX("checkbox_alt_en_s", bErneuerbareEnergien),
    KX_BOX("checkbox_alt_en_heiz", bEnergie_Heizung),
    KX_BOX("checkbox_alt_en_dhw", bEnergie_Warmwasser),
    KX_BOX("checkbox_alt_en_light", bEnergie_Beleuchtung),
    KX_BOX("checkbox_alt_en_vent", bEnergie_Belueftung),
    KX_BOX("checkbox_alt_en_cooling", bEnergie_Kuehlung),
    KX_BOX("checkbox_vent_window", bVent_Fenster),
    KX_BOX("checkbox_vent_schacht", bVent_Schacht),
    KX_BOX("checkbox_vent_wrg", bVent_mWRG),
    KX_BOX("checkbox_vent_no_wrg", bVent_oWRG),
};
#undef KX_BOX

const QString kValidUntil = QStringLiteral("edit_validdate");
const QString kMainUse = QStringLiteral("edit_mainusage");

QString orDefault(const QString &entered, const QString &fallback)
{
    return entered.trimmed().isEmpty() ? fallback : entered;
}

} // namespace

TQDEnEVAusweis::TQDEnEVAusweis(QObject *owner) : TQDObject(owner) {}

void TQDEnEVAusweis::pInit()
{
    TQDObject::pInit();
    m_dGueltig = QDateTime(DenaEnvironment::today().addYears(10), QTime(0, 0));
    // The program calculates the demand: a new certificate rests on it until the consultant says otherwise.
    m_bEnergiebedarf = true;
}

void TQDEnEVAusweis::pExportDena()
{
    DenaDataFile::pExport(this);
}

TQDBuilding *TQDEnEVAusweis::oBuilding() const
{
    ProjectContext *context = oGetProjectContext();
    return context ? context->oGetCurrentBuilding() : nullptr;
}

QString TQDEnEVAusweis::strBuildingsOwn(Statement statement) const
{
    const TQDBuilding *building = oBuilding();
    if (!building)
        return {};
    switch (statement) {
    case Statement::MainUse:
        return building->GetaName();
    case Statement::BuildingYear:
        return building->GetiBuildingAge() > 0 ? QString::number(building->GetiBuildingAge()) : QString();
    case Statement::GeneratorYear:
        return building->strGetGeneratorAges();
    case Statement::AirPlantYear:
        return building->strGetAirHandlingUnitAges();
    }
    return {};
}

QString TQDEnEVAusweis::strMainUse() const
{
    return orDefault(m_aHauptNutzung, strBuildingsOwn(Statement::MainUse));
}

QString TQDEnEVAusweis::strBuildingYear() const
{
    return orDefault(m_aBaujahr_Gebaeude, strBuildingsOwn(Statement::BuildingYear));
}

QString TQDEnEVAusweis::strGeneratorYear() const
{
    return orDefault(m_aBaujahr_Erzeuger, strBuildingsOwn(Statement::GeneratorYear));
}

QString TQDEnEVAusweis::strAirPlantYear() const
{
    return orDefault(m_aBaujahr_RLT, strBuildingsOwn(Statement::AirPlantYear));
}

QString TQDEnEVAusweis::strValidUntil() const
{
    return NameValueCodec::strFormatDate(m_dGueltig.date());
}

TQDEnEVAusweis::OptionValues TQDEnEVAusweis::oPrintOptions() const
{
    OptionValues values;
    for (const OptionBox &box : kBoxes)
        values.append({QLatin1String(box.box), (this->*box.get)() ? QStringLiteral("true") : QStringLiteral("false")});
    values.append({kValidUntil, strValidUntil()});
    values.append({kMainUse, strMainUse()});
    return values;
}

void TQDEnEVAusweis::pTakePrintOptions(const OptionValues &values)
{
    for (const auto &[name, value] : values) {
        if (name == kValidUntil) {
            QDate date;
            if (!NameValueCodec::bParseDate(value, date))
                qCInfo(lcCertificate) << "the validity" << value << "is no date: the certificate keeps" << strValidUntil();
            else
                SetdGueltig(QDateTime(date, QTime(0, 0)));
        } else if (name == kMainUse) {
            if (m_aHauptNutzung.trimmed().isEmpty() && value == strMainUse())
                continue;
            SetaHauptNutzung(value.trimmed());
        } else {
            for (const OptionBox &box : kBoxes)
                if (name == QLatin1String(box.box))
                    (this->*box.set)(value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
        }
    }
}

#include "moc_TQDEnEVAusweis.cpp"
