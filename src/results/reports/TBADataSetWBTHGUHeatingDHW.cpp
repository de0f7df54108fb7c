#include "TBADataSetWBTHGUHeatingDHW.h"

#include "TQDTechnicHelperGUHeatingDHW.h"

using ReportTables::Row;

namespace {

constexpr int kRowWidth = 120;

Row row(const char *caption, const char *property)
{
    return ReportTables::row(caption, property, kRowWidth);
}

// The table's heading leads it as a row of its own.
Row heading(const char *caption)
{
    return ReportTables::heading(caption, kRowWidth);
}

} // namespace

TBADataSetWBTHGUHeatingDHW::TBADataSetWBTHGUHeatingDHW(QObject *owner) : ObjectDataSet(owner)
{
    aDataSetName = QStringLiteral("Technics");
}

QList<QPair<QString, QList<Row>>> TBADataSetWBTHGUHeatingDHW::oTables(const QObject *object)
{
    const auto *installation = qobject_cast<const TQDTechnicHelperGUHeatingDHW *>(object);
    if (!installation)
        return {};
    QList<QPair<QString, QList<Row>>> tables;
    tables.append({QStringLiteral("TabelleAnlage"),
                   {row("Art der Anlage:", "oInstallationType"), row("Erzeuger:", "oGeneratorType"),
                    row("Baujahr:", "iAge"), row("Hersteller:", "aManufactorer"), row("Typbezeichnung:", "aBoilerType"),
                    row("Versorgter Wohnbereich:", "aAppartment"), row("Abgasverlust[%]:", "nQ_a")}});
    if (installation->GetbAdditionalSolarHeating())
        tables.append({QStringLiteral("TabelleSolar"),
                       {heading("Solare Unterstützung"), row("Solare Unterstützung für:", "oSolarUsedFor"),
                        row("Kollektortyp:", "oSolarType"), row("Zirkulation vorhanden:", "bSolarCirculation")}});
    if (installation->GetbStorageAvailable())
        tables.append({QStringLiteral("TabelleSpeicher"),
                       {heading("Speicher"), row("Art des Speichers:", "oStorageType"),
                        row("Speichervolumen[l]:", "nSorageVolume"), row("Reihenschaltung:", "bOperatedSerial"),
                        row("innerh. thermischer Hülle:", "bStorageInThermalShell")}});
    if (installation->bHasHeatingDistribution())
        tables.append({QStringLiteral("TabelleHeizungsverteilung"),
                       {heading("Verteilleitungen Heizung"),
                        row("Hydraulischer Abgleich:", "bHeatingDistributionHydraulicBalance"),
                        row("innerh. thermischer Hülle:", "bHeatingDistributionLocatedInHeatedArea"),
                        row("Pumpe ist geregelt:", "bPumpsRegulated"),
                        row("Rohrbegleitheizung vorhanden:", "bHeatingPipeTraceHeating"),
                        row("Dämmung:", "oHeatingDistributionInsulation")}});
    // The circulation and coverage rows show the installation's own circulation flag and heating share.
    if (installation->bHasDHWDistribution())
        tables.append({QStringLiteral("TabelleWarmwasserverteilung"),
                       {heading("Verteilleitungen Warmwasser"), row("Zirkulation vorhanden:", "bWithCirculation"),
                        row("innerh. thermischer Hülle:", "bDHWDistributionLocatedInHeatedArea"),
                        row("Pumpe ist geregelt:", "bPumpsRegulated"),
                        row("Rohrbegleitheizung vorhanden:", "bDHWDistributionPipeTraceHeating"),
                        row("Dämmung:", "oDHWDistributionInsulation")}});
    if (installation->bHasHeatingEmission())
        tables.append({QStringLiteral("TabelleHeizungsuebergabe"),
                       {heading("Übergabe Heizung"), row("Deckungsanteil[%]:", "nEmissionFactorHeating"),
                        row("Art der Übergabe:", "oHeatingEmissionType"), row("Anordnung:", "oHeatingEmissionPosition"),
                        row("Art der Regelung:", "oHeatingEmissionControl")}});
    return tables;
}

bool TBADataSetWBTHGUHeatingDHW::pFill()
{
    FoTables.clear();
    auto *installation = qobject_cast<TKXDBObject *>(oObject());
    for (const auto &[name, rows] : oTables(installation))
        FoTables.appendNameValue(name, ReportTables::strPropertyTable(installation, 300, 340, rows));
    return true;
}
