#include "ReportKinds.h"

#include "KindTable.h"

namespace ReportKinds {

const QList<ReportKind> &all()
{
    static const QList<ReportKind> kinds = {
        {.id = ReportId::ConsultingReport, .caption = QStringLiteral("Beratungsbericht"),
         .itemName = QStringLiteral("acConsulting"), .title = QStringLiteral("Beratungsbericht"),
         .source = {QStringLiteral("berat1.wpt"), QStringLiteral("par13")},
         .residential = {QStringLiteral("berat_wb.wpt"), QStringLiteral("WohnbauMain")},
         .storedCopy = true, .showsResults = true, .calculation = ReportCalculation::AllVariants},
        // The input log shows no results and is what helps find why a calculation failed.
        {.id = ReportId::InputLog, .caption = QStringLiteral("Eingabeprotokoll"), .itemName = QStringLiteral("asProto"),
         .title = QStringLiteral("Eingabeprotokoll"),
         .source = {QStringLiteral("rep_prot_all01.wpt"), QStringLiteral("par13")},
         .simplifiedFile = QStringLiteral("rep_prot_all_einzoner.wpt"), .calculation = ReportCalculation::AllVariants},
        // The title is written as the program has always shown it. The list is the envelope of the
        // calculation, whose areas add up to its A: the current variant is calculated first, and after a
        // calculation that failed there is no such envelope to list.
        {.id = ReportId::EnvelopeList, .caption = QStringLiteral("Hüllflächenliste"),
         .itemName = QStringLiteral("mnItemEnvelopeList"), .title = QStringLiteral("Hüllfächenliste"),
         .source = {QStringLiteral("rep_huell_01.wpt"), QString()}, .showsResults = true,
         .calculation = ReportCalculation::CurrentVariant},
        {.id = ReportId::EnergyCertificate, .caption = QStringLiteral("Energieausweis (Quelto)"),
         .itemName = QStringLiteral("acPass"), .title = QStringLiteral("Energieausweis für Nichtwohngebäude"),
         .source = {QStringLiteral("rep_ber_enev_nwg04.wpt"), QStringLiteral("par13")}, .storedCopy = true,
         .showsResults = true, .calculation = ReportCalculation::CurrentVariant, .options = ReportOptions::Certificate},
        // Its item is the dena demand command, which calculates and checks the current variant, writes the data
        // file and prints this certificate for a dwelling. The certificate describes the variant the user works
        // on, as its data file does, not the main variant the residential provider starts on.
        {.id = ReportId::DemandCertificateWG, .caption = QStringLiteral("Bedarfsausweis (dena)"),
         .itemName = QStringLiteral("acPassDena"), .title = QStringLiteral("Energieausweis für Wohngebäude"),
         .source = {QStringLiteral("rep_ber_enev_wg_bedarf.wpt"), QStringLiteral("WohnbauMain")}, .storedCopy = true,
         .currentVariant = true, .showsResults = true, .options = ReportOptions::Certificate},
        {.id = ReportId::ConsumptionCertificateWG, .caption = QStringLiteral("Verbrauchsausweis für Wohngebäude"),
         .title = QStringLiteral("Verbrauchsausweis für Wohngebäude"),
         .source = {QStringLiteral("rep_ber_enev_wg2.wpt"), QString()}, .storedCopy = true},
        {.id = ReportId::BuildingSummary, .caption = QStringLiteral("Report"), .itemName = QStringLiteral("mnItemReport"),
         .showsResults = true, .calculation = ReportCalculation::CurrentVariant},
        // The editor works on a residential provider of its own, outside the report cache.
        {.id = ReportId::TemplateEditor, .caption = QStringLiteral("Berichte bearbeiten"),
         .itemName = QStringLiteral("mnItemEditReports"), .source = {QString(), QStringLiteral("WohnbauMain")}},
    };
    return kinds;
}

const ReportKind &of(ReportId id)
{
    return KindTable::of(all(), id, "a report id without its row in the report table");
}

} // namespace ReportKinds
